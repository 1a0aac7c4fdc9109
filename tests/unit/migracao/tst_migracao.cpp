// Migração completa da versão anterior: todas as tabelas campo a campo nos
// dois motores, a recusa de um destino com movimento, arquivos estragados,
// falha num registro e cancelamento.
#include "ambiente.h"
#include "data/consulta.h"
#include "registers/migracao.h"

#include <QFile>
#include <QRegularExpression>

using namespace versaoanterior;

namespace {

enum class Motor { Sqlite, Postgres };

class MigracaoNosMotores : public AmbienteMigracao, public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!montar(GetParam() == Motor::Postgres)) GTEST_SKIP();
    }
};

class Migracao : public AmbienteMigracao, public ::testing::Test {
protected:
    void SetUp() override { montar(false); }
};

std::string nomeMotor(const ::testing::TestParamInfo<Motor> &i)
{
    return i.param == Motor::Sqlite ? "SQLite" : "PostgreSQL";
}

// Toda ordem declarada lê pelo índice (sem ordenar numa árvore temporária):
// os índices tirados durante a carga voltaram, na tabela confirmada e na desfeita.
void conferirIndices(dados::BancoDados &banco)
{
    for (const dados::DefTabela &d : dados::tabelas())
        for (const dados::DefIndice &i : d.indices) {
            dados::Consulta q(banco, d.nome);
            q.ordenarPor(i.campos.join(';'));
            const QString plano = q.plano().join(" / ");
            EXPECT_FALSE(plano.contains("TEMP B-TREE")) << d.nome.toStdString() << ": " << plano.toStdString();
        }
}

const migracao::Contagem &contagem(const migracao::Resultado &r, const QString &tabela)
{
    for (const migracao::Contagem &c : r.contagens)
        if (c.tabela->tabela == tabela) return c;
    static const migracao::Contagem nenhuma;
    return nenhuma;
}

TEST_P(MigracaoNosMotores, CopiaCadaCampoDeTodasAsTabelasSemTocarNaPastaAntiga)
{
    {
        // A senha de acesso atual fica; a da versão anterior nunca vem.
        dados::Cursor p(banco(), "tbsenha");
        p.abrir();
        ASSERT_TRUE(p.editar());
        p.definirTexto("SENHA", "SENHA-ATUAL-CODIFICADA");
        p.gravar();
    }
    const auto antes = fotoDaPastaAntiga();

    const migracao::Resultado r = migracao::migrar(banco(), antiga.path(), false);
    ASSERT_TRUE(r.recusa.isEmpty()) << r.recusa.toStdString();
    EXPECT_TRUE(r.ok()) << r.erros().join('\n').toStdString();
    ASSERT_EQ(r.contagens.size(), migracao::tabelas().size());
    for (const migracao::Contagem &c : r.contagens) {
        EXPECT_EQ(c.situacao, migracao::Situacao::Migrada) << c.tabela->tabela.toStdString();
        EXPECT_EQ(c.lidos, tabela(c.tabela->tabela).registros) << c.tabela->tabela.toStdString();
        EXPECT_EQ(c.gravados, c.lidos) << c.tabela->tabela.toStdString();
    }
    conferirTabelasMigradas();

    // Parâmetros: só o mínimo de horas e o texto da ordem.
    dados::Cursor p(banco(), "tbsenha");
    p.abrir();
    EXPECT_EQ(p.contar(), 1);
    EXPECT_EQ(p.texto("MINIMOH"), esperado(tabela("tbsenha"), 0, "MINIMOH"));
    EXPECT_EQ(p.texto("TEXTO"), esperado(tabela("tbsenha"), 0, "TEXTO"));
    EXPECT_EQ(p.texto("SENHA"), "SENHA-ATUAL-CODIFICADA");
    EXPECT_EQ(p.texto("REF"), "1");
    EXPECT_EQ(p.texto("50%1"), "18:00");
    // Usuários e senhas de usuário da versão anterior nunca vêm.
    EXPECT_EQ(contar("tbusuario"), 1);
    EXPECT_EQ(campo("tbusuario", "Usuario", "USUÁRIO ANTIGO", "Login1"), "<sem registro>");

    EXPECT_EQ(fotoDaPastaAntiga(), antes);

    // Os contadores continuam depois dos números copiados (3, 6, ... 36).
    incluir("tbentrdesp", {{"NUMDESP", "0000000099"}});
    EXPECT_EQ(campo("tbentrdesp", "Numdesp", "0000000099", "CONT"), "37");
}

