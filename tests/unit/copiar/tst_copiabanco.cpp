// A cópia do banco de uma estação (arquivo SQLite) para um banco vazio no
// servidor PostgreSQL: valores guardados, contadores, recusas e a transação
// única que desfaz tudo numa falha.
#include "clusterpgteste.h"
#include "pg/conexaoqt.h"
#include "tools/copiar/copiabanco.h"

#include "data/bancodados.h"
#include "data/cursor.h"
#include "data/datamodule.h"
#include "data/errodados.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <sqlite3.h>

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

using Campos = QList<QPair<QString, QString>>;

void incluir(dados::BancoDados &banco, const QString &tabela, const Campos &campos)
{
    dados::Cursor c(banco, tabela);
    c.abrir();
    c.inserir();
    for (const auto &p : campos) c.definirTexto(p.first, p.second);
    c.gravar();
}

// Apaga as linhas com o contador automático dado.
void apagar(dados::BancoDados &banco, const QString &tabela, const QStringList &contadores)
{
    dados::Cursor c(banco, tabela);
    c.abrir();
    for (const QString &n : contadores) {
        ASSERT_TRUE(c.localizarChave({n})) << tabela.toStdString() << " " << n.toStdString();
        c.excluir();
    }
}

qint64 contar(dados::BancoDados &banco, const QString &tabela)
{
    dados::Cursor c(banco, tabela);
    c.abrir();
    return c.contar();
}

QByteArray resumo(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// Arquivos da pasta, fora os auxiliares que o SQLite abre para qualquer
// leitor do banco (-wal e -shm), que não mudam o que está guardado.
QStringList arquivosDaPasta(const QString &pasta)
{
    QStringList r = QDir(pasta).entryList(QDir::Files | QDir::Hidden);
    r.removeIf([](const QString &n) { return n.endsWith(QLatin1String("-wal")) || n.endsWith(QLatin1String("-shm")); });
    return r;
}

int versaoDoArquivo(const QString &arquivo)
{
    sqlite3 *db = nullptr;
    int versao = -1;
    if (sqlite3_open_v2(QFile::encodeName(arquivo).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            versao = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return versao;
}

void gravarVersao(const QString &arquivo, int versao)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(arquivo).constData(), &db), SQLITE_OK);
    const QByteArray sql = "PRAGMA user_version=" + QByteArray::number(versao);
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Contadores automáticos da origem: o que foi criado, o que foi apagado, o
// que fica e o número que a próxima inclusão recebe no servidor (depois do
// maior já dado, mesmo apagado: como o AUTOINCREMENT do arquivo).
struct CasoContador {
    const char *tabela;
    const char *campo;
    int criados;
    QStringList apagados;
    QStringList ficam;
    const char *proximo;
};

const QVector<CasoContador> &casosContador()
{
    static const QVector<CasoContador> casos = {
        // Buraco no meio: continua depois do maior copiado, não da contagem.
        {"tbentrdesp", "CONT", 5, {T("3"), T("4")}, {T("1"), T("2"), T("5")}, "6"},
        // Os últimos apagados: o número deles não volta.
        {"tbcadlanc", "Codigo", 4, {T("3"), T("4")}, {T("1"), T("2")}, "5"},
    };
    return casos;
}

// Pasta de dados de uma estação com registros em várias tabelas.
class Estacao {
public:
    Estacao()
    {
        dados::BancoDados banco(arquivo(), dados::tabelas());
        incluir(banco, T("tbclientes"),
                {{T("CODCLI"), T("000001")}, {T("RAZAOSOCIAL"), T("Açougue São João Ltda")},
                 {T("CIDADE1"), T("São Paulo")}, {T("DATA"), T("31/12/2007")}, {T("VALOR"), T("1234,50")}});
        incluir(banco, T("tbclientes"),
                {{T("CODCLI"), T("000002")}, {T("RAZAOSOCIAL"), T("Pão & Cia — Ñandú 🏍")},
                 {T("DATA"), T("29/02/2024")}, {T("VALOR"), T("-3,5")}});
        incluir(banco, T("tbmotociclista"),
                {{T("COD"), T("000007")}, {T("NOME"), T("José Conceição")}, {T("DTNASC"), T("05/01/1990")},
                 {T("SALARIO"), T("1500,00")}});
        incluir(banco, T("tbdespesa"), {{T("COD"), T("000001")}, {T("DESPESA"), T("Combustível")}});
        incluir(banco, T("tbordem"),
                {{T("COMANDA"), T("1")}, {T("DATA"), T("01/03/2024")}, {T("CODCLI"), T("000001")},
                 {T("HORA1"), T("08:00")}, {T("VALOR"), T("10,00")}, {T("PACOTE1"), T("True")},
                 {T("OBSERVACAO"), T("Entregar às 9h; não dobrar")}});
        incluir(banco, T("tbsenha"), {{T("REF"), T("1")}, {T("50%1"), T("18:00")}, {T("100%"), T("22:00")}});
        incluir(banco, T("tbusuario"), {{T("Usuario"), T("MARIA")}, {T("Login1"), T("hash")}, {T("Cadastro1"), T("True")}});
        for (const CasoContador &c : casosContador()) {
            for (int i = 0; i < c.criados; ++i) incluir(banco, T(c.tabela), {});
            apagar(banco, T(c.tabela), c.apagados);
        }
    }

    QString pasta() const { return m_pasta.path(); }
    QString arquivo() const { return m_pasta.filePath(dados::arquivoBanco()); }

private:
    QTemporaryDir m_pasta;
};

struct Copia {
    qint64 total = 0;
    QStringList relato;
    QString erro;
};

Copia copiar(const QString &pasta, const QString &conexao)
{
    Copia r;
    try {
        r.total = copiarBanco(pasta, dados::Servidor{conexao}, [&](const QString &l) { r.relato.append(l); });
    } catch (const dados::ErroDados &e) {
        r.erro = e.mensagem();
    }
    return r;
}

struct Saida {
    int codigo = -1;
    QString saida;
    QString erros;
};

Saida rodarFerramenta(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(FERRAMENTA_COPIAR), args);
    Saida s;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(5000);
        return s;
    }
    s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.saida = QString::fromUtf8(p.readAllStandardOutput());
    s.erros = QString::fromUtf8(p.readAllStandardError());
    return s;
}

