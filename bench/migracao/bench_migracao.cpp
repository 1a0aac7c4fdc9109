// Migração completa de uma pasta da versão anterior com 100 000 ordens de
// serviço (e as outras tabelas pequenas), gravada pelo pxlib antes da
// medição, para um banco SQLite novo: registros por segundo.
#include "data/bancodados.h"
#include "nucleo/leitorparadox.h"
#include "registers/migracao.h"
#include "versaoanterior.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QTemporaryDir *g_pasta = nullptr;

// O gravador do pxlib é lento: a pasta antiga fica em $TARVELISCO_BENCH_DADOS
// (padrão <tmp>/tarvelisco-bench) e só é gravada na primeira execução; a
// marca "pronta" só aparece depois de todas as tabelas.
QString pastaAntiga(int ordens)
{
    const QString base = qEnvironmentVariableIsEmpty("TARVELISCO_BENCH_DADOS")
                             ? QDir::temp().filePath(QStringLiteral("tarvelisco-bench"))
                             : qEnvironmentVariable("TARVELISCO_BENCH_DADOS");
    const QString pasta = QStringLiteral("%1/migracao-v1-%2").arg(base).arg(ordens);
    const QString pronta = pasta + QStringLiteral("/pronta");
    if (QFile::exists(pronta)) return pasta;
    QDir(pasta).removeRecursively();
    if (!versaoanterior::gravarTodas(pasta)) return {};
    // Ordens com os valores das amostras e uma observação de tamanho comum
    // (no .MB, como na versão anterior).
    const versaoanterior::Tabela &t = versaoanterior::tabela(QStringLiteral("tbordem"));
    const QString observacao = QStringLiteral("Entregar na portaria; falar com a Sra. Conceição. Levar recibo.");
    QVector<QStringList> linhas;
    linhas.reserve(ordens);
    for (int r = 0; r < ordens; ++r) {
        QStringList l;
        for (int i = 0; i < t.campos.size(); ++i) {
            if (t.campos[i].nome == "COMANDA")
                l << QString::number(r + 1).rightJustified(10, QLatin1Char('0'));
            else if (t.campos[i].nome == "OBSERVACAO")
                l << observacao;
            else
                l << versaoanterior::amostra(t, 1 + r % 11, i).gravado;
        }
        linhas << l;
    }
    if (!paradoxteste::escrever(QDir(pasta).filePath(t.arquivo), t.campos, linhas)) return {};
    QFile marca(pronta);
    if (!marca.open(QIODevice::WriteOnly)) return {};
    return pasta;
}

void BM_MigrarOrdens(benchmark::State &estado)
{
    const int n = int(estado.range(0));
    const QString antiga = pastaAntiga(n);
    if (antiga.isEmpty()) {
        estado.SkipWithError("tabelas antigas não gravadas");
        return;
    }
    int rodada = 0;
    qint64 registros = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        const QString arquivo = QStringLiteral("%1/banco-%2.sqlite3").arg(g_pasta->path()).arg(rodada++);
        auto banco = std::make_unique<dados::BancoDados>(arquivo, dados::tabelas());
        estado.ResumeTiming();
        const migracao::Resultado r = migracao::migrar(*banco, antiga, false);
        estado.PauseTiming();
        if (!r.ok()) estado.SkipWithError((r.recusa + r.erros().join(QLatin1Char('\n'))).toUtf8().constData());
        registros = 0;
        for (const migracao::Contagem &c : r.contagens) registros += c.gravados;
        banco.reset();
        for (const char *sufixo : {"", "-wal", "-shm"}) QFile::remove(arquivo + QLatin1String(sufixo));
        estado.ResumeTiming();
    }
    // Todas as tabelas contam; as ordens são quase tudo.
    estado.SetItemsProcessed(estado.iterations() * registros);
}
BENCHMARK(BM_MigrarOrdens)->Arg(100000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1)->Repetitions(3);

// Só a leitura das ordens (pxlib, conversões e memorandos), para separar o
// custo da leitura do da gravação.
void BM_LerOrdens(benchmark::State &estado)
{
    const int n = int(estado.range(0));
    const QString antiga = pastaAntiga(n);
    for (auto _ : estado) {
        paradox::Leitor l;
        if (!l.abrir(antiga + QStringLiteral("/tbordem.db"))) estado.SkipWithError("abrir");
        for (int i = 0; i < l.registros(); ++i) l.ler(i);
    }
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_LerOrdens)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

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
