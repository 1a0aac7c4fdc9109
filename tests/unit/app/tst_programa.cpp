/*
 * Tests for starting and ending the program. Each test builds a Programa on its own temporary data
 * folder and reads back the boxes collected by CaixasCapturadas. Some tests launch the
 * AUXILIAR_INSTANCIA helper in other processes, so the lock held by the data folder can be seen
 * across processes. Most tests call iniciar first and then mostrar or encerrar. A helper process
 * that started keeps the folder until its standard input is closed.
 */
#include "caixascapturadas.h"
#include "common/mensagens.h"
#include "app/programa.h"
#include "app/tarvelisco000_0.h"

#include "nucleo/relogio.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Turns a UTF-8 literal into a QString, so that accented expected texts compare exactly.
QString T(const char *s) { return QString::fromUtf8(s); }

using Caixas = CaixasCapturadas;

TEST(Programa, FormatoDeDataIncompativelEncerra)
{
    QTemporaryDir d;
    {
        // The ini written before iniciar asks for the en_US locale, whose date format is not
        // dd/mm/aaaa.
        QSettings ini(d.filePath(T("tarvelisco.ini")), QSettings::IniFormat);
        ini.setValue(T("geral/localidade"), T("en_US"));
    }
    Caixas caixas;
    Programa p(OpcoesPrograma{d.path(), false, false});
    ASSERT_TRUE(p.iniciar());
    QSignalSpy encerrou(p.principal(), &TTarvelisco000_0::encerrou);
    // The format is checked in mostrar, not iniciar: the single warning box and the encerrou
    // signal both come out of this call.
    p.mostrar();
    ASSERT_EQ(caixas.vistas.size(), 1);
    EXPECT_EQ(caixas.vistas[0].texto,
              T("A formatação da data exigida pelo sistema está incompativel com a configurada no seu sistema "
                "operacional. Formato exigido da data \"dd/mm/aaaa\"."));
    EXPECT_EQ(caixas.vistas[0].titulo, T("ATENÇÃO !!!"));
    EXPECT_EQ(caixas.vistas[0].icone, msg::Icone::Aviso);
    EXPECT_EQ(encerrou.count(), 1);
    // Sets the process-wide default locale back to pt_BR, so later tests in this process don't
    // inherit what the en_US setting left behind.
    QLocale::setDefault(QLocale(T("pt_BR")));
}

// O programa de verdade, noutro processo: recusado o formato da data, ele
// termina e deixa a pasta livre para a próxima vez.
TEST(Programa, FormatoDeDataIncompativelTerminaOProcessoESoltaATrava)
{
    QTemporaryDir d;
    {
        QSettings ini(d.filePath(T("tarvelisco.ini")), QSettings::IniFormat);
        ini.setValue(T("geral/localidade"), T("en_US"));
    }
    QProcess p;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert(T("QT_QPA_PLATFORM"), T("offscreen"));
    p.setProcessEnvironment(amb);
    // With --executar the helper runs like the real main until the main window closes, so the
    // process only ends if the refusal really closes it.
    p.start(T(AUXILIAR_INSTANCIA), {d.path(), T("--executar")});
    ASSERT_TRUE(p.waitForStarted(30000));
    // If the process is still running after 30 s, it is killed so that no stray process outlives
    // the test; the failure is then reported through terminou.
    const bool terminou = p.waitForFinished(30000);
    if (!terminou) {
        p.kill();
        p.waitForFinished(5000);
    }
    EXPECT_TRUE(terminou) << "o processo continuou vivo depois da recusa";
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput())
                    .contains(T("mensagem: A formatação da data exigida pelo sistema está incompativel")));
    // The lock file lives in the data folder. tryLock(0) does not wait, so it succeeds only if the
    // finished process left nothing holding the folder.
    QLockFile trava(d.filePath(T("CodigoParaExcucaoUnicaDoAplicativo.lock")));
    trava.setStaleLockTime(0);
    EXPECT_TRUE(trava.tryLock(0));
}

TEST(Programa, FormatoCertoHabilitaOMenu)
{
    QTemporaryDir d;
    Caixas caixas;
    Programa p(OpcoesPrograma{d.path(), false, false});
    ASSERT_TRUE(p.iniciar());
    EXPECT_FALSE(p.principal()->entrada(T("Cadastro1"))->isEnabled());  // antes da primeira ativação
    EXPECT_TRUE(p.principal()->entrada(T("Sair1"))->isEnabled());
    // With no ini, the locale check passes: mostrar shows no box and turns on the entries that
    // were off before.
    p.mostrar();
    EXPECT_TRUE(caixas.vistas.isEmpty());
    EXPECT_TRUE(p.principal()->entrada(T("Cadastro1"))->isEnabled());
    EXPECT_TRUE(p.principal()->isVisible());
}

// A trava fica na pasta de dados, ao lado do banco.
TEST(Programa, SegundaCopiaSoMostraOAviso)
{
    QTemporaryDir d1;
    Caixas caixas;
    Programa primeira(OpcoesPrograma{d1.path(), true, false});
    ASSERT_TRUE(primeira.iniciar());
    EXPECT_TRUE(QFile::exists(d1.filePath(T("CodigoParaExcucaoUnicaDoAplicativo.lock"))));
    // Same data folder as primeira, which still holds the lock while it is in scope.
    Programa segunda(OpcoesPrograma{d1.path(), true, false});
    EXPECT_FALSE(segunda.iniciar());
    ASSERT_EQ(caixas.vistas.size(), 1);
    EXPECT_EQ(caixas.vistas[0].texto, T("O sistema já foi inicializado!"));
    EXPECT_EQ(caixas.vistas[0].icone, msg::Icone::Informacao);
    EXPECT_EQ(segunda.principal(), nullptr);  // nada mais foi criado
}

