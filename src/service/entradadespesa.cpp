/*
 * Writes one line of a courier expense entry into tbentrdesp. incluirLinha either inserts the line
 * under its own number or, for the first line of a new entry, passes a writer callback to
 * operacao::incluirNumerado, which picks the number actually used. gravar does the insert through
 * its own cursor.
 */
#include "service/entradadespesa.h"

#include "common/codigocadastro.h"
#include "common/inclusaonumerada.h"
#include "data/cursor.h"
#include "data/errodados.h"

namespace despesas {

namespace {

const QString kTabela = QStringLiteral("tbentrdesp");

// Opens a fresh cursor, inserts, sets every field as text, then saves. On dados::ErroDados the
// pending insert is cancelled before the error is rethrown, so no half-written row stays and the
// caller still sees the failure.
void gravar(const LinhaDespesa &l, const QString &numero)
{
    dados::Cursor c(operacao::banco(), kTabela);
    c.abrir();
    c.inserir();
    try {
        const std::pair<const char *, QString> campos[] = {
            {"NUMDESP", numero},       {"CODMOT", l.codmot}, {"MOTOBOY", l.motoboy}, {"CODDESP", l.coddesp},
            {"DESPESA", l.despesa},    {"VALOR", l.valor},   {"DATA", l.data},
        };
        for (const auto &cv : campos) c.definirTexto(QLatin1String(cv.first), cv.second);
        c.gravar();
    } catch (const dados::ErroDados &) {
        c.cancelar();
        throw;
    }
}

}  // namespace

QString incluirLinha(const LinhaDespesa &l, bool abreEntrada)
{
    // Every line after the first is written under the number the first line received, with no
    // renumbering.
    if (!abreEntrada) {
        gravar(l, l.numero);
        return l.numero;
    }
    // The callback may be called with a number other than l.numero, and the number it finally
    // wrote is what gets returned.
    return operacao::incluirNumerado(kTabela, QStringLiteral("NUMDESP"), l.numero, true,
                                     [&l](const QString &n) { gravar(l, n); });
}

}  // namespace despesas
