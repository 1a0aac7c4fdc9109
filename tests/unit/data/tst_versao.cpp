/*
 * Tests how BancoDados opens existing files. Files with an older schema version are migrated to
 * dados::kVersaoEsquema, and a migration that fails leaves the version and the columns as they
 * were. Files it refuses, such as a newer version, a missing table or column, a column of another
 * type or a damaged file, stay unchanged, with a message naming the file and what to do. The
 * Versao fixture creates a current database with client 000001 in a temporary folder and closes
 * it; each test alters it from outside with sqlDireto, then opens it through BancoDados and reads
 * it back with valorDireto, temColuna, modo and fotografia. One test runs on both the file and the
 * server engine, and two more check the messages for a lock held by another program and for a full
 * disk.
 */
#include "../pg/conexaoqt.h"
#include "auxiliares.h"
#include "motores.h"
#include "data/bancodados.h"
#include "data/cursor.h"
#include "data/errodados.h"
#include "data/errosbanco.h"
#include "nucleo/usuarios.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

using namespace testes;

// Shorthand that turns UTF-8 literals into QString, used for every SQL text, name and expected
// message below.
QString T(const char *s) { return QString::fromUtf8(s); }

// Opens the file with the full table list and returns the ErroDados message, or an empty string if
// opening succeeds. The BancoDados is destroyed at the end of the try block, so the file is closed
// before the caller inspects the folder or the version.
QString mensagemAoAbrir(const QString &arquivo, dados::BancoDados::Diario diario = dados::BancoDados::Diario::Wal)
{
    try {
        dados::BancoDados b(arquivo, dados::tabelas(), diario);
    } catch (const dados::ErroDados &e) {
        return e.mensagem();
    }
    return QString();
}

class Versao : public ::testing::Test {
protected:
    // Um banco da versão atual, fechado, para os casos o alterarem por fora.
    void SetUp() override
    {
        arquivo = pasta.filePath(T("t.sqlite3"));
        criar();
    }
    // Removes the file together with its -wal and -shm companions, so each call starts from a new
    // file with no leftover journal. It then creates a current database holding client 000001 with
    // an EMAIL, closed when b leaves scope.
    void criar()
    {
        for (const char *s : {"", "-wal", "-shm"}) QFile::remove(arquivo + T(s));
        dados::BancoDados b(arquivo, dados::tabelas());
        dados::Cursor c(b, T("tbclientes"));
        c.abrir();
        c.inserir();
        c.definirTexto(T("CODCLI"), T("000001"));
        c.definirTexto(T("EMAIL"), T("a@b.com"));
        c.gravar();
    }
    // Temporary folder that holds every file of a test, so a snapshot of the folder covers the
    // database and its companions.
    QTemporaryDir pasta;
    QString arquivo;
};

TEST_F(Versao, ArquivoNovoNasceNaVersaoAtualInteiroESoDoDono)
{
    // Nenhum temporário do arquivo novo ficou na pasta.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{T("t.sqlite3")});
    // The new file already carries the current user_version and mode 0600. The -wal file only
    // exists while a connection is open, which is why a BancoDados is opened before its mode is
    // checked.
    EXPECT_EQ(valorDireto(arquivo, T("PRAGMA user_version")).toInt(), dados::kVersaoEsquema);
    EXPECT_EQ(modo(arquivo), 0600);
    dados::BancoDados b(arquivo, dados::tabelas());
    EXPECT_EQ(modo(arquivo + T("-wal")), 0600);
}

