/*
 * Creates each invoice screen once, passing the given parent to every constructor, and creates the
 * reports through criarTelasRelatorios. No pointer is kept here.
 */
#include "invoices/telasfaturas.h"

#include "invoices/pesquisasfaturas.h"
#include "invoices/relatoriosduplicatas.h"
#include "invoices/tarvelisco0051_0.h"
#include "invoices/tarvelisco0051_3.h"
#include "invoices/tarvelisco0052_0.h"
#include "invoices/tarvelisco0053_0.h"

namespace faturas {

void criarTelas(QWidget *p)
{
    new TTarvelisco0051_1(p);
    new TTarvelisco0051_0(p);
    new TTarvelisco0051_3(p);
    new TTarvelisco0052_0(p);
    new TTarvelisco0053_0(p);
    criarTelasRelatorios(p);
}

}  // namespace faturas
