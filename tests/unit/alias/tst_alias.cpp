/*
 * Tests the alias tool. montarPedidoAlias turns command-line words into a request with a name, a
 * replace flag, a type and a parameter string. registrarAlias writes that request into an
 * INI-style file, which dados::RegistroAlias reads back. Each file test runs in its own temporary
 * folder. The last test points TARVELISCO_CONFIG there to check that resolverPastaDados takes the
 * data folder from the registered alias.
 */
#include "tools/alias/montaralias.h"
#include "data/pastadados.h"
#include "data/registroalias.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

struct CasoArgs {
    QStringList args;
    const char *nome;
    bool excluir;
    const char *tipo;
    QString parametros;
};

// The expected default path is read at run time, so the table holds whatever default the data
// layer reports on this machine.
QString padrao() { return dados::pastaPadrao(); }

TEST(MontarAlias, CasosDaLinhaDeComando)
{
    // Each row gives the words, then the expected name, replace flag, type and parameters. No
    // words gives the default name and folder. A leading minus sets the replace flag and is
    // dropped from the name. An empty folder falls back to the default. Server-style types get a
    // single server or database parameter. Words after the third are ignored. A driver word such
    // as "dbase" is upper-cased into the type, while "standard" keeps the default type, and the
    // parameter string keeps the word as given.
    const CasoArgs casos[] = {
        {{}, "TarveliscoXP", false, "PARADOX",
         T("PATH:\"") + padrao() + T("\";DEFAULT DRIVER:\"PARADOX\";ENABLE BCD:\"FALSE\"")},
        {{T("-TarveliscoXP"), T("/dados/x")}, "TarveliscoXP", true, "PARADOX",
         T("PATH:\"/dados/x\";DEFAULT DRIVER:\"PARADOX\";ENABLE BCD:\"FALSE\"")},
        {{T("Outro"), T(""), T("standard")}, "Outro", false, "PARADOX",
         T("PATH:\"") + padrao() + T("\";DEFAULT DRIVER:\"standard\";ENABLE BCD:\"FALSE\"")},
        {{T("A"), T("/p"), T("dbase")}, "A", false, "DBASE",
         T("PATH:\"/p\";DEFAULT DRIVER:\"dbase\";ENABLE BCD:\"FALSE\"")},
        {{T("A"), T("SERVIDOR:C:\\DADOS\\X.GDB"), T("INTRBASE")}, "A", false, "INTRBASE",
         T("SERVER NAME:\"SERVIDOR:C:\\DADOS\\X.GDB\"")},
        {{T("A"), T("banco"), T("ORACLE")}, "A", false, "ORACLE", T("DATABASE NAME:\"banco\"")},
        {{T("A"), T("/p"), T("PARADOX"), T("ignorado"), T("tambem")}, "A", false, "PARADOX",
         T("PATH:\"/p\";DEFAULT DRIVER:\"PARADOX\";ENABLE BCD:\"FALSE\"")},
    };
    for (const CasoArgs &c : casos) {
        const PedidoAlias p = montarPedidoAlias(c.args);
        // Only the name check streams the joined words, which is enough to tell which row of the
        // table failed.
        EXPECT_EQ(p.nome, T(c.nome)) << c.args.join(T(" ")).toStdString();
        EXPECT_EQ(p.excluirAntes, c.excluir);
        EXPECT_EQ(p.tipo, T(c.tipo));
        EXPECT_EQ(p.parametros, c.parametros);
    }
}

