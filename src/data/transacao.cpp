#include "data/transacao.h"

#include "data/bancodados.h"

#include <QSqlQuery>

namespace dados {

Transacao::Transacao(BancoDados &banco) : m_banco(&banco)
{
    // IMMEDIATE toma a trava de escrita já no início: uma carga não pode
    // descobrir no meio do caminho que outro gravador chegou antes.
    // No servidor cada gravação trava só as linhas que toca.
    m_banco->executar(m_banco->servidor() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    m_ativa = true;
}

Transacao::~Transacao()
{
    // Destruidor não pode lançar: um ROLLBACK recusado só significa que o
    // banco já desfez a transação por conta própria.
    if (m_ativa) {
        QSqlQuery q(m_banco->conexao());
        q.exec(QStringLiteral("ROLLBACK"));
    }
}

void Transacao::confirmar()
{
    if (!m_ativa) return;
    m_banco->executar(QStringLiteral("COMMIT"));
    m_ativa = false;
}

void Transacao::desfazer()
{
    if (!m_ativa) return;
    m_ativa = false;
    m_banco->executar(QStringLiteral("ROLLBACK"));
}

}  // namespace dados
