#include "relatorios.h"

#include "ordemservico.h"
#include "recibo.h"

namespace saida {

namespace {

// chave, texto (impressora e arquivo), HTML, gráfico
const Secoes kSecoes[] = {
    {"11_0", rel::textoClientes, nullptr, rel::graficoClientes},
    {"12_0", rel::textoMotociclistas, nullptr, rel::graficoMotociclistas},
    {"13_0", rel::textoDespesas, nullptr, rel::graficoDespesas},
    {"21_0", rel::textoOrdemServico, rel::htmlOrdemServico, rel::graficoOrdemServico},
    {"22_0", rel::textoRecibo, rel::htmlRecibo, rel::graficoRecibo},
};

}  // namespace

const Secoes *secoes(const QString &chave)
{
    for (const Secoes &s : kSecoes)
        if (chave == QLatin1String(s.chave)) return &s;
    return nullptr;
}

}  // namespace saida
