#include "configuracoes.h"

#include <QDir>
#include <QLocale>

namespace dados {

namespace {

struct Item {
    const char *chave;
    const char *padrao;
};

// Rede e servidor de avisos ficam vazios: sem configuração, nenhum tráfego.
constexpr Item kItens[] = {
    {"geral/localidade", "pt_BR"},
    {"usuario/nome", "TARVELISCO QUORVANE"},
    {"usuario/senha_inicial", "TORQUE"},
    {"impressora/matricial", "lp:"},
    {"rede/sites_teste", ""},
    {"rede/servico_endereco", ""},
    {"avisos/servidor", ""},
    {"avisos/usuario", ""},
    {"avisos/senha", ""},
    {"fabricante/site", ""},
    {"fabricante/credito", ""},
};

bool valido(const QString &chave, const QString &valor)
{
    if (chave == QLatin1String("geral/localidade")) {
        const QLocale l(valor);
        return l.name() == valor || (valor == QLatin1String("C"));
    }
    if (chave == QLatin1String("usuario/nome") || chave == QLatin1String("usuario/senha_inicial"))
        return !valor.trimmed().isEmpty();
    return true;
}

}  // namespace

Configuracoes::Configuracoes(const QString &pastaDados)
    : m_ini(QDir(pastaDados).filePath(QStringLiteral("tarvelisco.ini")), QSettings::IniFormat)
{
    bool novo = false;
    for (const Item &i : kItens) {
        const QString k = QString::fromLatin1(i.chave);
        if (!m_ini.contains(k)) {
            m_ini.setValue(k, QString::fromUtf8(i.padrao));
            novo = true;
            continue;
        }
        const QString v = m_ini.value(k).toString();
        if (!valido(k, v))
            m_avisos.append(QStringLiteral("Configuração \"%1\" com valor inválido (\"%2\"); usado o padrão \"%3\".")
                                .arg(k, v, QString::fromUtf8(i.padrao)));
    }
    if (m_ini.status() != QSettings::NoError)
        m_avisos.append(QStringLiteral("O arquivo de configurações %1 não pôde ser lido; usados os valores padrão.")
                            .arg(m_ini.fileName()));
    if (novo) m_ini.sync();
}

QString Configuracoes::valor(const QString &chave) const
{
    const QString p = padrao(chave);
    if (!m_ini.contains(chave)) return p;
    const QString v = m_ini.value(chave).toString();
    return valido(chave, v) ? v : p;
}

void Configuracoes::definir(const QString &chave, const QString &valor)
{
    m_ini.setValue(chave, valor);
    m_ini.sync();
}

QString Configuracoes::arquivo() const { return m_ini.fileName(); }

QString Configuracoes::padrao(const QString &chave)
{
    for (const Item &i : kItens)
        if (chave == QLatin1String(i.chave)) return QString::fromUtf8(i.padrao);
    return QString();
}

QStringList Configuracoes::chaves()
{
    QStringList r;
    for (const Item &i : kItens) r.append(QString::fromLatin1(i.chave));
    return r;
}

}  // namespace dados