TEST_P(MigracaoNosMotores, DestinoComMovimentoERecusadoSemSubstituirENadaMuda)
{
    ASSERT_TRUE(migracao::migrar(banco(), antiga.path(), false).ok());
    // Uma ordem alterada e um cliente só do banco atual depois da migração.
    {
        dados::Cursor c(banco(), "tbordem");
        c.abrir();
        ASSERT_TRUE(c.localizarChave({"0000000002"}));
        ASSERT_TRUE(c.editar());
        c.definirTexto("SOLICITANTE", "ALTERADA DEPOIS");
        c.gravar();
    }
    incluir("tbclientes", {{"CODCLI", "000999"}, {"RAZAOSOCIAL", "SÓ NO BANCO ATUAL"}});

    const migracao::Resultado recusada = migracao::migrar(banco(), antiga.path(), false);
    EXPECT_FALSE(recusada.ok());
    EXPECT_TRUE(recusada.recusa.contains("ordens de serviço")) << recusada.recusa.toStdString();
    EXPECT_TRUE(recusada.recusa.contains("nada foi alterado")) << recusada.recusa.toStdString();
    EXPECT_EQ(migracao::ocupadas(banco()).size(), 6);  // todas as tabelas de movimento
    EXPECT_EQ(campo("tbordem", "Comanda", "0000000002", "SOLICITANTE"), "ALTERADA DEPOIS");
    EXPECT_EQ(contar("tbclientes"), 13);

    // Com substituir, cada tabela volta a ser exatamente a da versão anterior.
    const migracao::Resultado r = migracao::migrar(banco(), antiga.path(), true);
    EXPECT_TRUE(r.ok()) << r.recusa.toStdString() << r.erros().join('\n').toStdString();
    conferirTabelasMigradas();
    EXPECT_EQ(campo("tbclientes", "Codcli", "000999", "RAZAOSOCIAL"), "<sem registro>");
}

