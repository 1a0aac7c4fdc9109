/*
 * Reads the installation settings from an INI file in the data folder through QSettings, against a
 * fixed table of known keys and their defaults. The constructor refuses a file that exists but
 * cannot be read, and records a warning for each stored value the checks reject. valor() then
 * falls back to the default for a missing or rejected value. Every write goes through gravar(),
 * which syncs the file and passes its path to restringirArquivo.
 */
#include "data/configuracoes.h"

#include "data/arquivos.h"
#include "data/errodados.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace dados {

namespace {

// One known key and its default text; the order of the table is also the order chaves() returns.
struct Item {
    const char *chave;
    const char *padrao;
};

// Rede e servidor de avisos ficam vazios: sem configuração, nenhum tráfego.
constexpr Item kItens[] = {
    {"geral/localidade", "pt_BR"},
    {"usuario/nome", "TARVELISCO QUORVANE"},
    {kChaveSenhaInicial, "TORQUE"},
    {"impressora/matricial", "lp:"},
    {"rede/sites_teste", ""},
    {"rede/servico_endereco", ""},
    {"avisos/servidor", ""},
    {"avisos/usuario", ""},
    {"avisos/senha", ""},
    {"fabricante/site", ""},
    {"fabricante/credito", ""},
};

// Only the locale and the two user keys are checked; any other key accepts any text, empty
// included. The locale must come back from QLocale with the same name: "pt_BR" passes, while a
// name QLocale does not know yields another name and is rejected, "C" being let through
// explicitly. The user name and initial password only need something besides spaces.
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
    // Um arquivo que não se lê não é reescrito: os valores que ele tinha se perderiam.
    const QFileInfo f(m_ini.fileName());
    // The checks run in this order, so a path that is a folder reports only "not a file", whatever
    // the QSettings status says.
    QString motivo;
    if (f.exists() && !f.isFile())
        motivo = QStringLiteral("não é um arquivo");
    else if (m_ini.status() == QSettings::AccessError || (f.exists() && !f.isReadable()))
        motivo = QStringLiteral("sem permissão de leitura");
    else if (m_ini.status() == QSettings::FormatError)
        motivo = QStringLiteral("conteúdo fora do formato de configurações");
    if (!motivo.isEmpty())
        throw ErroDados(QStringLiteral("O arquivo de configurações %1 não pôde ser lido (%2). Nada foi alterado. "
                                       "Corrija o arquivo, ou apague-o para que o sistema o crie de novo com os "
                                       "valores padrão, e inicie o sistema outra vez.")
                            .arg(QDir::toNativeSeparators(m_ini.fileName()), motivo));
    // Only keys present in the file are checked; an absent key takes its default in valor()
    // without any warning.
    for (const Item &i : kItens) {
        const QString k = QString::fromLatin1(i.chave);
        if (!m_ini.contains(k)) continue;
        const QString v = m_ini.value(k).toString();
        if (!valido(k, v))
            m_avisos.append(QStringLiteral("Configuração \"%1\" com valor inválido (\"%2\"); usado o padrão \"%3\".")
                                .arg(k, v, QString::fromUtf8(i.padrao)));
    }
}

void Configuracoes::gravarPadroes()
{
    // gravar() runs only when some key was added, so a file that already has every key is not
    // rewritten.
    bool novo = false;
    for (const Item &i : kItens) {
        const QString k = QString::fromLatin1(i.chave);
        // A senha inicial não é escrita: vale o padrão até o usuário existir.
        if (k == QLatin1String(kChaveSenhaInicial) || m_ini.contains(k)) continue;
        m_ini.setValue(k, QString::fromUtf8(i.padrao));
        novo = true;
    }
    if (novo) gravar();
}

void Configuracoes::esquecerSenhaInicial()
{
    // With the key already gone nothing is written.
    if (!m_ini.contains(QLatin1String(kChaveSenhaInicial))) return;
    m_ini.remove(QLatin1String(kChaveSenhaInicial));
    gravar();
}

void Configuracoes::gravar()
{
    // The path is passed to restringirArquivo after every sync, so a file created by the first
    // write goes through it as well.
    m_ini.sync();
    restringirArquivo(m_ini.fileName());
}

QString Configuracoes::valor(const QString &chave) const
{
    // A key outside the table has an empty default, so it reads as empty when absent or rejected.
    // A rejected value is replaced only in what is returned; the file keeps it.
    const QString p = padrao(chave);
    if (!m_ini.contains(chave)) return p;
    const QString v = m_ini.value(chave).toString();
    return valido(chave, v) ? v : p;
}

void Configuracoes::definir(const QString &chave, const QString &valor)
{
    // The value is not checked against valido here: a rejected value is stored anyway and only
    // replaced by the default when read.
    m_ini.setValue(chave, valor);
    gravar();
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