// Banco de antes da versão: sem user_version e sem uma coluna declarada
// depois. Abre migrado, a coluna que faltava volta vazia (não com o próprio
// nome) e DATA1/DATA2 das duplicatas guardam texto.
TEST_F(Versao, BancoSemVersaoEMigradoNumaTransacao)
{
    // Imitates a file from before versioning: EMAIL dropped and user_version set to 0. An empty
    // return from sqlDireto is the success the assert expects.
    ASSERT_EQ(sqlDireto(arquivo, T("ALTER TABLE tbclientes DROP COLUMN EMAIL; PRAGMA user_version=0;")), T(""));
    ASSERT_FALSE(temColuna(arquivo, T("tbclientes"), T("EMAIL")));

    dados::BancoDados b(arquivo, dados::tabelas());
    EXPECT_EQ(valorDireto(arquivo, T("PRAGMA user_version")).toInt(), dados::kVersaoEsquema);
    dados::Cursor c(b, T("tbclientes"));
    c.abrir();
    ASSERT_TRUE(c.localizarChave({T("000001")}));
    // The column added back by the migration reads empty for the row that already existed.
    EXPECT_EQ(c.texto(T("EMAIL")), T(""));

    dados::Cursor dup(b, T("tbdupfat"));
    dup.abrir();
    // After migration DATA1 and DATA2 of tbdupfat are text of width 60, so free-form phrases like
    // those written below come back whole.
    EXPECT_EQ(dup.def().campo(T("DATA1"))->tipo, dados::TipoCampo::Texto);
    EXPECT_EQ(dup.def().campo(T("DATA2"))->largura, 60);
    dup.inserir();
    dup.definirTexto(T("DUPLICATA"), T("0000000001"));
    dup.definirTexto(T("DATA1"), T("Vencimento 31 de JANEIRO de 2008"));
    dup.definirTexto(T("DATA2"), T("Valor R$ 1.234,56"));
    dup.gravar();
    ASSERT_TRUE(dup.primeiro());
    EXPECT_EQ(dup.texto(T("DATA1")), T("Vencimento 31 de JANEIRO de 2008"));
    EXPECT_EQ(dup.texto(T("DATA2")), T("Valor R$ 1.234,56"));
}

// Banco da versão 1, de antes do celular de nove algarismos: abre na versão
// atual com os dados como estavam e os telefones com dez caracteres.
TEST_F(Versao, BancoDaVersaoUmGanhaTelefonesDeDezCaracteres)
{
    // Stores nine-character phones in client and rider rows and marks the file as version 1 before
    // opening it.
    ASSERT_EQ(sqlDireto(arquivo, T("UPDATE tbclientes SET TELEFONE1_1 = '3210-4567', TELEFONE2_2 = '9988-7766'; "
                                   "INSERT INTO tbmotociclista (COD, TELEFONE1, PLACA) "
                                   "VALUES ('000001', '5555-6666', 'ABC-1234'); PRAGMA user_version=1;")),
              T(""));
    {
        dados::BancoDados b(arquivo, dados::tabelas());
        EXPECT_EQ(valorDireto(arquivo, T("PRAGMA user_version")).toInt(), dados::kVersaoEsquema);
        // Opening has widened all four client phone fields and both rider phone fields to 10.
        for (const char *campo : {"TELEFONE1_1", "TELEFONE1_2", "TELEFONE2_1", "TELEFONE2_2"})
            EXPECT_EQ(b.tabela(T("tbclientes")).campo(T(campo))->largura, 10) << campo;
        for (const char *campo : {"TELEFONE1", "TELEFONE2"})
            EXPECT_EQ(b.tabela(T("tbmotociclista")).campo(T(campo))->largura, 10) << campo;

        dados::Cursor c(b, T("tbclientes"));
        c.abrir();
        ASSERT_TRUE(c.localizarChave({T("000001")}));
        EXPECT_EQ(c.texto(T("TELEFONE1_1")), T("3210-4567"));
        EXPECT_EQ(c.texto(T("TELEFONE2_2")), T("9988-7766"));
        EXPECT_EQ(c.texto(T("EMAIL")), T("a@b.com"));
        // Writes a ten-character number that only fits after the widening. The inner block closes
        // b, and the file is opened again below to show the value was stored.
        ASSERT_TRUE(c.editar());
        c.definirTexto(T("TELEFONE1_2"), T("98765-1234"));
        c.gravar();

        dados::Cursor m(b, T("tbmotociclista"));
        m.abrir();
        ASSERT_TRUE(m.localizarChave({T("000001")}));
        EXPECT_EQ(m.texto(T("TELEFONE1")), T("5555-6666"));
        EXPECT_EQ(m.texto(T("PLACA")), T("ABC-1234"));
    }
    dados::BancoDados b(arquivo, dados::tabelas());
    dados::Cursor c(b, T("tbclientes"));
    c.abrir();
    ASSERT_TRUE(c.localizarChave({T("000001")}));
    EXPECT_EQ(c.texto(T("TELEFONE1_2")), T("98765-1234"));
}

