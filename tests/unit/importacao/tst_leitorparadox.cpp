/*
 * Tests paradox::Leitor on tables written with escrever, and on copies whose raw bytes were edited
 * with poe16, le16, inicioDoBloco and primeiroRegistro. A reader is opened with abrir, positioned
 * with ler(n) (zero-based), and read field by field with texto. On any failure, erro holds a
 * message. Damaged files go through lerComPrazo, which reads in a forked child under a deadline,
 * so a read that loops shows up as an empty optional. Other tests cover type conversion,
 * case-insensitive field lookup, code pages, memo files and leaving the file unchanged.
 */
#include "escritorparadox.h"
#include "nucleo/leitorparadox.h"
#include "processocomprazo.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>


using namespace paradoxteste;

namespace {

// Abre a tabela e lê todos os registros com prazo: "ok N" ou o erro do
// leitor; vazio se travou.
std::optional<std::string> lerComPrazo(const QString &caminho)
{
    // Reads records in order until one fails. It answers "ok N" only when every record the header
    // announces was read; otherwise it returns the reader's error, which is what the pipe carries
    // back.
    return emProcessoComPrazo([&] {
        paradox::Leitor l;
        if (!l.abrir(caminho)) return l.erro().toStdString();
        int n = 0;
        while (n < l.registros() && l.ler(n)) ++n;
        return n == l.registros() ? "ok " + std::to_string(n) : l.erro().toStdString();
    });
}

class LeitorParadox : public ::testing::Test {
protected:
    QString caminho(const QString &nome) const { return pasta.filePath(nome); }
    QTemporaryDir pasta;
};

// Alpha trailing spaces are trimmed, money rounds to two places ("1234.567" to "1234,57"), plain
// numbers keep their own places ("2.5" to "2,5"), and logicals read True/False. The second record
// checks that a null of every type reads as empty text.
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
    // With no code page given, escrever's table reads as windows-1252.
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

// One table is in code page 850 and the other has code page 0; both must decode back to the same
// accented text.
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
    // With zero records, ler(0) is out of range and must fail instead of returning a blank record.
    EXPECT_FALSE(l.ler(0));
}

TEST_F(LeitorParadox, RecusaArquivoTruncadoOuEstranho)
{
    QVector<QStringList> linhas;
    // 200 records make the file span several blocks, so cutting it in half lands inside the data.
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
    // ausente.db is never written, so opening a missing file is covered too.
    for (const char *nome : {"metade.db", "cabecalho.db", "texto.db", "vazio.db", "ausente.db"}) {
        paradox::Leitor l;
        EXPECT_FALSE(l.abrir(caminho(nome))) << nome;
        EXPECT_FALSE(l.erro().isEmpty()) << nome;
    }
}

TEST_F(LeitorParadox, CadeiaDeBlocosEstragadaDaErroSemTravar)
{
    QVector<QStringList> linhas;
    for (int i = 0; i < 200; ++i) linhas << QStringList{QString::number(i + 1).rightJustified(6, '0'), "DESPESA", ""};
    ASSERT_TRUE(escrever(caminho("ok.db"), camposDespesas(), linhas));
    const QByteArray bom = conteudo(caminho("ok.db"));
    // The 16-bit value at 0x0C is taken as the block count; at least 3 blocks are needed because
    // the cases below edit blocks 1 to 3.
    const int blocos = le16(bom, 0x0C);
    ASSERT_GE(blocos, 3);
    EXPECT_EQ(lerComPrazo(caminho("ok.db")), "ok 200");

    struct Caso {
        const char *nome;
        int posicao;  // número de 16 bits alterado
        int valor;
        const char *erro;  // trecho esperado na mensagem
    };
    // Each case rewrites one 16-bit value, mostly the next-block pointer at the start of a block.
    // Loops, pointers past the end, 0xffff, a cut chain, a wrong record count or block count, an
    // impossible last-record position and the password flags must each give a message, not a hang.
    const Caso casos[] = {
        {"último bloco volta ao primeiro", inicioDoBloco(bom, blocos), 1, "volta ao bloco 1"},
        {"bloco aponta para si mesmo", inicioDoBloco(bom, 1), 1, "volta ao bloco 1"},
        {"laço no meio da cadeia", inicioDoBloco(bom, 3), 2, "volta ao bloco 2"},
        {"próximo bloco fora do arquivo", inicioDoBloco(bom, 2), 300, "bloco 300 fica fora do arquivo"},
        {"próximo bloco negativo", inicioDoBloco(bom, 2), 0xffff, "bloco 65535 fica fora do arquivo"},
        {"primeiro bloco fora do arquivo", 0x0E, blocos + 1, "fica fora do arquivo"},
        {"cadeia cortada", inicioDoBloco(bom, 2), 0, "cabeçalho anuncia 200"},
        {"cabeçalho com registros a mais", 0x06, 201, "cabeçalho anuncia 201"},
        {"posição do último registro além do bloco", inicioDoBloco(bom, 1) + 4, 0x7fff, "tamanho impossível"},
        {"menos blocos anunciados que os da cadeia", 0x0C, blocos - 1, "passa dos"},
        {"tabela cifrada", 0x5C, 1, "protegida por senha"},
        {"senha no primeiro cabeçalho", 0x27, 0, "protegida por senha"},
    };
    for (const Caso &c : casos) {
        QByteArray b = bom;
        poe16(b, c.posicao, c.valor);
        ASSERT_TRUE(gravarConteudo(caminho("estragada.db"), b));
        const auto r = lerComPrazo(caminho("estragada.db"));
        ASSERT_TRUE(r.has_value()) << c.nome << ": a leitura não terminou";
        EXPECT_NE(r->find(c.erro), std::string::npos) << c.nome << ": " << *r;
    }
    // Cortado no meio de um bloco: o cabeçalho anuncia mais do que há.
    ASSERT_TRUE(gravarConteudo(caminho("cortada.db"), bom.left(inicioDoBloco(bom, blocos) + 100)));
    const auto r = lerComPrazo(caminho("cortada.db"));
    ASSERT_TRUE(r.has_value());
    EXPECT_NE(r->find("incompleto"), std::string::npos) << *r;
}