// Uma conexão que nunca atende: uma recusa que deveria vir antes de
// conectar e não vem falha com a mensagem de conexão.
const QString kSemServidor = T("host=/tarvelisco-sem-servidor dbname=tarvelisco");

}  // namespace

using CopiarBancoPg = testes::TesteComPg;

TEST_F(CopiarBancoPg, CopiaCadaRegistroComOsValoresGuardados)
{
    Estacao origem;
    gravarVersao(origem.arquivo(), 1);  // arquivo de versão anterior: só a cópia é migrada
    const QByteArray antes = resumo(origem.arquivo());
    const QStringList arquivosAntes = arquivosDaPasta(origem.pasta());
    const QString conexao = pg->novoBanco();
    ASSERT_FALSE(conexao.isEmpty()) << pg->erro().toStdString();

    const Copia c = copiar(origem.pasta(), conexao);
    ASSERT_TRUE(c.erro.isEmpty()) << c.erro.toStdString();
    EXPECT_TRUE(c.relato.contains(T("tbclientes: 2 registros"))) << c.relato.join('\n').toStdString();
    EXPECT_TRUE(c.relato.contains(T("tbmotociclista: 1 registro")));
    EXPECT_TRUE(c.relato.contains(T("tbdupfat: 0 registros")));
    EXPECT_TRUE(c.relato.last().startsWith(T("Cópia concluída: 12 registros em 12 tabelas"))) << c.relato.last().toStdString();

    // O arquivo da estação continua como estava, na versão em que estava.
    EXPECT_EQ(resumo(origem.arquivo()), antes);
    EXPECT_EQ(versaoDoArquivo(origem.arquivo()), 1);
    EXPECT_EQ(arquivosDaPasta(origem.pasta()), arquivosAntes);

    dados::BancoDados fonte(origem.arquivo(), dados::tabelas());
    dados::BancoDados servidor(dados::Servidor{conexao}, dados::tabelas());
    qint64 total = 0;
    for (const dados::DefTabela &t : dados::tabelas()) {
        SCOPED_TRACE(t.nome.toStdString());
        dados::Cursor a(fonte, t.nome), b(servidor, t.nome);
        a.abrir();
        b.abrir();
        ASSERT_EQ(a.contar(), b.contar());
        total += a.contar();
        for (bool ha = a.temRegistro(); ha; ha = a.proximo()) {
            for (const dados::DefCampo &campo : t.campos)
                ASSERT_EQ(a.texto(campo.nome), b.texto(campo.nome)) << campo.nome.toStdString();
            b.proximo();
        }
    }
    EXPECT_EQ(c.total, total);

    dados::Cursor clientes(servidor, T("tbclientes"));
    clientes.abrir();
    ASSERT_TRUE(clientes.localizarChave({T("000001")}));
    EXPECT_EQ(clientes.texto(T("RAZAOSOCIAL")), T("Açougue São João Ltda"));
    EXPECT_EQ(clientes.texto(T("DATA")), T("31/12/2007"));
    EXPECT_EQ(clientes.texto(T("VALOR")), T("1234,50"));
    ASSERT_TRUE(clientes.localizarChave({T("000002")}));
    EXPECT_EQ(clientes.texto(T("RAZAOSOCIAL")), T("Pão & Cia — Ñandú 🏍"));
    EXPECT_EQ(clientes.texto(T("VALOR")), T("-3,5"));
    dados::Cursor senha(servidor, T("tbsenha"));
    senha.abrir();
    EXPECT_EQ(senha.texto(T("50%1")), T("18:00"));

    for (const CasoContador &caso : casosContador()) {
        SCOPED_TRACE(caso.tabela);
        dados::Cursor cur(servidor, T(caso.tabela));
        cur.abrir();
        QStringList copiados;
        for (bool ha = cur.temRegistro(); ha; ha = cur.proximo()) copiados.append(cur.texto(T(caso.campo)));
        EXPECT_EQ(copiados, caso.ficam);
        cur.inserir();
        cur.gravar();
        EXPECT_EQ(cur.texto(T(caso.campo)), T(caso.proximo));
    }
}