// Banco da versão 2, sem a situação do usuário: a coluna entra vazia e
// ninguém fica bloqueado; senha e permissões como estavam.
TEST_F(Versao, BancoDaVersaoDoisGanhaSituacaoDoUsuarioSemBloquearNinguem)
{
    // Drops SITUACAO, adds user ANA with a password hash and one permission, and marks version 2.
    ASSERT_EQ(sqlDireto(arquivo, T("ALTER TABLE tbusuario DROP COLUMN SITUACAO; "
                                   "INSERT INTO tbusuario (Usuario, Login1, Cadastro1) VALUES ('ANA', 'hash', 'True'); "
                                   "PRAGMA user_version=2;")),
              T(""));
    dados::BancoDados b(arquivo, dados::tabelas());
    EXPECT_EQ(valorDireto(arquivo, T("PRAGMA user_version")).toInt(), dados::kVersaoEsquema);
    ASSERT_TRUE(temColuna(arquivo, T("tbusuario"), T("SITUACAO")));
    const usuarios::Usuario ana = usuarios::ler(b, T("ANA"));
    EXPECT_EQ(ana.nome, T("ANA"));
    // The added SITUACAO is empty for ANA, and usuarios::ler must not read that as blocked, while
    // Login1 and Cadastro1 keep their values.
    EXPECT_FALSE(ana.bloqueado);
    EXPECT_TRUE(ana.permissoes.value(T("Cadastro1")));
    dados::Cursor u(b, T("tbusuario"));
    u.abrir();
    ASSERT_TRUE(u.localizarChave({T("ANA")}));
    EXPECT_EQ(u.texto(T("Login1")), T("hash"));
    EXPECT_EQ(u.texto(T("SITUACAO")), T(""));
}

class VersaoNosMotores : public BancoNosMotores {};
// Instantiates the fixture's tests for both engines; inside a test, servidor() tells which one is
// running.
NOS_DOIS_MOTORES(VersaoNosMotores);

// Banco da versão 2, de antes da chave PIX, no arquivo e no servidor: abre
// na versão atual com a coluna vazia e a empresa como estava, e a chave gravada
// fica na próxima abertura.
TEST_P(VersaoNosMotores, BancoDaVersaoDoisGanhaAChavePix)
{
    // The company row is written while the schema is current, then banco is reset to close it
    // before the schema is changed from outside.
    incluir(T("tbempresa"), {{T("RAZAOSOCIAL"), T("RAPIDO MOTOBOYS LTDA")}, {T("CIDADE1"), T("SAO PAULO")}});
    banco.reset();
    const QString tira = T("ALTER TABLE tbempresa DROP COLUMN \"CHAVEPIX\"");
    const QString arquivo = pasta.filePath(T("t.sqlite3"));
    std::unique_ptr<ConexaoQt> direta;
    // On the server, a separate Qt connection drops the column and sets the version in the
    // tarvelisco_esquema table; on the file, the version is user_version.
    if (servidor()) {
        direta = std::make_unique<ConexaoQt>(T("versao2"), conexao);
        ASSERT_TRUE(QSqlQuery(direta->db()).exec(tira));
        ASSERT_TRUE(QSqlQuery(direta->db()).exec(T("UPDATE tarvelisco_esquema SET versao = 2")));
    } else {
        ASSERT_EQ(sqlDireto(arquivo, tira + T("; PRAGMA user_version=2;")), T(""));
        ASSERT_FALSE(temColuna(arquivo, T("tbempresa"), T("CHAVEPIX")));
    }
    // Reads the stored schema version from whichever engine is in use.
    const auto versao = [&] {
        return servidor() ? direta->valor(T("SELECT versao FROM tarvelisco_esquema")).toInt()
                          : valorDireto(arquivo, T("PRAGMA user_version")).toInt();
    };
    ASSERT_EQ(versao(), 2);
    // Two openings. The first migrates, so CHAVEPIX must read empty; it then writes the key and
    // closes. The second opening finds the schema already current and must read that key. Both
    // times there is exactly one company row with its name unchanged.
    for (const char *chave : {"", "+5511987654321"}) {
        SCOPED_TRACE(chave);
        banco = abrir();
        EXPECT_EQ(versao(), dados::kVersaoEsquema);
        dados::Cursor c(*banco, T("tbempresa"));
        c.abrir();
        ASSERT_TRUE(c.temRegistro());
        EXPECT_EQ(c.contar(), 1);
        EXPECT_EQ(c.texto(T("RAZAOSOCIAL")), T("RAPIDO MOTOBOYS LTDA"));
        EXPECT_EQ(c.texto(T("CHAVEPIX")), T(chave));
        ASSERT_TRUE(c.editar());
        c.definirTexto(T("CHAVEPIX"), T("+5511987654321"));
        c.gravar();
        c.fechar();
        banco.reset();
    }
}

