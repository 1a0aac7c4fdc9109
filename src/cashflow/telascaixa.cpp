#include "telascaixa.h"

#include "pesquisascaixa.h"
#include "tarvelisco0061_0.h"

namespace caixa {

void criarTelasCaixa(QWidget *p)
{
    new TTarvelisco0061_1(p);
    new TTarvelisco0061_2(p);
    new TTarvelisco0061_0(p);
}

}  // namespace caixa
