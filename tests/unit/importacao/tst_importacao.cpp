/*
 * Tests the import of old Paradox tables into the current database, plus the helpers that find the
 * old folder and its files. Each fixture test writes an old table into the temporary folder
 * `antiga` with escrever, runs importacao::importarTabela through importar, and checks the outcome
 * by key lookups (campo) and row counts (contar). The tests pass index 0 for the tbclientes file,
 * 1 for tbmotociclista and 2 for tbdespesa. A corrupted block chain is imported in a forked child
 * with a deadline, so a hang fails one test instead of freezing the suite.
 */
#include "bancotemporario.h"
#include "data/consulta.h"
#include "escritorparadox.h"
#include "registers/importacao.h"
#include "processocomprazo.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace paradoxteste;

namespace {

// `at` indexes the list returned by importacao::tabelasAntigas(), so the tests depend on its
// order: 0 clients, 1 couriers, 2 expenses.
const importacao::TabelaAntiga &tabela(int i) { return importacao::tabelasAntigas().at(i); }

class Importacao : public BancoTemporario {
protected:
    void SetUp() override
    {
        BancoTemporario::SetUp();
        // QTemporaryDir creation can fail; asserting here stops the test before any file is
        // written into an invalid path.
        ASSERT_TRUE(antiga.isValid());
    }

    // Returns what importarTabela returns, as the tests show: the number of records read from the
    // old file (duplicates included), 0 when the table is skipped, and -1 on failure with the
    // message in erro. The local `e` lets callers leave erro null.
    int importar(int i, QString *erro = nullptr)
    {
        QString e;
        const int n = importacao::importarTabela(*banco, antiga.path(), tabela(i), {}, &e);
        if (erro) *erro = e;
        return n;
    }

    // Finds the row by its key value; the "<sem registro>" sentinel keeps a missing row distinct
    // from an empty field.
    QString campo(const QString &tab, const QString &cod, const QString &nome)
    {
        dados::Cursor c(*banco, tab);
        c.abrir();
        return c.localizarChave({cod}) ? c.texto(nome) : QStringLiteral("<sem registro>");
    }

    qint64 contar(const QString &tab)
    {
        dados::Cursor c(*banco, tab);
        c.abrir();
        return c.contar();
    }