// Um passo que não pode ser feito desfaz os anteriores: versão e colunas ficam como estavam.
TEST_F(Versao, MigracaoQueFalhaNaoMudaNada)
{
    // Drops EMAIL, a step the migration can redo, and replaces tbcadlanc with a table lacking
    // Codigo, then sets version 0. The message must name tbcadlanc, Codigo and the file. Version 0
    // and the still-missing EMAIL show that the step already done was undone.
    ASSERT_EQ(sqlDireto(arquivo, T("ALTER TABLE tbclientes DROP COLUMN EMAIL; DROP TABLE tbcadlanc; "
                                   "CREATE TABLE tbcadlanc (Descricao TEXT, Data TEXT); PRAGMA user_version=0;")),
              T(""));
    const QString m = mensagemAoAbrir(arquivo);
    EXPECT_TRUE(m.contains(T("tbcadlanc")) && m.contains(T("Codigo"))) << m.toStdString();
    EXPECT_TRUE(m.contains(arquivo)) << m.toStdString();
    EXPECT_EQ(valorDireto(arquivo, T("PRAGMA user_version")).toInt(), 0);
    EXPECT_FALSE(temColuna(arquivo, T("tbclientes"), T("EMAIL")));
}

// Arquivos que o programa recusa ao abrir, sem alterar um byte, com uma
// mensagem que nomeia o arquivo e diz o que fazer.
TEST_F(Versao, ArquivoRecusadoFicaIntacto)
{
    // Each case either replaces the whole file with conteudo or runs sql against it, then lists
    // the text fragments the message must contain.
    struct Caso {
        const char *nome;
        QByteArray conteudo;   // substitui o arquivo inteiro
        const char *sql;       // ou muda o banco por fora
        QStringList esperado;  // trechos da mensagem
    };
    // The damaged-file case replaces the file with 8192 bytes of filler and expects the message to
    // name the copies folder given by dados::pastaCopias for that file.
    const Caso casos[] = {
        {"versão mais nova", {}, "PRAGMA user_version=99;", {T("versão mais nova"), T("99")}},
        {"coluna faltando", {}, "ALTER TABLE tbclientes DROP COLUMN EMAIL;", {T("falta a coluna tbclientes.EMAIL"), T("Backup")}},
        {"tabela faltando", {}, "DROP TABLE tbrecibo;", {T("falta a tabela tbrecibo"), T("Backup")}},
        {"coluna de outro tipo", {}, "ALTER TABLE tbclientes DROP COLUMN EMAIL; ALTER TABLE tbclientes ADD COLUMN EMAIL INTEGER;",
         {T("tbclientes.EMAIL"), T("INTEGER")}},
        {"arquivo danificado", QByteArray(8192, 'x'), nullptr, {T("danificado"), dados::pastaCopias(arquivo)}},
    };
    // Each case recreates the file, changes it, snapshots the folder, and compares the snapshot
    // after the refused opening. Any write, companion journal files included, fails the case.
    for (const Caso &k : casos) {
        criar();
        if (k.sql) {
            ASSERT_EQ(sqlDireto(arquivo, T(k.sql)), T("")) << k.nome;
        }
        if (!k.conteudo.isEmpty()) escrever(arquivo, k.conteudo);
        const auto antes = fotografia(pasta.path());
        const QString m = mensagemAoAbrir(arquivo);
        EXPECT_TRUE(m.contains(arquivo)) << k.nome << ": " << m.toStdString();
        for (const QString &e : k.esperado) EXPECT_TRUE(m.contains(e)) << k.nome << ": " << m.toStdString();
        EXPECT_EQ(fotografia(pasta.path()), antes) << k.nome;
    }
}

