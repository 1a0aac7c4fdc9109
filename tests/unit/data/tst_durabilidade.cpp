#include "bancodados.h"
#include "cursor.h"

#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

// Uma gravação que voltou sobrevive ao processo morto logo depois (SIGKILL).
TEST(Durabilidade, GravacaoSobreviveAoProcessoMorto)
{
    QTemporaryDir d;
    const QString arquivo = d.filePath(T("t.sqlite3"));
    { dados::BancoDados criar(arquivo, dados::tabelas()); }

    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        dados::BancoDados banco(arquivo, dados::tabelas());
        dados::Cursor c(banco, T("tbordem"));
        c.abrir();
        c.inserir();
        c.definirTexto(T("COMANDA"), T("0000000001"));
        c.definirTexto(T("TOTVAL"), T("1234,50"));
        c.gravar();
        ::kill(::getpid(), SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    ::waitpid(filho, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    dados::BancoDados banco(arquivo, dados::tabelas());
    dados::Cursor c(banco, T("tbordem"));
    c.abrir();
    ASSERT_TRUE(c.localizarChave({T("0000000001")}));
    EXPECT_EQ(c.texto(T("TOTVAL")), T("1234,50"));
}

}  // namespace
