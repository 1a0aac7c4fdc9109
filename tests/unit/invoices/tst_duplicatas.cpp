/*
 * Tests how invoices are stored as installment rows in a temporary database. The fixture builds
 * invoices of n installments starting on 31/01/2008 with gerarVencimentos. Its resumo helper turns
 * each row read back by carregar into "installment due-date status payment". gravar replaces only
 * the rows of one client and number, and keeps payments by installment number when an invoice is
 * rewritten or renumbered. A failed write leaves the old rows in place. baixar reports whether a
 * payment was recorded, already existed or found no row. incluir, and gravar with an old key,
 * refuse to overwrite an invoice that already holds the target key.
 */
#include "bancotemporario.h"
#include "nucleo/duplicatas.h"
#include "data/errodados.h"

#include <QSqlQuery>
#include <functional>

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class Duplicatas : public BancoTemporario {
protected:
    // Every installment carries the same value and issue date; only the count n and the dates from
    // gerarVencimentos differ.
    faturas::Fatura fatura(const char *codcli, const char *numero, int n)
    {
        faturas::Fatura f;
        f.codcli = u(codcli);
        f.cliente = u("SILVA ENTREGAS");
        f.duplicata = u(numero);
        f.valor = u("150,00");
        f.emissao = u("10/01/2008");
        f.parcelas = faturas::gerarVencimentos(QDate(2008, 1, 31), n);
        return f;
    }
    QStringList resumo(const char *codcli, const char *numero)
    {
        QStringList r;
        for (const auto &l : faturas::carregar(*banco, u(codcli), u(numero)))
            r << l.parcela + u(" ") + l.vencimento + u(" ") + l.status + u(" ") + l.pagamento;
        return r;
    }
};

}  // namespace

TEST_F(Duplicatas, GravarTrocaAsLinhasSoDaquelaFatura)
{
    faturas::gravar(*banco, fatura("000007", "A1", 3));
    // Same number under another client: rewriting 000007/A1 must leave this single row alone.
    faturas::gravar(*banco, fatura("000008", "A1", 1));  // mesmo número, outro cliente
    EXPECT_EQ(resumo("000007", "A1"),
              QStringList({u("1/3 31/01/2008 NAO "), u("2/3 29/02/2008 NAO "), u("3/3 31/03/2008 NAO ")}));
    // Rewriting with 2 installments replaces the 3 earlier rows instead of adding to them.
    faturas::gravar(*banco, fatura("000007", "A1", 2));
    EXPECT_EQ(resumo("000007", "A1"), QStringList({u("1/2 31/01/2008 NAO "), u("2/2 29/02/2008 NAO ")}));
    EXPECT_EQ(resumo("000008", "A1").size(), 1);
    const auto l = faturas::carregar(*banco, u("000007"), u("A1"));
    EXPECT_EQ(l[0].valor, u("150,00"));
    EXPECT_EQ(l[0].emissao, u("10/01/2008"));
    // Both date texts come from the generated installment and are stored with the row.
    EXPECT_EQ(l[0].data1, u("Vencimento 31 de JANEIRO de 2008"));
    EXPECT_EQ(l[0].data2, u("TRINTA E UM DE JANEIRO DE DOIS MIL E OITO"));
}

TEST_F(Duplicatas, RegravarMantemParcelaPagaPeloNumero)
{
    faturas::gravar(*banco, fatura("000007", "A1", 3));
    const auto antes = faturas::carregar(*banco, u("000007"), u("A1"));
    // Installment 2 is paid through its row id (cont). After the rewrite, the new row with the
    // same installment number keeps "PG" and the payment date.
    ASSERT_EQ(faturas::baixar(*banco, antes[1].cont, u("05/03/2008")), faturas::Baixa::Feita);
    faturas::gravar(*banco, fatura("000007", "A1", 3));
    EXPECT_EQ(resumo("000007", "A1"), QStringList({u("1/3 31/01/2008 NAO "), u("2/3 29/02/2008 PG 05/03/2008"),
                                                   u("3/3 31/03/2008 NAO ")}));
}

TEST_F(Duplicatas, BaixaSoDaParcelaAbertaExata)
{
    faturas::gravar(*banco, fatura("000007", "A1", 2));
    const auto l = faturas::carregar(*banco, u("000007"), u("A1"));
    EXPECT_EQ(faturas::baixar(*banco, l[0].cont, u("01/02/2008")), faturas::Baixa::Feita);
    // A second payment on the same row is refused, and the first date stays (the summary still
    // shows 01/02/2008). An id with no row gives Inexistente.
    EXPECT_EQ(faturas::baixar(*banco, l[0].cont, u("09/09/2009")), faturas::Baixa::JaPaga);
    EXPECT_EQ(faturas::baixar(*banco, 9999, u("01/02/2008")), faturas::Baixa::Inexistente);
    EXPECT_EQ(resumo("000007", "A1"), QStringList({u("1/2 31/01/2008 PG 01/02/2008"), u("2/2 29/02/2008 NAO ")}));
}

