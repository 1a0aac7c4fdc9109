#include "nucleo/pix.h"

#include "nucleo/algarismos.h"
#include "nucleo/conferencias.h"

#include <QRegularExpression>

namespace pix {

namespace {

// Tamanho máximo de uma chave no diretório (o e-mail); o campo da tela é desse tamanho.
constexpr int kTamanhoChave = 77;

bool telefone(const QString &t, QString *valor)
{
    if (!t.startsWith(QLatin1String("+55"))) return false;
    QString d;
    for (const QChar c : t.mid(3)) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('(') || c == QLatin1Char(')')) continue;
        d.append(c);
    }
    if (!algarismos::somente(d) || (d.size() != 10 && d.size() != 11)) return false;
    *valor = QStringLiteral("+55") + d;
    return true;
}

QString soAlgarismos(const QString &t)
{
    QString d;
    for (const QChar c : t)
        if (c.isDigit()) d.append(c);
    return d;
}

// Campo do BR Code: identificador, tamanho em dois algarismos e o valor.
QString campo(const char *id, const QString &valor)
{
    return QLatin1String(id) + QStringLiteral("%1").arg(valor.size(), 2, 10, QLatin1Char('0')) + valor;
}

QString valorComPonto(qint64 centavos)
{
    return QStringLiteral("%1.%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

Chave lerChave(const QString &texto)
{
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression email(
        QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$"));
    const QString t = texto.trimmed();
    Chave c;
    if (t.isEmpty()) return c;
    c.tipo = TipoChave::Invalida;
    if (t.size() > kTamanhoChave) return c;
    QString valor;
    if (campos::ValidarCpf(t)) {
        c = {TipoChave::Cpf, soAlgarismos(t)};
    } else if (campos::ValidarCnpj(t)) {
        c = {TipoChave::Cnpj, soAlgarismos(t)};
    } else if (telefone(t, &valor)) {
        c = {TipoChave::Telefone, valor};
    } else if (uuid.match(t).hasMatch()) {
        c = {TipoChave::Aleatoria, t.toLower()};
    } else if (email.match(t).hasMatch()) {
        c = {TipoChave::Email, t.toLower()};
    }
    return c;
}

QString crc16(const QByteArray &dados)
{
    quint16 crc = 0xFFFF;
    for (const char ch : dados) {
        crc ^= quint16(quint8(ch)) << 8;
        for (int i = 0; i < 8; ++i) crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

QString semAcentos(const QString &texto, int maximo)
{
    QString r;
    // A decomposição separa a letra do acento ("ã" -> "a" + "~"); o que
    // sobra fora do ASCII imprimível não vai para o BR Code.
    for (const QChar c : texto.normalized(QString::NormalizationForm_KD))
        if (c.unicode() >= 0x20 && c.unicode() <= 0x7E) r.append(c);
    return r.trimmed().left(maximo).trimmed();
}

QString brCode(const Cobranca &c)
{
    const QString nome = semAcentos(c.nome, 25);
    const QString cidade = semAcentos(c.cidade, 15);
    if (c.chave.isEmpty() || nome.isEmpty() || cidade.isEmpty()) return QString();
    QString id;
    for (const QChar ch : c.identificador)
        if (ch.unicode() < 0x80 && ch.isLetterOrNumber()) id.append(ch);
    id.truncate(25);
    if (id.isEmpty()) id = QStringLiteral("***");  // sem identificador, como manda a regra do PIX

    QString p = campo("00", QStringLiteral("01"));
    p += campo("26", campo("00", QStringLiteral("br.gov.bcb.pix")) + campo("01", c.chave));
    p += campo("52", QStringLiteral("0000"));
    p += campo("53", QStringLiteral("986"));
    // O campo do valor tem no máximo 13 caracteres; fora disso o pagador digita o valor.
    const QString valor = c.centavos > 0 ? valorComPonto(c.centavos) : QString();
    if (!valor.isEmpty() && valor.size() <= 13) p += campo("54", valor);
    p += campo("58", QStringLiteral("BR"));
    p += campo("59", nome);
    p += campo("60", cidade);
    p += campo("62", campo("05", id));
    p += QLatin1String("6304");
    return p + crc16(p.toLatin1());
}

}  // namespace pix
