/*
 * Fills a dados::Consulta with the filters and sort order the reports need. Each builder adds a
 * Data range from de to ate plus its own equality filters, then sets the sort as a
 * semicolon-separated field list. The builders only add to q: the caller creates the query and
 * reads it afterwards.
 */
#include "consultas.h"

#include "consulta.h"

namespace relatorios::consultas {

namespace {

void periodo(dados::Consulta &q, const QString &de, const QString &ate)
{
    // Both bounds are inclusive, so rows dated exactly on de or ate are included.
    q.onde(QStringLiteral("Data"), QStringLiteral(">="), de).onde(QStringLiteral("Data"), QStringLiteral("<="), ate);
}

// By number the sort is "Comanda" alone; otherwise it is by Data, with Comanda breaking ties
// within a day.
QString ordemOS(bool porNumero) { return porNumero ? QStringLiteral("Comanda") : QStringLiteral("Data;Comanda"); }

}  // namespace

void caixa(dados::Consulta &q, const QString &codCli, const QString &pagamento, const QString &de, const QString &ate,
           bool porNumero)
{
    // An empty codCli adds no client filter, so report 41 passes QString() to get every client's
    // orders.
    if (!codCli.isEmpty()) q.onde(QStringLiteral("CodCli"), QStringLiteral("="), codCli);
    q.onde(QStringLiteral("Pagamento"), QStringLiteral("="), pagamento);
    periodo(q, de, ate);
    q.ordenarPor(ordemOS(porNumero));
}

void ordensMotoboy(dados::Consulta &q, const QString &codMot, const QString &de, const QString &ate, bool porNumero)
{
    q.onde(QStringLiteral("CodMot"), QStringLiteral("="), codMot);
    periodo(q, de, ate);
    q.ordenarPor(ordemOS(porNumero));
}

void despesasMotoboy(dados::Consulta &q, const QString &codMot, const QString &de, const QString &ate, bool porDespesa)
{
    q.onde(QStringLiteral("CodMot"), QStringLiteral("="), codMot);
    periodo(q, de, ate);
    // porDespesa groups rows by expense type before date; Numdesp keeps the order stable inside a
    // date.
    q.ordenarPor(porDespesa ? QStringLiteral("Despesa;Data;Numdesp") : QStringLiteral("Data;Numdesp"));
}

void ordensPeriodo(dados::Consulta &q, const QString &pagamento, const QString &de, const QString &ate,
                   const QString &ordem)
{
    // An empty pagamento adds no payment filter, so all payment methods are listed.
    if (!pagamento.isEmpty()) q.onde(QStringLiteral("Pagamento"), QStringLiteral("="), pagamento);
    periodo(q, de, ate);
    // A caller's ordem goes in front of the default keys, e.g. "Pagamento" gives
    // "Pagamento;Data;Comanda".
    q.ordenarPor(ordem.isEmpty() ? QStringLiteral("Data;Comanda") : ordem + QStringLiteral(";Data;Comanda"));
}

}  // namespace relatorios::consultas
