#include "data/transacao.h"

#include "data/bancodados.h"

#include <QSqlQuery>

namespace dados {

Transacao::Transacao(BancoDados &banco) : m_banco(&banco)
{
    if (m_banco->m_transacoes > 0) {
        m_ponto = QStringLiteral("tarvelisco_%1").arg(m_banco->m_transacoes);
        m_banco->executar(QStringLiteral("SAVEPOINT ") + m_ponto);
    } else {
        // IMMEDIATE toma a trava de escrita já no início: uma carga não pode
        // descobrir no meio do caminho que outro gravador chegou antes.
        // No servidor cada gravação trava só as linhas que toca.
        m_banco->executar(m_banco->servidor() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    }
    ++m_banco->m_transacoes;
    m_ativa = true;
}

Transacao::~Transacao()
{
    // Destruidor não pode lançar: um ROLLBACK recusado só significa que o
    // banco já desfez a transação por conta própria.
    if (!m_ativa) return;
    --m_banco->m_transacoes;
    QSqlQuery q(m_banco->conexao());
    if (m_ponto.isEmpty()) {
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_ponto);
        q.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_ponto);
    }
}

void Transacao::confirmar()
{
    if (!m_ativa) return;
    // Um COMMIT recusado deixa a transação aberta: o destruidor a desfaz.
    m_banco->executar(m_ponto.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE SAVEPOINT ") + m_ponto);
    m_ativa = false;
    --m_banco->m_transacoes;
}

void Transacao::desfazer()
{
    if (!m_ativa) return;
    m_ativa = false;
    --m_banco->m_transacoes;
    if (m_ponto.isEmpty()) {
        m_banco->executar(QStringLiteral("ROLLBACK"));
        return;
    }
    m_banco->executar(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_ponto);
    m_banco->executar(QStringLiteral("RELEASE SAVEPOINT ") + m_ponto);
}

}  // namespace dados
