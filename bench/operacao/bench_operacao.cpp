// Telas de operação com a tabela de recibos crescendo de 10 mil a 1 milhão:
// o número seguinte do "&Novo" (uma busca indexada pelo fim da ordem) e uma
// tecla na pesquisa de recibos (texto -> recibo mais próximo -> grade
// pintada). Os dois devem ficar planos: nada aqui lê a tabela inteira.
#include "fumaca.h"
#include "common/acessodados.h"
#include "data/datamodule.h"
#include "service/pesquisasoperacao.h"
#include "common/telaoperacao.h"
#include "data/textocampo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

namespace {

// Set in main before any benchmark runs; crescerAte and the benchmarks reach the database through
// it.
TDataModule1 *g_dm = nullptr;
// Number of recibos already in tbrecibo, numbered 1..g_recibos; crescerAte continues from the next
// number and never shrinks the table.
int g_recibos = 0;

// Any SQL failure prints the driver's error and ends the process with code 1, so no benchmark goes
// on over a half-grown table.
void exigir(bool ok, QSqlQuery &q)
{
    if (!ok) {
        std::fprintf(stderr, "SQL: %s\n", qPrintable(q.lastError().text()));
        std::exit(1);
    }
}

// Cresce a tabela até n recibos numa transação, sem os índices durante a
// carga (recriados no fim, como faria uma importação).
void crescerAte(int n)
{
    if (n <= g_recibos) return;
    QElapsedTimer t;
    t.start();
    dados::BancoDados &banco = g_dm->banco();
    QSqlQuery q(banco.conexao());
    QStringList nomes, indices;
    // Saves the CREATE INDEX text of each index on tbrecibo; SQLite's automatic indexes have NULL
    // sql, so they are skipped here and stay during the load.
    exigir(q.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                                 "'tbrecibo' AND sql IS NOT NULL")), q);
    while (q.next()) {
        nomes.append(q.value(0).toString());
        indices.append(q.value(1).toString());
    }
    for (const QString &nome : std::as_const(nomes)) exigir(q.exec(QStringLiteral("DROP INDEX ") + dados::citar(nome)), q);
    // Seeded with the target size, so the rows added for a given size are the same on every run.
    std::mt19937 g{uint32_t(n)};
    static const char *silabas[] = {"SI", "LVA", "AL", "FA", "ZE", "TA", "MO", "RA", "CO", "ME", "BE", "NE"};
    // Joins 2 to 4 syllables from the 12 above; for example g() % 3 == 1 gives m = 3, a word like
    // "SILVAAL".
    auto palavra = [&] {
        QString s;
        for (int k = 0, m = 2 + int(g() % 3); k < m; ++k) s += QLatin1String(silabas[g() % 12]);
        return s;
    };
    exigir(q.exec(QStringLiteral("BEGIN")), q);
    QSqlQuery ins(banco.conexao());
    exigir(ins.prepare(QStringLiteral("INSERT INTO tbrecibo (RECIBO, COD, CLIENTE, CNPJ, INSCEST, VALOR, EXTENSO, "
                                      "REFERENTE, LOCAL, DATA) VALUES (?,?,?,?,?,?,?,?,?,?)")),
           ins);
    const dados::DefTabela &def = banco.tabela(QStringLiteral("tbrecibo"));
    QString erro;
    // Only the missing rows are inserted: growing from 10000 to 100000 adds numbers 10001..100000.
    // RECIBO is padded to 10 digits, e.g. 42 becomes "0000000042".
    for (int i = g_recibos + 1; i <= n; ++i) {
        ins.bindValue(0, QString::number(i).rightJustified(10, QLatin1Char('0')));
        ins.bindValue(1, QString::number(1 + g() % 5000).rightJustified(6, QLatin1Char('0')));
        ins.bindValue(2, palavra() + QLatin1Char(' ') + palavra() + QStringLiteral(" LTDA"));
        ins.bindValue(3, QString::number(g() % 100000000).rightJustified(14, QLatin1Char('0')));
        ins.bindValue(4, QString::number(g() % 1000000000).rightJustified(12, QLatin1Char('0')));
        // VALOR and DATA go through textoParaBanco with the column's type, so they are stored in
        // the same form as text typed into the screens; erro is not checked.
        ins.bindValue(5, dados::textoParaBanco(def.campo(QStringLiteral("VALOR"))->tipo,
                                               QString::number(g() % 5000) + QStringLiteral(",00"), &erro));
        ins.bindValue(6, QStringLiteral(" CEM  REAIS "));
        ins.bindValue(7, QStringLiteral("SERVICOS"));
        ins.bindValue(8, QStringLiteral("SAO PAULO"));
        ins.bindValue(9, dados::textoParaBanco(def.campo(QStringLiteral("DATA"))->tipo, QStringLiteral("13/12/2026"),
                                               &erro));
        exigir(ins.exec(), ins);
    }
    exigir(q.exec(QStringLiteral("COMMIT")), q);
    // The indexes are rebuilt from the saved SQL after COMMIT, outside the load transaction.
    for (const QString &sql : std::as_const(indices)) exigir(q.exec(sql), q);
    std::fprintf(stderr, "tabela com %d recibos (%.1f s)\n", n, t.elapsed() / 1000.0);
    // Updated only once the rows and indexes are all in place.
    g_recibos = n;
}

