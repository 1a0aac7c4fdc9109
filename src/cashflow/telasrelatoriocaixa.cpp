/*
 * The cash consolidation report and the receivable and payable reports, built on TelaRelatorio:
 * conferir returns an error text or an empty string, preparar fills a query and returns false when
 * it has no rows, and semLinhas gives the text for that case. Through mantendoCampos every screen
 * keeps its fields after printing or a refusal. TelaRelatorioContas is driven by a Membro holding
 * the Status filter, the no-rows text, the search key and the print dialog, while 004c_0 and
 * 004d_0 only supply those values.
 */
#include "cashflow/telasrelatoriocaixa.h"

#include "common/campomascara.h"
#include "common/campos.h"
#include "data/consulta.h"
#include "nucleo/consultascaixa.h"
#include "data/cursor.h"
#include "nucleo/formatacao.h"
#include "common/pesquisa.h"
#include "common/pesquisarotas.h"
#include "cashflow/tiposlancamento.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString dataInvalida() { return QStringLiteral("Data inválidas."); }

// As telas do caixa ficam com os campos depois de imprimir ou de recusar.
relatorios::Definicao mantendoCampos(const QString &classe, const QString &titulo, const saida::Membro &dialogo)
{
    relatorios::Definicao d(classe, titulo, dialogo);
    // Replaces the default post-print behaviour with Manter for every cash report.
    d.depois = relatorios::Depois::Manter;
    return d;
}

}  // namespace

// ---------------------------------------------------------------- 0064_0

TTarvelisco0064_0::TTarvelisco0064_0(QWidget *parent)
    : TelaRelatorio(mantendoCampos(QStringLiteral("TTarvelisco0064_0"), QStringLiteral("Consolidação do Caixa"),
                                   saida::Membro{QStringLiteral("TTarvelisco0064_1"), QStringLiteral("64_0"), true,
                                                 QStringLiteral("Relatorios/Rel18")}),
                    parent)
{
    resize(265, 115);
}

// Data em branco ou impossível: a mesma mensagem (a impossível nunca chega
// à consulta).
QString TTarvelisco0064_0::conferir() { return periodoValido() ? QString() : dataInvalida(); }

QString TTarvelisco0064_0::semLinhas() const { return QStringLiteral("Não houve nenhuma entrada e saída neste período."); }

bool TTarvelisco0064_0::preparar()
{
    dados::Consulta &q = novaConsulta(QStringLiteral("tblancamento"));
    // Only rows selected by consolidacao for the period are summed.
    caixa::consultas::consolidacao(q, de(), ate());
    // With no rows, no totals are inserted and the no-rows text applies.
    if (q.vazia()) return false;
    // Both sums go through saida::centavos, and so does their difference: entradas 1500.50 and
    // saidas 320.25 give a consolidado of 1180.25.
    const double entradas = saida::centavos(q.somar(QStringLiteral("Entrada")));
    const double saidas = saida::centavos(q.somar(QStringLiteral("Saida")));
    campos().insert(QStringLiteral("totalEntradas"), saida::dinheiro(entradas));
    campos().insert(QStringLiteral("totalSaidas"), saida::dinheiro(saidas));
    campos().insert(QStringLiteral("consolidado"), saida::dinheiro(saida::centavos(entradas - saidas)));
    return true;
}

// ---------------------------------------------------------------- 004c_0, 004d_0

