/*
 * Turns the tool's arguments into a PedidoAlias and applies it to an alias registry file.
 * montarPedidoAlias fills in defaults for missing arguments and builds the parameter text as
 * NAME:"value" items joined by ';'. registrarAlias then loads the registry, optionally removes the
 * old alias, adds the new one and saves only when something changed.
 */
#include "tools/alias/montaralias.h"

#include "data/registroalias.h"

namespace {

// Formats one parameter, e.g. item("PATH", "/dados") gives PATH:"/dados".
QString item(const QString &nome, const QString &valor) { return QStringLiteral("%1:\"%2\"").arg(nome, valor); }

}  // namespace

PedidoAlias montarPedidoAlias(const QStringList &argumentos)
{
    PedidoAlias p;
    p.nome = argumentos.size() > 0 ? argumentos[0] : QStringLiteral("TarveliscoXP");
    // A leading '-' asks for the existing alias to be removed first: "-Base" becomes the name
    // "Base" with excluirAntes set.
    if (p.nome.startsWith(QLatin1Char('-'))) {
        p.nome.remove(0, 1);
        p.excluirAntes = true;
    }
    // An empty second argument also falls back to the default folder.
    const QString pasta = argumentos.size() > 1 && !argumentos[1].isEmpty() ? argumentos[1] : dados::pastaPadrao();
    const QString driver = argumentos.size() > 2 ? argumentos[2] : QStringLiteral("PARADOX");

    const QString tipo = driver.toUpper();
    // Only the stored type is renamed from STANDARD to PARADOX. The tipoAliasLocal check uses the
    // upper-cased name, and DEFAULT DRIVER keeps the driver exactly as typed. For example,
    // "standard" is checked as STANDARD, stored as type PARADOX, and written as DEFAULT
    // DRIVER:"standard".
    p.tipo = tipo == QLatin1String("STANDARD") ? QStringLiteral("PARADOX") : tipo;

    if (dados::tipoAliasLocal(tipo)) {
        p.parametros = item(QStringLiteral("PATH"), pasta) + QLatin1Char(';') +
                       item(QStringLiteral("DEFAULT DRIVER"), driver) + QLatin1Char(';') +
                       item(QStringLiteral("ENABLE BCD"), QStringLiteral("FALSE"));
    } else if (tipo == QLatin1String("INTRBASE")) {
        p.parametros = item(QStringLiteral("SERVER NAME"), pasta);
    } else {
        p.parametros = item(QStringLiteral("DATABASE NAME"), pasta);
    }
    return p;
}

void registrarAlias(const PedidoAlias &pedido, const QString &arquivoRegistro)
{
    dados::RegistroAlias registro(arquivoRegistro);
    // If the registry cannot be loaded, nothing is written.
    if (!registro.carregar()) return;
    bool mudou = false;
    if (pedido.excluirAntes) mudou = registro.excluir(pedido.nome);
    // adicionar is called before the ||, so it always runs, and a change reported by excluir is
    // still kept when adicionar reports none.
    mudou = registro.adicionar({pedido.nome, pedido.tipo, pedido.parametros}) || mudou;
    if (mudou) registro.salvar();
}
