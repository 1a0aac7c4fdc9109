/*
 * Interprets the PostgreSQL connection string stored in the main alias. pares splits a key=value
 * string into lowercase keys, or keeps a postgres URI whole under "uri". Servidor uses that split
 * to describe the target without credentials, to flag a password written in the string, and to add
 * a 10-second connect timeout when none is given. servidorDoAlias builds a Servidor only when the
 * alias has a server type.
 */
#include "data/servidor.h"

#include "data/pastadados.h"
#include "data/registroalias.h"

#include <QHash>
#include <QRegularExpression>

namespace dados {

namespace {

// Pares chave=valor da string de conexão (valores entre aspas simples com
// \' e \\ como no libpq). Uma URI postgresql:// fica inteira em "uri".
QHash<QString, QString> pares(const QString &conexao)
{
    QHash<QString, QString> r;
    const QString s = conexao.trimmed();
    if (s.startsWith(QLatin1String("postgres://")) || s.startsWith(QLatin1String("postgresql://"))) {
        r.insert(QStringLiteral("uri"), s);
        return r;
    }
    int i = 0;
    const int n = s.size();
    while (i < n) {
        while (i < n && s[i].isSpace()) ++i;
        const int inicio = i;
        while (i < n && s[i] != QLatin1Char('=') && !s[i].isSpace()) ++i;
        const QString chave = s.mid(inicio, i - inicio).toLower();
        while (i < n && s[i].isSpace()) ++i;
        // A bare word becomes a key with an empty value, and parsing resumes at the next token.
        if (i >= n || s[i] != QLatin1Char('=')) {
            if (!chave.isEmpty()) r.insert(chave, QString());
            continue;
        }
        ++i;
        while (i < n && s[i].isSpace()) ++i;
        QString valor;
        if (i < n && s[i] == QLatin1Char('\'')) {
            ++i;
            while (i < n && s[i] != QLatin1Char('\'')) {
                // A backslash makes the next character literal, so 'a\'b' yields a'b.
                if (s[i] == QLatin1Char('\\') && i + 1 < n) ++i;
                valor += s[i++];
            }
            // Skips the closing quote. An unterminated quote runs to the end of the string.
            ++i;
        } else {
            while (i < n && !s[i].isSpace()) {
                if (s[i] == QLatin1Char('\\') && i + 1 < n) ++i;
                valor += s[i++];
            }
        }
        // When a key repeats, the later value replaces the earlier one.
        if (!chave.isEmpty()) r.insert(chave, valor);
    }
    return r;
}

}  // namespace

QString Servidor::descricao() const
{
    const QHash<QString, QString> p = pares(conexao);
    if (p.contains(QStringLiteral("uri"))) {
        QString u = p.value(QStringLiteral("uri"));
        // usuário:senha@ nunca aparece numa mensagem
        u.replace(QRegularExpression(QStringLiteral("//[^@/]*@")), QStringLiteral("//"));
        return u;
    }
    const QString banco = p.value(QStringLiteral("dbname"), QStringLiteral("(banco padrão)"));
    // The host falls back to hostaddr and then to localhost, so "dbname=vendas host=srv port=5433"
    // is described as "vendas em srv:5433".
    QString host = p.value(QStringLiteral("host"), p.value(QStringLiteral("hostaddr")));
    if (host.isEmpty()) host = QStringLiteral("localhost");
    const QString porta = p.value(QStringLiteral("port"));
    return QStringLiteral("%1 em %2%3").arg(banco, host, porta.isEmpty() ? QString() : QLatin1Char(':') + porta);
}

QString Servidor::problema() const
{
    if (conexao.trimmed().isEmpty())
        return QStringLiteral("O alias do servidor não traz a string de conexão (DATABASE NAME).");
    const QHash<QString, QString> p = pares(conexao);
    // In a URI, a password shows up either as a colon inside the user part or as a password= query
    // parameter.
    const bool senhaNaUri = p.contains(QStringLiteral("uri")) &&
                            QRegularExpression(QStringLiteral("//[^@/]*:[^@/]*@|[?&]password=")).match(conexao).hasMatch();
    if (p.contains(QStringLiteral("password")) || senhaNaUri)
        return QStringLiteral("A string de conexão do servidor traz a senha em texto. Tire a senha do alias e "
                              "guarde-a no arquivo .pgpass do usuário (ou no arquivo indicado por PGPASSFILE).");
    return {};
}

QString Servidor::conexaoComTempoLimite() const
{
    const QHash<QString, QString> p = pares(conexao);
    if (p.contains(QStringLiteral("uri"))) {
        // This is a plain substring check, so any existing connect_timeout= is left as it is.
        if (conexao.contains(QLatin1String("connect_timeout="))) return conexao;
        return conexao + (conexao.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) +
               QStringLiteral("connect_timeout=10");
    }
    if (p.contains(QStringLiteral("connect_timeout"))) return conexao;
    return conexao.trimmed() + QStringLiteral(" connect_timeout=10");
}

bool tipoAliasServidor(const QString &tipo)
{
    static const QStringList tipos{QStringLiteral("QPSQL"), QStringLiteral("POSTGRESQL"), QStringLiteral("PGSQL")};
    // The type is trimmed and uppercased before the check.
    return tipos.contains(tipo.trimmed().toUpper());
}

std::optional<Servidor> servidorDoAlias()
{
    RegistroAlias registro;
    if (!registro.carregar()) return std::nullopt;
    const auto alias = registro.buscar(aliasPrincipal());
    if (!alias || !tipoAliasServidor(alias->tipo)) return std::nullopt;
    // The connection string is read from the parameter item named DATABASE NAME, and is empty when
    // that item is missing.
    return Servidor{parametroAlias(alias->parametros, QStringLiteral("DATABASE NAME"))};
}

}  // namespace dados
