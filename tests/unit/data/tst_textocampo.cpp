/*
 * Checks the conversion between screen text and stored values for each field type. Most tests go
 * through a Cursor on the temporary database that the BancoTemporario fixture puts in banco, and
 * they always call in the same order: construct, abrir, then inserir or editar, definirTexto, and
 * gravar or cancelar before reading back. The cases are round trips, dates and decimals rejected
 * by textoParaBanco with an error text, the comma decimal of Numero fields, case-insensitive field
 * names, null text stored as empty, and keys numbered by the database.
 */
#include "bancotemporario.h"
#include "data/errodados.h"
#include "data/textocampo.h"

using dados::TipoCampo;

namespace {

// One round-trip case: the text written into tabela.campo through definirTexto, and the text that
// texto must return once the record is saved and read again.
struct CasoIdaVolta {
    const char *tabela;
    const char *campo;
    const char *escrito;
    const char *lido;
};

// O texto escrito por uma tela volta como as telas e relatórios esperam.
const CasoIdaVolta kIdaVolta[] = {
    {"tbclientes", "DATA", "31/12/2007", "31/12/2007"},
    {"tbclientes", "DATA", "", ""},
    {"tbclientes", "DATA", "  /  /    ", ""},
    {"tbclientes", "DATA", "29/02/2008", "29/02/2008"},
    {"tbclientes", "VALOR", "1234,50", "1234,50"},
    {"tbclientes", "VALOR", "60", "60"},
    {"tbclientes", "VALOR", "0,00", "0,00"},
    {"tbordem", "PORCTAXA", "12,3333333333333", "12,3333333333333"},
    {"tbordem", "PACOTE1", "True", "True"},
    {"tbordem", "PACOTE2", "False", "False"},
    {"tbordem", "HORA1", "08:30", "08:30"},
    {"tbordem", "HORA4", "123:05", "123:05"},
    {"tbordem", "HORA2", "", ""},
    {"tbordem", "HORA3", "  :  ", "  :"},  // brancos à direita caem, como no banco de origem
    {"tbsenha", "50%1", "18:00", "18:00"},
    {"tbsenha", "100%", "22:00", "22:00"},
    {"tbclientes", "RAZAOSOCIAL", "AÇÚCAR & CIA \"LTDA\"", "AÇÚCAR & CIA \"LTDA\""},
    {"tbclientes", "RAZAOSOCIAL", "COM BRANCOS   ", "COM BRANCOS"},
};

// Joins the temporary database with gtest parameters, so each row of kIdaVolta runs as its own
// test against banco.
class IdaVolta : public BancoTemporario, public ::testing::WithParamInterface<CasoIdaVolta> {};

TEST_P(IdaVolta, TextoVoltaIgual)
{
    const CasoIdaVolta &c = GetParam();
    dados::Cursor cur(*banco, QString::fromUtf8(c.tabela));
    cur.abrir();
    cur.inserir();
    // The text is converted by field type here, so a field such as HORA3 is stored in its
    // normalized form, and the read-back below sees that form without its trailing blanks.
    cur.definirTexto(QString::fromUtf8(c.campo), QString::fromUtf8(c.escrito));
    cur.gravar();
    // A second cursor opens the table again, so the comparison sees what was stored and not the
    // first cursor's edit buffer.
    dados::Cursor outro(*banco, QString::fromUtf8(c.tabela));
    outro.abrir();
    EXPECT_EQ(outro.texto(QString::fromUtf8(c.campo)).toStdString(), std::string(c.lido));
}

// Each instance is named table plus row index; for example the fifth row becomes tbclientes_4. The
// index keeps names unique where rows share a table, and field names such as 50%1 could not be
// used in test names.
INSTANTIATE_TEST_SUITE_P(Campos, IdaVolta, ::testing::ValuesIn(kIdaVolta),
                         [](const ::testing::TestParamInfo<CasoIdaVolta> &i) {
                             return std::string(i.param.tabela) + "_" + std::to_string(i.index);
                         });

// Every text must leave a non-empty erro with the invalid-date phrase. The cases are a day past
// the month's end, 30 February in a leap year, a two-digit year padded with blanks, a blank inside
// the day, and text that is not a date.
TEST(TextoCampo, DataInvalidaRecusadaComMensagem)
{
    for (const char *t : {"31/04/2007", "30/02/2008", "10/10/20  ", "1 /10/2007", "abc"}) {
        QString erro;
        const QVariant v = dados::textoParaBanco(TipoCampo::Data, QString::fromUtf8(t), &erro);
        EXPECT_FALSE(erro.isEmpty()) << t;
        EXPECT_TRUE(erro.contains(QStringLiteral("não é uma data válida"))) << t;
    }
}

// Rejected decimals: a lone comma, two commas, a trailing letter, and a dot used as a thousands
// separator. Only the error text is checked, not the returned value.
TEST(TextoCampo, ValorInvalidoRecusado)
{
    for (const char *t : {",", "1,2,3", "12a", "1.234,50"}) {
        QString erro;
        dados::textoParaBanco(TipoCampo::Decimal, QString::fromUtf8(t), &erro);
        EXPECT_FALSE(erro.isEmpty()) << t;
    }
}

// Numero fields read and write a comma decimal, and whole values print with no decimals: 12.5 is
// shown as "12,5" and 60.0 as "60".
TEST(TextoCampo, NumeroDasTabelasDeRascunho)
{
    QString erro;
    EXPECT_EQ(dados::textoParaBanco(TipoCampo::Numero, QStringLiteral("12,5"), &erro).toDouble(), 12.5);
    EXPECT_EQ(dados::bancoParaTexto(TipoCampo::Numero, 12.5), QStringLiteral("12,5"));
    EXPECT_EQ(dados::bancoParaTexto(TipoCampo::Numero, 60.0), QStringLiteral("60"));
}

// incluir stores the key directly. Every spelling of the name must reach the same field, while an
// unknown name throws ErroDados instead of returning empty text.
TEST_F(BancoTemporario, NomeDeCampoSemDiferenciarMaiusculas)
{
    incluir(QStringLiteral("tbclientes"), {{QStringLiteral("CODCLI"), QStringLiteral("000001")}});
    dados::Cursor c(*banco, QStringLiteral("tbclientes"));
    c.abrir();
    for (const char *nome : {"CODCLI", "CodCli", "Codcli", "codcli"})
        EXPECT_EQ(c.texto(QString::fromLatin1(nome)), QStringLiteral("000001")) << nome;
    EXPECT_THROW(c.texto(QStringLiteral("NAOEXISTE")), dados::ErroDados);
}

// Texto nulo (campo de tela nunca preenchido) grava vazio em todo tipo de campo.
TEST_F(BancoTemporario, TextoNuloGravaComoVazio)
{
    struct Caso {
        const char *tabela, *chave, *valorChave, *campo;
    };
    const Caso casos[] = {
        {"tbclientes", "CODCLI", "000001", "RAZAOSOCIAL"},
        {"tbclientes", "CODCLI", "000002", "VALOR"},
        {"tbclientes", "CODCLI", "000003", "DATA"},
        {"tbordem", "COMANDA", "0000000001", "PACOTE1"},
        {"tbordem", "COMANDA", "0000000002", "HORA1"},
    };
    // For each field type, the record is inserted with its key, given a null QString, saved and
    // found again by key. The value read must be empty and also not null, so callers that compare
    // with "" and callers that test isNull agree.
    for (const Caso &k : casos) {
        const QString campo = QString::fromLatin1(k.campo);
        dados::Cursor c(*banco, QString::fromLatin1(k.tabela));
        c.abrir();
        // Fails here if the table definition lacks the field, rather than later inside
        // definirTexto.
        ASSERT_NE(c.def().campo(campo), nullptr) << k.tabela << "." << k.campo;
        c.inserir();
        c.definirTexto(QString::fromLatin1(k.chave), QString::fromLatin1(k.valorChave));
        c.definirTexto(campo, QString());
        c.gravar();
        ASSERT_TRUE(c.localizarChave({QString::fromLatin1(k.valorChave)}));
        EXPECT_EQ(c.texto(campo), QStringLiteral("")) << k.tabela << "." << k.campo;
        EXPECT_FALSE(c.texto(campo).isNull()) << k.tabela << "." << k.campo;
    }
}

TEST_F(BancoTemporario, DataInvalidaNaoMudaORegistro)
{
    incluir(QStringLiteral("tbclientes"),
            {{QStringLiteral("CODCLI"), QStringLiteral("000001")}, {QStringLiteral("DATA"), QStringLiteral("01/01/2007")}});
    dados::Cursor c(*banco, QStringLiteral("tbclientes"));
    c.abrir();
    // editar opens the existing record for change. The rejected date throws from definirTexto,
    // cancelar drops the edit, and the stored date must still read 01/01/2007.
    ASSERT_TRUE(c.editar());
    EXPECT_THROW(c.definirTexto(QStringLiteral("DATA"), QStringLiteral("31/04/2007")), dados::ErroDados);
    c.cancelar();
    EXPECT_EQ(c.texto(QStringLiteral("DATA")), QStringLiteral("01/01/2007"));
}

TEST_F(BancoTemporario, CampoAutomaticoNumeradoPeloBanco)
{
    for (int i = 0; i < 3; ++i) incluir(QStringLiteral("tbcadlanc"), {{QStringLiteral("Descricao"), QStringLiteral("X")}});
    dados::Cursor c(*banco, QStringLiteral("tbcadlanc"));
    c.abrir();
    QStringList codigos;
    // The do-while reads the first record before calling proximo, so all three rows are collected.
    // Their codes must come out 1, 2, 3 in that order, although incluir never set Codigo.
    do codigos << c.texto(QStringLiteral("Codigo"));
    while (c.proximo());
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

}  // namespace
