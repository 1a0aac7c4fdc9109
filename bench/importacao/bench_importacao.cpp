// Importação de uma tabela Paradox de clientes e migração completa de uma
// pasta da versão anterior com 100 000 ordens (gravadas pelo pxlib antes da
// medição) para um banco novo: registros por segundo.
#include "fumaca.h"
#include "data/bancodados.h"
#include "escritorparadox.h"
#include "nucleo/leitorparadox.h"
#include "registers/importacao.h"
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

// O gravador do pxlib é lento para tabelas grandes: as tabelas antigas ficam
// guardadas em $TARVELISCO_BENCH_DADOS (padrão <tmp>/tarvelisco-bench) e só
// são gravadas na primeira execução.
QString pastaDosDados(const QString &nome)
{
    return QStringLiteral("%1/%2").arg(fumaca::pastaDados(), nome);
}

// Clientes num nome provisório renomeado no fim.
QString pastaAntiga(int n)
{
    const QString pasta = pastaDosDados(QStringLiteral("importacao-%1").arg(n));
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
    const int n = fumaca::tamanho(int(estado.range(0)));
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
BENCHMARK(BM_ImportarClientes)->Arg(10000)->Arg(100000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1)->Repetitions(3)->Apply(fumaca::umaVez);

// Pasta com todas as tabelas de dados da versão anterior e n ordens com os
// valores das amostras e uma observação de tamanho comum (no .MB, como na
// versão anterior); a marca "pronta" só aparece depois de todas.
QString pastaMigracao(int n)
{
    const QString pasta = pastaDosDados(QStringLiteral("migracao-v1-%1").arg(n));
    const QString pronta = pasta + QStringLiteral("/pronta");
    if (QFile::exists(pronta)) return pasta;
    QDir(pasta).removeRecursively();
    if (!versaoanterior::gravarTodas(pasta)) return {};
    const versaoanterior::Tabela &t = versaoanterior::tabela(QStringLiteral("tbordem"));
    const QString observacao = QStringLiteral("Entregar na portaria; falar com a Sra. Conceição. Levar recibo.");
    QVector<QStringList> linhas;
    linhas.reserve(n);
    for (int r = 0; r < n; ++r) {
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
    return marca.open(QIODevice::WriteOnly) ? pasta : QString();
}

void BM_MigrarOrdens(benchmark::State &estado)
{
    const int n = fumaca::tamanho(int(estado.range(0)));
    const QString antiga = pastaMigracao(n);
    if (antiga.isEmpty()) {
        estado.SkipWithError("tabelas antigas não gravadas");
        return;
    }
    int rodada = 0;
    qint64 gravados = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        const QString arquivo = QStringLiteral("%1/migracao-%2.sqlite3").arg(g_pasta->path()).arg(rodada++);
        auto banco = std::make_unique<dados::BancoDados>(arquivo, dados::tabelas());
        estado.ResumeTiming();
        const migracao::Resultado r = migracao::migrar(*banco, antiga, false);
        estado.PauseTiming();
        if (!r.ok()) estado.SkipWithError((r.recusa + r.erros().join(QLatin1Char('\n'))).toUtf8().constData());
        gravados = 0;
        for (const migracao::Contagem &c : r.contagens) gravados += c.gravados;
        banco.reset();
        for (const char *sufixo : {"", "-wal", "-shm"}) QFile::remove(arquivo + QLatin1String(sufixo));
        estado.ResumeTiming();
    }
    // Todas as tabelas contam; as ordens são quase tudo.
    estado.SetItemsProcessed(estado.iterations() * gravados);
}
BENCHMARK(BM_MigrarOrdens)->Arg(100000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1)->Repetitions(3)->Apply(fumaca::umaVez);

// Só a leitura de uma tabela antiga (pxlib, conversões e memorandos), para
// separar o custo da leitura do da gravação.
void lerTabela(benchmark::State &estado, const QString &arquivo, int n)
{
    for (auto _ : estado) {
        paradox::Leitor l;
        if (!l.abrir(arquivo)) estado.SkipWithError("abrir");
        for (int i = 0; i < l.registros(); ++i) l.ler(i);
    }
    estado.SetItemsProcessed(estado.iterations() * n);
}

void BM_LerClientes(benchmark::State &estado)
{
    const int n = fumaca::tamanho(int(estado.range(0)));
    lerTabela(estado, pastaAntiga(n) + QStringLiteral("/tbclientes.db"), n);
}
BENCHMARK(BM_LerClientes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3)->Apply(fumaca::umaVez);

void BM_LerOrdens(benchmark::State &estado)
{
    const int n = fumaca::tamanho(int(estado.range(0)));
    lerTabela(estado, pastaMigracao(n) + QStringLiteral("/tbordem.db"), n);
}
BENCHMARK(BM_LerOrdens)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3)->Apply(fumaca::umaVez);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    g_pasta = &pasta;
    fumaca::inicializar(&argc, argv);
    const int saida = fumaca::rodar();
    return saida;
}
