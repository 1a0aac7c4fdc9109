// O comando tarvelisco-migrar como o usuário o roda: processo próprio, o
// alias TarveliscoXP num registro de aliases temporário, progresso, quadro
// final e código de saída.
#include "clusterpgteste.h"
#include "data/bancodados.h"
#include "data/cursor.h"
#include "data/datamodule.h"
#include "versaoanterior.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <vector>

namespace {

// Roda o comando num pseudoterminal, como numa janela de terminal: a saída
// (com os \r e \n do terminal) e o código de saída; nada se não terminou
// no prazo.
std::optional<std::pair<int, QByteArray>> rodarNoTerminal(const QStringList &argumentos,
                                                          const QList<QByteArray> &ambiente)
{
    // Tudo montado antes do fork: no filho só execve.
    std::vector<QByteArray> args{QByteArray(MIGRAR)};
    // The first argument is the command path itself; the rest are converted with the file-system
    // encoding.
    for (const QString &a : argumentos) args.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    // argv points into the buffers held by args, which is not changed afterwards, so the pointers
    // stay valid up to execve.
    for (QByteArray &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The test's variables go in front of the inherited environment, in the same envp the child
    // receives.
    QList<QByteArray> vars = ambiente;
    for (char **e = environ; *e; ++e) vars.append(QByteArray(*e));
    std::vector<char *> envp;
    for (QByteArray &v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);

    int mestre = -1;
    // forkpty gives the child a new pseudoterminal as its standard input, output and error. mestre
    // is the parent's end, from which the output is read.
    const pid_t filho = forkpty(&mestre, nullptr, nullptr, nullptr);
    if (filho < 0) return std::nullopt;
    if (filho == 0) {
        // If execve fails, the child exits at once with 127 and does not go on running test code
        // in the forked process.
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    QByteArray saida;
    QElapsedTimer prazo;
    prazo.start();
    pollfd p{mestre, POLLIN, 0};
    // The 120000 ms (two minutes) limit covers both the reading and the waiting below. poll waits
    // up to a second each time, so the limit is checked at least once a second.
    while (prazo.elapsed() < 120000) {
        if (poll(&p, 1, 1000) <= 0) continue;
        char buf[4096];
        const ssize_t n = read(mestre, buf, sizeof buf);
        // When the child closes its side, read on the master returns 0 or an error, which ends the
        // loop.
        if (n <= 0) break;  // o filho fechou o terminal
        saida.append(buf, int(n));
    }
    // Terminal fechado: o filho está saindo; espera o fim dentro do mesmo prazo.
    int estado = 0;
    pid_t fim = 0;
    while ((fim = waitpid(filho, &estado, WNOHANG)) == 0 && prazo.elapsed() < 120000) usleep(10000);
    close(mestre);
    // If the child was not reaped in time, it is killed and reaped so no zombie is left, and the
    // run counts as not finished.
    if (fim != filho) {
        kill(filho, SIGKILL);
        waitpid(filho, &estado, 0);
        return std::nullopt;
    }
    // A child ended by a signal reports -1 in place of an exit code.
    return std::make_pair(WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, saida);
}

// codigo stays -1 when the process timed out or did not exit normally.
struct Execucao {
    int codigo = -1;
    QString saida;
    QString erros;
};

class ComandoMigrar : public ::testing::Test {
protected:
    // The alias points at $HOME/TarveliscoXP, which is not created here. The tests check whether
    // the command creates the database file there.
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid() && casa.isValid() && antiga.isValid());
        pastaDados = QDir(casa.path()).filePath("TarveliscoXP");
        registrarAlias(QStringLiteral("PARADOX"), QStringLiteral("PATH:\"%1\"").arg(pastaDados));
        ASSERT_TRUE(versaoanterior::gravarTodas(antiga.path()));
    }

    // The file is truncated each time, so a later call fully replaces the alias set in SetUp, as
    // the server test does.
    void registrarAlias(const QString &tipo, const QString &parametros)
    {
        QFile ini(config.filePath("aliases.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QStringLiteral("[TarveliscoXP]\nTIPO=%1\nPARAMETROS=%2\n").arg(tipo, parametros).toUtf8());
    }

    // Output goes through pipes, not a terminal, so the command writes plain progress lines; HOME
    // and the alias registry point at the temporary folders.
    Execucao rodar(const QStringList &argumentos)
    {
        QProcess p;
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert("TARVELISCO_CONFIG", config.path());
        amb.insert("HOME", casa.path());
        p.setProcessEnvironment(amb);
        p.start(QStringLiteral(MIGRAR), argumentos);
        Execucao e;
        // After two minutes the process is killed, the test is marked failed, and codigo stays -1.
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "tarvelisco-migrar não terminou";
            return e;
        }
        e.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        e.saida = QString::fromUtf8(p.readAllStandardOutput());
        e.erros = QString::fromUtf8(p.readAllStandardError());
        return e;
    }

    // Registros da tabela no banco da pasta de dados do alias.
    qint64 contar(const QString &tabela, const std::optional<dados::Servidor> &servidor = std::nullopt)
    {
        // Opens the same database the command wrote: the file in the alias folder, or the given
        // server connection.
        auto banco = servidor ? std::make_unique<dados::BancoDados>(*servidor, dados::tabelas())
                              : std::make_unique<dados::BancoDados>(QDir(pastaDados).filePath(dados::arquivoBanco()),
                                                                    dados::tabelas());
        dados::Cursor c(*banco, tabela);
        c.abrir();
        return c.contar();
    }

    QTemporaryDir config, casa, antiga;
    QString pastaDados;
};

// Usage errors exit with 2 and a missing folder with 1. In none of these cases is the database
// file created.
TEST_F(ComandoMigrar, ArgumentosErradosMostramOUsoSemAbrirOBanco)
{
    struct Caso {
        QStringList argumentos;
        int codigo;
        const char *mensagem;
    };
    const Caso casos[] = {
        {{}, 2, "Uso: tarvelisco-migrar [--substituir] PASTA"},
        {{"uma", "outra"}, 2, "Uso: tarvelisco-migrar"},
        {{"--trocar", "pasta"}, 2, "Opção desconhecida: --trocar"},
        {{"/nao/existe/tarvelisco"}, 1, "A pasta /nao/existe/tarvelisco não existe."},
    };
    for (const Caso &c : casos) {
        const Execucao e = rodar(c.argumentos);
        EXPECT_EQ(e.codigo, c.codigo) << c.argumentos.join(' ').toStdString();
        EXPECT_TRUE(e.erros.contains(c.mensagem)) << e.erros.toStdString();
    }
    EXPECT_FALSE(QFile::exists(QDir(pastaDados).filePath(dados::arquivoBanco())));
}

TEST_F(ComandoMigrar, MigraComProgressoEQuadroERecusaASegundaSemSubstituir)
{
    Execucao e = rodar({antiga.path()});
    ASSERT_EQ(e.codigo, 0) << e.saida.toStdString() << e.erros.toStdString();
    // Saída redirecionada: linhas simples de progresso por tabela.
    EXPECT_TRUE(e.saida.contains("Ordens de serviço (tbordem.db): 0 de 12\n")) << e.saida.toStdString();
    EXPECT_TRUE(e.saida.contains("Ordens de serviço (tbordem.db): 12 de 12\n")) << e.saida.toStdString();
    // With output redirected, no carriage return is written.
    EXPECT_FALSE(e.saida.contains('\r'));
    // The final table lists each table with its name, source file, both counts and "ok".
    EXPECT_TRUE(e.saida.contains(QRegularExpression("Lançamentos do caixa +tblancamento\\.DB +12 +12 +ok\n")))
        << e.saida.toStdString();
    EXPECT_TRUE(e.saida.contains("Migração concluída: todas as contagens conferem.")) << e.saida.toStdString();
    EXPECT_EQ(contar("tbordem"), 12);

    // A second run without --substituir is refused with code 1 because orders already exist; with
    // it, the count stays 12, so the data is replaced and not doubled.
    e = rodar({antiga.path()});
    EXPECT_EQ(e.codigo, 1);
    EXPECT_TRUE(e.erros.contains("O banco de dados já tem ordens de serviço")) << e.erros.toStdString();
    EXPECT_TRUE(e.erros.contains("--substituir")) << e.erros.toStdString();

    e = rodar({"--substituir", antiga.path()});
    EXPECT_EQ(e.codigo, 0) << e.saida.toStdString() << e.erros.toStdString();
    EXPECT_EQ(contar("tbordem"), 12);
}

TEST_F(ComandoMigrar, NoTerminalOProgressoDeCadaTabelaEhReescritoNaMesmaLinha)
{
    // The extra variables are passed as raw NAME=value bytes, like the environment block execve
    // expects.
    const auto r = rodarNoTerminal({antiga.path()}, {"TARVELISCO_CONFIG=" + QFile::encodeName(config.path()),
                                                     "HOME=" + QFile::encodeName(casa.path())});
    ASSERT_TRUE(r.has_value()) << "tarvelisco-migrar não terminou";
    const QString saida = QString::fromUtf8(r->second);
    EXPECT_EQ(r->first, 0) << saida.toStdString();
    // Each update starts with a carriage return and the erase-to-end-of-line sequence. The final
    // count ends with "\r\n", because the terminal turns the newline into a carriage return plus
    // newline.
    EXPECT_TRUE(saida.contains("\r\x1b[KOrdens de serviço (tbordem.db): 0 de 12")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("\r\x1b[KOrdens de serviço (tbordem.db): 12 de 12\r\n")) << saida.toStdString();
    // A linha do começo foi reescrita, não seguida de outra.
    EXPECT_FALSE(saida.contains("(tbordem.db): 0 de 12\r\n")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("Migração concluída: todas as contagens conferem.")) << saida.toStdString();
}

TEST_F(ComandoMigrar, TabelaEstragadaSaiComErroENomeiaOArquivo)
{
    const QString ordens = QDir(antiga.path()).filePath("tbordem.db");
    QFile f(ordens);
    // tbordem.db is cut to half its size so reading it fails. The error must name the file and say
    // nothing was changed.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.resize(f.size() / 2));
    f.close();
    const Execucao e = rodar({antiga.path()});
    EXPECT_EQ(e.codigo, 1);
    EXPECT_TRUE(e.erros.contains(ordens)) << e.erros.toStdString();
    EXPECT_TRUE(e.erros.contains("nada foi alterado")) << e.erros.toStdString();
    // No client rows reach the destination after the failure.
    EXPECT_EQ(contar("tbclientes"), 0);
}

TEST_F(ComandoMigrar, ProgramaAbertoNaPastaDeDadosRecusa)
{
    // Holding the lock file in the data folder stands for a running program: the command must
    // refuse with code 1 before creating the database file.
    ASSERT_TRUE(QDir().mkpath(pastaDados));
    QLockFile trava(QDir(pastaDados).filePath(dados::arquivoTrava()));
    ASSERT_TRUE(trava.tryLock(0));
    const Execucao e = rodar({antiga.path()});
    EXPECT_EQ(e.codigo, 1);
    EXPECT_TRUE(e.erros.contains("O Tarvelisco está aberto")) << e.erros.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(pastaDados).filePath(dados::arquivoBanco())));
}

// Com o alias de servidor as tabelas vão para o PostgreSQL.
TEST_F(ComandoMigrar, AliasDeServidorMigraParaOBancoDoServidor)
{
    // Without a PostgreSQL test cluster the test returns without any checks.
    testes::ClusterPg *pg = testes::exigirClusterPg();
    if (!pg) return;
    const QString conexao = pg->novoBanco();
    ASSERT_FALSE(conexao.isEmpty()) << pg->erro().toStdString();
    // The alias is replaced by a QPSQL one naming a fresh database, and the row counts are then
    // read from that server.
    registrarAlias(QStringLiteral("QPSQL"), QStringLiteral("DATABASE NAME:\"%1\"").arg(conexao));
    const Execucao e = rodar({antiga.path()});
    ASSERT_EQ(e.codigo, 0) << e.saida.toStdString() << e.erros.toStdString();
    EXPECT_TRUE(e.saida.contains("Destino: ")) << e.saida.toStdString();
    EXPECT_EQ(contar("tbordem", dados::Servidor{conexao}), 12);
    EXPECT_EQ(contar("tbdupfat", dados::Servidor{conexao}), 12);
}

}  // namespace
