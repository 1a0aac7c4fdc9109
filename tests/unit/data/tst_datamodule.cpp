#include "auxiliares.h"
#include "data/configuracoes.h"
#include "data/datamodule.h"
#include "data/errodados.h"
#include "data/arquivotabela.h"
#include "data/senhas.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace testes;

QString T(const char *s) { return QString::fromUtf8(s); }

TEST(DataModule, PrimeiroInicioCriaRegistrosEntregues)
{
    QTemporaryDir d;
    const QString pasta = d.filePath(T("dados"));
    {
        TDataModule1 dm(pasta);
        EXPECT_TRUE(QDir(pasta).exists(T("Relatorios")));
        EXPECT_TRUE(QFile::exists(dm.caminho(T("tbrelatorio8_1.db"))));
        EXPECT_TRUE(QFile::exists(dm.caminho(T("tbrelatorio8_2.db"))));
        EXPECT_TRUE(QFile::exists(dm.caminho(T("tarvelisco.ini"))));

        dados::Cursor &u = *dm.TBUsuario;
        ASSERT_TRUE(u.temRegistro());
        EXPECT_EQ(u.texto(T("Usuario")), T("TARVELISCO QUORVANE"));
        EXPECT_EQ(dados::conferirSenha(u.texto(T("Login1")), T("TORQUE")), dados::ResultadoSenha::Confere);
        EXPECT_EQ(dados::conferirSenha(u.texto(T("Login2")), T("TORQUE")), dados::ResultadoSenha::Confere);
        for (const char *f : {"Cadastro1", "Cadastro8", "Emissao2", "Despesa1", "Relatorio16", "DupFat3", "Caixa4", "Backup"})
            EXPECT_EQ(u.texto(T(f)), T("True")) << f;

        dados::Cursor &s = *dm.TBSenha;
        ASSERT_TRUE(s.temRegistro());
        EXPECT_FALSE(s.texto(T("REF")).isEmpty());
        EXPECT_EQ(s.texto(T("SENHA")), T(""));
        EXPECT_EQ(s.texto(T("50%1")), T("18:00"));
        EXPECT_EQ(s.texto(T("100%")), T("22:00"));
        EXPECT_EQ(s.texto(T("MINIMOH")), T("02:00"));
        EXPECT_EQ(dm.TBClientes->contar(), 0);
    }
    // Segundo início: nada é entregue de novo.
    TDataModule1 dm(pasta);
    EXPECT_EQ(dm.TBUsuario->contar(), 1);
    EXPECT_EQ(dm.TBSenha->contar(), 1);
}

TEST(DataModule, UsuarioEntregueVemDasConfiguracoes)
{
    QTemporaryDir d;
    {
        QSettings ini(d.filePath(T("tarvelisco.ini")), QSettings::IniFormat);
        ini.setValue(T("usuario/nome"), T("MARIA"));
        ini.setValue(T("usuario/senha_inicial"), T("SEGREDO"));
    }
    {
        TDataModule1 dm(d.path());
        EXPECT_EQ(dm.TBUsuario->texto(T("Usuario")), T("MARIA"));
        EXPECT_EQ(dados::conferirSenha(dm.TBUsuario->texto(T("Login1")), T("SEGREDO")), dados::ResultadoSenha::Confere);
    }
    // Com o usuário gravado, a senha não fica em claro nas configurações, nem volta no início seguinte.
    for (int inicio = 1; inicio <= 2; ++inicio) {
        QSettings ini(d.filePath(T("tarvelisco.ini")), QSettings::IniFormat);
        EXPECT_FALSE(ini.contains(T("usuario/senha_inicial"))) << inicio;
        EXPECT_EQ(ini.value(T("usuario/nome")).toString(), T("MARIA"));
        TDataModule1 dm(d.path());
        EXPECT_EQ(dados::conferirSenha(dm.TBUsuario->texto(T("Login1")), T("SEGREDO")), dados::ResultadoSenha::Confere);
    }
}

