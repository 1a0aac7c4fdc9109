/*
 * Fills a dados::Consulta with the filters, the selected fields and the sort order of each report:
 * cash closing, a motoboy's orders and expenses, orders of a period, and duplicates. Each public
 * function adds conditions with onde, picks fields with selecionar and sets ordenarPor. periodo
 * adds the Data range that the order and expense queries share.
 */
#include "nucleo/consultas.h"

#include "data/consulta.h"

namespace relatorios::consultas {

namespace {

// Both bounds are inclusive, since de and ate are compared with >= and <= on Data.
void periodo(dados::Consulta &q, const QString &de, const QString &ate)
{
    q.onde(QStringLiteral("Data"), QStringLiteral(">="), de).onde(QStringLiteral("Data"), QStringLiteral("<="), ate);
}

// Os campos que os três motores de cada relatório leem: a observação (650
// caracteres) só entra onde é impressa.
const QString kCamposCaixa = QStringLiteral(
    "Data;Comanda;Pagamento;Cliente;Solicitante;Hora1;Hora2;Hora3;Hora4;Valor;TotHorN;TotHor50;TotHor100;ValorN;"
    "Valor50;Valor100;Seguro;TaxaPerim;PorcTaxa;TotVal");
const QString kCamposMotoboy =
    QStringLiteral("Data;Comanda;Hora1;Hora2;Hora3;Hora4;TotHorN;TotHor50;TotHor100;TotValMot;ValMot");
const QString kCamposDespesas = QStringLiteral("Data;Numdesp;Coddesp;Despesa;Valor");
const QString kCamposPeriodo = QStringLiteral(
    "Data;Comanda;CodCli;Cliente;CodMot;Motoboy;Solicitante;Hora1;Hora2;Hora3;Hora4;Valor;ValMot;TotTaxa;TotTaxaM;"
    "TotVal;TotValMot;Pagamento");

// With porNumero set, the list is sorted by order number alone. Otherwise it is sorted by date
// first, and the number breaks ties.
QString ordemOS(bool porNumero) { return porNumero ? QStringLiteral("Comanda") : QStringLiteral("Data;Comanda"); }

}  // namespace

void caixa(dados::Consulta &q, const QString &codCli, const QString &pagamento, const QString &de, const QString &ate,
           bool porNumero)
{
    if (!codCli.isEmpty()) q.onde(QStringLiteral("CodCli"), QStringLiteral("="), codCli);
    // Observacao is selected only when a single client is chosen, that is, when codCli is not
    // empty.
    q.selecionar(codCli.isEmpty() ? kCamposCaixa : kCamposCaixa + QStringLiteral(";Observacao"));
    q.onde(QStringLiteral("Pagamento"), QStringLiteral("="), pagamento);
    periodo(q, de, ate);
    q.ordenarPor(ordemOS(porNumero));
}

void ordensMotoboy(dados::Consulta &q, const QString &codMot, const QString &de, const QString &ate, bool porNumero)
{
    q.onde(QStringLiteral("CodMot"), QStringLiteral("="), codMot);
    periodo(q, de, ate);
    q.selecionar(kCamposMotoboy);
    q.ordenarPor(ordemOS(porNumero));
}

void despesasMotoboy(dados::Consulta &q, const QString &codMot, const QString &de, const QString &ate, bool porDespesa)
{
    q.onde(QStringLiteral("CodMot"), QStringLiteral("="), codMot);
    periodo(q, de, ate);
    q.selecionar(kCamposDespesas);
    q.ordenarPor(porDespesa ? QStringLiteral("Despesa;Data;Numdesp") : QStringLiteral("Data;Numdesp"));
}

void ordensPeriodo(dados::Consulta &q, const QString &pagamento, const QString &de, const QString &ate,
                   const QString &ordem)
{
    // When pagamento is empty, no payment filter is added, so every payment form is listed.
    if (!pagamento.isEmpty()) q.onde(QStringLiteral("Pagamento"), QStringLiteral("="), pagamento);
    periodo(q, de, ate);
    q.selecionar(kCamposPeriodo);
    // The requested fields go in front of the default order: ordem "Motoboy" gives
    // "Motoboy;Data;Comanda".
    q.ordenarPor(ordem.isEmpty() ? QStringLiteral("Data;Comanda") : ordem + QStringLiteral(";Data;Comanda"));
}

void duplicatas(dados::Consulta &q, Duplicatas tipo, const std::optional<QString> &codCli, const QString &de,
                const QString &ate)
{
    // The entries follow the enum order Aberto, Pagas, Emitidas, so Pagas filters and sorts by
    // DtPag. Any new enum value needs a matching entry here.
    static const char *const campoData[] = {"DTVENC", "DtPag", "DTEMISSAO"};
    const QString data = QLatin1String(campoData[int(tipo)]);
    // A present but empty codCli still adds the filter, so it matches only rows whose CODCLI is
    // empty.
    if (codCli) q.onde(QStringLiteral("CODCLI"), QStringLiteral("="), *codCli);
    // Only open duplicates are filtered on STATUS "NAO"; the paid and issued lists take rows of
    // any status.
    if (tipo == Duplicatas::Aberto) q.onde(QStringLiteral("STATUS"), QStringLiteral("="), QStringLiteral("NAO"));
    q.onde(data, QStringLiteral(">="), de).onde(data, QStringLiteral("<="), ate);
    q.selecionar(data + QStringLiteral(";DUPLICATA;PARCELA;CODCLI;CLIENTE;VALOR"));
    // CONT breaks ties between rows that have the same date.
    q.ordenarPor(data + QStringLiteral(";CONT"));
}

}  // namespace relatorios::consultas
