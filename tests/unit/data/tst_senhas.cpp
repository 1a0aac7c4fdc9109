#include "data/senhas.h"

#include <gtest/gtest.h>

namespace {

TEST(Senhas, EmbaralhamentoIdaEVolta)
{
    const char *textos[] = {"", "A", "TORQUE", "0123456789", "ZZZZZZZZZZ", "ÁÉÍÓÚ ÇÃ", "SENHA!@#$%"};
    for (const char *t : textos) {
        const QString s = QString::fromUtf8(t);
        for (quint16 chave : {quint16(0), dados::kChaveSenha, quint16(0xFFFF)}) {
            const QString c = dados::CodificarSenha(s, chave);
            EXPECT_EQ(c.size(), s.size());
            EXPECT_EQ(dados::DecodificarSenha(c, chave), s) << t;
        }
    }
    EXPECT_NE(dados::CodificarSenha(QStringLiteral("TORQUE"), dados::kChaveSenha), QStringLiteral("TORQUE"));
}

TEST(Senhas, HashConfereENaoGuardaOTexto)
{
    const QString h = dados::gerarHashSenha(QStringLiteral("TORQUE"));
    EXPECT_FALSE(h.contains(QStringLiteral("TORQUE")));
    EXPECT_NE(h, dados::gerarHashSenha(QStringLiteral("TORQUE")));  // sal diferente a cada vez
    EXPECT_EQ(dados::conferirSenha(h, QStringLiteral("TORQUE")), dados::ResultadoSenha::Confere);
    EXPECT_EQ(dados::conferirSenha(h, QStringLiteral("torque")), dados::ResultadoSenha::NaoConfere);
    EXPECT_EQ(dados::conferirSenha(h, QString()), dados::ResultadoSenha::NaoConfere);
    EXPECT_EQ(dados::conferirSenha(QString(), QStringLiteral("X")), dados::ResultadoSenha::NaoConfere);
    EXPECT_EQ(dados::conferirSenha(QStringLiteral("pbkdf2-sha256$x$y"), QStringLiteral("X")),
              dados::ResultadoSenha::NaoConfere);
}

TEST(Senhas, FormaAntigaConfereEPedeTroca)
{
    const QString antiga = dados::CodificarSenha(QStringLiteral("ABC123"), dados::kChaveSenha);
    QString nova;
    EXPECT_EQ(dados::conferirSenha(antiga, QStringLiteral("ABC12"), &nova), dados::ResultadoSenha::NaoConfere);
    EXPECT_TRUE(nova.isEmpty());
    EXPECT_EQ(dados::conferirSenha(antiga, QStringLiteral("ABC123"), &nova), dados::ResultadoSenha::Confere);
    ASSERT_FALSE(nova.isEmpty());
    EXPECT_EQ(dados::conferirSenha(nova, QStringLiteral("ABC123")), dados::ResultadoSenha::Confere);
}

// Volta as iterações dos testes ao sair, mesmo se uma checagem falhar.
struct IteracoesTemporarias {
    explicit IteracoesTemporarias(int n) : anterior(dados::iteracoesSenha()) { dados::definirIteracoesSenhaParaTestes(n); }
    ~IteracoesTemporarias() { dados::definirIteracoesSenhaParaTestes(anterior); }
    int anterior;
};

TEST(Senhas, HashNovoUsaOPadraoDeIteracoes)
{
    static_assert(dados::kIteracoesSenha >= 600000);
    IteracoesTemporarias padrao(0);
    const QString h = dados::gerarHashSenha(QStringLiteral("TORQUE"));
    EXPECT_EQ(dados::iteracoesGuardadas(h), dados::kIteracoesSenha);
    EXPECT_TRUE(h.startsWith(QStringLiteral("pbkdf2-sha256$%1$").arg(dados::kIteracoesSenha))) << qPrintable(h);
}

TEST(Senhas, HashDeMenosIteracoesConfereEEhRefeito)
{
    QString antigo;
    {
        IteracoesTemporarias antes(20000);
        antigo = dados::gerarHashSenha(QStringLiteral("ABC123"));
    }
    ASSERT_EQ(dados::iteracoesGuardadas(antigo), 20000);
    IteracoesTemporarias agora(30000);
    QString nova;
    EXPECT_EQ(dados::conferirSenha(antigo, QStringLiteral("ABC124"), &nova), dados::ResultadoSenha::NaoConfere);
    EXPECT_TRUE(nova.isEmpty());
    EXPECT_EQ(dados::conferirSenha(antigo, QStringLiteral("ABC123"), &nova), dados::ResultadoSenha::Confere);
    ASSERT_FALSE(nova.isEmpty());
    EXPECT_EQ(dados::iteracoesGuardadas(nova), 30000);
    EXPECT_EQ(dados::conferirSenha(nova, QStringLiteral("ABC123")), dados::ResultadoSenha::Confere);
    // Já no padrão: nada a refazer.
    QString outra;
    EXPECT_EQ(dados::conferirSenha(nova, QStringLiteral("ABC123"), &outra), dados::ResultadoSenha::Confere);
    EXPECT_TRUE(outra.isEmpty());
}

// Hashes guardados por versões anteriores continuam valendo: vetores de
// PBKDF2-HMAC-SHA256 conhecidos (o primeiro publicado, com c = 1), escritos
// na forma guardada.
TEST(Senhas, HashGuardadoConfereComVetoresConhecidos)
{
    const struct {
        const char *guardada;
        const char *senha;
    } casos[] = {
        {"pbkdf2-sha256$1$c2FsdA==$VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw=", "passwd"},
        {"pbkdf2-sha256$20000$MDEyMzQ1Njc4OWFiY2RlZg==$d9l7z25hHdz5BCFuIbH8voS6u6M653gourE8KARScuY=", "SENHA ÇÃO"},
    };
    for (const auto &c : casos) {
        const QString guardada = QString::fromLatin1(c.guardada);
        EXPECT_EQ(dados::conferirSenha(guardada, QString::fromUtf8(c.senha)), dados::ResultadoSenha::Confere) << c.senha;
        EXPECT_EQ(dados::conferirSenha(guardada, QString::fromUtf8(c.senha) + QLatin1Char('X')),
                  dados::ResultadoSenha::NaoConfere)
            << c.senha;
    }
}

}  // namespace
