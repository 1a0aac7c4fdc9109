#include "escritorparadox.h"
#include "leitorparadox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace paradoxteste;

namespace {

class LeitorParadox : public ::testing::Test {
protected:
    QString caminho(const QString &nome) const { return pasta.filePath(nome); }
    QTemporaryDir pasta;
};

TEST_F(LeitorParadox, ConverteCadaTipoDeCampo)
{
    const QVector<Campo> campos{alfa("Nome", 20), data("DATA"), dinheiro("VALOR"), numero("TAXA"),
                                logico("ATIVO"), inteiro("QTD"), curto("ANO")};
    ASSERT_TRUE(escrever(caminho("t.db"), campos,
                         {{"JOSÉ DA CONCEIÇÃO   ", "05/03/2008", "30", "2.5", "1", "-7", "1999"},
                          {"", "", "", "", "", "", ""},
                          {"A", "31/12/1999", "1234.567", "-0.125", "0", "0", "0"}}));
    paradox::Leitor l;
    ASSERT_TRUE(l.abrir(caminho("t.db"))) << l.erro().toStdString();
    EXPECT_EQ(l.registros(), 3);
    EXPECT_EQ(l.codificacao(), "windows-1252");
    struct Caso {
        int reg;
        QStringList esperado;
    };
    const Caso casos[] = {
        {0, {"JOSÉ DA CONCEIÇÃO", "05/03/2008", "30,00", "2,5", "True", "-7", "1999"}},
        // Nulos de todo tipo são texto vazio.
        {1, {"", "", "", "", "", "", ""}},
        {2, {"A", "31/12/1999", "1234,57", "-0,125", "False", "0", "0"}},
    };
    for (const Caso &c : casos) {
        ASSERT_TRUE(l.ler(c.reg)) << l.erro().toStdString();
        for (int i = 0; i < c.esperado.size(); ++i)
            EXPECT_EQ(l.texto(i), c.esperado[i]) << "registro " << c.reg << " campo " << i;
    }
}

TEST_F(LeitorParadox, AchaCamposSemDiferenciarMaiusculas)
{
    ASSERT_TRUE(escrever(caminho("t.db"), {alfa("CodCli", 6), alfa("razaosocial", 10)}, {{"000001", "X"}}));
    paradox::Leitor l;
    ASSERT_TRUE(l.abrir(caminho("t.db")));
    EXPECT_EQ(l.indiceCampo("CODCLI"), 0);
    EXPECT_EQ(l.indiceCampo("RazaoSocial"), 1);
    EXPECT_EQ(l.indiceCampo("EMAIL"), -1);
}

TEST_F(LeitorParadox, UsaAPaginaDeCodigoDaTabela)
{
    ASSERT_TRUE(escrever(caminho("dos.db"), {alfa("NOME", 20)}, {{"AÇÃO É"}}, 850, "IBM850"));
    ASSERT_TRUE(escrever(caminho("sem.db"), {alfa("NOME", 20)}, {{"AÇÃO É"}}, 0));
    for (const char *nome : {"dos.db", "sem.db"}) {
        paradox::Leitor l;
        ASSERT_TRUE(l.abrir(caminho(nome))) << nome;
        ASSERT_TRUE(l.ler(0));
        EXPECT_EQ(l.texto(0), "AÇÃO É") << nome;
    }
}

TEST_F(LeitorParadox, TabelaVaziaNaoTemRegistros)
{
    ASSERT_TRUE(escrever(caminho("v.db"), camposDespesas(), {}));
    paradox::Leitor l;
    ASSERT_TRUE(l.abrir(caminho("v.db")));
    EXPECT_EQ(l.registros(), 0);
    EXPECT_FALSE(l.ler(0));
}

TEST_F(LeitorParadox, RecusaArquivoTruncadoOuEstranho)
{
    QVector<QStringList> linhas;
    for (int i = 0; i < 200; ++i) linhas << QStringList{QString::number(i).rightJustified(6, '0'), "DESPESA", ""};
    ASSERT_TRUE(escrever(caminho("ok.db"), camposDespesas(), linhas));
    QFile f(caminho("ok.db"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    auto gravar = [&](const QString &nome, const QByteArray &b) {
        QFile g(caminho(nome));
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(b);
    };
    gravar("metade.db", bytes.left(bytes.size() / 2));
    gravar("cabecalho.db", bytes.left(40));
    gravar("texto.db", QByteArray("isto nao e uma tabela paradox\n").repeated(100));
    gravar("vazio.db", QByteArray());
    for (const char *nome : {"metade.db", "cabecalho.db", "texto.db", "vazio.db", "ausente.db"}) {
        paradox::Leitor l;
        EXPECT_FALSE(l.abrir(caminho(nome))) << nome;
        EXPECT_FALSE(l.erro().isEmpty()) << nome;
    }
}

TEST_F(LeitorParadox, NaoAlteraOArquivoLido)
{
    ASSERT_TRUE(escrever(caminho("t.db"), camposDespesas(), {{"000001", "GASOLINA", "01/02/2003"}}));
    QFile f(caminho("t.db"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    f.setPermissions(QFileDevice::ReadOwner);
    {
        paradox::Leitor l;
        ASSERT_TRUE(l.abrir(caminho("t.db"))) << l.erro().toStdString();
        ASSERT_TRUE(l.ler(0));
        EXPECT_EQ(l.texto(1), "GASOLINA");
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
}

}  // namespace
