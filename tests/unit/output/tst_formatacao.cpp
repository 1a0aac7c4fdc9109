#include "output/canal.h"
#include "data/errodados.h"
#include "nucleo/formatacao.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace saida;

namespace {

QString U(const char *s) { return QString::fromUtf8(s); }

TEST(Formatacao, PreenchimentoNaoCortaValorLongo)
{
    EXPECT_EQ(esq(U("ABC"), 6), U("ABC   "));
    EXPECT_EQ(dir(U("ABC"), 6), U("   ABC"));
    EXPECT_EQ(esq(U(""), 3), U("   "));
    EXPECT_EQ(esq(U("ABCDEF"), 6), U("ABCDEF"));
    EXPECT_EQ(esq(U("ABCDEFG"), 6), U("ABCDEFG"));
    EXPECT_EQ(dir(U("ABCDEFG"), 6), U("ABCDEFG"));
}

TEST(Formatacao, DinheiroNoPadraoDuasCasas)
{
    const struct {
        const char *entrada, *saida;
    } casos[] = {
        {"", "0,00"},         {"   ", "0,00"},         {"1234,5", "1234,50"},
        {"0,5", "0,50"},      {"25", "25,00"},        {"-3,456", "-3,46"},   {"2,675", "2,68"},
        {"-0,001", "0,00"},   {"1000000", "1000000,00"},
        // Já formatados saem iguais; quase formatados passam pela conversão.
        {"0,50", "0,50"},     {"1234,50", "1234,50"}, {"-3,00", "-3,00"},    {"0123,45", "123,45"},
        {"-0,00", "0,00"},    {"00,10", "0,10"},      {" 1,50", "1,50"},     {"1,5a", nullptr},
    };
    for (const auto &c : casos) {
        if (c.saida)
            EXPECT_EQ(dinheiro(U(c.entrada)), U(c.saida)) << c.entrada;
        else
            EXPECT_THROW(dinheiro(U(c.entrada)), dados::ErroDados) << c.entrada;
    }
}

TEST(Formatacao, ValorQueNaoENumeroParaORelatorio)
{
    // A regra única do dinheiro: ponto e expoente também não são valor.
    for (const char *t : {"abc", "12,3x", "1,2,3", "1234.5", "1e3"}) {
        try {
            lerValor(U(t));
            ADD_FAILURE() << t << " foi aceito";
        } catch (const dados::ErroDados &e) {
            EXPECT_TRUE(e.mensagem().contains(U(t))) << e.mensagem().toStdString();
        }
    }
}

TEST(Formatacao, MascarasDoRelatorioGrafico)
{
    const struct {
        double valor;
        const char *mascara, *saida;
    } casos[] = {
        {1234.5, "##0.00", "1234,50"},        {1234.5, "#,##0.00", "1.234,50"},
        {1234567.891, "R$ #,##0.00", "R$ 1.234.567,89"}, {0, "R$ #,##0.00", "R$ 0,00"},
        {999.999, "#,##0.00", "1.000,00"},    {12.6, "##0", "13"},
        {-1234.5, "#,##0.00", "-1.234,50"},   {-0.001, "##0.00", "0,00"},
        {123, "#,##0.00", "123,00"},
    };
    for (const auto &c : casos) EXPECT_EQ(aplicarMascara(c.valor, U(c.mascara)), U(c.saida)) << c.mascara;
}

TEST(Formatacao, EscapeHtmlSoDosCaracteresEspeciais)
{
    EXPECT_EQ(escaparHtml(U("A & B <i>\"x\"</i> ção")), U("A &amp; B &lt;i&gt;&quot;x&quot;&lt;/i&gt; ção"));
    EXPECT_EQ(escaparHtml(U("&amp;")), U("&amp;amp;"));
}

TEST(Formatacao, DataCompletaEExistente)
{
    EXPECT_TRUE(dataValida(U("29/02/2008")));
    EXPECT_FALSE(dataValida(U("29/02/2007")));
    EXPECT_FALSE(dataValida(U("01/02/")));
    EXPECT_FALSE(dataValida(U("//")));
    EXPECT_FALSE(dataValida(U("")));
}

TEST(Codificacao, Windows1252ComTrocaDoQueNaoExiste)
{
    EXPECT_EQ(paraWindows1252(U("ação")), QByteArray("a\xe7\xe3o"));
    EXPECT_EQ(paraWindows1252(U("€ “x” – Ç")), QByteArray("\x80 \x93x\x94 \x96 \xc7"));
    EXPECT_EQ(paraWindows1252(U("a中b\x0f\x1b")), QByteArray("a?b\x0f\x1b"));
    EXPECT_EQ(paraWindows1252(U("é中é")), QByteArray("\xe9?\xe9"));
    EXPECT_EQ(paraWindows1252(QString(QChar(0x81))), QByteArray("?"));
}

// Textos longos passam de oito em oito caracteres enquanto são ASCII: um
// caractere de fora em qualquer posição (no bloco, na sobra do fim) sai
// como o da tabela, e o resto da linha continua certo.
TEST(Codificacao, Windows1252EmTextoLongoEmQualquerPosicao)
{
    const QString base = U("Cliente : 000001 - \x0fRAZAO");
    const QByteArray baseBytes = base.toLatin1();
    EXPECT_EQ(paraWindows1252(base), baseBytes);
    const struct {
        char16_t c;
        char byte;
    } casos[] = {{u'é', '\xe9'}, {u'€', '\x80'}, {u'中', '?'}, {char16_t(0x81), '?'}, {u'\x7f', '\x7f'}};
    for (const auto &caso : casos) {
        for (int i = 0; i < base.size(); ++i) {
            QString s = base;
            s[i] = QChar(caso.c);
            QByteArray esperado = baseBytes;
            esperado[i] = caso.byte;
            EXPECT_EQ(paraWindows1252(s), esperado) << i << " " << int(caso.c);
        }
    }
    QByteArray destino("\x0f");
    acrescentar1252(destino, base);
    EXPECT_EQ(destino, "\x0f" + baseBytes);
}

// A tabela própria concorda com o conversor do Qt em todo o plano básico;
// onde o conversor não acha o caractere, só as 27 posições 0x80-0x9F da
// página podem sair diferentes de "?".
TEST(Codificacao, TabelaConcordaComOConversorDoQt)
{
    QStringEncoder qt("windows-1252");
    ASSERT_TRUE(qt.isValid());
    int nossos = 0;
    for (uint c = 1; c < 0xD800; ++c) {
        if (c >= 0x80 && c <= 0x9F) continue;  // controles C1: o Qt passa adiante, nós trocamos por "?"
        const QString s = QString(QChar(char16_t(c)));
        const QByteArray doQt = qt.encode(s);
        const bool qtMapeia = !qt.hasError() && doQt.size() == 1 && (doQt != "\x1a" || c == 0x1a);
        qt.resetState();
        const QByteArray nosso = paraWindows1252(s);
        if (nosso != "?" || c == '?') ++nossos;
        if (qtMapeia)
            EXPECT_EQ(nosso, doQt) << std::hex << c;
        else if (nosso != "?")
            EXPECT_TRUE(uchar(nosso[0]) >= 0x80 && uchar(nosso[0]) <= 0x9F) << std::hex << c;
    }
    EXPECT_EQ(nossos, 0x7F + 0x60 + 27);
    EXPECT_EQ(paraWindows1252(U("ŒœŠšŸŽž")), QByteArray("\x8c\x9c\x8a\x9a\x9f\x8e\x9e"));
}

}  // namespace
