/*
 * Builds one INSERT for the given fields and runs it repeatedly through InstrucaoGravacao. incluir
 * converts each text with textoParaBanco for its field type; incluirGuardados passes already
 * stored values through unchanged. m_valores is reused as the bind buffer for every row.
 */
#include "data/inclusao.h"

#include "data/bancodados.h"
#include "data/errodados.h"
#include "data/textocampo.h"

namespace dados {

namespace {

QString sqlInclusao(const DefTabela &def, const QStringList &campos)
{
    QStringList cols, marcas;
    for (const QString &c : campos) {
        cols.append(citar(def.campo(c)->nome));
        marcas.append(QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(citar(def.nome), cols.join(QLatin1String(", ")), marcas.join(QLatin1String(", ")));
}

}  // namespace

Inclusao::Inclusao(BancoDados &banco, const QString &tabela, const QStringList &campos)
    : m_tabela(banco.tabela(tabela).nome), m_instrucao(banco, sqlInclusao(banco.tabela(tabela), campos))
{
    const DefTabela &def = banco.tabela(tabela);
    for (const QString &c : campos) m_tipos.append(def.campo(c)->tipo);
    m_valores.resize(m_tipos.size());
}

void Inclusao::incluir(const QStringList &valores)
{
    // Every field is converted before anything runs, so one refused text throws and the row is not
    // inserted. valores must hold at least as many items as there are fields.
    for (int i = 0; i < m_tipos.size(); ++i) {
        QString erro;
        m_valores[i] = textoParaBanco(m_tipos[i], valores[i], &erro);
        if (!erro.isEmpty()) throw ErroDados(erro);
    }
    m_instrucao.executar(m_valores);
}

void Inclusao::incluirGuardados(const QVector<QVariant> &valores)
{
    // Checked because no conversion follows: for example, 7 values for 8 fields throws before
    // binding.
    if (valores.size() != m_tipos.size())
        throw ErroDados(QStringLiteral("A inclusão em %1 recebeu %2 valores para %3 campos.")
                            .arg(m_tabela)
                            .arg(valores.size())
                            .arg(m_tipos.size()));
    for (int i = 0; i < valores.size(); ++i) m_valores[i] = valores[i];
    m_instrucao.executar(m_valores);
}

}  // namespace dados
