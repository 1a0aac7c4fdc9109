// Conferência de saída de um campo de data: as mensagens, na ordem.
#include "common/validacoes.h"

#include <gtest/gtest.h>

using namespace campos;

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
