// Relatórios de um motoboy: fechamento (43_0), despesas (44_0), horas
// (45_0) e pagamento do salário fixo (47_0).
#include "data/consulta.h"
#include "nucleo/consultas.h"
#include "data/cursor.h"
#include "data/errodados.h"
#include "nucleo/fechamento.h"
#include "nucleo/formatacao.h"
#include "reports/telasrelatorios.h"

namespace {

using relatorios::Pessoa;
using saida::dinheiro;

// The code is checked before the period, so an empty code is reported even when the period is also
// invalid. An empty result means the input is acceptable; reports 43, 44, 45 and 47 share this
// check.
QString selecioneMotoboy(const QString &codigo, bool periodoValido)
{
    if (codigo.isEmpty()) return QStringLiteral("Selecione o motoboy.");
    if (!periodoValido) return QStringLiteral("Intervalos inexistentes.");
    return QString();
}

// Campo do cadastro do motoboy de código exato.
QString campoMotoboy(dados::BancoDados &banco, const QString &codigo, const QString &campo)
{
    // Opens its own cursor on tbmotociclista. When no record has exactly that key, it returns an
    // empty string instead of a field value.
    dados::Cursor m(banco, QStringLiteral("tbmotociclista"));
    m.abrir();
    return m.localizarChave({codigo}) ? m.texto(campo) : QString();
}

// Soma das despesas do motoboy no período (datas comparadas como datas).
bool somarDespesas(dados::Consulta &q, relatorios::CalculoFechamento &conta)
{
    // Each row's Valor text is added to the calculation as an expense; the result says whether any
    // row existed.
    return relatorios::percorrer(q, [&] { conta.despesa(q.texto(QStringLiteral("Valor"))); });
}

void publicar(QHash<QString, QString> &c, const relatorios::Fechamento &f)
{
    // Hour totals come from Fechamento's methods, and money values come from its fields formatted
    // by dinheiro.
    c.insert(QStringLiteral("horasNormais"), f.horasNormais());
    c.insert(QStringLiteral("horas50"), f.horas50());
    c.insert(QStringLiteral("horas100"), f.horas100());
    c.insert(QStringLiteral("valorNormais"), dinheiro(f.valorNormais));
    c.insert(QStringLiteral("valor50"), dinheiro(f.valor50));
    c.insert(QStringLiteral("valor100"), dinheiro(f.valor100));
    c.insert(QStringLiteral("valorOSFixas"), dinheiro(f.valorOSFixas));
    c.insert(QStringLiteral("totalDespesas"), dinheiro(f.totalDespesas));
    c.insert(QStringLiteral("totalReceber"), dinheiro(f.totalReceber));
    c.insert(QStringLiteral("valorHoraMotoboy"), dinheiro(f.valorHora));
}

// Ordens e despesas do período na conta do fechamento; false sem ordem.
bool fecharMotoboy(dados::BancoDados &banco, dados::Consulta &ordens, const QString &codigo, const QString &de,
                   const QString &ate, QHash<QString, QString> &campos)
{
    // The motoboy's VALOR field seeds the calculation. An unknown code passes an empty string.
    relatorios::CalculoFechamento conta(campoMotoboy(banco, codigo, QStringLiteral("VALOR")));
    // Each order contributes its ValMot and its normal, 50% and 100% hour totals.
    const bool alguma = relatorios::percorrer(ordens, [&] {
        conta.ordem(ordens.texto(QStringLiteral("ValMot")), ordens.texto(QStringLiteral("TotHorN")),
                    ordens.texto(QStringLiteral("TotHor50")), ordens.texto(QStringLiteral("TotHor100")));
    });
    // With no orders, expenses are not read and no fields are published, so the caller gets false
    // and the fields stay untouched.
    if (!alguma) return false;
    dados::Consulta despesas(banco, QStringLiteral("tbentrdesp"));
    relatorios::consultas::despesasMotoboy(despesas, codigo, de, ate);
    // Its result is ignored: a period without expenses still publishes the closing with the order
    // totals.
    somarDespesas(despesas, conta);
    publicar(campos, conta.resultado());
    return true;
}

}  // namespace

namespace relatorios {

saida::Membro membroRelatorio(int numero, bool htmlSemCaminho)
{
    // Example: numero 43 gives "TTarvelisco0043_1", "43_0" and "Relatorios/Rel03", because numero
    // − 40 is padded to two digits.
    return {QStringLiteral("TTarvelisco00%1_1").arg(numero), QStringLiteral("%1_0").arg(numero), true,
            QStringLiteral("Relatorios/Rel%1").arg(numero - 40, 2, 10, QLatin1Char('0')), htmlSemCaminho};
}

}  // namespace relatorios

// ---------------------------------------------------------------- 43

TTarvelisco0043_0::TTarvelisco0043_0(QWidget *parent)
    : TelaRelatorio({QStringLiteral("TTarvelisco0043_0"), QStringLiteral("Fechamento do motoboy"),
                     relatorios::membroRelatorio(43, true), Pessoa::Motoboy, QStringLiteral("fechamento_motoboy")},
                    parent)
{
}

