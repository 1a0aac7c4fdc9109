// Consultas do fluxo de caixa: período comparado como data, empate pelo
// número, somas como números (saldo negativo) e leitura só pelo índice.
#include "bancotemporario.h"
#include "data/consulta.h"
#include "nucleo/consultascaixa.h"
#include "planoconsulta.h"

#include <gtest/gtest.h>

namespace {

// Converts UTF-8 literals, so accented column values and texts compare exactly.
QString u(const char *s) { return QString::fromUtf8(s); }

// One tblancamento row as text: amounts use a decimal comma and dates are in dd/mm/yyyy, all
// stored through definirTexto.
struct Lanc {
    const char *status, *codDesp, *entrada, *saida, *dtVenc, *dtPag;
};

// NumLanc 1..8 na ordem da lista.
const Lanc kLancamentos[] = {
    {"RECEBER", "1", "100,00", "0,00", "01/03/2008", "01/03/2008"},  // 1: primeiro dia
    {"PAGAR", "2", "0,00", "30,00", "31/03/2008", "31/03/2008"},     // 2: último dia
    {"RECEBER", "1", "250,00", "0,00", "25/03/2008", "01/04/2008"},  // 3: pago fora ("01/04" < "31/03" como texto)
    {"PAGAR", "2", "0,00", "40,00", "20/02/2008", "28/02/2008"},     // 4: pago fora ("28/02" > "01/03" como texto)
    {"RECEBER", "1", "12,5", "0,00", "15/03/2008", "15/03/2008"},    // 5
    {"RECEBER", "3", "60,00", "0,00", "10/03/2008", ""},             // 6: em aberto
    {"PAGAR", "4", "0,00", "10,00", "15/03/2008", "15/03/2008"},     // 7: empata com o 5
    {"RECEBER", "1", "999,00", "0,00", "01/04/2008", ""},            // 8: vence fora
};

// Collects NumLanc in result order and closes the query; the tests then call somar and vazia on
// the same Consulta.
QStringList numeros(dados::Consulta &q)
{
    QStringList r;
    q.abrir();
    while (q.proximo()) r.append(q.texto(u("NumLanc")));
    q.fechar();
    return r;
}

}  // namespace

// Each test gets a new database holding the same eight rows.
class ConsultasCaixa : public BancoTemporario {
protected:
    void SetUp() override
    {
        BancoTemporario::SetUp();
        for (const Lanc &l : kLancamentos)
            incluir(u("tblancamento"), {{u("Status"), u(l.status)},
                                        {u("CodDesp"), u(l.codDesp)},
                                        {u("Entrada"), u(l.entrada)},
                                        {u("Saida"), u(l.saida)},
                                        {u("DtVenc"), u(l.dtVenc)},
                                        {u("DtPag"), u(l.dtPag)}});
    }
};

TEST_F(ConsultasCaixa, ConsolidacaoPorDataDePagamentoComSomasNumericas)
{
    struct Caso {
        const char *de, *ate;
        QStringList esperados;
        double entradas, saidas;
    };
    // March: rows 1, 5, 7 and 2 by payment date, with 5 and 7 tied on 15/03 and ordered by number.
    // Rows 3 and 4 fall out only with a real date comparison, and the unpaid rows 6 and 8 are left
    // out. Entradas 100+12.5=112.50, saidas 30+10=40.
    const Caso casos[] = {
        {"01/03/2008", "31/03/2008", {u("1"), u("5"), u("7"), u("2")}, 112.50, 40.00},
        {"01/02/2008", "29/02/2008", {u("4")}, 0.00, 40.00},  // saldo -40,00
        {"01/01/2008", "31/01/2008", {}, 0.00, 0.00},
        {"31/03/2008", "01/03/2008", {}, 0.00, 0.00},  // início depois do fim
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.de) + " a " + c.ate);
        dados::Consulta q(*banco, u("tblancamento"));
        caixa::consultas::consolidacao(q, u(c.de), u(c.ate));
        EXPECT_EQ(numeros(q), c.esperados);
        EXPECT_DOUBLE_EQ(q.somar(u("Entrada")), c.entradas);
        EXPECT_DOUBLE_EQ(q.somar(u("Saida")), c.saidas);
        // vazia must agree with the expected list being empty.
        EXPECT_EQ(q.vazia(), c.esperados.isEmpty());
    }
}

TEST_F(ConsultasCaixa, ContasPorVencimentoSoDoProprioTipo)
{
    struct Caso {
        const char *status, *cod;
        QStringList esperados;
        double total;
        const char *campo;
    };
    // By due date in March: RECEBER gives 1, 6, 5 and 3, totalling 100+60+12.5+250=422.50, with
    // row 8 (due 01/04) left out. An empty code applies no CodDesp filter; with code 1 row 6 drops
    // out, leaving 362.50.
    const Caso casos[] = {
        {"RECEBER", "", {u("1"), u("6"), u("5"), u("3")}, 422.50, "Entrada"},
        {"RECEBER", "1", {u("1"), u("5"), u("3")}, 362.50, "Entrada"},
        {"RECEBER", "2", {}, 0.0, "Entrada"},
        {"PAGAR", "", {u("7"), u("2")}, 40.00, "Saida"},
        {"PAGAR", "2", {u("2")}, 30.00, "Saida"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.status) + " " + c.cod);
        dados::Consulta q(*banco, u("tblancamento"));
        caixa::consultas::contas(q, u(c.status), u(c.cod), u("01/03/2008"), u("31/03/2008"));
        EXPECT_EQ(numeros(q), c.esperados);
        EXPECT_DOUBLE_EQ(q.somar(u(c.campo)), c.total);
    }
}

TEST_F(ConsultasCaixa, LeemSoOPeriodoPeloIndice)
{
    dados::Consulta cons(*banco, u("tblancamento"));
    caixa::consultas::consolidacao(cons, u("01/03/2008"), u("31/03/2008"));
    esperarBusca(cons);
    // The empty QString and "1" cover contas both without and with the CodDesp filter.
    for (const QString &cod : {QString(), u("1")}) {
        dados::Consulta q(*banco, u("tblancamento"));
        caixa::consultas::contas(q, u("RECEBER"), cod, u("01/03/2008"), u("31/03/2008"));
        esperarBusca(q);
    }
}
