// Fechamentos do caixa por período (41_0) e por cliente (42_0).
#include "data/consulta.h"
#include "nucleo/consultas.h"
#include "nucleo/fechamento.h"
#include "reports/telasrelatorios.h"

#include <QCheckBox>

namespace {

// Report 41 has no person to choose (Pessoa::Nenhuma) and no key text, and it offers the
// service-order orderings from ordensOS.
relatorios::Definicao definicao41()
{
    relatorios::Definicao d(QStringLiteral("TTarvelisco0041_0"), QStringLiteral("Fechamento do  Caixa"),
                            relatorios::membroRelatorio(41), relatorios::Pessoa::Nenhuma, QString(), true,
                            relatorios::ordensOS());
    d.dialogoRecomeca = true;
    return d;
}

}  // namespace

TTarvelisco0041_0::TTarvelisco0041_0(QWidget *parent)
    : TelaRelatorio(definicao41(), parent)
{
}

QString TTarvelisco0041_0::conferir()
{
    // An invalid period and a missing payment method give the same combined message; an empty
    // string means the checks passed.
    if (!periodoValido() || !pagamentoEscolhido())
        return QStringLiteral("Intervalos inexistentes ou selecione qual a forma de pagamento.");
    return QString();
}

bool TTarvelisco0041_0::preparar()
{
    dados::Consulta &q = novaConsulta(QStringLiteral("tbordem"));
    // The empty client code leaves out the CodCli filter, so every client's orders for the chosen
    // payment and period are selected.
    relatorios::consultas::caixa(q, QString(), pagamento(), de(), ate(), ordemEscolhida() == relatorios::PorNumeroOS);
    // Returns false when no order matched.
    return !q.vazia();
}

TTarvelisco0042_0::TTarvelisco0042_0(QWidget *parent)
    : TelaRelatorio({QStringLiteral("TTarvelisco0042_0"), QStringLiteral("Fechamento do Caixa  por Cliente"),
                     relatorios::membroRelatorio(42), relatorios::Pessoa::Cliente, QStringLiteral("fechamento_cliente"),
                     true, relatorios::ordensOS()},
                    parent)
{
    // The checkbox is added as an extra row below the standard report controls.
    Rbimp = new QCheckBox(
        QStringLiteral("Imprimir o Campo de Observação da Ordem de Serviço (OBS: IMPRIME SOMENTE EM JATO DE TINTA)"), this);
    Rbimp->setObjectName(QStringLiteral("Rbimp"));
    adicionarLinha({Rbimp});
}

QString TTarvelisco0042_0::conferir()
{
    // The client and payment are checked before the period, so a missing client is reported first.
    if (codigo().isEmpty() || !pagamentoEscolhido())
        return QStringLiteral("Selecione o cliente ou selecione qual a forma de pagamento.");
    if (!periodoValido()) return QStringLiteral("Intervalos inexistentes.");
    return QString();
}

bool TTarvelisco0042_0::preparar()
{
    dados::Consulta &q = novaConsulta(QStringLiteral("tbordem"));
    relatorios::consultas::caixa(q, codigo(), pagamento(), de(), ate(), ordemEscolhida() == relatorios::PorNumeroOS);
    // O total de horas sai dos minutos de cada ordem, antes de escrever.
    relatorios::SomaHoras horas;
    // Each visited order adds its Hora4 text to the sum, and whether any row was visited is what
    // preparar returns.
    const bool alguma = relatorios::percorrer(q, [&] { horas.somar(q.texto(QStringLiteral("Hora4"))); });
    campos().insert(QStringLiteral("totalHoras"), horas.semZeros());
    // The checkbox state reaches the report as the literal text "True" or "False".
    campos().insert(QStringLiteral("Rbimp"), Rbimp->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    return alguma;
}
