/*
 * View-only search of issued duplicates built on DialogoPesquisa. definicaoTela supplies the
 * table, two search modes (by client name or by duplicate number) and the invoice columns. The
 * constructor then removes the links that would confirm a row, and rebinds Retornar so that it
 * only closes the cursor and the window.
 */
#include "invoices/tarvelisco0052_0.h"

#include "common/campos.h"
#include "invoices/pesquisasfaturas.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

pesquisa::Definicao definicaoTela()
{
    // Each mode lists a radio name, its caption, the column it searches and the prompt shown to
    // the operator.
    return {u("TTarvelisco0052_0"), u("Consultar Duplicatas Emitidas"), u("tbdupfat"), u("TBDupFat"),
            {
                {u("Rbcliente"), u("Cliente"), u("CLIENTE"), u("Digite a razão social do cliente ou sequência :")},
                {u("Rbduplic"), u("Nº. Duplicata/Fatura"), u("DUPLICATA"),
                 u("Digite número da duplicata/fatura ou sequência :")},
            },
            faturas::colunasDuplicatas()};
}

}  // namespace

TTarvelisco0052_0::TTarvelisco0052_0(QWidget *parent) : DialogoPesquisa(definicaoTela(), parent)
{
    Btn_Cancel->hide();
    // A consulta só olha: escolher uma linha não fecha a tela.
    QObject::disconnect(DBGrid1, &pesquisa::GradePesquisa::linhaConfirmada, nullptr, nullptr);
    // Retornar's earlier handlers are dropped, so closing becomes its only action, and the cursor
    // is closed before the window.
    QObject::disconnect(Btn_Retornar, &QPushButton::clicked, nullptr, nullptr);
    campos::AoClicarSemSaida(Btn_Retornar, this, [this] {
        fecharCursor();
        close();
    });
    resize(801, 595);
    move(0, 3);
}

// Run from the menu, this empties the search text and gives it focus.
void TTarvelisco0052_0::abrirTabela()
{
    Ed_Desc->clear();
    Ed_Desc->setFocus();
}