// Dois processos de sessões diferentes (outra pasta de execução, como outro
// usuário do sistema) sobre a mesma pasta de dados: só o primeiro inicia.
TEST(Programa, SegundoProcessoDeOutraSessaoNaMesmaPastaERecusado)
{
    QTemporaryDir dados, sessao1, sessao2;
    // Each process gets its own XDG_RUNTIME_DIR. That way only the lock in the shared data folder
    // can make the second one refuse.
    auto processo = [&](QProcess &p, const QTemporaryDir &sessao) {
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert(T("XDG_RUNTIME_DIR"), sessao.path());
        amb.insert(T("QT_QPA_PLATFORM"), T("offscreen"));
        p.setProcessEnvironment(amb);
        p.start(T(AUXILIAR_INSTANCIA), {dados.path()});
        EXPECT_TRUE(p.waitForStarted(30000));
    };
    // Reads output until the line shows up, or until 60 s pass with nothing new. The caller checks
    // the returned bytes, because a timeout also returns.
    auto esperarLinha = [](QProcess &p, const QByteArray &linha) {
        QByteArray lido;
        while (!lido.contains(linha) && p.waitForReadyRead(60000)) lido += p.readAllStandardOutput();
        return lido;
    };
    QProcess primeiro, segundo;
    processo(primeiro, sessao1);
    // After printing iniciou, the first helper blocks reading stdin, so it keeps the folder locked
    // during the next step.
    ASSERT_TRUE(esperarLinha(primeiro, "iniciou\n").contains("iniciou\n"));

    processo(segundo, sessao2);
    ASSERT_TRUE(segundo.waitForFinished(60000));
    const QString saida = QString::fromUtf8(segundo.readAllStandardOutput());
    // The exact output: the intercepted message first, then "recusou", and nothing from a started
    // program.
    EXPECT_EQ(saida, T("mensagem: O sistema já foi inicializado!\nrecusou\n"));

    // Closing stdin ends the helper's read loop, so it returns and frees the folder for terceiro.
    primeiro.closeWriteChannel();
    ASSERT_TRUE(primeiro.waitForFinished(60000));
    // Com o primeiro encerrado, a pasta fica livre.
    QProcess terceiro;
    processo(terceiro, sessao2);
    EXPECT_TRUE(esperarLinha(terceiro, "iniciou\n").contains("iniciou\n"));
    terceiro.closeWriteChannel();
    EXPECT_TRUE(terceiro.waitForFinished(60000));
}

// A saída normal grava a cópia de segurança do dia em Backup/.
TEST(Programa, SaidaNormalGravaACopiaDoDia)
{
    QTemporaryDir d;
    Caixas caixas;
    // The fixed date is 2008-01-31. The backup name is expected to carry 20080131.
    relogio::fixarHoje(QDate(2008, 1, 31));
    {
        Programa p(OpcoesPrograma{d.path(), false, false});
        ASSERT_TRUE(p.iniciar());
        p.encerrar();
        p.encerrar();  // mesma data: nenhuma cópia a mais
    }
    // Unfixes the date so that later tests go back to the real day.
    relogio::fixarHoje(QDate());
    const QStringList copias = QDir(d.filePath(T("Backup"))).entryList({T("tarvelisco-*.sqlite3")}, QDir::Files);
    ASSERT_EQ(copias.size(), 1);
    // Only the date part of the name is checked; the text after the second dash is not.
    EXPECT_TRUE(copias[0].startsWith(T("tarvelisco-20080131-"))) << copias[0].toStdString();
    EXPECT_TRUE(caixas.vistas.isEmpty());
}

// Um temporário de cópia interrompida (programa morto no meio) é apagado no
// início seguinte; as cópias prontas ficam.
TEST(Programa, InicioApagaCopiaInterrompida)
{
    QTemporaryDir d;
    ASSERT_TRUE(QDir().mkpath(d.filePath(T("Backup"))));
    auto criar = [&](const char *nome) {
        QFile f(d.filePath(T("Backup/") + T(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each file gets 64 KiB, so none of them is empty.
        f.write(QByteArray(64 * 1024, 'x'));
    };
    criar(".tarvelisco-copia-Ab12Cd");
    criar(".tarvelisco-copia-Zz99Yy");
    // A finished backup from an earlier day, which has to survive the cleanup.
    criar("tarvelisco-20080130-180000.sqlite3");
    Caixas caixas;
    Programa p(OpcoesPrograma{d.path(), true, false});
    ASSERT_TRUE(p.iniciar());
    // QDir::Hidden is included so that any dot-named temporary left behind would show up in the
    // list.
    EXPECT_EQ(QDir(d.filePath(T("Backup"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{T("tarvelisco-20080130-180000.sqlite3")});
    EXPECT_TRUE(caixas.vistas.isEmpty());
}

// Um defeito nos dados no início é dito numa caixa de erro, e o programa não segue.
TEST(Programa, DefeitoNosDadosNoInicioEMostrado)
{
    QTemporaryDir d;
    {
        QFile f(d.filePath(T("tarvelisco.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Bytes that are not valid text, plus a section header that is never closed, make the ini
        // unreadable.
        f.write("\xff\xfe lixo \x01\n[sem fim\n");
    }
    Caixas caixas;
    Programa p(OpcoesPrograma{d.path(), true, false});
    EXPECT_FALSE(p.iniciar());
    ASSERT_EQ(caixas.vistas.size(), 1);
    EXPECT_EQ(caixas.vistas[0].icone, msg::Icone::Erro);
    EXPECT_TRUE(caixas.vistas[0].texto.contains(d.filePath(T("tarvelisco.ini")))) << caixas.vistas[0].texto.toStdString();
    EXPECT_EQ(p.principal(), nullptr);
}

}  // namespace
