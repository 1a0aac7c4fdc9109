// Regras próprias do servidor PostgreSQL: versão e estrutura do banco,
// servidor fora do ar, conexão perdida no meio do trabalho e trava que morre
// com o processo da outra estação.
#include "../pg/conexaoqt.h"
#include "clusterpgteste.h"
#include "data/bancodados.h"
#include "data/cursor.h"
#include "data/errodados.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

std::unique_ptr<dados::BancoDados> abrir(const QString &conexao)
{
    return std::make_unique<dados::BancoDados>(dados::Servidor{conexao}, dados::tabelas());
}

void incluirCliente(dados::BancoDados &b, const QString &cod, const QString &nome)
{
    dados::Cursor c(b, T("tbclientes"));
    c.abrir();
    c.inserir();
    c.definirTexto(T("CODCLI"), cod);
    c.definirTexto(T("RAZAOSOCIAL"), nome);
    c.gravar();
}

QString erroAoAbrir(const QString &conexao, dados::ErroDados::Tipo *tipo = nullptr)
{
    try {
        abrir(conexao);
    } catch (const dados::ErroDados &e) {
        if (tipo) *tipo = e.tipo();
        return e.mensagem();
    }
    return {};
}

class Servidor : public testes::TesteComBancoPg {};

// Cada banco que o programa não pode usar é recusado com a explicação e fica
// como estava.
TEST_F(Servidor, BancoQueNaoServeERecusadoSemMudar)
{
    struct Caso {
        const char *nome;
        const char *preparo;   // SQL no banco já criado pelo programa ("" = banco vazio de outro sistema)
        const char *outroSistema;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"versão mais nova", "UPDATE tarvelisco_esquema SET versao = 99", nullptr, "versão mais nova"},
        {"coluna de outro tipo", "ALTER TABLE tbclientes ALTER COLUMN \"RAZAOSOCIAL\" DROP DEFAULT, ALTER COLUMN \"RAZAOSOCIAL\" TYPE integer USING 0", nullptr,
         "a coluna tbclientes.RAZAOSOCIAL"},
        {"coluna faltando", "ALTER TABLE tbordem DROP COLUMN \"TOTVAL\"", nullptr, "falta a coluna tbordem.TOTVAL"},
        {"tabelas de outro sistema", nullptr, "CREATE TABLE estoque (item text)", "não são do sistema"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString banco = pg->novoBanco();
        ConexaoQt direta(T(c.nome), banco);
        if (c.preparo) {
            abrir(banco);
            ASSERT_TRUE(QSqlQuery(direta.db()).exec(T(c.preparo)));
        } else {
            ASSERT_TRUE(QSqlQuery(direta.db()).exec(T(c.outroSistema)));
        }
        const QVariant versaoAntes = direta.valor(T("SELECT versao FROM tarvelisco_esquema"));
        const QString msg = erroAoAbrir(banco);
        EXPECT_TRUE(msg.contains(T(c.mensagem))) << msg.toStdString();
        EXPECT_EQ(direta.valor(T("SELECT versao FROM tarvelisco_esquema")), versaoAntes);
        if (!c.preparo) EXPECT_FALSE(direta.valor(T("SELECT to_regclass('tbclientes') IS NOT NULL")).toBool());
    }
}

TEST_F(Servidor, SenhaNaStringDeConexaoRecusada)
{
    for (const QString &s : {conexao + T(" password=segredo"), T("postgresql://ana:segredo@servidor/tarvelisco")}) {
        const QString msg = erroAoAbrir(s);
        EXPECT_TRUE(msg.contains(T(".pgpass"))) << msg.toStdString();
        EXPECT_FALSE(msg.contains(T("segredo")));
    }
}