TEST(DataModule, SenhaEntregueNuncaEscritaNasConfiguracoes)
{
    QTemporaryDir d;
    TDataModule1 dm(d.path());
    QFile ini(d.filePath(T("tarvelisco.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("TORQUE"));
    EXPECT_EQ(dados::conferirSenha(dm.TBUsuario->texto(T("Login1")), T("TORQUE")), dados::ResultadoSenha::Confere);
}

// Pasta só do dono e arquivos só do dono, também numa pasta criada aberta por versão anterior.
TEST(DataModule, PastaEArquivosSoDoDono)
{
    QTemporaryDir d;
    for (bool antiga : {false, true}) {
        const QString pasta = d.filePath(antiga ? T("antiga") : T("nova"));
        if (antiga) {
            QDir().mkdir(pasta);
            ::chmod(QFile::encodeName(pasta).constData(), 0755);
            escrever(pasta + T("/tarvelisco.ini"), "[geral]\nlocalidade=pt_BR\n");
            ::chmod(QFile::encodeName(pasta + T("/tarvelisco.ini")).constData(), 0644);
        }
        TDataModule1 dm(pasta);
        EXPECT_EQ(modo(pasta), 0700) << pasta.toStdString();
        for (const char *f : {"tarvelisco.sqlite3", "tarvelisco.sqlite3-wal", "tarvelisco.sqlite3-shm", "tarvelisco.ini",
                              "tbrelatorio8_1.db", "tbrelatorio8_2.db"})
            EXPECT_EQ(modo(dm.caminho(T(f))), 0600) << pasta.toStdString() << " " << f;
    }
}

// Defeitos no início: a mensagem nomeia o arquivo e diz o que fazer, e nada muda no disco.
TEST(DataModule, DefeitoNoInicioNaoMudaNada)
{
    struct Caso {
        const char *nome;
        const char *arquivo;     // o arquivo com defeito, que a mensagem nomeia
        QByteArray banco;        // conteúdo de tarvelisco.sqlite3 (nulo: não existe)
        QByteArray ini;          // conteúdo de tarvelisco.ini (nulo: não existe)
        bool iniPasta;           // tarvelisco.ini é uma pasta
        const char *trecho;
    };
    const Caso casos[] = {
        {"banco de 0 bytes ao lado das configurações", "tarvelisco.sqlite3", QByteArray(""), QByteArray("[geral]\nlocalidade=pt_BR\n"), false,
         "está vazio (0 bytes)"},
        {"banco danificado", "tarvelisco.sqlite3", QByteArray(4096, '\x7f'), QByteArray("[geral]\nlocalidade=pt_BR\n"), false, "danificado"},
        {"configurações ilegíveis", "tarvelisco.ini", QByteArray(), QByteArray("\xff\xfe lixo \x01\x02\n[sem fim\n"), false,
         "não pôde ser lido"},
        {"configurações numa pasta", "tarvelisco.ini", QByteArray(), QByteArray(), true, "não pôde ser lido"},
    };
    for (const Caso &k : casos) {
        QTemporaryDir d;
        if (!k.banco.isNull()) escrever(d.filePath(T("tarvelisco.sqlite3")), k.banco);
        if (!k.ini.isNull()) escrever(d.filePath(T("tarvelisco.ini")), k.ini);
        if (k.iniPasta) QDir(d.path()).mkdir(T("tarvelisco.ini"));
        const auto antes = fotografia(d.path());
        QString m;
        try {
            TDataModule1 dm(d.path());
        } catch (const dados::ErroDados &e) {
            m = e.mensagem();
        }
        EXPECT_TRUE(m.contains(d.filePath(T(k.arquivo))) && m.contains(T(k.trecho))) << k.nome << ": " << m.toStdString();
        EXPECT_EQ(fotografia(d.path()), antes) << k.nome;
    }
}

// Um banco de 0 bytes sozinho na pasta (nenhum outro dado) é só uma instalação nova.
TEST(DataModule, BancoVazioSozinhoComecaDoZero)
{
    QTemporaryDir d;
    escrever(d.filePath(T("tarvelisco.sqlite3")), "");
    TDataModule1 dm(d.path());
    EXPECT_EQ(dm.TBUsuario->contar(), 1);
}

// Uma queda no primeiro início pode ter deixado as tabelas de rascunho vazias
// ou sem a tabela: o início seguinte as refaz.
TEST(DataModule, RascunhoVazioOuSemTabelaERefeito)
{
    QTemporaryDir d;
    escrever(d.filePath(T("tbrelatorio8_1.db")), "");
    ASSERT_EQ(sqlDireto(d.filePath(T("tbrelatorio8_2.db")), T("CREATE TABLE outra (x TEXT);")), T(""));
    TDataModule1 dm(d.path());
    for (const dados::DefTabela &t : dados::tabelasRascunho())
        EXPECT_TRUE(dados::arquivoTemTabela(dm.caminho(t.nome + T(".db")), t)) << t.nome.toStdString();
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Hidden | QDir::Files, QDir::Name).filter(T(".tb")), QStringList{});
}

TEST(DataModule, BancoEmWalComGravacaoSincronaCompleta)
{
    QTemporaryDir d;
    TDataModule1 dm(d.path());
    QSqlQuery q(dm.banco().conexao());
    ASSERT_TRUE(q.exec(T("PRAGMA journal_mode")) && q.next());
    EXPECT_EQ(q.value(0).toString(), T("wal"));
    ASSERT_TRUE(q.exec(T("PRAGMA synchronous")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);  // FULL
}

TEST(DataModule, CursoresCompartilhadosPorNome)
{
    QTemporaryDir d;
    TDataModule1 dm(d.path());
    EXPECT_EQ(&dm.tabela(T("tbclientes.db")), dm.TBClientes);
    EXPECT_EQ(&dm.tabela(T("TBORDEM")), dm.TBOrdem);
    EXPECT_EQ(dm.TBOrdem->ordem(), QStringList{T("COMANDA")});
}

TEST(Configuracoes, ValorInvalidoVoltaAoPadraoComAviso)
{
    QTemporaryDir d;
    {
        QSettings ini(d.filePath(T("tarvelisco.ini")), QSettings::IniFormat);
        ini.setValue(T("geral/localidade"), T("xx_INVALIDO"));
        ini.setValue(T("usuario/nome"), T("   "));
    }
    dados::Configuracoes c(d.path());
    EXPECT_EQ(c.valor(T("geral/localidade")), T("pt_BR"));
    EXPECT_EQ(c.valor(T("usuario/nome")), T("TARVELISCO QUORVANE"));
    EXPECT_EQ(c.avisos().size(), 2);
    c.gravarPadroes();
    EXPECT_EQ(modo(c.arquivo()), 0600);
    EXPECT_EQ(c.valor(T("rede/servico_endereco")), T(""));  // sem rede até ser configurada
}

}  // namespace
