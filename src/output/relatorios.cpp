/*
 * Maps each report key to its section functions in the three engines: text (printer and file),
 * HTML and graphic. The kSecoes table lists each key once, with null in the HTML slot where a
 * report has no HTML form. The local SECOES macro fills all three slots from one name by token
 * pasting, so a report named X must provide textoX, htmlX and graficoX. secoes() is the only
 * lookup into the table.
 */
#include "output/relatorios.h"

#include "output/ordemservico.h"
#include "output/recibo.h"

namespace saida {

namespace {

// chave, texto (impressora e arquivo), HTML, gráfico
const Secoes kSecoes[] = {
    {"11_0", rel::textoClientes, nullptr, rel::graficoClientes},
    {"12_0", rel::textoMotociclistas, nullptr, rel::graficoMotociclistas},
    {"13_0", rel::textoDespesas, nullptr, rel::graficoDespesas},
    {"21_0", rel::textoOrdemServico, rel::htmlOrdemServico, rel::graficoOrdemServico},
    {"22_0", rel::textoRecibo, rel::htmlRecibo, rel::graficoRecibo},
#define SECOES(chave, nome) {chave, rel::texto##nome, rel::html##nome, rel::grafico##nome}
    SECOES("41_0", CaixaPeriodo),
    SECOES("42_0", CaixaCliente),
    SECOES("43_0", FechamentoMotoboy),
    SECOES("44_0", DespesasMotoboy),
    SECOES("45_0", HorasMotoboy),
    SECOES("46_0", OrdensEmitidas),
    SECOES("47_0", SalarioFixo),
    SECOES("48_0", Totalizador),
    SECOES("4c_0", ContasReceber),
    SECOES("4d_0", ContasPagar),
    SECOES("64_0", Consolidacao),
    {"61_0", rel::textoTiposLancamento, nullptr, rel::graficoTiposLancamento},
    SECOES("49_01", DuplicatasAbertoPeriodo),
    SECOES("49_02", DuplicatasAbertoCliente),
    SECOES("4a_01", DuplicatasPagasPeriodo),
    SECOES("4a_02", DuplicatasPagasCliente),
    SECOES("4b_01", DuplicatasEmitidasPeriodo),
    SECOES("4b_02", DuplicatasEmitidasCliente),
#undef SECOES
};

}  // namespace

// Linear, case-sensitive search: "4C_0" does not find "4c_0". An unknown key gives null. The
// returned pointer refers to the static table and stays valid for the whole program.
const Secoes *secoes(const QString &chave)
{
    for (const Secoes &s : kSecoes)
        if (chave == QLatin1String(s.chave)) return &s;
    return nullptr;
}

}  // namespace saida