TelaRelatorioContas::TelaRelatorioContas(const Membro &m, QWidget *parent)
    : TelaRelatorio(mantendoCampos(m.classe, m.titulo, m.dialogo), parent), m_membro(m)
{
    auto *rotulo = new QLabel(QStringLiteral("Lançamento :"), this);
    Edcod = new QLineEdit(this);
    Edcod->setObjectName(QStringLiteral("Edcod"));
    campos::MaiusculasForcadas(Edcod, 6);
    // Wide enough for seven zeros plus a margin, one more than the six characters allowed.
    Edcod->setFixedWidth(Edcod->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    Eddesc = new QLineEdit(this);
    Eddesc->setObjectName(QStringLiteral("Eddesc"));
    // Disabled and bold, because only the lookup fills the description.
    Eddesc->setEnabled(false);
    QFont f = Eddesc->font();
    f.setBold(true);
    Eddesc->setFont(f);
    Eddesc->setMinimumWidth(300);
    Btn_ConsLanc = new QPushButton(QStringLiteral("&Consultar"), this);
    Btn_ConsLanc->setObjectName(QStringLiteral("Btn_ConsLanc"));
    Btn_ConsLanc->setToolTip(QStringLiteral("Consultar dados"));
    Btn_ConsLanc->setFocusPolicy(Qt::NoFocus);
    adicionarLinha({rotulo, Edcod, Eddesc, Btn_ConsLanc});
    Edcomp = new QRadioButton(QStringLiteral("Completo"), this);
    Edcomp->setObjectName(QStringLiteral("Edcomp"));
    Edlanc = new QRadioButton(QStringLiteral("por Lançamento"), this);
    Edlanc->setObjectName(QStringLiteral("Edlanc"));
    adicionarLinha({Edcomp, Edlanc});
    // Tab from the code goes straight to the start date, past the disabled description and the
    // unfocusable button.
    setTabOrder(Edcod, Eddata1);

    // A code found on leaving the field moves the focus to Eddata1.
    caixa::ligarTipoLancamento(*this, Edcod, Eddesc, Btn_ConsLanc, m_membro.chavePesquisa, Eddata1);
    // Neither option starts checked, so conferir makes the user pick Completo or por Lançamento.
    desmarcar({Edcomp, Edlanc});
}

void TelaRelatorioContas::LimparTela()
{
    TelaRelatorio::LimparTela();
    Edcod->clear();
    Eddesc->clear();
    desmarcar({Edcomp, Edlanc});
    Edcod->setFocus();
}

// O tipo de lançamento é o primeiro campo da tela.
void TelaRelatorioContas::ativar()
{
    TelaRelatorio::ativar();
    Edcod->setFocus();
}

QString TelaRelatorioContas::conferir()
{
    // Completo needs only a valid period; por Lançamento also needs a type code.
    if (!periodoValido() || (!Edcomp->isChecked() && !Edlanc->isChecked()))
        return QStringLiteral("Data inválidas ou marcar qual tipo de relatório que deseja imprimir.");
    if (Edlanc->isChecked()) {
        recusarEm(Edcod);
        if (Edcod->text().isEmpty()) return QStringLiteral("Selecine o tipo de lançamento que deseja imprimir o relatório.");
    }
    return QString();
}

bool TelaRelatorioContas::preparar()
{
    dados::Consulta &q = novaConsulta(QStringLiteral("tblancamento"));
    // The type code is passed only for por Lançamento; Completo passes an empty QString.
    caixa::consultas::contas(q, m_membro.status, Edlanc->isChecked() ? Edcod->text() : QString(), de(), ate());
    return !q.vazia();
}

// Receivables: rows with Status "RECEBER", with the type search registered under "rel_entr".
TTarvelisco004c_0::TTarvelisco004c_0(QWidget *parent)
    : TelaRelatorioContas({QStringLiteral("TTarvelisco004c_0"), QStringLiteral("Contas à Receber"),
                           QStringLiteral("RECEBER"), QStringLiteral("Não tem nenhuma conta à receber neste período."),
                           QStringLiteral("rel_entr"),
                           saida::Membro{QStringLiteral("TTarvelisco004c_1"), QStringLiteral("4c_0"), true,
                                         QStringLiteral("Relatorios/Rel15")}},
                          parent)
{
    resize(617, 147);
}

// Payables: rows with Status "PAGAR", with the type search registered under "rel_said".
TTarvelisco004d_0::TTarvelisco004d_0(QWidget *parent)
    : TelaRelatorioContas({QStringLiteral("TTarvelisco004d_0"), QStringLiteral("Contas à Pagar"),
                           QStringLiteral("PAGAR"), QStringLiteral("Não tem nenhuma conta à pagar neste período."),
                           QStringLiteral("rel_said"),
                           saida::Membro{QStringLiteral("TTarvelisco004d_1"), QStringLiteral("4d_0"), true,
                                         QStringLiteral("Relatorios/Rel16")}},
                          parent)
{
    resize(617, 155);
}
