#include "relatorios.h"

#include "ordemservico.h"

namespace saida {

namespace {

// chave, texto (impressora e arquivo), HTML, gráfico
const Secoes kSecoes[] = {
    {"11_0", rel::textoClientes, nullptr, rel::graficoClientes},
    {"12_0", rel::textoMotociclistas, nullptr, rel::graficoMotociclistas},
    {"13_0", rel::textoDespesas, nullptr, rel::graficoDespesas},
    {"21_0", rel::textoOrdemServico, rel::htmlOrdemServico, rel::graficoOrdemServico},
};

}  // namespace

const Secoes *secoes(const QString &chave)
{
    for (const Secoes &s : kSecoes)
        if (chave == QLatin1String(s.chave)) return &s;
    return nullptr;
}

}  // namespace saida
