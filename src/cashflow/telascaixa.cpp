/*
 * Creates each cash flow screen once as a child of p, starting with the search screens, then the
 * type registration, the account screens and the reports; the Qt parent owns them from then on.
 */
#include "cashflow/telascaixa.h"

#include "cashflow/pesquisascaixa.h"
#include "cashflow/tarvelisco0061_0.h"
#include "cashflow/telaconta.h"
#include "cashflow/telasrelatoriocaixa.h"

namespace caixa {

void criarTelasCaixa(QWidget *p)
{
    new TTarvelisco0061_1(p);
    new TTarvelisco0061_2(p);
    new TTarvelisco0061_0(p);
    new TTarvelisco0062_1(p);
    new TTarvelisco0063_1(p);
    new TTarvelisco0062_0(p);
    new TTarvelisco0063_0(p);
    new TTarvelisco0064_0(p);
    new TTarvelisco004c_0(p);
    new TTarvelisco004d_0(p);
}

}  // namespace caixa
