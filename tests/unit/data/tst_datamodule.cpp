#include "configuracoes.h"
#include "datamodule.h"
#include "senhas.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

TEST(DataModule, PrimeiroInicioCriaRegistrosEntregues)
{
    QTemporaryDir d;
    const QString pasta = d.filePath(T("dados"));
    {
        TDataModule1 dm(pasta);
        EXPECT_EQ(TDataModule1::instancia(), &dm);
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
    TDataModule1 dm(d.path());
    EXPECT_EQ(dm.TBUsuario->texto(T("Usuario")), T("MARIA"));
    EXPECT_EQ(dados::conferirSenha(dm.TBUsuario->texto(T("Login1")), T("SEGREDO")), dados::ResultadoSenha::Confere);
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
    EXPECT_EQ(c.valor(T("rede/servico_endereco")), T(""));  // sem rede até ser configurada
}

}  // namespace
