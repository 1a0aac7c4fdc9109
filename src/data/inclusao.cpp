#include "data/inclusao.h"

#include "data/bancodados.h"
#include "data/errodados.h"
#include "data/textocampo.h"

namespace dados {

Inclusao::Inclusao(BancoDados &banco, const QString &tabela, const QStringList &campos)
    : m_banco(banco), m_def(banco.tabela(tabela)), m_campos(campos), m_q(banco.conexao())
{
    QStringList cols, marcas;
    for (const QString &c : campos) {
        cols.append(citar(m_def.campo(c)->nome));
        marcas.append(QStringLiteral("?"));
    }
    m_q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(citar(m_def.nome), cols.join(QLatin1String(", ")), marcas.join(QLatin1String(", "))));
}

void Inclusao::incluir(const QStringList &valores)
{
    for (int i = 0; i < m_campos.size(); ++i) {
        QString erro;
        const QVariant v = textoParaBanco(m_def.campo(m_campos[i])->tipo, valores[i], &erro);
        if (!erro.isEmpty()) throw ErroDados(erro);
        m_q.bindValue(i, v);
    }
    m_banco.executar(m_q);
}

void Inclusao::incluirGuardados(const QVector<QVariant> &valores)
{
    if (valores.size() != m_campos.size())
        throw ErroDados(QStringLiteral("A inclusão em %1 recebeu %2 valores para %3 campos.")
                            .arg(m_def.nome)
                            .arg(valores.size())
                            .arg(m_campos.size()));
    for (int i = 0; i < valores.size(); ++i) m_q.bindValue(i, valores[i]);
    m_banco.executar(m_q);
}

}  // namespace dados
