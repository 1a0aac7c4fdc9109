// Fechamento do caixa por período (41_0) sobre 1 milhão de ordens, das quais
// 100 000 à vista em janeiro de 2008: o relatório do mês em texto e em HTML
// contra o sqlite3 de linha de comando imprimindo as mesmas linhas na mesma
// execução (contador razao_sqlite3), e a memória residente antes e depois
// (kb_a_mais). A consulta é a da tela (relatorios::consultas::caixa).
#include "data/bancodados.h"
#include "data/consulta.h"
#include "nucleo/consultas.h"
#include "common/acessodados.h"
#include "data/datamodule.h"
#include "data/esquema.h"
#include "output/imphtml.h"
#include "output/impmatricial.h"
#include "medicao.h"
#include "common/mensagens.h"
#include "data/textocampo.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

namespace {

constexpr int kOrdens = 1000000;
constexpr int kMes = 100000;  // à vista em janeiro de 2008

using medicao::residenteKb;
using medicao::Silencio;

QString dinheiro(qint64 centavos)
{
    return QStringLiteral("%1,%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QLatin1Char('0'));
}

QString hora(int minutos)
{
    return QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

// Pasta de dados com as ordens, gerada uma vez e guardada entre execuções.
// A carga entra sem índices, numa transação; o BancoDados os cria no fim.
QString pastaGerada()
{
    QString base = qEnvironmentVariable("TARVELISCO_BENCH_DADOS");
    if (base.isEmpty()) base = QDir::temp().filePath(QStringLiteral("tarvelisco-bench"));
    const QString pasta = base + QStringLiteral("/relatorios-v1");
    const QString arquivo = pasta + QLatin1Char('/') + dados::arquivoBanco();
    if (QFile::exists(arquivo)) return pasta;
    QDir().mkpath(pasta);
    const QString temporario = arquivo + QStringLiteral(".gerando");
    QFile::remove(temporario);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gerador"));
        db.setDatabaseName(temporario);
        db.open();
        QSqlQuery q(db);
        const dados::DefTabela &t = *dados::tabela(QStringLiteral("tbordem"));
        QStringList cols, marcas;
        for (const dados::DefCampo &c : t.campos) {
            cols.append(dados::citar(c.nome));
            marcas.append(QStringLiteral("?"));
        }
        q.exec(QStringLiteral("PRAGMA journal_mode=OFF"));
        q.exec(QStringLiteral("PRAGMA synchronous=OFF"));
        q.exec(QStringLiteral("CREATE TABLE tbordem (%1)").arg(cols.join(QLatin1String(", "))));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO tbordem (%1) VALUES (%2)")
                      .arg(cols.join(QLatin1String(", ")), marcas.join(QLatin1String(", "))));
        auto idx = [&](const char *n) { return t.indiceCampo(QLatin1String(n)); };
        const int cCom = idx("COMANDA"), cData = idx("DATA"), cCod = idx("CODCLI"), cCli = idx("CLIENTE"),
                  cSol = idx("SOLICITANTE"), cPag = idx("PAGAMENTO"), cH1 = idx("HORA1"), cTotN = idx("TOTHORN"),
                  cValN = idx("VALORN"), cValor = idx("VALOR"), cSeg = idx("SEGURO"), cTaxa = idx("TAXAPERIM"),
                  cPorc = idx("PORCTAXA"), cTot = idx("TOTVAL"), cCodMot = idx("CODMOT"), cValMot = idx("VALMOT");
        const qint64 jan0 = QDate(2008, 1, 1).toJulianDay();
        const qint64 dia0 = QDate(2005, 1, 1).toJulianDay(), dias = QDate(2024, 12, 31).toJulianDay() - dia0;
        QVector<QVariant> v(t.campos.size());
        for (int i = 1; i <= kOrdens; ++i) {
            for (QVariant &x : v) x = QString();
            const bool doMes = i % 10 == 0;  // uma em dez é do mês medido
            qint64 dia = doMes ? jan0 + (i / 10) % 31 : dia0 + qint64(i) * dias / kOrdens;
            if (!doMes && dia >= jan0 && dia < jan0 + 31) dia += 31;  // o mês medido só tem as dele
            v[cCom] = QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'));
            v[cData] = QDate::fromJulianDay(dia).toString(Qt::ISODate);
            v[cCod] = QStringLiteral("%1").arg(1 + i % 5000, 6, 10, QLatin1Char('0'));
            v[cCli] = QStringLiteral("CLIENTE NÚMERO %1 COMÉRCIO E SERVIÇOS LTDA").arg(1 + i % 5000);
            v[cSol] = QStringLiteral("SOLICITANTE %1").arg(i % 97);
            v[cPag] = doMes || i % 2 ? QStringLiteral("À VISTA") : QStringLiteral("FATURADO");
            int m = 7 * 60 + i % 600;
            for (int k = 0; k < 4; ++k) {
                v[cH1 + k] = hora(m);
                m += 5 + i % 90;
            }
            v[cTotN] = QStringLiteral("0") + hora(m - 7 * 60 - i % 600);
            v[cValN] = dinheiro(1800 + i % 6000);
            v[cValor] = dinheiro(3000);
            v[cSeg] = QStringLiteral("0,00");
            v[cTaxa] = dinheiro(i % 1500);
            v[cPorc] = QStringLiteral("10");
            v[cTot] = dinheiro(1800 + i % 6000 + i % 1500);
            v[cCodMot] = QStringLiteral("%1").arg(1 + i % 120, 6, 10, QLatin1Char('0'));
            v[cValMot] = QStringLiteral("0,00");
            for (int k = 0; k < v.size(); ++k) q.bindValue(k, v[k]);
            q.exec();
        }
        db.commit();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("gerador"));
    QFile::rename(temporario, arquivo);
    return pasta;
}

// Tempo de processador (usuário + sistema) deste processo ou dos filhos já
// terminados: com a máquina dividida, o relógio de parede oscila demais.
double cpu(int quem)
{
    rusage u{};
    getrusage(quem, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Base {
    std::unique_ptr<TDataModule1> dm;
    Silencio silencio;
    QString saida;
    double segundosSqlite = -1;
    double cpuSqlite = -1;

    Base()
    {
        dm = std::make_unique<TDataModule1>(pastaGerada());  // cria os índices que faltam
        acesso::definirFonte(dm.get());
        msg::definirInterceptador(&silencio);
        // TARVELISCO_BENCH_SAIDA separa o custo do disco (gravação sincronizada) do resto.
        saida = qEnvironmentVariable("TARVELISCO_BENCH_SAIDA", QDir(dm->pastaDados()).filePath(QStringLiteral("Relatorios")));
        QDir().mkpath(saida);
    }

    // O sqlite3 imprimindo as mesmas linhas (mesmos campos, mesma ordem) num arquivo.
    double sqlite()
    {
        if (segundosSqlite >= 0) return segundosSqlite;
        double melhor = 1e9, melhorCpu = 1e9;
        for (int i = 0; i < 3; ++i) {
            const double cpuAntes = cpu(RUSAGE_CHILDREN);
            QProcess p;
            p.setStandardOutputFile(QDir(saida).filePath(QStringLiteral("sqlite3.txt")));
            QElapsedTimer t;
            t.start();
            p.start(QStringLiteral("sqlite3"),
                    {dm->caminho(dados::arquivoBanco()),
                     QStringLiteral("SELECT DATA, COMANDA, HORA1, HORA2, HORA3, HORA4, VALOR, TOTHORN, TOTHOR50, "
                                    "TOTHOR100, VALORN, VALOR50, VALOR100, TOTVAL, PAGAMENTO, CLIENTE FROM tbordem "
                                    "WHERE PAGAMENTO = 'À VISTA' AND DATA >= '2008-01-01' AND DATA <= '2008-01-31' "
                                    "ORDER BY DATA, COMANDA")});
            p.waitForFinished(-1);
            melhor = std::min(melhor, t.nsecsElapsed() / 1e9);
            melhorCpu = std::min(melhorCpu, cpu(RUSAGE_CHILDREN) - cpuAntes);
        }
        cpuSqlite = melhorCpu;
        return segundosSqlite = melhor;
    }
};

Base &base()
{
    static Base b;
    return b;
}

template <typename Motor>
void medir(benchmark::State &state, saida::TipoImpressao tipo, Motor motor)
{
    Base &b = base();
    dados::Consulta q(b.dm->banco(), QStringLiteral("tbordem"));
    relatorios::consultas::caixa(q, QString(), QStringLiteral("À VISTA"), QStringLiteral("01/01/2008"),
                                 QStringLiteral("31/01/2008"), false);
    saida::LinhasConsulta linhas(q);
    const long antes = residenteKb();
    QElapsedTimer relogio;
    qint64 ns = 0;
    double cpuNosso = 0;
    for (auto _ : state) {
        relogio.start();
        const double cpuAntes = cpu(RUSAGE_SELF);
        saida::Contexto ctx;
        ctx.tipo = tipo;
        ctx.caminho = QDir(b.saida).filePath(QStringLiteral("Rel01"));
        ctx.linhas = &linhas;
        ctx.campos.insert(QStringLiteral("Eddata1"), QStringLiteral("01/01/2008"));
        ctx.campos.insert(QStringLiteral("Eddata2"), QStringLiteral("31/01/2008"));
        ctx.empresa = saida::Empresa::ler(acesso::banco());
        if (!motor(ctx)) state.SkipWithError("falhou");
        ns += relogio.nsecsElapsed();
        cpuNosso += cpu(RUSAGE_SELF) - cpuAntes;
    }
    state.counters["kb_a_mais"] = double(residenteKb() - antes);
    // Tempo médio de uma execução dividido pelo do sqlite3 (melhor de três).
    state.counters["razao_sqlite3"] = ns / 1e9 / double(state.iterations()) / b.sqlite();
    state.counters["razao_cpu"] = cpuNosso / double(state.iterations()) / b.cpuSqlite;
    state.SetItemsProcessed(state.iterations() * kMes);
}

void BM_CaixaPeriodoTexto(benchmark::State &state)
{
    medir(state, saida::TipoImpressao::Arquivo,
          [](saida::Contexto &ctx) { return ImpMatricial::ImprimirRelatorio(QStringLiteral("41_0"), ctx); });
}
BENCHMARK(BM_CaixaPeriodoTexto)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CaixaPeriodoHtml(benchmark::State &state)
{
    medir(state, saida::TipoImpressao::Html,
          [](saida::Contexto &ctx) { return ImpHtml::ImprimirRelatorio(QStringLiteral("41_0"), ctx); });
}
BENCHMARK(BM_CaixaPeriodoHtml)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_SqliteLinhaDeComando(benchmark::State &state)
{
    for (auto _ : state) {
        base().segundosSqlite = -1;
        benchmark::DoNotOptimize(base().sqlite());
    }
}
BENCHMARK(BM_SqliteLinhaDeComando)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) { return medicao::rodar(argc, argv); }
