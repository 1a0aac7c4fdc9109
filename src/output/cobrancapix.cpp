#include "output/cobrancapix.h"

#include "data/dinheiro.h"
#include "nucleo/formatacao.h"
#include "nucleo/pix.h"

#include <QBuffer>
#include <QPainter>
#include <cmath>
#include <qrencode.h>

namespace saida {

namespace {

// O texto do BR Code não tem brancos onde quebrar: quebra em qualquer
// caractere, sem perder nenhum.
QStringList quebrarEmQualquerPonto(const QString &texto, const grafico::Fonte &f, qreal larguraMaxima)
{
    QStringList linhas;
    QString atual;
    for (const QChar c : texto) {
        if (!atual.isEmpty() && grafico::largura(f, atual + c) > larguraMaxima) {
            linhas << atual;
            atual.clear();
        }
        atual += c;
    }
    if (!atual.isEmpty()) linhas << atual;
    return linhas;
}

}  // namespace

QString cobrancaPix(const Empresa &empresa, const QString &valor, const QString &numero)
{
    const pix::Chave chave = pix::lerChave(empresa.chavePix);
    if (chave.valor.isEmpty()) return QString();
    pix::Cobranca c;
    c.chave = chave.valor;
    // O nome fantasia, ou a razão social quando ele não tem o que imprimir.
    c.nome = pix::semAcentos(empresa.nomeFan, 25).isEmpty() ? empresa.razaoSocial : empresa.nomeFan;
    c.cidade = empresa.cidade1;
    double v = 0;
    if (dinheiro::Ler(valor, &v)) c.centavos = std::llround(v * 100);
    c.identificador = numero;
    return pix::brCode(c);
}

QImage imagemQr(const QString &texto, int escala, int margem)
{
    const QByteArray dados = texto.toUtf8();
    QRcode *qr = QRcode_encodeString(dados.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!qr) return QImage();
    const int n = qr->width;
    const int lado = (n + 2 * margem) * escala;
    QImage img(lado, lado, QImage::Format_Grayscale8);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (qr->data[y * n + x] & 1)
                    p.fillRect((x + margem) * escala, (y + margem) * escala, escala, escala, Qt::black);
    }
    QRcode_free(qr);
    return img;
}

void textoPix(RelatorioTexto &r, const QString &cobranca)
{
    if (!cobranca.isEmpty()) r.linha(QStringLiteral("PIX copia e cola: ") + cobranca);
}

void htmlPix(RelatorioHtml &r, const QString &cobranca)
{
    if (cobranca.isEmpty()) return;
    const QImage img = imagemQr(cobranca, 6, 4);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (img.isNull() || !img.save(&buffer, "PNG"))
        throw ErroSaida(QStringLiteral("Não foi possível gerar o QR Code do PIX; o arquivo não foi gerado."));
    const QString nome = r.anexo(QStringLiteral("-pix.png"), png);
    r.linha(QStringLiteral("Pague com PIX <br>"));
    r.linha(QStringLiteral("<img src=\"") + nome + QStringLiteral("\" alt=\"QR Code PIX\"> <br>"));
    r.linha(QStringLiteral("PIX copia e cola: ") + escaparHtml(cobranca) + QStringLiteral(" <br>"));
}

void graficoPix(grafico::Banda &b, const QString &cobranca, qreal xMm, qreal yMm, qreal larguraMm)
{
    using grafico::mm;
    if (cobranca.isEmpty()) return;
    // Dez pontos por módulo: a figura continua nítida esticada nos 25 mm,
    // seja qual for a resolução da impressora ou do PDF.
    const QImage img = imagemQr(cobranca, 10, 0);
    if (!img.isNull()) b.imagem(QRectF(mm(xMm), mm(yMm), mm(kAlturaPixMm), mm(kAlturaPixMm)), img);
    // A 3 mm do QR: a zona branca em volta do símbolo que os leitores pedem.
    const qreal xTexto = xMm + kAlturaPixMm + 3;
    b.rotulo(mm(xTexto), mm(yMm), QStringLiteral("Pague com PIX"), grafico::arial(10, true));
    const grafico::Fonte f = grafico::arial(7);
    const QStringList linhas = quebrarEmQualquerPonto(cobranca, f, mm(xMm + larguraMm - xTexto));
    for (int i = 0; i < linhas.size(); ++i) b.rotulo(mm(xTexto), mm(yMm + 5.5 + 3.0 * i), linhas[i], f);
}

}  // namespace saida
