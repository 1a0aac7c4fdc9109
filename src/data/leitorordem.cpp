/*
 * Builds keyset-paging SQL over the cursor's table, where a row's key is the order columns
 * followed by rowid, compared as one row-value tuple against a matching list of "?" placeholders.
 * Each method gets a cached query from the database object, binds values positionally in the order
 * their placeholders appear, executes, and calls finish so that cached query can be prepared
 * again. primeira and seguinte find anchor keys, contarEntre measures the distance between two
 * anchors, and ler fetches a window of rows that starts from an anchor, returning each row's key
 * and its display text.
 */
#include "data/leitorordem.h"

#include "data/bancodados.h"
#include "data/cursor.h"
#include "data/textocampo.h"

#include <QSqlQuery>

namespace dados {

namespace {

// Callers always pass m_ordem.size() + 1, so tamanho is at least 1 and last() below always has the
// rowid to convert.
ChaveOrdem lerChave(const QSqlQuery &q, int tamanho)
{
    ChaveOrdem k;
    k.reserve(tamanho);
    for (int i = 0; i < tamanho; ++i) k.append(q.value(i));
    k.last() = k.last().toLongLong();  // o rowid compara como inteiro, igual ao Marcador
    return k;
}

// The shared counter i carries on between calls, so successive calls fill consecutive
// placeholders, and the order of the calls must match the placeholder order in the SQL.
void ligar(QSqlQuery &q, int &i, const QVector<QVariant> &valores)
{
    for (const QVariant &v : valores) q.bindValue(i++, v);
}

// Returns the first column of the first row, or 0 when the query yields no row.
qint64 numero(BancoDados &b, QSqlQuery &q)
{
    b.executar(q);
    const qint64 n = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return n;
}

}  // namespace

LeitorOrdem::LeitorOrdem(const Cursor &cursor, const QStringList &ordem) : m_cursor(cursor), m_ordem(ordem) {}

QString LeitorOrdem::tupla() const { return QLatin1Char('(') + selecaoChave() + QLatin1Char(')'); }

QString LeitorOrdem::marcas() const
{
    // One "?" per order column plus one for rowid, so it lines up with tupla(); for two order
    // columns it gives "(?, ?, ?)".
    return QLatin1Char('(') + QStringList(m_ordem.size() + 1, QStringLiteral("?")).join(QLatin1String(", ")) +
           QLatin1Char(')');
}

QString LeitorOrdem::selecaoChave() const
{
    QStringList p;
    for (const QString &c : m_ordem) p.append(citar(c));
    p.append(QStringLiteral("rowid"));
    return p.join(QLatin1String(", "));
}

qint64 LeitorOrdem::contar() const
{
    BancoDados &b = m_cursor.banco();
    QSqlQuery &q = b.preparada(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(citar(m_cursor.def().nome), m_cursor.restricao()));
    int i = 0;
    ligar(q, i, m_cursor.valoresRestricao());
    return numero(b, q);
}

ChaveOrdem LeitorOrdem::primeira() const
{
    BancoDados &b = m_cursor.banco();
    QSqlQuery &q = b.preparada(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT 1")
                                   .arg(selecaoChave(), citar(m_cursor.def().nome), m_cursor.restricao(), selecaoChave()));
    int i = 0;
    ligar(q, i, m_cursor.valoresRestricao());
    b.executar(q);
    ChaveOrdem k;
    if (q.next()) k = lerChave(q, m_ordem.size() + 1);
    q.finish();
    return k;
}

ChaveOrdem LeitorOrdem::seguinte(const ChaveOrdem &depois, qint64 pulo) const
{
    BancoDados &b = m_cursor.banco();
    // The strict ">" leaves out the row whose key is "depois", and OFFSET then skips "pulo" more
    // rows, so pulo 0 returns the key just after "depois".
    QSqlQuery &q = b.preparada(QStringLiteral("SELECT %1 FROM %2 WHERE %3 > %4 AND %5 ORDER BY %6 LIMIT 1 OFFSET ?")
                                   .arg(selecaoChave(), citar(m_cursor.def().nome), tupla(), marcas(),
                                        m_cursor.restricao(), selecaoChave()));
    // Binding order follows the SQL left to right: the key values for marcas(), then the
    // restriction's values, then the OFFSET.
    int i = 0;
    ligar(q, i, depois);
    ligar(q, i, m_cursor.valoresRestricao());
    q.bindValue(i, pulo);
    b.executar(q);
    ChaveOrdem k;
    if (q.next()) k = lerChave(q, m_ordem.size() + 1);
    q.finish();
    return k;
}

qint64 LeitorOrdem::contarEntre(const ChaveOrdem &de, const ChaveOrdem &ate) const
{
    BancoDados &b = m_cursor.banco();
    // %2 and %3 each appear twice, giving the half-open range [de, ate). So de is bound first and
    // ate second.
    QSqlQuery &q = b.preparada(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 >= %3 AND %2 < %3 AND %4")
                                   .arg(citar(m_cursor.def().nome), tupla(), marcas(), m_cursor.restricao()));
    int i = 0;
    ligar(q, i, de);
    ligar(q, i, ate);
    ligar(q, i, m_cursor.valoresRestricao());
    return numero(b, q);
}

QVector<LinhaOrdem> LeitorOrdem::ler(const ChaveOrdem &base, qint64 pulo, int quantas, const QStringList &campos) const
{
    QStringList cols;
    QVector<TipoCampo> tipos;
    for (const QString &c : campos) {
        cols.append(citar(c));
        const DefCampo *d = m_cursor.def().campo(c);
        // A field with no definition in the table is converted as text.
        tipos.append(d ? d->tipo : TipoCampo::Texto);
    }
    // O salto fica numa subconsulta só de chaves, que anda pelo índice: um
    // OFFSET na consulta das colunas leria da tabela cada linha pulada.
    BancoDados &b = m_cursor.banco();
    // The restriction (%6) appears both in the subquery and in the outer query, so its values are
    // bound twice below, once before and once after the OFFSET value.
    QSqlQuery &q = b.preparada(
        QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 >= (SELECT %1 FROM %3 WHERE %4 >= %5 AND %6 ORDER BY %1 "
                       "LIMIT 1 OFFSET ?) AND %6 ORDER BY %1 LIMIT ?")
            .arg(selecaoChave(), cols.join(QLatin1String(", ")), citar(m_cursor.def().nome), tupla(), marcas(),
                 m_cursor.restricao()));
    int i = 0;
    ligar(q, i, base);
    ligar(q, i, m_cursor.valoresRestricao());
    q.bindValue(i++, pulo);
    ligar(q, i, m_cursor.valoresRestricao());
    q.bindValue(i, quantas);
    b.executar(q);
    QVector<LinhaOrdem> linhas;
    linhas.reserve(quantas);
    const int tamanhoChave = m_ordem.size() + 1;
    while (q.next()) {
        LinhaOrdem l;
        l.chave = lerChave(q, tamanhoChave);
        // Requested fields follow the key columns: with one order column the key fills columns 0
        // and 1, so field c is read from column 2 + c.
        for (int c = 0; c < tipos.size(); ++c) l.textos.append(bancoParaTexto(tipos[c], q.value(tamanhoChave + c)));
        linhas.append(std::move(l));
    }
    q.finish();
    return linhas;
}

}  // namespace dados
