/*
 * Shows progress of a long operation in a TelaAndamento window, but only once it has run longer
 * than the wait time. The constructor links a window (given, found by name, or created later) to
 * m_andamento and sets aviso as its callback. Each notice moves the bar on hundredth steps; at
 * most every 50 ms it decides whether to show the window, updates the count and processes events.
 * g_emCurso counts live instances for emCurso.
 */
#include "common/tarefalonga.h"

#include "common/telaandamento.h"
#include "common/telas.h"

#include <QApplication>
#include <QProgressBar>
#include <climits>

namespace {

constexpr qint64 kIntervaloMs = 50;
int g_esperaMs = 500;
int g_emCurso = 0;

// The progress bar takes int; larger counts stop at INT_MAX.
int paraBarra(qint64 v) { return int(qMin<qint64>(v, INT_MAX)); }

}  // namespace

TarefaLonga::TarefaLonga(TelaAndamento *janela) : m_janela(janela)
{
    if (!m_janela) m_janela = telas::buscar<TelaAndamento>(QStringLiteral("TTarvelisco00Prog_0"));
    if (m_janela) m_janela->acompanhar(&m_andamento);
    m_andamento.definirAviso([this] { aviso(); });
    m_relogio.start();
    ++g_emCurso;
}

TarefaLonga::~TarefaLonga()
{
    --g_emCurso;
    esconder();
    if (m_janela) m_janela->acompanhar(nullptr);
}

bool TarefaLonga::emCurso() { return g_emCurso > 0; }

void TarefaLonga::definirEspera(int ms) { g_esperaMs = ms; }

void TarefaLonga::esconder()
{
    m_comecou = false;
    if (m_janela && m_janela->isVisible()) m_janela->hide();
}

bool TarefaLonga::criarJanela()
{
    // Sem QApplication (ferramentas, medições) não há janela: só a contagem.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) return false;
    m_propria = std::make_unique<TTarvelisco00Prog_0>();
    m_janela = m_propria.get();
    m_janela->acompanhar(&m_andamento);
    return true;
}

void TarefaLonga::aviso()
{
    dados::Andamento &a = m_andamento;
    // When the work reports it has stopped, the window hides and m_comecou resets, so the next
    // stage waits again before showing.
    if (!a.emCurso()) {
        esconder();
        return;
    }
    if (a.etapa() != m_etapa) {
        m_etapa = a.etapa();
        if (!m_comecou) {
            m_comecou = true;
            m_inicio = m_relogio.elapsed();
            m_proximo = m_inicio;
        }
        // Um total que custa contar fica para quando a janela aparecer.
        m_passo = a.totalConhecido() ? qMax<qint64>(1, a.total() / 100) : 0;
        if (m_janela) {
            m_janela->mostrarLegenda(a.legenda());
            m_janela->iniciarBarra(m_passo > 0 ? a.total() : -1);
        }
    }
    // A barra anda a cada centésimo: nada é desenhado fora dos eventos, e
    // quem acompanha a barra vê cada passo.
    if (m_janela && m_passo > 0 && (a.feitos() % m_passo == 0 || a.feitos() == a.total()))
        m_janela->Ed_Bar->setValue(paraBarra(a.feitos()));

    const qint64 agora = m_relogio.elapsed();
    // Throttle: the rest runs at most once per kIntervaloMs.
    if (agora < m_proximo) return;
    m_proximo = agora + kIntervaloMs;
    const bool visivel = m_janela && m_janela->isVisible();
    // A hidden window stays hidden until g_esperaMs (500 by default) has passed since the first
    // stage.
    if (!visivel && agora - m_inicio < g_esperaMs) return;
    if (!m_janela && !criarJanela()) return;
    TelaAndamento *j = m_janela;
    // A total that became known after the stage started gets a real bar now.
    if (m_passo == 0 && a.total() >= 0) {
        m_passo = qMax<qint64>(1, a.total() / 100);
        j->iniciarBarra(a.total());
    }
    if (!visivel) {
        j->mostrarLegenda(a.legenda());
        if (m_passo == 0) j->iniciarBarra(-1);
        j->exibir();
    }
    if (m_passo > 0) j->Ed_Bar->setValue(paraBarra(qMin(a.feitos(), a.total())));
    j->mostrarContagem(a.feitos(), a.total(), a.unidade());
    // Lets the window repaint while the long work holds the event loop.
    QCoreApplication::processEvents();
}