TEST_F(Versao, NomeEntreAspasDuplasESempreColuna)
{
    dados::BancoDados b(arquivo, dados::tabelas());
    QSqlQuery q(b.conexao());
    // A double-quoted name is read only as a column: an unknown name makes the query fail instead
    // of returning the text, and an existing one returns the stored EMAIL.
    EXPECT_FALSE(q.exec(T("SELECT \"NAOEXISTE\" FROM tbclientes")));
    ASSERT_TRUE(q.exec(T("SELECT \"EMAIL\" FROM tbclientes")) && q.next());
    EXPECT_EQ(q.value(0).toString(), T("a@b.com"));
}

// Banco bloqueado por outro programa e disco cheio: mensagens com o arquivo e o que fazer.
TEST(ErrosDoBanco, BloqueadoPorOutroPrograma)
{
    QTemporaryDir d;
    const QString arquivo = d.filePath(T("r.db"));
    { dados::BancoDados criar(arquivo, dados::tabelas(), dados::BancoDados::Diario::ArquivoUnico); }
    // A raw sqlite3 connection opens an exclusive write transaction. BancoDados with
    // Diario::ArquivoUnico must then report the lock. The transaction is rolled back only after
    // the message has been captured.
    sqlite3 *outro = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(arquivo).constData(), &outro), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(outro, "BEGIN EXCLUSIVE; INSERT INTO tbdespesa (COD) VALUES ('000001');", nullptr, nullptr, nullptr),
              SQLITE_OK);
    const QString m = mensagemAoAbrir(arquivo, dados::BancoDados::Diario::ArquivoUnico);
    sqlite3_exec(outro, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(outro);
    EXPECT_TRUE(m.contains(arquivo) && m.contains(T("bloqueado por outro programa")) &&
                m.contains(T("Feche o outro programa")))
        << m.toStdString();
}

TEST(ErrosDoBanco, DiscoCheioAoGravar)
{
    QTemporaryDir d;
    const QString arquivo = d.filePath(T("t.sqlite3"));
    dados::BancoDados b(arquivo, dados::tabelas());
    QSqlQuery q(b.conexao());
    ASSERT_TRUE(q.exec(T("PRAGMA page_count")) && q.next());
    // O arquivo não pode crescer além do que tem: é o disco cheio para o SQLite.
    ASSERT_TRUE(q.exec(T("PRAGMA max_page_count=%1").arg(q.value(0).toInt())));
    dados::Cursor c(b, T("tbordem"));
    c.abrir();
    QString m;
    // Inserts rows with 650-character observations until gravar throws or 500 attempts pass. The
    // loop stops at the first message, and cancelar drops the failed insert.
    for (int i = 1; i <= 500 && m.isEmpty(); ++i) {
        try {
            c.inserir();
            // COMANDA is the counter padded to ten digits; for example, 7 becomes "0000000007".
            c.definirTexto(T("COMANDA"), QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0')));
            c.definirTexto(T("OBSERVACAO"), QString(650, QLatin1Char('x')));
            c.gravar();
        } catch (const dados::ErroDados &e) {
            m = e.mensagem();
            c.cancelar();
        }
    }
    EXPECT_TRUE(m.contains(arquivo) && m.contains(T("Não há espaço em disco")) && m.contains(T("Libere espaço")))
        << m.toStdString();
}

}  // namespace