QString TTarvelisco0043_0::conferir() { return selecioneMotoboy(codigo(), periodoValido()); }

bool TTarvelisco0043_0::preparar()
{
    dados::Consulta &q = novaConsulta(QStringLiteral("tbordem"));
    // Always sorted by date here (false gives "Data;Comanda"), since report 43 offers no ordering
    // choice.
    relatorios::consultas::ordensMotoboy(q, codigo(), de(), ate(), false);
    const bool ok = fecharMotoboy(banco(), q, codigo(), de(), ate(), campos());
    definirLinhas(nullptr);  // o fechamento imprime só as contas
    return ok;
}

// ---------------------------------------------------------------- 44

TTarvelisco0044_0::TTarvelisco0044_0(QWidget *parent)
    : TelaRelatorio({QStringLiteral("TTarvelisco0044_0"), QStringLiteral("Despesas do Motoboy"),
                     relatorios::membroRelatorio(44), Pessoa::Motoboy, QStringLiteral("despesa_motoboy")},
                    parent)
{
}

QString TTarvelisco0044_0::conferir() { return selecioneMotoboy(codigo(), periodoValido()); }

bool TTarvelisco0044_0::preparar()
{
    dados::Consulta &q = novaConsulta(QStringLiteral("tbentrdesp"));
    relatorios::consultas::despesasMotoboy(q, codigo(), de(), ate());
    // Returns true only when the motoboy has at least one expense in the period.
    return !q.vazia();
}

// ---------------------------------------------------------------- 45

TTarvelisco0045_0::TTarvelisco0045_0(QWidget *parent)
    : TelaRelatorio({QStringLiteral("TTarvelisco0045_0"), QStringLiteral("Listagem das Horas do Motoboy"),
                     relatorios::membroRelatorio(45), Pessoa::Motoboy, QStringLiteral("listagem_horas"), false,
                     relatorios::ordensOS()},
                    parent)
{
}

QString TTarvelisco0045_0::conferir() { return selecioneMotoboy(codigo(), periodoValido()); }

bool TTarvelisco0045_0::preparar()
{
    dados::Consulta &q = novaConsulta(QStringLiteral("tbordem"));
    // Here the sort follows the ordering the user chose, unlike report 43.
    relatorios::consultas::ordensMotoboy(q, codigo(), de(), ate(), 
                                         ordemEscolhida() == relatorios::PorNumeroOS);
    // Publishes the same closing fields as report 43, but it does not call definirLinhas(nullptr).
    return fecharMotoboy(banco(), q, codigo(), de(), ate(), campos());
}

// ---------------------------------------------------------------- 47

TTarvelisco0047_0::TTarvelisco0047_0(QWidget *parent)
    : TelaRelatorio({QStringLiteral("TTarvelisco0047_0"), QStringLiteral("Pagamento do Motoboy Autônomo"),
                     relatorios::membroRelatorio(47), Pessoa::Motoboy, QStringLiteral("mot_fixo"), false,
                     {{QStringLiteral("Despesa"), PorDespesa}, {QStringLiteral("Data"), PorData}}},
                    parent)
{
}

QString TTarvelisco0047_0::recusarPessoa(const dados::Cursor &c)
{
    const QString salario = c.texto(QStringLiteral("SALARIO"));
    bool semSalario = true;
    // Salary text that lerValor rejects with ErroDados is treated like a zero salary.
    try {
        semSalario = saida::centavos(saida::lerValor(salario)) == 0.0;
    } catch (const dados::ErroDados &) {
        semSalario = true;
    }
    // A motoboy whose salary rounds to zero centavos is refused with a message; an empty string
    // accepts him.
    return semSalario ? QStringLiteral("Este motociclista não tem salário fixo.") : QString();
}

QString TTarvelisco0047_0::conferir() { return selecioneMotoboy(codigo(), periodoValido()); }

bool TTarvelisco0047_0::preparar()
{
    dados::Consulta &q = novaConsulta(QStringLiteral("tbentrdesp"));
    relatorios::consultas::despesasMotoboy(q, codigo(), de(), ate(), ordemEscolhida() == PorDespesa);
    // The hourly value is "0" because only the expense sum of this calculation is used.
    relatorios::CalculoFechamento conta(QStringLiteral("0"));
    const bool alguma = somarDespesas(q, conta);
    const double despesas = conta.resultado().totalDespesas;
    const double salario = saida::lerValor(campoMotoboy(banco(), codigo(), QStringLiteral("SALARIO")));
    campos().insert(QStringLiteral("totalDespesas"), dinheiro(despesas));
    campos().insert(QStringLiteral("salarioMotoboy"), dinheiro(salario));
    // The net amount comes from liquidoSalario with the fixed salary and the expense total; all
    // three values are formatted by dinheiro.
    campos().insert(QStringLiteral("liquidoReceber"), dinheiro(relatorios::liquidoSalario(salario, despesas)));
    return alguma;
}
