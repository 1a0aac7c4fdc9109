/*
 * Measures a subject and its reference in turn. Each call records wall-clock and CPU seconds into
 * separate sample lists, and publishing gives the ratio of their medians. medir wraps any
 * callable; volta runs the subject and then, with the benchmark clock paused, the reference.
 * sqlite3 runs the command-line client with preparation commands ahead of the query.
 */
#include "intercalado.h"

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <sys/resource.h>

namespace intercalado {

namespace {

double cpu()
{
    double s = 0;
    // RUSAGE_CHILDREN counts only children that have already been waited for, so a finished
    // sqlite3 run is included.
    for (int quem : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage u{};
        getrusage(quem, &u);
        // Example: 1 s 600000 µs of user time plus 0 s 500000 µs of system time gives 2.1 s.
        s += double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    }
    return s;
}

bool medir(const std::function<bool()> &f, std::vector<Amostra> &amostras)
{
    QElapsedTimer relogio;
    const double cpu0 = cpu();
    relogio.start();
    const bool ok = f();
    amostras.push_back({relogio.nsecsElapsed() / 1e9, cpu() - cpu0});
    return ok;
}

double mediana(const std::vector<Amostra> &a, double Amostra::*campo)
{
    std::vector<double> v;
    for (const Amostra &x : a) v.push_back(x.*campo);
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    // Example: {3,1,2} gives 2; {4,1,3,2} gives (2+3)/2 = 2.5.
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

}  // namespace

void Razao::volta(benchmark::State &st, const std::function<bool()> &sujeito)
{
    if (!medir(sujeito, m_sujeito)) {
        st.SkipWithError("o sujeito falhou");
        return;
    }
    // Keeps the reference's time out of the benchmark's own timing.
    st.PauseTiming();
    const bool ok = medir(m_referencia, m_referencias);
    st.ResumeTiming();
    if (!ok) st.SkipWithError("a referência falhou");
}

void Razao::publicar(benchmark::State &st, const std::string &nome) const
{
    const double s = mediana(m_sujeito, &Amostra::relogio), r = mediana(m_referencias, &Amostra::relogio);
    const double sc = mediana(m_sujeito, &Amostra::cpu), rc = mediana(m_referencias, &Amostra::cpu);
    st.counters["sujeito_ms"] = s * 1e3;
    st.counters["referencia_ms"] = r * 1e3;
    if (r > 0) st.counters[nome] = s / r;
    if (rc > 0) st.counters[nome + "_cpu"] = sc / rc;
}

bool sqlite3(const QString &banco, const QString &sql, const QString &saida)
{
    QProcess p;
    p.setStandardOutputFile(saida);
    // Com as páginas mapeadas e o cache do programa (BancoDados): sem elas o
    // sqlite3 paga uma leitura do arquivo por página que o programa não paga.
    // (os PRAGMAs respondem um valor, que não entra no arquivo).
    const QStringList preparo{QStringLiteral(".output /dev/null"), QStringLiteral("PRAGMA mmap_size=268435456"),
                              QStringLiteral("PRAGMA cache_size=-32768"), QStringLiteral(".output")};
    QStringList args;
    for (const QString &c : preparo) args << QStringLiteral("-cmd") << c;
    p.start(QStringLiteral("sqlite3"), args << banco << sql);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace intercalado
