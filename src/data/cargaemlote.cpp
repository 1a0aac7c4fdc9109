#include "data/cargaemlote.h"

#include "data/bancodados.h"

namespace dados {

CargaEmLote::CargaEmLote(BancoDados &banco, const QString &tabela, const Transacao &aberta)
    : m_banco(banco), m_tabela(tabela), m_transacao(aberta)
{
    m_banco.definirCacheDeCarga(true);
    try {
        m_banco.retirarIndices(m_tabela, m_transacao);
    } catch (...) {
        m_banco.definirCacheDeCarga(false);
        throw;
    }
}

CargaEmLote::~CargaEmLote()
{
    // Destruidor não lança: um cache que não voltou só gasta memória.
    try {
        m_banco.definirCacheDeCarga(false);
    } catch (...) {
    }
}

void CargaEmLote::concluir() { m_banco.refazerIndices(m_tabela, m_transacao); }

}  // namespace dados