TEST_F(LeitorParadox, CarimboEBcd)
{
    const QVector<Campo> campos{carimbo("QUANDO"), bcd("PRECO", 2)};
    // 63340060800000 ms = 01/03/2008 13:20:00 (dia 733102 do Paradox).
    ASSERT_TRUE(escrever(caminho("t.db"), campos, {{"63340060800000", "12.34"}, {"86400000", ""}}));
    paradox::Leitor l;
    ASSERT_TRUE(l.abrir(caminho("t.db"))) << l.erro().toStdString();
    ASSERT_TRUE(l.ler(0)) << l.erro().toStdString();
    EXPECT_EQ(l.texto(0), "01/03/2008 13:20:00");
    EXPECT_EQ(l.texto(1), "12,34");
    ASSERT_TRUE(l.ler(1));
    EXPECT_EQ(l.texto(0), "01/01/0001 00:00:00");
    EXPECT_EQ(l.texto(1), "");
}

TEST_F(LeitorParadox, CarimboForaDoCalendarioEhErroDoRegistro)
{
    // Valores gravados como double: longe demais para virar dia, antes do
    // dia 1, infinito.
    for (const char *valor : {"1e300", "-5e20", "-86400000", "inf", "3.2e17"}) {
        ASSERT_TRUE(escrever(caminho("t.db"), {alfa("COD", 6), carimbo("QUANDO")}, {{"000001", valor}}));
        paradox::Leitor l;
        ASSERT_TRUE(l.abrir(caminho("t.db"))) << valor;
        EXPECT_FALSE(l.ler(0)) << valor << " virou " << l.texto(1).toStdString();
        EXPECT_EQ(l.erro(), "o registro 1 tem data inválida no campo QUANDO") << valor;
    }
}

TEST_F(LeitorParadox, BcdComCasasTrocadasFicaVazio)
{
    ASSERT_TRUE(escrever(caminho("t.db"), {bcd("PRECO", 2), alfa("NOME", 4)}, {{"12.34", "X"}}));
    QByteArray b = conteudo(caminho("t.db"));
    // O primeiro byte do BCD guarda as casas decimais; o pxlib recusa o valor
    // se não batem com o campo.
    const int pos = primeiroRegistro(b);
    // Keeps the top two bits of the first BCD byte and sets the decimal count to 5 on a 2-place
    // field. The read still succeeds, this field comes out empty and the next field is intact.
    b[pos] = char((quint8(b[pos]) & 0xc0) | 5);
    ASSERT_TRUE(gravarConteudo(caminho("t.db"), b));
    paradox::Leitor l;
    ASSERT_TRUE(l.abrir(caminho("t.db")));
    ASSERT_TRUE(l.ler(0)) << l.erro().toStdString();
    EXPECT_EQ(l.texto(0), "");
    EXPECT_EQ(l.texto(1), "X");
}

