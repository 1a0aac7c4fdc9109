// Importação de uma tabela Paradox de clientes (gravada pelo pxlib antes da
// medição) para um banco novo: registros por segundo, numa só transação.
#include "data/bancodados.h"
#include "escritorparadox.h"
#include "registers/importacao.h"
#include "nucleo/leitorparadox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QTemporaryDir *g_pasta = nullptr;

// O gravador do pxlib é lento para tabelas grandes: a tabela antiga fica
// guardada em $TARVELISCO_BENCH_DADOS (padrão <tmp>/tarvelisco-bench) e só é
// gerada na primeira execução, num nome provisório renomeado no fim.
QString pastaAntiga(int n)
{
    const QString base = qEnvironmentVariableIsEmpty("TARVELISCO_BENCH_DADOS")
                             ? QDir::temp().filePath(QStringLiteral("tarvelisco-bench"))
                             : qEnvironmentVariable("TARVELISCO_BENCH_DADOS");
    const QString pasta = QStringLiteral("%1/importacao-%2").arg(base).arg(n);
    const QString arquivo = pasta + QStringLiteral("/tbclientes.db");
    if (QFile::exists(arquivo)) return pasta;
    QDir().mkpath(pasta);
    QVector<QStringList> linhas;
    linhas.reserve(n);
    for (int i = 1; i <= n; ++i) {
        QStringList l = paradoxteste::cliente(QString::number(i).rightJustified(6, QLatin1Char('0')),
                                              QStringLiteral("CLIENTE Nº %1 COMÉRCIO LTDA").arg(i),
                                              QString::number(i % 500), QStringLiteral("15/06/2005"));
        l[5] = QStringLiteral("RUA DAS ACÁCIAS, %1").arg(i);
        l[6] = QStringLiteral("CENTRO");
        linhas << l;
    }
    const QString provisorio = pasta + QStringLiteral("/gerando.tmp");
    if (paradoxteste::escrever(provisorio, paradoxteste::camposClientes(), linhas))
        QFile::rename(provisorio, arquivo);
    return pasta;
}

void BM_ImportarClientes(benchmark::State &estado)
{
    const int n = int(estado.range(0));
    const QString antiga = pastaAntiga(n);
    int rodada = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        const QString arquivo = QStringLiteral("%1/banco-%2-%3.sqlite3").arg(g_pasta->path()).arg(n).arg(rodada++);
        auto banco = std::make_unique<dados::BancoDados>(arquivo, dados::tabelas());
        estado.ResumeTiming();
        QString erro;
        const int feitos =
            importacao::importarTabela(*banco, antiga, importacao::tabelasAntigas().at(0), {}, &erro);
        if (feitos != n) estado.SkipWithError(erro.toUtf8().constData());
        estado.PauseTiming();
        banco.reset();
        QFile::remove(arquivo);
        estado.ResumeTiming();
    }
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_ImportarClientes)->Arg(10000)->Arg(100000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1)->Repetitions(3);

// Só a leitura do arquivo Paradox, para separar o custo do pxlib do da gravação.
void BM_LerClientes(benchmark::State &estado)
{
    const int n = int(estado.range(0));
    const QString antiga = pastaAntiga(n);
    for (auto _ : estado) {
        paradox::Leitor l;
        if (!l.abrir(antiga + QStringLiteral("/tbclientes.db"))) estado.SkipWithError("abrir");
        for (int i = 0; i < l.registros(); ++i) l.ler(i);
    }
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_LerClientes)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    g_pasta = &pasta;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
