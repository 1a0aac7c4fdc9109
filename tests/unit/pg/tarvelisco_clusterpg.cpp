// Cluster PostgreSQL para um grupo de testes do CTest (FIXTURES_SETUP e
// FIXTURES_CLEANUP, ver tarvelisco_fixture_pg em tests/CMakeLists.txt):
//   tarvelisco-clusterpg iniciar PASTA     sobe um cluster; PASTA/conexao.txt
//                                          recebe a string de conexão base
//                                          (sem dbname), também impressa
//   tarvelisco-clusterpg novo-banco PASTA  cria um banco vazio e imprime a
//                                          string de conexão com ele
//   tarvelisco-clusterpg parar PASTA       para o cluster e apaga os arquivos
// O cluster mora numa pasta temporária (o usuário postgres precisa alcançá-la
// quando se roda como root); PASTA só guarda onde ela está.
#include "clusterpg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

// Saída de "pulado" para o SKIP_RETURN_CODE do CTest.
constexpr int codigoPulado = 77;

void imprimir(FILE *f, const QString &texto)
{
    std::fputs(texto.toLocal8Bit().constData(), f);
    std::fputc('\n', f);
}

int falhar(const QString &texto)
{
    imprimir(stderr, QStringLiteral("tarvelisco-clusterpg: %1").arg(texto));
    return 1;
}

bool gravar(const QString &caminho, const QString &texto)
{
    QSaveFile f(caminho);
    const QByteArray b = texto.toUtf8() + '\n';
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size() && f.commit();
}

QString lerLinha(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

// Para e apaga o cluster registrado em pasta (se houver).
int parar(const QString &pasta)
{
    const QString registro = pasta + QStringLiteral("/cluster.txt");
    const QString cluster = lerLinha(registro);
    if (cluster.isEmpty()) return 0;
    if (QFileInfo::exists(cluster)) {
        QString erro;
        if (!testes::ClusterPg::reatar(cluster, &erro)) return falhar(erro); // o destrutor para e apaga
        if (QFileInfo::exists(cluster)) return falhar(QStringLiteral("não foi possível apagar %1").arg(cluster));
    }
    QFile::remove(pasta + QStringLiteral("/conexao.txt"));
    QFile::remove(registro);
    return 0;
}

int iniciar(const QString &pasta)
{
    // Um cluster deixado por uma rodada interrompida não fica para trás.
    if (const int r = parar(pasta)) return r;
    QString erro;
    auto cluster = testes::ClusterPg::criar(&erro);
    if (!cluster) {
        imprimir(stderr, erro);
        return testes::ClusterPg::exigido() ? 1 : codigoPulado;
    }
    if (!QDir().mkpath(pasta) || !gravar(pasta + QStringLiteral("/cluster.txt"), cluster->pasta())
        || !gravar(pasta + QStringLiteral("/conexao.txt"), cluster->base()))
        return falhar(QStringLiteral("não foi possível gravar em %1").arg(pasta));
    cluster->soltar();
    imprimir(stdout, cluster->base());
    return 0;
}

int novoBanco(const QString &pasta)
{
    QString erro;
    auto cluster = testes::ClusterPg::reatar(lerLinha(pasta + QStringLiteral("/cluster.txt")), &erro);
    if (!cluster) return falhar(erro);
    cluster->soltar();
    const QString conexao = cluster->novoBanco();
    if (conexao.isEmpty()) return falhar(cluster->erro());
    imprimir(stdout, conexao);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        imprimir(stderr, QStringLiteral("uso: tarvelisco-clusterpg iniciar|novo-banco|parar PASTA"));
        return 2;
    }
    const QString pasta = QDir(args.at(2)).absolutePath();
    if (args.at(1) == QLatin1String("iniciar")) return iniciar(pasta);
    if (args.at(1) == QLatin1String("novo-banco")) return novoBanco(pasta);
    if (args.at(1) == QLatin1String("parar")) return parar(pasta);
    imprimir(stderr, QStringLiteral("comando desconhecido: %1").arg(args.at(1)));
    return 2;
}
