/*
 * Works out document numbers from the highest numeric key in a table, and supplies the consult and
 * edit states of operation screens. definirCampos stores the data widgets and the editable subset.
 * modoConsulta and modoEdicao then apply them together with the exact set of enabled toolbar
 * buttons. Until definirCampos runs, the mode calls change only the buttons and the flag.
 */
#include "common/telaoperacao.h"

#include "nucleo/algarismos.h"
#include "data/cursor.h"
#include "common/mensagens.h"
#include "nucleo/numeracao.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace operacao {

QString proximoNumero(const QString &tabela, const QString &campo, QString *erro)
{
    dados::Cursor c(banco(), tabela);
    c.definirOrdem(campo);
    c.abrir();
    // Do fim da ordem para trás até o primeiro número de verdade: letras
    // ordenam depois dos algarismos e não podem virar "0000000001".
    bool achou = c.ultimo();
    while (achou && !algarismos::somente(c.texto(campo).trimmed())) achou = c.anterior();
    // For example, if the ordering ends with "ABC12" and then "0000000041", the loop skips "ABC12"
    // and numbering continues from "0000000041". With no numeric key at all, an empty string is
    // passed.
    const numeracao::Proximo p =
        numeracao::proximoNumero(achou ? c.texto(campo).trimmed() : QString(), numeracao::kDigitosDocumento);
    // *erro is written only if the caller passed a pointer; p.numero is returned either way.
    if (!p.ok() && erro) *erro = p.erro;
    return p.numero;
}

}  // namespace operacao

// ---------------------------------------------------------------- tela

TelaOperacao::TelaOperacao(const QString &classe, const QString &titulo, QWidget *parent)
    : TelaBarra(classe, titulo, parent)
{
    setToolTipDuration(-1);
    // Dicas comuns às telas de operação.
    ToolBar1->definirDica(BarraFerramentas::Novo, QStringLiteral("Incluir novos dados"));
    ToolBar1->definirDica(BarraFerramentas::Cancelar, QStringLiteral("Cancelar a operação"));
    mostrarData();
    m_corpo = new QVBoxLayout;
    raiz()->addLayout(m_corpo, 1);
}

void TelaOperacao::habilitar(QWidget *w, bool sim)
{
    w->setEnabled(sim);
    QFont f = w->font();
    // If the bold state already matches, the font is left alone and no font change is triggered.
    if (f.bold() == !sim) return;
    f.setBold(!sim);
    w->setFont(f);
}

void TelaOperacao::definirCampos(const QList<QWidget *> &dados, const QList<QWidget *> &editaveis)
{
    m_dados = dados;
    m_editaveis = editaveis;
}

void TelaOperacao::modoConsulta(std::initializer_list<BarraFerramentas::Botao> botoes)
{
    m_editando = false;
    for (QWidget *w : m_dados) habilitar(w, false);
    ToolBar1->habilitarSomente(botoes);
}

void TelaOperacao::modoEdicao(std::initializer_list<BarraFerramentas::Botao> botoes)
{
    m_editando = true;
    // In edit mode only widgets listed as editable are enabled; the others stay disabled and bold.
    for (QWidget *w : m_dados) habilitar(w, m_editaveis.contains(w));
    ToolBar1->habilitarSomente(botoes);
}

bool TelaOperacao::exigirSelecao(const QLineEdit *numero, const QString &mensagem)
{
    // A number made only of blanks counts as empty.
    if (!numero->text().trimmed().isEmpty()) return true;
    msg::aviso(mensagem);
    return false;
}