// A ferramenta de ponta a ponta: copia para um banco vazio (código 0) e
// recusa o mesmo banco na segunda vez (código 1), sem mudar nada nele.
TEST_F(CopiarBancoPg, FerramentaRecusaBancoQueJaTemRegistros)
{
    Estacao origem;
    const QString conexao = pg->novoBanco();
    ASSERT_FALSE(conexao.isEmpty()) << pg->erro().toStdString();

    const Saida primeira = rodarFerramenta({origem.pasta(), conexao});
    ASSERT_EQ(primeira.codigo, 0) << primeira.erros.toStdString();
    EXPECT_TRUE(primeira.saida.contains(T("tbclientes: 2 registros\n"))) << primeira.saida.toStdString();
    EXPECT_TRUE(primeira.saida.contains(T("Cópia concluída: 12 registros"))) << primeira.saida.toStdString();

    QHash<QString, qint64> depoisDaPrimeira;
    {
        dados::BancoDados servidor(dados::Servidor{conexao}, dados::tabelas());
        for (const dados::DefTabela &t : dados::tabelas()) depoisDaPrimeira[t.nome] = contar(servidor, t.nome);
    }

    const Saida segunda = rodarFerramenta({origem.pasta(), conexao});
    EXPECT_EQ(segunda.codigo, 1);
    EXPECT_TRUE(segunda.erros.contains(T("já tem registros (tbclientes: 2 registros, tbmotociclista: 1 registro")))
        << segunda.erros.toStdString();
    EXPECT_TRUE(segunda.erros.contains(T("nada foi gravado")));
    EXPECT_FALSE(segunda.saida.contains(T("Cópia concluída"))) << segunda.saida.toStdString();

    dados::BancoDados servidor(dados::Servidor{conexao}, dados::tabelas());
    for (const dados::DefTabela &t : dados::tabelas())
        EXPECT_EQ(contar(servidor, t.nome), depoisDaPrimeira[t.nome]) << t.nome.toStdString();
}

