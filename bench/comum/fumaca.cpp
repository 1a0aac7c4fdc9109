/*
 * Smoke mode is read once from the environment; it then shrinks data sizes, iteration counts and
 * the minimum run time, and it decides where generated data is kept. inicializar puts a near-zero
 * minimum time ahead of the caller's flags before handing argv to Google Benchmark. rodar sends
 * every run through ContaErros, which forwards each report to the default display and counts the
 * runs that ended in error. Runs skipped with the pulado() prefix are not counted, so only real
 * failures give exit code 1.
 */
#include "fumaca.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace fumaca {

namespace {

constexpr char kPulado[] = "pulado: ";

// Repassa tudo ao relator de sempre (console, JSON...) e conta os erros.
class ContaErros : public benchmark::BenchmarkReporter {
public:
    ContaErros() : m_tela(benchmark::CreateDefaultDisplayReporter()) {}
    bool ReportContext(const Context &c) override
    {
        // The inner display reporter writes to the streams the library set on this wrapper.
        m_tela->SetOutputStream(&GetOutputStream());
        m_tela->SetErrorStream(&GetErrorStream());
        return m_tela->ReportContext(c);
    }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // rfind at position 0 is a prefix test: "pulado: no server" is not counted, but "o roteiro
        // falhou" is.
        for (const Run &r : runs)
            if (r.error_occurred && r.error_message.rfind(kPulado, 0) != 0) ++erros;
        m_tela->ReportRuns(runs);
    }
    void Finalize() override { m_tela->Finalize(); }
    int erros = 0;

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_tela;
};

}  // namespace

bool ligado()
{
    static const bool sim = [] {
        const QByteArray v = qgetenv("TARVELISCO_BENCH_FUMACA");
        // Any non-empty value other than "0" turns the mode on.
        return !v.isEmpty() && v != "0";
    }();
    return sim;
}

int tamanho(int n, int pequeno) { return ligado() ? std::min(n, pequeno) : n; }

void umaVez(benchmark::internal::Benchmark *b)
{
    if (ligado()) b->Iterations(1)->Repetitions(1);
}

QString pastaDados()
{
    QString p = qEnvironmentVariable("TARVELISCO_BENCH_DADOS");
    if (p.isEmpty() && ligado()) {
        // Static, so every call returns the same folder, and it is removed when the process ends.
        static QTemporaryDir temporaria(QDir::temp().filePath(QStringLiteral("tarvelisco-fumaca-XXXXXX")));
        p = temporaria.path();
    }
    if (p.isEmpty()) p = QDir::temp().filePath(QStringLiteral("tarvelisco-bench"));
    QDir().mkpath(p);
    return p;
}

std::string pulado(const QString &motivo) { return kPulado + motivo.toStdString(); }

void inicializar(int *argc, char **argv)
{
    if (!ligado()) {
        benchmark::Initialize(argc, argv);
        return;
    }
    // Antes dos argumentos de quem chamou, que podem pedir outro.
    static std::string minimo = "--benchmark_min_time=0.000000001";
    static std::vector<char *> args;
    args.assign(argv, argv + *argc);
    args.insert(args.begin() + 1, minimo.data());
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    // Devolve a quem chamou só o que o Google Benchmark não reconheceu.
    for (int i = 0; i < n; ++i) argv[i] = args[size_t(i)];
    // Initialize always recognises and removes the injected flag, so n never exceeds the original
    // argc and argv[n] stays inside the caller's array.
    argv[n] = nullptr;
    *argc = n;
}

int rodar()
{
    ContaErros relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    benchmark::Shutdown();
    if (relator.erros) std::fprintf(stderr, "%d benchmark(s) terminaram em erro\n", relator.erros);
    return relator.erros ? 1 : 0;
}

}  // namespace fumaca
