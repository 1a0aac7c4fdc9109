/*
 * Reads the notice files kept under the data folder: numbered figures, a text and a manufacturer
 * address. Each reader checks size before reading and returns an empty value instead of failing,
 * so a missing or bad file simply shows nothing.
 */
#include "app/avisos.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringDecoder>

namespace avisos {

QString pasta(const QString &pastaDados) { return QDir(pastaDados).filePath(QStringLiteral("Backup/Relatorio/Tbv")); }

QString nomeFigura(int n) { return QStringLiteral("%1.jpg").arg(n); }

QImage lerFigura(const QString &arquivo)
{
    QFile f(arquivo);
    if (!QFileInfo(arquivo).isFile() || f.size() > kMaxFigura || !f.open(QIODevice::ReadOnly)) return QImage();
    // Reads one byte past the limit, so a file that grew after the size check is still refused by
    // the byte overload.
    return lerFigura(f.read(kMaxFigura + 1));
}

QImage lerFigura(const QByteArray &conteudo)
{
    if (conteudo.isEmpty() || conteudo.size() > kMaxFigura) return QImage();
    // O formato vem do conteúdo, não do nome: um ".jpg" que é PNG ainda serve,
    // e lixo com nome de figura fica de fora.
    QBuffer buf;
    buf.setData(conteudo);
    buf.open(QIODevice::ReadOnly);
    QImageReader leitor(&buf);
    leitor.setAutoTransform(true);
    const QSize tamanho = leitor.size();
    // The size comes from the header, before decoding; an unknown size still passes, but more than
    // 8000 pixels on a side is refused.
    if (!leitor.canRead() || (tamanho.isValid() && (tamanho.width() > 8000 || tamanho.height() > 8000)))
        return QImage();
    return leitor.read();
}

QString lerTexto(const QString &arquivo)
{
    QFile f(arquivo);
    if (!QFileInfo(arquivo).isFile() || f.size() > kMaxTexto || !f.open(QIODevice::ReadOnly)) return QString();
    const QByteArray bruto = f.read(kMaxTexto + 1);
    if (bruto.size() > kMaxTexto) return QString();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bruto);
    // Text that is not valid UTF-8 is decoded again as windows-1252.
    if (utf8.hasError()) texto = QStringDecoder("windows-1252").decode(bruto);
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Line endings become "\n" and one final newline is dropped.
    if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
    return texto;
}

QUrl enderecoFabricante(const QString &valor)
{
    const QUrl u(valor.trimmed(), QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    // Only http or https with a host is accepted; anything else gives an empty QUrl.
    if (!u.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")) || u.host().isEmpty())
        return QUrl();
    return u;
}

}  // namespace avisos