// O sistema iniciado no banco novo antes da cópia já gravou o usuário e os
// parâmetros entregues: o banco não está vazio e a mensagem diz o que fazer.
TEST_F(CopiarBancoPg, RecusaBancoOndeOSistemaJaFoiIniciado)
{
    Estacao origem;
    const QString conexao = pg->novoBanco();
    ASSERT_FALSE(conexao.isEmpty()) << pg->erro().toStdString();
    {
        QTemporaryDir outraEstacao;
        TDataModule1 sistema(outraEstacao.path(), dados::Servidor{conexao});
    }
    const Copia c = copiar(origem.pasta(), conexao);
    EXPECT_TRUE(c.erro.contains(T("tbsenha: 1 registro, tbusuario: 1 registro"))) << c.erro.toStdString();
    EXPECT_TRUE(c.erro.contains(T("createdb")));
    dados::BancoDados servidor(dados::Servidor{conexao}, dados::tabelas());
    EXPECT_EQ(contar(servidor, T("tbclientes")), 0);
    EXPECT_EQ(contar(servidor, T("tbusuario")), 1);
}

// Uma falha no meio (o servidor recusa um registro, ou um registro não
// entra sem erro) desfaz a cópia inteira, também as tabelas já copiadas, e
// a mensagem diz a tabela. A falha é posta por um gatilho no banco de destino.
TEST_F(CopiarBancoPg, FalhaNoMeioDesfazTudoEDizATabela)
{
    struct Caso {
        const char *nome;
        const char *tabela;
        const char *corpo;
        QStringList trechos;
    };
    const Caso casos[] = {
        {"servidor recusa", "tbusuario", "BEGIN RAISE EXCEPTION 'recusado pelo teste'; END",
         {T("A cópia parou na tabela tbusuario, no registro 1 de 1"), T("recusado pelo teste"),
          T("nada foi gravado no servidor")}},
        {"registro some", "tbdespesa", "BEGIN RETURN NULL; END",
         {T("A tabela tbdespesa tem 1 registro na origem e ficaria com 0 registros no servidor"),
          T("nada foi gravado no servidor")}},
    };
    Estacao origem;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString conexao = pg->novoBanco();
        ASSERT_FALSE(conexao.isEmpty()) << pg->erro().toStdString();
        { dados::BancoDados esquema(dados::Servidor{conexao}, dados::tabelas()); }
        {
            ConexaoQt c(T("gatilho"), conexao);
            QSqlQuery q(c.db());
            ASSERT_TRUE(q.exec(T("CREATE FUNCTION falhar() RETURNS trigger LANGUAGE plpgsql AS $$ %1 $$").arg(T(caso.corpo))))
                << q.lastError().text().toStdString();
            ASSERT_TRUE(q.exec(T("CREATE TRIGGER falhar BEFORE INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION falhar()")
                                   .arg(T(caso.tabela))))
                << q.lastError().text().toStdString();
        }
        const Copia c = copiar(origem.pasta(), conexao);
        for (const QString &t : caso.trechos) EXPECT_TRUE(c.erro.contains(t)) << c.erro.toStdString();
        dados::BancoDados servidor(dados::Servidor{conexao}, dados::tabelas());
        for (const dados::DefTabela &t : dados::tabelas()) EXPECT_EQ(contar(servidor, t.nome), 0) << t.nome.toStdString();
    }
}