// Rascunho do totalizador de uma cópia antiga: a chave única do código sai ao
// abrir (índices comuns ficam); um arquivo de formato errado é recusado e
// fica como estava, chave antiga inclusive.
TEST(RascunhoAntigo, ChaveUnicaDoCodigoSaiOuArquivoRecusadoFicaIntacto)
{
    // Only the tbrelatorio8_2 definition is passed, so the file is opened as a draft database with
    // that single table.
    const QVector<dados::DefTabela> tabelas{*dados::tabela(T("tbrelatorio8_2"))};
    // velho is the unique index on Codigo that opening must remove; comum is a plain index on the
    // same column that must stay.
    const QString velho = T("CREATE UNIQUE INDEX velho ON tbrelatorio8_2 (Codigo); "
                            "CREATE INDEX comum ON tbrelatorio8_2 (Codigo);");
    struct Caso {
        const char *nome;
        bool criarPeloPrograma;  // arquivo da versão atual, antes de receber a chave antiga
        const char *tabela;      // ou tabela criada por fora, sem versão
        bool aceito;
    };
    const Caso casos[] = {
        {"cópia sem versão", false, "CREATE TABLE tbrelatorio8_2 (Codigo TEXT, Comanda TEXT, Cont REAL);", true},
        {"versão atual", true, nullptr, true},
        {"coluna de outro tipo", false, "CREATE TABLE tbrelatorio8_2 (Codigo TEXT, Comanda TEXT, Cont BLOB);", false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(T("tbrelatorio8_2.db"));
        // In the current-version case the program creates the file first; the temporary BancoDados
        // closes it at the end of the statement.
        if (k.criarPeloPrograma) dados::BancoDados(arquivo, tabelas, dados::BancoDados::Diario::ArquivoUnico);
        // Adds the table when the case gives one, then both indexes. In the program-created case
        // only the indexes are added.
        ASSERT_EQ(sqlDireto(arquivo, (k.tabela ? T(k.tabela) : QString()) + velho), T(""));
        const auto indice = [&](const char *nome) {
            return valorDireto(arquivo, T("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = '%1'")
                                            .arg(T(nome))) == T("1");
        };
        const auto antes = fotografia(pasta.path());
        QString erro;
        try {
            dados::BancoDados b(arquivo, tabelas, dados::BancoDados::Diario::ArquivoUnico);
            QSqlQuery q(b.conexao());
            // Two rows with the same Codigo can only both be inserted once the unique index is
            // gone.
            for (int n = 1; n <= 2; ++n)
                EXPECT_TRUE(q.exec(T("INSERT INTO tbrelatorio8_2 (Codigo, Comanda, Cont) VALUES ('000001', '%1', %1)")
                                       .arg(n)))
                    << q.lastError().text().toStdString();
        } catch (const dados::ErroDados &e) {
            erro = e.mensagem();
        }
        if (k.aceito) {
            EXPECT_EQ(erro, QString());
            EXPECT_FALSE(indice("velho"));
            EXPECT_TRUE(indice("comum"));
            EXPECT_EQ(valorDireto(arquivo, T("PRAGMA user_version")).toInt(), dados::kVersaoEsquema);
        } else {
            // The refusal names the column with the other type, and the unique index and the whole
            // folder stay as they were.
            EXPECT_TRUE(erro.contains(T("tbrelatorio8_2.Cont"))) << erro.toStdString();
            EXPECT_TRUE(indice("velho"));
            EXPECT_EQ(fotografia(pasta.path()), antes);
        }
    }
}
