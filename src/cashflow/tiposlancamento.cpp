/*
 * Links a tipo de lançamento code field to table tbcadlanc on any TelaBarra: regra builds the
 * lookup rule, copiar fills code and description, and both the lookup on leaving the field and the
 * search choice run through them. conferirTipoLancamento repeats the lookup for a save that
 * happens without the field being left.
 */
#include "cashflow/tiposlancamento.h"

#include "common/campos.h"
#include "common/codigocadastro.h"
#include "data/cursor.h"
#include "common/telabarra.h"

#include <QLineEdit>

namespace caixa {

namespace {

const QString &pesquisaTipos()
{
    static const QString d = QStringLiteral("TTarvelisco0061_1");
    return d;
}

operacao::RegraCodigo regra(const QString &chave, QLineEdit *descricao)
{
    operacao::RegraCodigo r{QStringLiteral("tbcadlanc"), QStringLiteral("Codigo"), pesquisaTipos(), chave,
                            mensagemTipoInexistente()};
    r.digitos = 0;
    // A refused code also clears the description field.
    r.limparNaRecusa = {descricao};
    return r;
}

void copiar(const dados::Cursor &c, QLineEdit *codigo, QLineEdit *descricao)
{
    codigo->setText(c.texto(QStringLiteral("Codigo")));
    descricao->setText(c.texto(QStringLiteral("Descricao")));
}

}  // namespace

QString mensagemTipoInexistente() { return QStringLiteral("Código do lançamento inexistente."); }

void ligarTipoLancamento(TelaBarra &tela, QLineEdit *codigo, QLineEdit *descricao, QPushButton *botaoPesquisa,
                         const QString &chave, QWidget *focoDepois)
{
    tela.ligarCodigo(
        codigo, botaoPesquisa, regra(chave, descricao),
        [codigo, descricao](const dados::Cursor &c) { copiar(c, codigo, descricao); }, focoDepois);
    // Achado na saída, o foco vai direto ao campo seguinte do lançamento (o
    // passo não roda quando o código foi recusado).
    campos::aoSair(codigo, [codigo, focoDepois] {
        if (!codigo->text().isEmpty()) focoDepois->setFocus();
    });
}

bool conferirTipoLancamento(QLineEdit *codigo, QLineEdit *descricao)
{
    // An empty code is accepted here, and callers check required fields themselves.
    if (codigo->text().isEmpty()) return true;
    // The chave is empty because no search route is needed for this immediate lookup.
    const auto c = operacao::buscarCodigo(codigo, regra(QString(), descricao));
    if (!c) return false;
    copiar(*c, codigo, descricao);
    return true;
}

}  // namespace caixa
