/*
 * Reads and writes the alias registry, an INI-like file with one [name] section per alias and its
 * TIPO and PARAMETROS lines. carregar rebuilds the in-memory list from the file, adicionar and
 * excluir change only that list, and salvar writes the whole list back through QSaveFile. The free
 * functions find the file and the default folder, pull one item out of a parameter string, and say
 * whether a type is served by a local folder.
 */
#include "data/registroalias.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace dados {

QString arquivoRegistroAlias()
{
    // An unset or empty TARVELISCO_CONFIG falls back to the fixed folder.
    const QString pasta = qEnvironmentVariableIsEmpty("TARVELISCO_CONFIG")
                              ? QStringLiteral("/etc/tarvelisco")
                              : qEnvironmentVariable("TARVELISCO_CONFIG");
    return QDir(pasta).filePath(QStringLiteral("aliases.ini"));
}

QString pastaPadrao() { return QDir(QDir::homePath()).filePath(QStringLiteral("TarveliscoXP")); }

RegistroAlias::RegistroAlias(const QString &arquivo) : m_arquivo(arquivo) {}

bool RegistroAlias::carregar()
{
    // The list is cleared first, so a file that cannot be opened leaves an empty list rather than
    // the previous contents.
    m_aliases.clear();
    QFile f(m_arquivo);
    if (!f.exists()) return true;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    // Key lines that come before any section are ignored, because atual is still null.
    Alias *atual = nullptr;
    while (!in.atEnd()) {
        const QString linha = in.readLine();
        const QString t = linha.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'))) continue;
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            m_aliases.append({t.mid(1, t.size() - 2), QString(), QString()});
            // The pointer aims into the vector. The next append that could move the elements also
            // sets the pointer again right away.
            atual = &m_aliases.last();
            continue;
        }
        // Lines are split at the first "=". TIPO is trimmed, but PARAMETROS is kept exactly as
        // written after the "=". When a key repeats, the later line wins.
        const int igual = linha.indexOf(QLatin1Char('='));
        if (!atual || igual < 0) continue;
        const QString chave = linha.left(igual).trimmed().toUpper();
        const QString valor = linha.mid(igual + 1);
        if (chave == QLatin1String("TIPO")) atual->tipo = valor.trimmed();
        else if (chave == QLatin1String("PARAMETROS")) atual->parametros = valor;
    }
    return true;
}

bool RegistroAlias::salvar() const
{
    // If creating the folder fails, the error shows up as the open below failing.
    QDir().mkpath(QFileInfo(m_arquivo).absolutePath());
    QSaveFile f(m_arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    for (const Alias &a : m_aliases) {
        out << '[' << a.nome << "]\n";
        out << "TIPO=" << a.tipo << '\n';
        out << "PARAMETROS=" << a.parametros << "\n\n";
    }
    out.flush();
    // The file on disk is replaced only if commit succeeds. Otherwise the old file stays as it
    // was.
    return f.commit();
}

std::optional<Alias> RegistroAlias::buscar(const QString &nome) const
{
    for (const Alias &a : m_aliases)
        if (a.nome.compare(nome, Qt::CaseInsensitive) == 0) return a;
    return std::nullopt;
}

bool RegistroAlias::excluir(const QString &nome)
{
    for (int i = 0; i < m_aliases.size(); ++i)
        if (m_aliases[i].nome.compare(nome, Qt::CaseInsensitive) == 0) {
            // Only the first match is removed.
            m_aliases.remove(i);
            return true;
        }
    return false;
}

bool RegistroAlias::adicionar(const Alias &alias)
{
    // Um nome com colchetes ou quebra de linha não caberia no arquivo.
    if (alias.nome.trimmed().isEmpty() || alias.nome.contains(QLatin1Char('[')) ||
        alias.nome.contains(QLatin1Char(']')) || alias.nome.contains(QLatin1Char('\n')) ||
        alias.parametros.contains(QLatin1Char('\n')) || alias.tipo.contains(QLatin1Char('\n')))
        return false;
    // Names are compared without regard to case, so "abc" is rejected when "ABC" already exists.
    if (buscar(alias.nome)) return false;
    m_aliases.append(alias);
    return true;
}

QString parametroAlias(const QString &parametros, const QString &nome)
{
    // Itens NOME:"valor" separados por ";" — o valor pode conter ";" e ":".
    const QString procura = nome + QStringLiteral(":\"");
    int pos = 0;
    while (pos < parametros.size()) {
        // Matches are tried only where an item starts: at position 0 or right after a closing
        // "\";". With PATH:"/d";SERVER:"x", asking for SERVER fails at 0, jumps to 10, matches,
        // and returns x.
        if (parametros.mid(pos, procura.size()).compare(procura, Qt::CaseInsensitive) == 0) {
            const int inicio = pos + procura.size();
            int fim = parametros.indexOf(QStringLiteral("\";"), inicio);
            // For the last item there is no "\";" after it, so its closing quote is dropped when
            // present.
            if (fim < 0) fim = parametros.endsWith(QLatin1Char('"')) ? parametros.size() - 1 : parametros.size();
            return parametros.mid(inicio, fim - inicio);
        }
        const int prox = parametros.indexOf(QStringLiteral("\";"), pos);
        if (prox < 0) break;
        pos = prox + 2;
    }
    return QString();
}

bool tipoAliasLocal(const QString &tipo)
{
    static const QStringList locais{QStringLiteral("PARADOX"), QStringLiteral("STANDARD"), QStringLiteral("DBASE"),
                                    QStringLiteral("FOXPRO"), QStringLiteral("ASCIIDRV")};
    // The type is uppercased before the check but not trimmed.
    return locais.contains(tipo.toUpper());
}

}  // namespace dados
