// Início até a janela principal usável com 1 milhão de clientes e 1 milhão de
// ordens: nada no início pode ler uma tabela inteira. E o pico de memória com
// todas as telas do menu abertas uma vez sobre o mesmo banco.
#include "fumaca.h"
#include "gerador.h"
#include "common/mensagens.h"
#include "app/programa.h"
#include "app/menuprincipal.h"
#include "app/tarvelisco000_0.h"
#include "common/tela.h"
#include "common/telas.h"

#include <QApplication>
#include <QDir>
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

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

// Pico da memória residente do processo (VmHWM) e a residente agora (VmRSS), em KiB.
long statusKb(const char *campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(campo)) return l.mid(int(std::strlen(campo))).trimmed().split(' ').value(0).toLong();
    return 0;
}

// No processo filho: monta o programa sobre a pasta, dispara cada entrada do
// menu principal que mostra uma tela (com as permissões liberadas, como o
// usuário que pode tudo), esconde a tela e passa à seguinte. Escreve "pico
// depois_do_inicio telas" (KiB, KiB, quantidade).
int abrirTodasAsTelas(const QString &pasta)
{
    SemCaixas caixas;
    msg::definirInterceptador(&caixas);
    Programa p(OpcoesPrograma{pasta, false, false});
    if (!p.iniciar()) return 1;
    p.mostrar();
    QApplication::processEvents();
    const long inicio = statusKb("VmHWM:");
    int abertas = 0;
    for (const EntradaMenu &e : entradasMenu()) {
        if (!e.tela) continue;
        QAction *a = p.principal()->entrada(QString::fromLatin1(e.nome));
        auto *tela = qobject_cast<Tela *>(telas::buscar(QString::fromLatin1(e.tela)));
        if (!a || !tela) continue;
        a->setEnabled(true);
        a->trigger();
        QApplication::processEvents();
        if (tela->isVisible()) ++abertas;
        tela->hide();
        QApplication::processEvents();
    }
    std::printf("%ld %ld %d\n", statusKb("VmHWM:"), inicio, abertas);
    msg::definirInterceptador(nullptr);
    return 0;
}

// Um processo novo, para o pico ser só deste caminho.
void BM_TodasAsTelasPicoMemoria(benchmark::State &state)
{
    const QString pasta = pastaGrande();
    QList<QByteArray> medidas;
    for (auto _ : state) {
        QProcess proc;
        proc.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--todas-as-telas"), pasta});
        proc.waitForFinished(600000);
        medidas = proc.readAllStandardOutput().trimmed().split(' ');
    }
    if (medidas.size() != 3 || medidas[2].toInt() == 0) {
        state.SkipWithError("o processo filho não abriu as telas");
        return;
    }
    state.counters["pico_mb"] = medidas[0].toDouble() / 1024;
    state.counters["pico_inicio_mb"] = medidas[1].toDouble() / 1024;
    state.counters["telas"] = medidas[2].toDouble();
}
BENCHMARK(BM_TodasAsTelasPicoMemoria)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--todas-as-telas") == 0) return abrirTodasAsTelas(QString::fromLocal8Bit(argv[2]));
    fumaca::inicializar(&argc, argv);
    return fumaca::rodar();
}
