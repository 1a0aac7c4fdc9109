/*
 * Supplies the shared sort list for service-order reports and creates the eight report screens
 * once, as children of the given window.
 */
#include "reports/telasrelatorios.h"

namespace relatorios {

QVector<Ordem> ordensOS()
{
    return {{QStringLiteral("Nº Ordem de Serviço"), PorNumeroOS}, {QStringLiteral("Data"), PorDataOS}};
}

void criarTelasRelatorios(QWidget *pai)
{
    new TTarvelisco0041_0(pai);
    new TTarvelisco0042_0(pai);
    new TTarvelisco0043_0(pai);
    new TTarvelisco0044_0(pai);
    new TTarvelisco0045_0(pai);
    new TTarvelisco0046_0(pai);
    new TTarvelisco0047_0(pai);
    new TTarvelisco0048_0(pai);
}

}  // namespace relatorios
