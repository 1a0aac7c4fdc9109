// Início até a janela principal usável com 1 milhão de clientes e 1 milhão de
// ordens: nada no início pode ler uma tabela inteira.
#include "fumaca.h"
#include "gerador.h"
#include "common/mensagens.h"
#include "app/programa.h"
#include "app/tarvelisco000_0.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

const int kLinhas = fumaca::tamanho(1000000);

// Pasta de dados com o banco grande: o de clientes mais as ordens copiadas.
QString pastaGrande()
{
    const QString pasta = gerador::pastaDados() + QStringLiteral("/inicio-v1-%1").arg(kLinhas);
    const QString banco = pasta + QStringLiteral("/tarvelisco.sqlite3");
    if (QFile::exists(banco)) return pasta;
    QDir().mkpath(pasta);
    const QString temp = banco + QStringLiteral(".parcial");
    QFile::remove(temp);
    QFile::copy(gerador::bancoClientes(kLinhas), temp);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("juntar"));
        db.setDatabaseName(temp);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("ATTACH DATABASE '%1' AS o").arg(gerador::bancoOrdens(kLinhas)));
        q.exec(QStringLiteral("INSERT INTO main.tbordem SELECT * FROM o.tbordem"));
        q.exec(QStringLiteral("DETACH DATABASE o"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("juntar"));
    QFile::rename(temp, banco);
    return pasta;
}

struct SemCaixas : msg::Interceptador {
    msg::Resposta responder(const msg::Mensagem &) override { return msg::Resposta::Ok; }
};

// Dentro do processo: montar o programa, mostrar e ativar a janela principal.
void BM_InicioAteJanela(benchmark::State &state)
{
    const QString pasta = pastaGrande();
    SemCaixas caixas;
    msg::definirInterceptador(&caixas);
    for (auto _ : state) {
        Programa p(OpcoesPrograma{pasta, false, false});
        if (!p.iniciar()) state.SkipWithError("o programa não iniciou");
        p.mostrar();
        QApplication::processEvents();
        benchmark::DoNotOptimize(p.principal()->isVisible());
    }
    msg::definirInterceptador(nullptr);
}
BENCHMARK(BM_InicioAteJanela)->Unit(benchmark::kMillisecond)->Iterations(5)->Apply(fumaca::umaVez);

// O processo inteiro: carregar, montar, mostrar, rodar um passo e sair.
void BM_ProcessoInteiro(benchmark::State &state)
{
    const QString pasta = pastaGrande();
    const QString roteiro = QDir::temp().filePath(QStringLiteral("tarvelisco-bench-inicio.txt"));
    {
        QFile f(roteiro);
        f.open(QIODevice::WriteOnly);
        f.write("encerrado nao\n");
    }
    for (auto _ : state) {
        QProcess proc;
        proc.start(QStringLiteral(ROTEIRO_BIN), {QStringLiteral("--dados"), pasta, roteiro});
        proc.waitForFinished(60000);
        if (proc.exitCode() != 0) state.SkipWithError("o roteiro falhou");
    }
}
BENCHMARK(BM_ProcessoInteiro)->Unit(benchmark::kMillisecond)->Iterations(5)->Apply(fumaca::umaVez)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fumaca::inicializar(&argc, argv);
    const int saida = fumaca::rodar();
    return saida;
}
