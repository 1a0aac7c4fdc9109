// Listagem das ordens de serviço emitidas (46_0).
#include "data/consulta.h"
#include "nucleo/consultas.h"
#include "nucleo/fechamento.h"
#include "reports/telasrelatorios.h"

TTarvelisco0046_0::TTarvelisco0046_0(QWidget *parent)
    : TelaRelatorio({QStringLiteral("TTarvelisco0046_0"), QStringLiteral("Listagem das OS Emitidas"),
                     relatorios::membroRelatorio(46)},
                    parent)
{
}

// Only the period is checked, since report 46 has no person to choose.
QString TTarvelisco0046_0::conferir() { return periodoValido() ? QString() : QStringLiteral("Intervalos inexistentes."); }

bool TTarvelisco0046_0::preparar()
{
    dados::Consulta &q = novaConsulta(QStringLiteral("tbordem"));
    // The empty payment and default ordering select every order in the period, sorted by Data and
    // then Comanda.
    relatorios::consultas::ordensPeriodo(q, QString(), de(), ate());
    relatorios::SomaHoras horas;
    const bool alguma = relatorios::percorrer(q, [&] { horas.somar(q.texto(QStringLiteral("Hora4"))); });
    // The total is published in tresDigitos form, while report 42 uses semZeros.
    campos().insert(QStringLiteral("totalHorasOS"), horas.tresDigitos());
    return alguma;
}