class RegistroTemp : public ::testing::Test {
protected:
    QString arquivo() const { return d.filePath(T("aliases.ini")); }
    // Returns an empty array when the file does not exist yet; the invalid-name test relies on
    // this.
    QByteArray conteudo() const
    {
        QFile f(arquivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir d;
};

TEST_F(RegistroTemp, EscreveOArquivoComoSeLe)
{
    registrarAlias(montarPedidoAlias({T("TarveliscoXP"), T("/home/ana/TarveliscoXP")}), arquivo());
    // The expected bytes are a section header, a TIPO line, a PARAMETROS line and a blank line
    // that closes the section.
    EXPECT_EQ(conteudo(), QByteArray("[TarveliscoXP]\nTIPO=PARADOX\n"
                                     "PARAMETROS=PATH:\"/home/ana/TarveliscoXP\";DEFAULT DRIVER:\"PARADOX\";"
                                     "ENABLE BCD:\"FALSE\"\n\n"));
}

TEST_F(RegistroTemp, SegundaVezSemMenosNaoMuda)
{
    registrarAlias(montarPedidoAlias({T("TarveliscoXP"), T("/a")}), arquivo());
    const QByteArray antes = conteudo();
    // Without the minus, a second request for an existing name leaves the file byte for byte as
    // before, even with a different folder.
    registrarAlias(montarPedidoAlias({T("TarveliscoXP"), T("/b")}), arquivo());
    EXPECT_EQ(conteudo(), antes);
    // With the minus the entry is replaced even though the name differs in case, and the stored
    // name takes the new spelling.
    registrarAlias(montarPedidoAlias({T("-tarveliscoxp"), T("/b")}), arquivo());  // substitui
    dados::RegistroAlias r(arquivo());
    ASSERT_TRUE(r.carregar());
    ASSERT_EQ(r.aliases().size(), 1);
    EXPECT_EQ(r.aliases()[0].nome, T("tarveliscoxp"));
    EXPECT_EQ(dados::parametroAlias(r.aliases()[0].parametros, T("PATH")), T("/b"));
}

TEST_F(RegistroTemp, OutrosAliasesSaoPreservados)
{
    registrarAlias(montarPedidoAlias({T("Tarvelisco"), T("/antigo")}), arquivo());
    // Replacing one name leaves a different alias untouched, so the file ends with two entries.
    registrarAlias(montarPedidoAlias({T("-TarveliscoXP"), T("/novo")}), arquivo());
    dados::RegistroAlias r(arquivo());
    ASSERT_TRUE(r.carregar());
    EXPECT_EQ(r.aliases().size(), 2);
    EXPECT_TRUE(r.buscar(T("Tarvelisco")).has_value());
}

TEST_F(RegistroTemp, NomeVazioOuInvalidoNaoEscreveNada)
{
    // A lone minus leaves an empty name and a bracket would break the section header; the test
    // expects neither call to create the file.
    registrarAlias(montarPedidoAlias({T("-")}), arquivo());
    registrarAlias(montarPedidoAlias({T("[quebra]")}), arquivo());
    EXPECT_TRUE(conteudo().isEmpty());
}

TEST_F(RegistroTemp, PastaComPontoEVirgulaEAspas)
{
    // Semicolons and colons inside the folder must survive the round trip, so parametroAlias is
    // expected to read the quoted value whole instead of splitting at each separator.
    registrarAlias(montarPedidoAlias({T("X"), T("/a;b:c")}), arquivo());
    dados::RegistroAlias r(arquivo());
    ASSERT_TRUE(r.carregar());
    EXPECT_EQ(dados::parametroAlias(r.buscar(T("X"))->parametros, T("PATH")), T("/a;b:c"));
    EXPECT_EQ(dados::parametroAlias(r.buscar(T("X"))->parametros, T("DEFAULT DRIVER")), T("PARADOX"));
}

TEST_F(RegistroTemp, ProgramaPrincipalAchaAPastaPeloAlias)
{
    // The variable makes the configuration lookup use the temporary folder, where aliases.ini is
    // written.
    qputenv("TARVELISCO_CONFIG", d.path().toUtf8());
    EXPECT_EQ(dados::resolverPastaDados(), dados::pastaPadrao());  // sem alias: a padrão
    registrarAlias(montarPedidoAlias({T("TarveliscoXP"), T("/srv/dados")}), arquivo());
    EXPECT_EQ(dados::resolverPastaDados(), T("/srv/dados"));
    // Replacing the alias with a server type leaves no PATH, so resolution falls back to the
    // default folder and fills the warning.
    registrarAlias(montarPedidoAlias({T("-TarveliscoXP"), T("srv"), T("INTRBASE")}), arquivo());
    QString aviso;
    EXPECT_EQ(dados::resolverPastaDados(&aviso), dados::pastaPadrao());
    EXPECT_FALSE(aviso.isEmpty());
    // The variable is cleared so that later tests in the same process see the normal
    // configuration.
    qunsetenv("TARVELISCO_CONFIG");
}

}  // namespace