// Memorandos: o curto fica no registro; o médio num bloco de tipo 3 e o
// longo num de tipo 2 do arquivo .MB (gravado pelo pxlib).
TEST_F(LeitorParadox, MemorandosVemDoArquivoMB)
{
    const QString medio = QStringLiteral("Entregar na portaria.\r\nFalar com a Sra. Conceição — ação.");
    const QString longo = QStringLiteral("Observação longa; ").repeated(200) + QStringLiteral("fim");
    // The medium memo has CRLF and accents; the long one runs to about 3600 characters; the last
    // record has an empty memo.
    const QVector<QStringList> linhas{{"000001", "curto"}, {"000002", medio}, {"000003", longo}, {"000004", ""}};
    ASSERT_TRUE(escrever(caminho("m.db"), {alfa("COD", 6), memorando("OBS", 10)}, linhas));
    paradox::Leitor l;
    ASSERT_TRUE(l.abrir(caminho("m.db"))) << l.erro().toStdString();
    for (int i = 0; i < linhas.size(); ++i) {
        ASSERT_TRUE(l.ler(i)) << l.erro().toStdString();
        EXPECT_EQ(l.texto(1), linhas[i][1]) << "registro " << i;
    }
}

TEST_F(LeitorParadox, MemorandoEstragadoEhErroClaroSemTravar)
{
    const QVector<QStringList> linhas{{"000001", "curto"}, {"000002", QString(300, 'x')}};
    ASSERT_TRUE(escrever(caminho("m.db"), {alfa("COD", 6), memorando("OBS", 10)}, linhas));
    const QByteArray db = conteudo(caminho("m.db")), mb = conteudo(caminho("m.MB"));
    ASSERT_FALSE(mb.isEmpty());
    // Endereço (posição do bloco | índice) e tamanho do memorando do segundo
    // registro: depois do código (6 bytes) e do começo do texto (10 bytes).
    const int registro = primeiroRegistro(db) + 26;
    const int endereco = registro + 6 + 10;
    // Two 16-bit halves form the 32-bit address; the low byte is the index inside the block, so
    // masking it off leaves the block's offset in the .MB file.
    const int bloco = (le16(db, endereco) | le16(db, endereco + 2) << 16) & 0xffffff00;
    struct Caso {
        const char *nome;
        std::function<void(QByteArray &, QByteArray &)> estragar;
        const char *erro;
    };
    const Caso casos[] = {
        {"sem o .MB", [](QByteArray &, QByteArray &m) { m.clear(); }, "falta o arquivo de memorandos m.mb"},
        {"MB cortado", [](QByteArray &, QByteArray &m) { m.truncate(4096); }, "endereço fora do arquivo"},
        {"tipo de bloco desconhecido", [&](QByteArray &, QByteArray &m) { m[bloco] = 7; }, "bloco de tipo 7"},
        {"índice além da tabela do bloco", [&](QByteArray &d, QByteArray &) { d[endereco] = char(200); },
         "índice fora da tabela"},
        {"tamanho que não bate com o bloco", [&](QByteArray &d, QByteArray &) { poe16(d, endereco + 4, 301); },
         "bloco do tipo 3 incoerente"},
        {"endereço depois do fim", [&](QByteArray &d, QByteArray &) { poe16(d, endereco + 2, 0x7fff); },
         "endereço fora do arquivo"},
    };
    for (const Caso &c : casos) {
        QByteArray d = db, m = mb;
        c.estragar(d, m);
        ASSERT_TRUE(gravarConteudo(caminho("m.db"), d));
        // Old .MB files are removed first, so the "sem o .MB" case really has no memo file, since
        // an empty m is not written back.
        QFile::remove(caminho("m.MB"));
        if (!m.isEmpty()) ASSERT_TRUE(gravarConteudo(caminho("m.MB"), m));
        const auto r = lerComPrazo(caminho("m.db"));
        ASSERT_TRUE(r.has_value()) << c.nome << ": a leitura não terminou";
        EXPECT_NE(r->find(c.erro), std::string::npos) << c.nome << ": " << *r;
    }
}

TEST_F(LeitorParadox, NaoAlteraOArquivoLido)
{
    ASSERT_TRUE(escrever(caminho("t.db"), camposDespesas(), {{"000001", "GASOLINA", "01/02/2003"}}));
    QFile f(caminho("t.db"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    // Making the file owner-read-only means any attempt by abrir to open it for writing would
    // fail.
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