TEST_F(Duplicatas, FalhaNoMeioNaoMudaNada)
{
    faturas::gravar(*banco, fatura("000007", "A1", 3));
    auto f = fatura("000007", "A1", 2);
    // 31/02 is not a real date. The write throws, and all 3 earlier rows remain, so the
    // replacement is all or nothing.
    f.parcelas[1].vencimento = u("31/02/2008");  // a tabela recusa a data
    EXPECT_THROW(faturas::gravar(*banco, f), dados::ErroDados);
    EXPECT_EQ(resumo("000007", "A1").size(), 3);
}

TEST_F(Duplicatas, ExcluirApagaTodasAsParcelasDaFatura)
{
    faturas::gravar(*banco, fatura("000007", "A1", 3));
    faturas::gravar(*banco, fatura("000007", "A2", 1));
    // excluir returns how many rows it deleted; the invoice with the same client and another
    // number is untouched.
    EXPECT_EQ(faturas::excluir(*banco, u("000007"), u("A1")), 3);
    EXPECT_TRUE(resumo("000007", "A1").isEmpty());
    EXPECT_EQ(resumo("000007", "A2").size(), 1);
}

TEST(Parcela, NumeroDoRotulo)
{
    // The number before the slash is the installment number; a label with no number gives 0.
    EXPECT_EQ(faturas::numeroParcela(u("2/3")), 2);
    EXPECT_EQ(faturas::numeroParcela(u("12/12")), 12);
    EXPECT_EQ(faturas::numeroParcela(u("X")), 0);
}

TEST_F(Duplicatas, AlterarNumeroRegravaAFaturaCarregadaComAsPagas)
{
    faturas::gravar(*banco, fatura("000007", "A1", 2));
    const auto l = faturas::carregar(*banco, u("000007"), u("A1"));
    ASSERT_EQ(faturas::baixar(*banco, l[0].cont, u("01/02/2008")), faturas::Baixa::Feita);
    // The last two arguments are the key the invoice was loaded with. Saving under A9 removes A1
    // and moves the payment of installment 1 to the new key.
    faturas::gravar(*banco, fatura("000007", "A9", 2), u("000007"), u("A1"));
    EXPECT_FALSE(faturas::existe(*banco, u("000007"), u("A1")));
    EXPECT_EQ(resumo("000007", "A9"), QStringList({u("1/2 31/01/2008 PG 01/02/2008"), u("2/2 29/02/2008 NAO ")}));
}

// Fatura nova, ou com o cliente e o número mudados, nunca regrava nem se
// junta a outra de mesma chave (gravada por outra estação depois da
// conferência da tela): nada muda e volta false.
TEST_F(Duplicatas, ChaveDeOutraFaturaNaoERegravada)
{
    // Each case names the action, its expected result and the summary rows expected afterwards for
    // A1 and A2.
    struct Caso {
        const char *nome;
        std::function<bool()> gravar;
        bool gravou;
        QStringList a1, a2;  // linhas de 000007/A1 e 000007/A2 depois
    };
    const QStringList outra{u("1/1 31/01/2008 NAO ")};
    const QStringList duas{u("1/2 31/01/2008 NAO "), u("2/2 29/02/2008 NAO ")};
    // Both refused cases must leave the existing invoice exactly as it was: one unpaid installment
    // in each key the case had created.
    const Caso casos[] = {
        {"nova com a chave de outra", [&] { return faturas::incluir(*banco, fatura("000007", "A1", 2)); }, false,
         outra, {}},
        {"nova com chave livre", [&] { return faturas::incluir(*banco, fatura("000007", "A2", 2)); }, true, outra,
         duas},
        {"alterada para a chave de outra",
         [&] { return faturas::gravar(*banco, fatura("000007", "A1", 2), u("000007"), u("A2")); }, false, outra,
         {u("1/1 31/01/2008 NAO ")}},
    };
    // Every case starts from an A1 with one installment; only the "alterada" case also creates A2
    // as the conflicting invoice.
    for (const Caso &c : casos) {
        faturas::excluir(*banco, u("000007"), u("A1"));
        faturas::excluir(*banco, u("000007"), u("A2"));
        ASSERT_TRUE(faturas::incluir(*banco, fatura("000007", "A1", 1)));
        if (QByteArray(c.nome).startsWith("alterada")) ASSERT_TRUE(faturas::incluir(*banco, fatura("000007", "A2", 1)));
        EXPECT_EQ(c.gravar(), c.gravou) << c.nome;
        EXPECT_EQ(resumo("000007", "A1"), c.a1) << c.nome;
        EXPECT_EQ(resumo("000007", "A2"), c.a2) << c.nome;
    }
}