// Sorts the samples in place; with an even count it takes the upper middle, so 200 samples give
// index 100.
void mediana(benchmark::State &estado, std::vector<double> &ms)
{
    std::sort(ms.begin(), ms.end());
    estado.counters["mediana_ms"] = ms[ms.size() / 2];
    estado.counters["max_ms"] = ms.back();
}

void BM_ProximoNumeroRecibo(benchmark::State &estado)
{
    crescerAte(int(estado.range(0)));
    std::vector<double> ms;
    for (auto _ : estado) {
        QElapsedTimer t;
        t.start();
        const QString n = operacao::proximoNumero(QStringLiteral("tbrecibo"), QStringLiteral("RECIBO"));
        // Per-call samples kept apart from the benchmark's own timer, to report the median and the
        // worst call.
        ms.push_back(t.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(n.size());
    }
    mediana(estado, ms);
}

void BM_TeclaNaPesquisaDeRecibos(benchmark::State &estado)
{
    crescerAte(int(estado.range(0)));
    TTarvelisco0022_1 d;
    pesquisa::AbrirPesquisa(&d, QStringLiteral("recibo"));
    // A first paint before the loop, so the first measured keystroke does not pay for the grid's
    // initial drawing.
    d.DBGrid1->grab();
    std::mt19937 g(5);
    std::vector<double> ms;
    for (auto _ : estado) {
        // Um número de recibo digitado pela metade, como o atendente faria.
        const QString texto = QString::number(1 + g() % estado.range(0)).rightJustified(10, QLatin1Char('0')).left(7);
        QElapsedTimer t;
        t.start();
        // The sample covers the text change and the following grab, i.e. the search and the
        // repainted grid together.
        d.Ed_Desc->setText(texto);
        const QPixmap p = d.DBGrid1->grab();
        ms.push_back(t.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(p.cacheKey());
    }
    mediana(estado, ms);
    // Closes the dialog's cursor after all samples are taken.
    d.fecharCursor();
}

}  // namespace

int main(int argc, char **argv)
{
    // Offscreen unless the caller chose a platform, so the widgets can be created without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fumaca::inicializar(&argc, argv);
    QTemporaryDir pasta;
    // The data module keeps its database in the temporary folder; dm.reset() below closes it
    // before the folder and the QApplication are destroyed.
    auto dm = std::make_unique<TDataModule1>(pasta.path());
    acesso::definirFonte(dm.get());
    g_dm = dm.get();
    // Por tamanho, os dois juntos: a tabela só cresce entre um tamanho e outro.
    for (int n : {10000, 100000, 1000000}) {
        // Each size passes through fumaca::tamanho before both benchmarks are registered with it.
        n = fumaca::tamanho(n);
        benchmark::RegisterBenchmark("BM_ProximoNumeroRecibo", BM_ProximoNumeroRecibo)
            ->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(200)->Apply(fumaca::umaVez);
        benchmark::RegisterBenchmark("BM_TeclaNaPesquisaDeRecibos", BM_TeclaNaPesquisaDeRecibos)
            ->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(200)->Apply(fumaca::umaVez);
    }
    const int saida = fumaca::rodar();
    dm.reset();
    return saida;
}