// Recusas antes de conectar: a conexão com senha, a pasta sem banco, o
// sistema aberto na pasta e o banco de versão mais nova (a mensagem fala do
// arquivo da estação, não da cópia temporária). A pasta fica como estava.
TEST(CopiarBanco, RecusasAntesDeConectar)
{
    Estacao comBanco;
    QTemporaryDir semBanco;
    Estacao maisNova;
    gravarVersao(maisNova.arquivo(), dados::kVersaoEsquema + 1);
    QLockFile sistemaAberto(QDir(comBanco.pasta()).filePath(dados::arquivoTrava()));
    struct Caso {
        const char *nome;
        QString pasta;
        QString conexao;
        bool travada;
        QString trecho;
    };
    const Caso casos[] = {
        {"senha na string", comBanco.pasta(), T("host=servidor dbname=tarvelisco password=segredo"), false,
         T("traz a senha em texto")},
        {"senha na URI", comBanco.pasta(), T("postgresql://quem:segredo@servidor/tarvelisco"), false,
         T("traz a senha em texto")},
        {"pasta sem banco", semBanco.path(), kSemServidor, false, T("não tem o banco de dados tarvelisco.sqlite3")},
        {"sistema aberto", comBanco.pasta(), kSemServidor, true, T("O sistema está aberto com a pasta de dados")},
        {"versão mais nova", maisNova.pasta(), kSemServidor, false,
         T("O banco de dados %1 foi gravado por uma versão mais nova").arg(QDir::toNativeSeparators(maisNova.arquivo()))},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.travada) ASSERT_TRUE(sistemaAberto.tryLock(0));
        const QStringList antes = arquivosDaPasta(caso.pasta);
        const QByteArray banco = resumo(QDir(caso.pasta).filePath(dados::arquivoBanco()));
        const Copia c = copiar(caso.pasta, caso.conexao);
        EXPECT_TRUE(c.erro.contains(caso.trecho)) << c.erro.toStdString();
        EXPECT_FALSE(c.erro.contains(T("segredo")));
        EXPECT_TRUE(c.relato.isEmpty());
        EXPECT_EQ(arquivosDaPasta(caso.pasta), antes);
        EXPECT_EQ(resumo(QDir(caso.pasta).filePath(dados::arquivoBanco())), banco);
        if (caso.travada) sistemaAberto.unlock();
    }
}

TEST(CopiarBanco, FerramentaComArgumentosErradosMostraOUso)
{
    const QStringList casos[] = {{}, {T("/pasta")}, {T("/pasta"), T("host=x"), T("sobra")}, {T("/pasta"), T(" ")}};
    for (const QStringList &args : casos) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Saida s = rodarFerramenta(args);
        EXPECT_EQ(s.codigo, 2);
        EXPECT_TRUE(s.erros.startsWith(T("Uso: tarvelisco-copiar-banco PASTA-DE-DADOS \"CONEXAO\"\n"))) << s.erros.toStdString();
        EXPECT_TRUE(s.saida.isEmpty());
    }
}

namespace {

// Os contadores automáticos nos dois motores: o último número dado e o
// avanço, que nunca volta atrás.
void conferirContadores(dados::BancoDados &banco)
{
    const QString t = T("tbcadlanc");
    EXPECT_EQ(banco.ultimoContador(t), 0);
    EXPECT_EQ(banco.ultimoContador(T("tbclientes")), 0);  // sem contador
    incluir(banco, t, {{T("Descricao"), T("a")}});
    incluir(banco, t, {{T("Descricao"), T("b")}});
    EXPECT_EQ(banco.ultimoContador(t), 2);
    banco.avancarContador(t, 10);
    EXPECT_EQ(banco.ultimoContador(t), 10);
    banco.avancarContador(t, 5);
    EXPECT_EQ(banco.ultimoContador(t), 10);
    dados::Cursor c(banco, t);
    c.abrir();
    c.inserir();
    c.gravar();
    EXPECT_EQ(c.texto(T("Codigo")), T("11"));
    EXPECT_EQ(banco.ultimoContador(t), 11);
}

}  // namespace

TEST(CopiarBanco, ContadoresNoArquivo)
{
    QTemporaryDir pasta;
    dados::BancoDados banco(pasta.filePath(T("t.sqlite3")), dados::tabelas());
    conferirContadores(banco);
}

TEST_F(CopiarBancoPg, ContadoresNoServidor)
{
    const QString conexao = pg->novoBanco();
    ASSERT_FALSE(conexao.isEmpty()) << pg->erro().toStdString();
    dados::BancoDados banco(dados::Servidor{conexao}, dados::tabelas());
    conferirContadores(banco);
}