    // Holds the old table files for one test; each test writes the files it needs here.
    QTemporaryDir antiga;
};

// Starts with 000001 (with EMAIL and BAIRRO1) and 000009 in the current table. Importing two
// records gives 3 rows: 000001 updated, 000002 added, 000009 untouched. Money "30" becomes "30,00"
// and "12.5" becomes "12,50".
TEST_F(Importacao, IncluiNovosEAlteraExistentesPreservandoOEmail)
{
    incluir("tbclientes", {{"CODCLI", "000001"}, {"RAZAOSOCIAL", "ANTIGA"}, {"EMAIL", "a@b.com.br"},
                           {"BAIRRO1", "CENTRO"}});
    incluir("tbclientes", {{"CODCLI", "000009"}, {"RAZAOSOCIAL", "SÓ NA ATUAL"}});
    // Nome do arquivo em outra caixa: achado do mesmo jeito.
    ASSERT_TRUE(escrever(antiga.filePath("TBCLIENTES.DB"), camposClientes(),
                         {cliente("000001", "PADARIA SÃO JOÃO", "30", "05/03/2008"),
                          cliente("000002", "AÇOUGUE", "12.5", "")}));
    QString erro;
    ASSERT_EQ(importar(0, &erro), 2) << erro.toStdString();
    EXPECT_EQ(contar("tbclientes"), 3);
    EXPECT_EQ(campo("tbclientes", "000001", "RAZAOSOCIAL"), "PADARIA SÃO JOÃO");
    EXPECT_EQ(campo("tbclientes", "000001", "EMAIL"), "a@b.com.br");
    // Campo vazio na tabela antiga substitui o atual.
    EXPECT_EQ(campo("tbclientes", "000001", "BAIRRO1"), "");
    EXPECT_EQ(campo("tbclientes", "000001", "CIDADE1"), "São Paulo");
    EXPECT_EQ(campo("tbclientes", "000001", "VALOR"), "30,00");
    EXPECT_EQ(campo("tbclientes", "000001", "DATA"), "05/03/2008");
    EXPECT_EQ(campo("tbclientes", "000002", "VALOR"), "12,50");
    EXPECT_EQ(campo("tbclientes", "000002", "EMAIL"), "");
    EXPECT_EQ(campo("tbclientes", "000009", "RAZAOSOCIAL"), "SÓ NA ATUAL");

    // Reimportar dá o mesmo resultado, sem duplicar.
    ASSERT_EQ(importar(0, &erro), 2) << erro.toStdString();
    EXPECT_EQ(contar("tbclientes"), 3);
    EXPECT_EQ(campo("tbclientes", "000001", "EMAIL"), "a@b.com.br");
}

// Numa tabela vazia a cópia é uma carga em lote: o código repetido no
// arquivo altera o que acabou de entrar, e os índices das ordens voltam
// (nenhuma ordem lê por uma árvore temporária); numa falha, voltam como eram.
TEST_F(Importacao, TabelaVaziaEmCargaComCodigoRepetidoEIndicesDeVolta)
{
    // For every declared index, orders a query by that index's fields joined with ';' and inspects
    // the query plan. A plan with TEMP B-TREE means the rows were sorted on the fly, so the index
    // is missing or unused after the bulk load.
    auto semArvoreTemporaria = [&](const char *tabela) {
        for (const dados::DefIndice &i : banco->tabela(tabela).indices) {
            dados::Consulta q(*banco, tabela);
            q.ordenarPor(i.campos.join(';'));
            const QString plano = q.plano().join(" / ");
            EXPECT_FALSE(plano.contains("TEMP B-TREE")) << tabela << ": " << plano.toStdString();
        }
    };
    // Three records with 000002 repeated: importar counts 3 reads but the table ends with 2 rows,
    // and the later record (SEGUNDA, 3,00) wins.
    ASSERT_TRUE(escrever(antiga.filePath("tbclientes.db"), camposClientes(),
                         {cliente("000002", "PRIMEIRA", "1", ""), cliente("000001", "B", "2", ""),
                          cliente("000002", "SEGUNDA", "3", "")}));
    QString erro;
    ASSERT_EQ(importar(0, &erro), 3) << erro.toStdString();
    EXPECT_EQ(contar("tbclientes"), 2);
    EXPECT_EQ(campo("tbclientes", "000002", "RAZAOSOCIAL"), "SEGUNDA");
    EXPECT_EQ(campo("tbclientes", "000002", "VALOR"), "3,00");
    semArvoreTemporaria("tbclientes");

    // DATA como texto na tabela antiga, com uma data impossível no segundo registro.
    ASSERT_TRUE(escrever(antiga.filePath("tbdespesa.db"), {alfa("COD", 6), alfa("DESPESA", 45), alfa("DATA", 10)},
                         {{"000001", "A", "01/01/2001"}, {"000002", "B", "31/02/2001"}}));
    // "31/02/2001" makes the import fail; the valid first record is not kept either, and the index
    // check below runs on the failed table.
    EXPECT_EQ(importar(2, &erro), -1);
    EXPECT_EQ(contar("tbdespesa"), 0);
    semArvoreTemporaria("tbdespesa");
}

TEST_F(Importacao, MotociclistaExistenteGuardaADataDeNascimento)
{
    // The current DTNASC must survive the import of 000003, while the new 000004 gets it empty.
    // 29/02/2008 is a valid leap day, and salary "1200" becomes "1200,00".
    incluir("tbmotociclista", {{"COD", "000003"}, {"NOME", "VELHO"}, {"DTNASC", "10/10/1980"}});
    QStringList m = motociclista("000003", "JOÃO MOTOBOY");
    m[23] = "15";
    m[24] = "1200";
    m[25] = "29/02/2008";
    QStringList novo = m;
    novo[0] = "000004";
    ASSERT_TRUE(escrever(antiga.filePath("tbmotociclista.DB"), camposMotociclistas(), {m, novo}));
    QString erro;
    ASSERT_EQ(importar(1, &erro), 2) << erro.toStdString();
    EXPECT_EQ(campo("tbmotociclista", "000003", "NOME"), "JOÃO MOTOBOY");
    EXPECT_EQ(campo("tbmotociclista", "000003", "DTNASC"), "10/10/1980");
    EXPECT_EQ(campo("tbmotociclista", "000003", "SALARIO"), "1200,00");
    EXPECT_EQ(campo("tbmotociclista", "000003", "DATA"), "29/02/2008");
    EXPECT_EQ(campo("tbmotociclista", "000004", "DTNASC"), "");
}

TEST_F(Importacao, TabelaVaziaOuComPrimeiroCodigoVazioEPulada)
{
    incluir("tbdespesa", {{"COD", "000001"}, {"DESPESA", "ATUAL"}});
    struct Caso {
        const char *nome;
        QVector<QStringList> linhas;
    };
    // The second case has a valid 000001 after the empty-coded record, yet returns 0: the first
    // code alone decides that the whole table is skipped and the current row stays.
    const Caso casos[] = {
        {"vazia", {}},
        {"primeiro código vazio", {{"", "SEM CÓDIGO", ""}, {"000001", "GASOLINA", "01/01/2001"}}},
    };
    for (const Caso &c : casos) {
        ASSERT_TRUE(escrever(antiga.filePath("tbdespesa.DB"), camposDespesas(), c.linhas));
        QString erro;
        EXPECT_EQ(importar(2, &erro), 0) << c.nome << erro.toStdString();
        EXPECT_EQ(contar("tbdespesa"), 1) << c.nome;
        EXPECT_EQ(campo("tbdespesa", "000001", "DESPESA"), "ATUAL") << c.nome;
    }
}

// The error gives the full file path and the record number counted from 1, so the third record is
// "registro 3"; the two valid records before it leave nothing behind.
TEST_F(Importacao, FalhaNoMeioNaoGravaNadaDaTabelaENomeiaOArquivo)
{
    // DATA como texto na tabela antiga, com uma data impossível no terceiro registro.
    ASSERT_TRUE(escrever(antiga.filePath("tbdespesa.db"), {alfa("COD", 6), alfa("DESPESA", 45), alfa("DATA", 10)},
                         {{"000001", "A", "01/01/2001"}, {"000002", "B", ""}, {"000003", "C", "31/02/2001"}}));
    QString erro;
    EXPECT_EQ(importar(2, &erro), -1);
    EXPECT_TRUE(erro.contains(antiga.filePath("tbdespesa.db"))) << erro.toStdString();
    EXPECT_TRUE(erro.contains("registro 3")) << erro.toStdString();
    EXPECT_EQ(contar("tbdespesa"), 0);
}

// Four failures in turn: missing file, 3000 bytes of garbage, a table without the DATA field, and
// a block whose next pointer leads back to itself.
TEST_F(Importacao, ArquivoAusenteCorrompidoOuSemCampoEFalhaClara)
{
    QString erro;
    EXPECT_EQ(importar(2, &erro), -1);
    EXPECT_TRUE(erro.contains("tbdespesa.DB")) << erro.toStdString();

    QFile f(antiga.filePath("tbdespesa.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(3000, 'x'));
    f.close();
    EXPECT_EQ(importar(2, &erro), -1);
    EXPECT_TRUE(erro.contains(antiga.filePath("tbdespesa.db"))) << erro.toStdString();

    ASSERT_TRUE(escrever(antiga.filePath("tbdespesa.db"), {alfa("COD", 6), alfa("DESPESA", 45)}, {{"000001", "A"}}));
    EXPECT_EQ(importar(2, &erro), -1);
    EXPECT_TRUE(erro.contains("DATA")) << erro.toStdString();
    EXPECT_EQ(contar("tbdespesa"), 0);

    // Um byte mudado na cadeia de blocos (o único bloco aponta para si mesmo)
    // travava a abertura para sempre.
    ASSERT_TRUE(escrever(antiga.filePath("tbdespesa.db"), camposDespesas(), {{"000001", "A", ""}}));
    QByteArray b = conteudo(antiga.filePath("tbdespesa.db"));
    poe16(b, inicioDoBloco(b, 1), 1);
    ASSERT_TRUE(gravarConteudo(antiga.filePath("tbdespesa.db"), b));
    // The lambda runs in the forked child, so any rows it writes to banco stay in the child's
    // memory; only the error text comes back through the pipe.
    const auto r = emProcessoComPrazo([&] {
        QString e;
        importar(2, &e);
        return e.toStdString();
    });
    ASSERT_TRUE(r.has_value()) << "a importação não terminou";
    EXPECT_EQ(QString::fromStdString(*r),
              QStringLiteral("Erro ao importar o arquivo \"%1\": o arquivo está corrompido (a cadeia de blocos "
                             "volta ao bloco 1).")
                  .arg(antiga.filePath("tbdespesa.db")));
}

// O valor lido vai à forma de texto do campo atual sem perder nada.
TEST(ValorAntigo, VaiParaAFormaDoCampoAtual)
{
    using dados::TipoCampo;
    struct Caso {
        TipoCampo tipo;
        const char *lido;
        const char *esperado;
    };
    // Hora drops seconds but keeps a total above 24 hours; Data drops the time of a timestamp;
    // Decimal pads a comma value to two places, adds a leading zero (",5" to "0,50"), keeps extra
    // places, and leaves a dot value and empty text unchanged; Texto is never altered.
    const Caso casos[] = {
        {TipoCampo::Hora, "08:30:00", "08:30"},      // hora do Paradox
        {TipoCampo::Hora, "08:30", "08:30"},         // hora gravada como texto
        {TipoCampo::Hora, "123:45", "123:45"},       // total de horas
        {TipoCampo::Data, "05/03/2008 10:11:12", "05/03/2008"},  // carimbo
        {TipoCampo::Data, "05/03/2008", "05/03/2008"},
        {TipoCampo::Decimal, "12,5", "12,50"},       // campo numérico
        {TipoCampo::Decimal, "12", "12,00"},
        {TipoCampo::Decimal, ",5", "0,50"},
        {TipoCampo::Decimal, "-,5", "-0,50"},
        {TipoCampo::Decimal, "30,00", "30,00"},      // dinheiro do Paradox
        {TipoCampo::Decimal, "12,345", "12,345"},    // casas a mais ficam
        {TipoCampo::Decimal, "12.5", "12.5"},        // recusado depois, na gravação
        {TipoCampo::Decimal, "", ""},                // nulo
        {TipoCampo::Texto, "08:30:00", "08:30:00"},
        {TipoCampo::Texto, "12,5", "12,5"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(importacao::paraCampo(c.tipo, QString::fromUtf8(c.lido)), QString::fromUtf8(c.esperado)) << c.lido;
}

// With TARVELISCO_CONFIG pointing at an empty folder, the result falls back to Tarvelisco under
// the home folder. Once aliases.ini exists, the PATH inside PARAMETROS is used, and the upper-case
// section name still matches. The old variable value is put back at the end.
TEST_F(Importacao, PastaAntigaVemDoAliasOuDaPastaPessoal)
{
    QTemporaryDir config;
    const QByteArray antes = qgetenv("TARVELISCO_CONFIG");
    qputenv("TARVELISCO_CONFIG", config.path().toLocal8Bit());
    EXPECT_EQ(importacao::pastaAntiga(), QDir(QDir::homePath()).filePath("Tarvelisco"));
    QFile ini(config.filePath("aliases.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[TARVELISCO]\nTIPO=PARADOX\nPARAMETROS=PATH:\"/mnt/antigo\";DEFAULT DRIVER:\"PARADOX\"\n");
    ini.close();
    EXPECT_EQ(importacao::pastaAntiga(), "/mnt/antigo");
    qputenv("TARVELISCO_CONFIG", antes);
}

// Only a regular file whose name starts with tb in any case counts: an empty folder, a missing
// folder and a tb-named directory all give false. acharArquivo matches names without regard to
// case and returns the real name on disk, or an empty string.
TEST_F(Importacao, DadosAntigosSaoArquivosTbEmQualquerCaixa)
{
    EXPECT_FALSE(importacao::existemDadosAntigos(antiga.path()));
    EXPECT_FALSE(importacao::existemDadosAntigos(antiga.filePath("nao-existe")));
    QDir(antiga.path()).mkdir("tbpasta.d");
    EXPECT_FALSE(importacao::existemDadosAntigos(antiga.path()));
    QFile f(antiga.filePath("TBQUALQUER.PX"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(importacao::existemDadosAntigos(antiga.path()));
    EXPECT_EQ(importacao::acharArquivo(antiga.path(), "tbqualquer.px"), antiga.filePath("TBQUALQUER.PX"));
    EXPECT_EQ(importacao::acharArquivo(antiga.path(), "tbclientes.db"), QString());
}

}  // namespace
