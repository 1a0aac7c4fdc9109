// Conferências puras: CNPJ, CPF, dinheiro e datas.
#include "validacoes.h"

#include <gtest/gtest.h>

using namespace campos;

namespace {

struct CasoNumero {
    const char *texto;
    bool valido;
    const char *porque;
};

}  // namespace

TEST(Cnpj, TabelaDeCasos)
{
    const CasoNumero casos[] = {
        {"11.222.333/0001-81", true, "com separadores"},
        {"11222333000181", true, "só os 14 dígitos"},
        {"04.252.011/0001-10", true, "segundo dígito 0"},
        {"68362699872600", true, "resto 1 dá dígito 0, não 10"},
        {"11222333000182", false, "segundo dígito errado"},
        {"11222333000191", false, "primeiro dígito errado"},
        {"11.222.333/0001-82", false, "com separadores e dígito errado"},
        {"11.222.333.0001-81", false, "barra trocada por ponto"},
        {"11.222.333/0001.81", false, "hífen trocado por ponto"},
        {"112.22.333/0001-81", false, "separador fora do lugar"},
        {"11.222.333/000181", false, "17 caracteres"},
        {"1122233300018", false, "13 dígitos"},
        {"112223330001810", false, "15 dígitos"},
        {"1122233300018A", false, "letra no lugar de dígito"},
        {"11.222.333/0001-8 ", false, "máscara com branco no fim"},
        {"  .   .   /    -  ", false, "máscara vazia"},
        {"", false, "vazio"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValidarCnpj(QString::fromUtf8(c.texto)), c.valido) << c.texto << " (" << c.porque << ")";
}

TEST(Cpf, TabelaDeCasos)
{
    const CasoNumero casos[] = {
        {"529.982.247-25", true, "com separadores"},
        {"52998224725", true, "só os 11 dígitos"},
        {"30401198006", true, "resto 1 no primeiro dígito dá 0"},
        {"111.444.777-35", true, "outro válido"},
        {"52998224726", false, "segundo dígito errado"},
        {"52998224715", false, "primeiro dígito errado"},
        {"529.982.247.25", false, "hífen trocado por ponto"},
        {"529-982.247.25", false, "separadores trocados"},
        {"5299.82.247-25", false, "separador fora do lugar"},
        {"529.982.24725", false, "13 caracteres"},
        {"5299822472", false, "10 dígitos"},
        {"529982247250", false, "12 dígitos"},
        {"5299822472X", false, "letra"},
        {"   .   .   -  ", false, "máscara vazia"},
        {"", false, "vazio"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValidarCpf(QString::fromUtf8(c.texto)), c.valido) << c.texto << " (" << c.porque << ")";
}

TEST(Valor, FormatacaoDeTextosDigitados)
{
    struct Caso {
        const char *entrada;
        const char *saida;
    };
    const Caso casos[] = {
        {"", "0,00"},           {"5", "5,00"},         {"0,5", "0,50"},        {"1234", "1234,00"},
        {",5", "0,50"},         {"5,", "5,00"},        {"007", "7,00"},        {"12,345", "12,35"},
        {"1,005", "1,01"},      {"1,004", "1,00"},     {"0,995", "1,00"},      {"99,999", "100,00"},
        {"1234567,891", "1234567,89"},                 {"0,001", "0,00"},      {"-2,345", "-2,35"},
        {"-0,001", "0,00"},
    };
    for (const auto &c : casos) {
        const ResultadoValor r = FormatarTextoValor(QString::fromUtf8(c.entrada));
        EXPECT_TRUE(r.ok) << c.entrada;
        EXPECT_EQ(r.texto, QString::fromUtf8(c.saida)) << c.entrada;
    }
}

TEST(Valor, TextoQueNaoENumeroFicaComoDigitado)
{
    for (const char *entrada : {",", "1,,2", ",,", "1.5", "abc", "1,2,3", "-", "1 2", "1e3", "+5"}) {
        const QString texto = QString::fromUtf8(entrada);
        const ResultadoValor r = FormatarTextoValor(texto);
        EXPECT_FALSE(r.ok) << entrada;
        EXPECT_EQ(r.texto, texto) << entrada;
        EXPECT_TRUE(r.erro.contains(QLatin1Char('\'') + texto + QLatin1Char('\''))) << r.erro.toStdString();
    }
}

TEST(Valor, LeituraDeTexto)
{
    bool ok = false;
    EXPECT_DOUBLE_EQ(TextoParaValor(QStringLiteral("1234,56"), &ok), 1234.56);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(TextoParaValor(QStringLiteral(",5"), &ok), 0.5);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(TextoParaValor(QStringLiteral("-3"), &ok), -3.0);
    EXPECT_TRUE(ok);
    // O ponto não é separador decimal nem de milhar.
    TextoParaValor(QStringLiteral("1.234"), &ok);
    EXPECT_FALSE(ok);
    // Vazio (ou só brancos) vale zero, como em toda leitura de dinheiro.
    EXPECT_EQ(TextoParaValor(QStringLiteral("  "), &ok), 0.0);
    EXPECT_TRUE(ok);
}

TEST(Valor, NumeroCalculadoArredondaComoAPlataforma)
{
    struct Caso {
        double valor;
        const char *texto;
    };
    const Caso casos[] = {
        {0.0, "0,00"},         {0.5, "0,50"},        {1234.0, "1234,00"},     {1.005, "1,01"},
        {2.675, "2,68"},       {0.1 + 0.2, "0,30"},  {-2.345, "-2,35"},       {-0.004, "0,00"},
        {99.995, "100,00"},    {1234567.891, "1234567,89"},                   {1e-9, "0,00"},
    };
    for (const auto &c : casos) EXPECT_EQ(FormatarNumero(c.valor), QString::fromUtf8(c.texto)) << c.valor;
}

TEST(Data, LeituraEstrita)
{
    EXPECT_EQ(TextoParaData(QStringLiteral("29/02/2008")), QDate(2008, 2, 29));
    EXPECT_FALSE(TextoParaData(QStringLiteral("29/02/2007")).isValid());
    EXPECT_FALSE(TextoParaData(QStringLiteral("1 /10/2007")).isValid());
    EXPECT_FALSE(TextoParaData(QStringLiteral("01-10-2007")).isValid());
    EXPECT_FALSE(TextoParaData(QStringLiteral("1/10/2007")).isValid());
    EXPECT_FALSE(TextoParaData(dataVazia()).isValid());
}

namespace {

struct CasoData {
    const char *texto;
    bool nascimento;
    QStringList mensagens;  // textos, na ordem
};

QStringList textosDe(const ResultadoData &r)
{
    QStringList t;
    for (const auto &m : r.mensagens) t << m.texto;
    return t;
}

}  // namespace

TEST(Data, MensagensNaOrdem)
{
    using namespace campos::textos;
    const QString invalida1 = mensagemDataInvalida(QStringLiteral("1 /10/2007"));
    const QString invalida2 = mensagemDataInvalida(QStringLiteral("10/1 /2007"));
    const QString invalida3 = mensagemDataInvalida(QStringLiteral("  /10/2007"));
    const QString invalida4 = mensagemDataInvalida(QStringLiteral("10/02/20  "));
    const CasoData casos[] = {
        {"  /  /    ", false, {}},
        {"  /  /    ", true, {}},
        {"31/04/2007", false, {dia31()}},
        {"31/06/2007", false, {dia31()}},
        {"31/09/2007", false, {dia31()}},
        {"31/11/2007", false, {dia31()}},
        {"31/05/2007", false, {}},
        {"30/04/2007", false, {}},
        // Dia 31 em mês de 30 pára antes das faixas: nem o ano pela metade é visto.
        {"31/04/20  ", false, {dia31()}},
        {"29/02/2007", false, {dia29a31()}},
        {"30/02/2007", false, {dia29a31()}},
        {"31/02/2007", false, {dia29a31()}},
        {"28/02/2007", false, {}},
        {"29/02/2008", false, {}},
        {"30/02/2008", false, {dia30e31()}},
        {"31/02/2008", false, {dia30e31()}},
        // Bissexto é só "divisível por 4".
        {"29/02/1900", false, {}},
        {"32/13/2007", false, {diaIncorreto(), mesIncorreto()}},
        {"00/01/2007", false, {diaIncorreto()}},
        {"15/00/2007", false, {mesIncorreto()}},
        {"10/10/20  ", false, {anoIncorreto()}},
        {"10/10/    ", false, {anoIncorreto()}},
        {"32/10/2   ", false, {diaIncorreto(), anoIncorreto()}},
        // Branco dentro do dia ou do mês: conversão falha, data inválida.
        {"1 /10/2007", false, {invalida1}},
        {"10/1 /2007", false, {invalida2}},
        {"  /10/2007", false, {invalida3}},
        // Em fevereiro o ano é convertido antes (bissexto), então o ano pela
        // metade também acaba na data inválida.
        {"10/02/20  ", false, {invalida4}},
        {"10/10/1899", true, {anoIncorreto()}},
        {"10/10/2101", true, {anoIncorreto()}},
        {"01/01/1900", true, {}},
        {"31/12/2100", true, {}},
        {"10/10/1899", false, {}},
        {"10/10/2101", false, {}},
        {"32/13/1899", true, {diaIncorreto(), mesIncorreto(), anoIncorreto()}},
    };
    for (const auto &c : casos) {
        const ResultadoData r = VerificarData(QString::fromUtf8(c.texto), c.nascimento);
        EXPECT_EQ(textosDe(r), c.mensagens) << "'" << c.texto << "' nascimento=" << c.nascimento;
        EXPECT_EQ(r.focoDeVolta, !c.mensagens.isEmpty()) << c.texto;
    }
}

TEST(Data, IconesETitulos)
{
    const ResultadoData mes = VerificarData(QStringLiteral("31/04/2007"));
    ASSERT_EQ(mes.mensagens.size(), 1);
    EXPECT_EQ(mes.mensagens[0].icone, msg::Icone::Informacao);
    EXPECT_EQ(mes.mensagens[0].botoes, msg::Botoes::Ok);

    const ResultadoData faixa = VerificarData(QStringLiteral("32/13/2007"));
    ASSERT_EQ(faixa.mensagens.size(), 2);
    for (const auto &m : faixa.mensagens) {
        EXPECT_EQ(m.icone, msg::Icone::Aviso);
        EXPECT_EQ(m.titulo, QStringLiteral(" A T E N Ç Ã O ! ! !"));
        EXPECT_EQ(m.botoes, msg::Botoes::Ok);
    }

    const ResultadoData invalida = VerificarData(QStringLiteral("1 /10/2007"));
    ASSERT_EQ(invalida.mensagens.size(), 1);
    EXPECT_EQ(invalida.mensagens[0].icone, msg::Icone::Erro);
    EXPECT_EQ(invalida.mensagens[0].texto, QStringLiteral("'1 /10/2007' não é uma data válida."));
}
