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

}  // namespace dados
