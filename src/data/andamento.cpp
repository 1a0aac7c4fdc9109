/*
 * Implements Andamento. Both comecar overloads go through iniciar, which resets the count, raises
 * the stage number and notifies the watcher. avancar, definirFeitos and terminar notify on each
 * change, but only avancar checks for cancellation. A deferred total is counted once, on the first
 * call to total().
 */
#include "data/andamento.h"

namespace dados {

const char *OperacaoCancelada::what() const noexcept { return "Operação cancelada."; }

void Andamento::comecar(const QString &legenda, qint64 total, const QString &unidade)
{
    iniciar(legenda, total, unidade, nullptr);
}

void Andamento::comecar(const QString &legenda, std::function<qint64()> contarDepois)
{
    iniciar(legenda, -1, QStringLiteral("registros"), std::move(contarDepois));
}

void Andamento::iniciar(const QString &legenda, qint64 total, const QString &unidade, std::function<qint64()> contar)
{
    m_legenda = legenda;
    m_unidade = unidade;
    m_total = total;
    m_contar = std::move(contar);
    m_feitos = 0;
    m_emCurso = true;
    ++m_etapa;
    avisar();
}

void Andamento::avancar()
{
    ++m_feitos;
    avisar();
    conferir();
}

void Andamento::definirFeitos(qint64 feitos)
{
    m_feitos = feitos;
    avisar();
}

void Andamento::terminar()
{
    if (!m_emCurso) return;
    m_emCurso = false;
    avisar();
}

void Andamento::conferir() const
{
    if (cancelado()) throw OperacaoCancelada();
}

qint64 Andamento::total()
{
    if (m_total < 0 && m_contar) {
        // Moving the counter out first means it runs at most once. If it throws, or calls total()
        // again, m_contar is already empty, so it is not retried.
        auto contar = std::move(m_contar);
        m_contar = nullptr;
        m_total = contar();
    }
    return m_total;
}

}  // namespace dados