TEST_P(MigracaoNosMotores, CancelarDesfazATabelaEmCursoEParaAntesDasSeguintes)
{
    incluir("tbordem", {{"COMANDA", "0000009999"}});
    std::atomic_bool cancelar{false};
    migracao::Progresso p;
    QString emCurso;
    p.inicio = [&](const migracao::Tabela &t, int) { emCurso = t.tabela; };
    p.avanco = [&](int feitos) {
        if (emCurso == "tbordem" && feitos == 5) cancelar = true;
    };
    p.cancelar = &cancelar;

    const migracao::Resultado r = migracao::migrar(banco(), antiga.path(), true, p);
    EXPECT_TRUE(r.cancelada);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(contagem(r, "tbclientes").situacao, migracao::Situacao::Migrada);
    EXPECT_EQ(contagem(r, "tbordem").situacao, migracao::Situacao::Cancelada);
    EXPECT_EQ(contagem(r, "tbrecibo").situacao, migracao::Situacao::NaoMigrada);
    EXPECT_EQ(contar("tbclientes"), 12);
    // A troca das ordens foi desfeita inteira: a ordem de antes continua só.
    EXPECT_EQ(contar("tbordem"), 1);
    EXPECT_EQ(campo("tbordem", "Comanda", "0000009999", "COMANDA"), "0000009999");
    EXPECT_EQ(contar("tbrecibo"), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, MigracaoNosMotores, ::testing::Values(Motor::Sqlite, Motor::Postgres), nomeMotor);

TEST_F(Migracao, CadastrosSemSubstituirAlteramOsCodigosExistentesEGuardamOQueEraSoDoBancoAtual)
{
    incluir("tbclientes", {{"CODCLI", "000002"}, {"RAZAOSOCIAL", "VELHA"}, {"EMAIL", "cliente@exemplo.com.br"}});
    incluir("tbclientes", {{"CODCLI", "000999"}, {"RAZAOSOCIAL", "SÓ NO BANCO ATUAL"}});
    incluir("tbmotociclista", {{"COD", "000003"}, {"NOME", "VELHO"}, {"DTNASC", "10/10/1980"}});
    incluir("tbempresa", {{"RAZAOSOCIAL", "EMPRESA DIGITADA"}});

    const migracao::Resultado r = migracao::migrar(banco(), antiga.path(), false);
    EXPECT_TRUE(r.ok()) << r.recusa.toStdString() << r.erros().join('\n').toStdString();
    const Tabela &cli = tabela("tbclientes");
    EXPECT_EQ(contar("tbclientes"), cli.registros + 1);
    EXPECT_EQ(campo("tbclientes", "Codcli", "000002", "RAZAOSOCIAL"), esperado(cli, 1, "RAZAOSOCIAL"));
    EXPECT_EQ(campo("tbclientes", "Codcli", "000002", "EMAIL"), "cliente@exemplo.com.br");
    EXPECT_EQ(campo("tbclientes", "Codcli", "000999", "RAZAOSOCIAL"), "SÓ NO BANCO ATUAL");
    EXPECT_EQ(campo("tbmotociclista", "Cod", "000003", "DTNASC"), "10/10/1980");
    EXPECT_EQ(campo("tbmotociclista", "Cod", "000003", "NOME"), esperado(tabela("tbmotociclista"), 2, "NOME"));
    // Os dados da empresa são um registro só: o da versão anterior toma o lugar.
    EXPECT_EQ(contar("tbempresa"), tabela("tbempresa").registros);
    EXPECT_EQ(campo("tbempresa", "RazaoSocial", "EMPRESA DIGITADA", "RAZAOSOCIAL"), "<sem registro>");
}

// Um arquivo ausente, estragado ou sem um campo recusa a migração inteira
// antes de qualquer gravação, mesmo das tabelas que viriam antes dele.
TEST_F(Migracao, ArquivoAusenteOuEstragadoRecusaTudoSemGravarNada)
{
    struct Caso {
        const char *nome;
        const char *arquivo;
        std::function<bool(const QString &)> estragar;
        const char *motivo;
    };
    const auto truncar = [](const QString &f) {
        QFile a(f);
        return a.open(QIODevice::ReadWrite) && a.resize(a.size() / 2);
    };
    const Caso casos[] = {
        {"ausente", "tbrecibo.db", [](const QString &f) { return QFile::remove(f); }, "o arquivo não existe"},
        {"lixo", "tbordem.db", [](const QString &f) { return paradoxteste::gravarConteudo(f, QByteArray(8192, 'x')); },
         "não é uma tabela Paradox válida"},
        {"truncado", "tbdupfat.DB", truncar, "incompleto"},
        {"sem um campo", "tbcadlanc.DB",
         [](const QString &f) {
             return paradoxteste::escrever(f, {paradoxteste::autoinc("Codigo"), paradoxteste::alfa("Descricao", 40)},
                                           {{"1", "A"}});
         },
         "falta o campo Data"},
        {"sem o arquivo de memorandos", "tbordem.db",
         [](const QString &f) { return QFile::remove(QString(f).replace(".db", ".MB")); },
         "falta o arquivo de memorandos"},
    };
    for (const Caso &c : casos) {
        ASSERT_TRUE(gravarTodas(antiga.path()));
        const QString arquivo = QDir(antiga.path()).filePath(c.arquivo);
        ASSERT_TRUE(c.estragar(arquivo)) << c.nome;
        const migracao::Resultado r = migracao::migrar(banco(), antiga.path(), false);
        EXPECT_FALSE(r.ok()) << c.nome;
        EXPECT_TRUE(r.recusa.contains(arquivo)) << c.nome << ": " << r.recusa.toStdString();
        EXPECT_TRUE(r.recusa.contains(c.motivo)) << c.nome << ": " << r.recusa.toStdString();
        EXPECT_TRUE(r.recusa.contains("nada foi alterado")) << c.nome;
        for (const char *t : {"tbclientes", "tbordem", "tbrecibo", "tbempresa"}) EXPECT_EQ(contar(t), 0) << c.nome << t;
        EXPECT_EQ(campo("tbsenha", "Ref", "1", "MINIMOH"), "02:00") << c.nome;
    }
}

// Um registro que não se grava desfaz só a tabela dele (com o conteúdo de
// antes, mesmo depois de esvaziá-la para substituir) e diz arquivo, registro
// e motivo; as outras tabelas migram.
TEST_F(Migracao, FalhaNumRegistroDesfazSoAquelaTabela)
{
    const Tabela &ordens = tabela("tbordem");
    const int colData = 1, colComanda = 0, colValor = 24;
    ASSERT_EQ(ordens.campos[colValor].nome, "VALOR");
    struct Caso {
        const char *nome;
        std::function<bool(const QString &)> preparar;
        QStringList trechos;
    };
    // A tabela de ordens com um campo trocado por texto e um valor ruim.
    auto comTexto = [&](int coluna, int largura, int registro, const QString &valor) {
        return [=](const QString &arquivo) {
            QVector<Campo> campos = ordens.campos;
            campos[coluna] = paradoxteste::alfa(ordens.campos[coluna].nome.constData(), largura);
            // Em texto o valor vai com vírgula, como as telas escrevem.
            QVector<QStringList> l = linhas(ordens);
            for (QStringList &linha : l) linha[coluna].replace('.', ',');
            l[registro][coluna] = valor;
            return paradoxteste::escrever(arquivo, campos, l);
        };
    };
    const Caso casos[] = {
        {"data impossível", comTexto(colData, 10, 2, "31/02/2001"), {"registro 3", "'31/02/2001' não é uma data válida"}},
        {"valor com duas vírgulas", comTexto(colValor, 12, 6, "12,3,4"), {"registro 7", "'12,3,4' não é um valor válido"}},
        {"número repetido",
         [&](const QString &arquivo) {
             QVector<QStringList> l = linhas(ordens);
             l[4][colComanda] = l[2][colComanda];
             return paradoxteste::escrever(arquivo, ordens.campos, l);
         },
         {"registro 5", "chave"}},
        {"memorando fora do arquivo",
         [](const QString &arquivo) {
             QFile mb(QString(arquivo).replace(".db", ".MB"));
             return mb.open(QIODevice::ReadWrite) && mb.resize(4096);
         },
         {"registro 2", "OBSERVACAO", "memorandos"}},
    };
    for (const Caso &c : casos) {
        ASSERT_TRUE(gravarTodas(antiga.path()));
        const QString arquivo = QDir(antiga.path()).filePath("tbordem.db");
        ASSERT_TRUE(c.preparar(arquivo)) << c.nome;
        banco().esvaziar("tbordem");
        incluir("tbordem", {{"COMANDA", "0000009999"}, {"SOLICITANTE", "DE ANTES"}});

        const migracao::Resultado r = migracao::migrar(banco(), antiga.path(), true);
        EXPECT_FALSE(r.ok()) << c.nome;
        const migracao::Contagem &o = contagem(r, "tbordem");
        EXPECT_EQ(o.situacao, migracao::Situacao::Falhou) << c.nome;
        EXPECT_EQ(o.gravados, 0) << c.nome;
        EXPECT_TRUE(o.erro.contains(arquivo)) << c.nome << ": " << o.erro.toStdString();
        for (const QString &t : c.trechos) EXPECT_TRUE(o.erro.contains(t)) << c.nome << ": " << o.erro.toStdString();
        EXPECT_EQ(r.erros(), QStringList{o.erro}) << c.nome;
        EXPECT_EQ(contar("tbordem"), 1) << c.nome;
        EXPECT_EQ(campo("tbordem", "Comanda", "0000009999", "SOLICITANTE"), "DE ANTES") << c.nome;
        EXPECT_EQ(contar("tbrecibo"), tabela("tbrecibo").registros) << c.nome;
        EXPECT_EQ(contar("tblancamento"), tabela("tblancamento").registros) << c.nome;
        // O quadro marca a tabela e mostra as contagens de cada uma.
        const QStringList q = migracao::quadro(r);
        ASSERT_EQ(q.size(), r.contagens.size() + 1);
        EXPECT_TRUE(q.filter("Ordens de serviço").value(0).endsWith("erro")) << q.join('\n').toStdString();
        EXPECT_TRUE(q.filter("Recibos").value(0).contains(QRegularExpression(" 12 +12 +ok$")))
            << q.join('\n').toStdString();
        conferirIndices(banco());
    }
}

}  // namespace