// Esquema criado uma vez, com a versão; abrir de novo não recria nem perde nada.
TEST_F(Servidor, SegundaAberturaUsaOEsquemaExistente)
{
    {
        auto b = abrir(conexao);
        incluirCliente(*b, T("000001"), T("ANA"));
    }
    auto b = abrir(conexao);
    dados::Cursor c(*b, T("tbclientes"));
    c.abrir();
    EXPECT_EQ(c.contar(), 1);
    ConexaoQt direta(T("versao"), conexao);
    EXPECT_EQ(direta.valor(T("SELECT COUNT(*) FROM tarvelisco_esquema")).toInt(), 1);
    EXPECT_EQ(direta.valor(T("SELECT versao FROM tarvelisco_esquema")).toInt(), dados::kVersaoEsquema);
}

// A trava de uma estação morre com o processo dela (SIGKILL): a outra
// estação é recusada enquanto ele vive e edita depois.
TEST_F(Servidor, TravaMorreComOProcessoDaOutraEstacao)
{
    auto b = abrir(conexao);
    incluirCliente(*b, T("000007"), T("SILVA"));
    QProcess outra;
    outra.start(QStringLiteral(AUXILIAR_TRAVA), {conexao, T("000007")});
    ASSERT_TRUE(outra.waitForStarted(10000));
    ASSERT_TRUE(outra.waitForReadyRead(30000));
    ASSERT_EQ(outra.readLine().trimmed(), QByteArray("travado"));

    dados::Cursor c(*b, T("tbclientes"));
    c.abrir();
    ASSERT_TRUE(c.localizarChave({T("000007")}));
    EXPECT_FALSE(c.editar());
    outra.kill();
    ASSERT_TRUE(outra.waitForFinished(10000));
    // O servidor percebe o socket fechado na hora; a espera só cobre a troca de processos.
    QElapsedTimer t;
    t.start();
    bool editou = false;
    while (!editou && t.elapsed() < 10000) {
        editou = c.editar();
        if (!editou) QThread::msleep(50);
    }
    EXPECT_TRUE(editou);
}

// Servidor fora do ar no início: mensagem com o servidor, sem travar. Perdido
// no meio do trabalho: mensagem de conexão; de volta, o trabalho segue e o que
// foi confirmado antes da queda está lá.
TEST(ServidorCaido, MensagemSemTravarEReconexao)
{
    testes::ClusterPg *compartilhado = testes::exigirClusterPg();
    if (!compartilhado) return;
    QString erro;
    auto pg = testes::ClusterPg::criar(&erro);  // próprio: este teste derruba o servidor
    ASSERT_TRUE(pg) << erro.toStdString();
    const QString conexao = pg->novoBanco();
    ASSERT_FALSE(conexao.isEmpty());
    auto b = abrir(conexao);
    incluirCliente(*b, T("000001"), T("CONFIRMADO ANTES DA QUEDA"));

    ASSERT_TRUE(pg->parar());
    dados::Cursor c(*b, T("tbclientes"));
    try {
        c.abrir();
        ADD_FAILURE() << "leitura com o servidor parado não falhou";
    } catch (const dados::ErroDados &e) {
        EXPECT_EQ(e.tipo(), dados::ErroDados::Tipo::Conexao) << e.mensagem().toStdString();
        EXPECT_TRUE(e.mensagem().contains(T("servidor de banco de dados"))) << e.mensagem().toStdString();
    }
    QElapsedTimer t;
    t.start();
    dados::ErroDados::Tipo tipo = dados::ErroDados::Tipo::Geral;
    const QString msg = erroAoAbrir(conexao, &tipo);
    EXPECT_EQ(tipo, dados::ErroDados::Tipo::Conexao);
    EXPECT_TRUE(msg.contains(T("Não foi possível conectar ao servidor"))) << msg.toStdString();
    EXPECT_LT(t.elapsed(), 15000) << "a conexão com o servidor parado esperou demais";

    ASSERT_TRUE(pg->iniciar());
    c.abrir();  // reconecta na ação seguinte
    ASSERT_TRUE(c.localizarChave({T("000001")}));
    EXPECT_EQ(c.texto(T("RAZAOSOCIAL")), T("CONFIRMADO ANTES DA QUEDA"));
    incluirCliente(*b, T("000002"), T("DEPOIS DA VOLTA"));
    EXPECT_EQ(c.contar(), 2);
}

}  // namespace
