/*
 * Turns graphic report layouts into output: either a PDF or recorded sheets shown in a preview
 * window, plus the shared company header block and an interleaved 2 of 5 barcode. A report is
 * first filled by the layout registered for a key, then drawn by grafico::desenhar, which reads
 * the rows as it goes. gerarPdf puts the QPdfWriter on top of DispositivoSaida, so pages reach
 * ArquivoSaida in 256 KiB blocks and the first write error is raised only after drawing ends. The
 * preview folder set by definirPreviaEmPdf is process-wide state that chooses between numbered PDF
 * files and the window.
 */
#include "output/impdeskjet.h"

#include "output/arquivosaida.h"
#include "output/folhasgravadas.h"
#include "output/janelaprevia.h"
#include "data/andamento.h"
#include "data/errodados.h"
#include "output/relatorios.h"
#include "nucleo/relogio.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

namespace saida {

namespace {
// Empty means previews open in the window; any other value sends each preview to a numbered PDF in
// this folder.
QString g_pastaPrevias;
}

void definirPreviaEmPdf(const QString &pasta) { g_pastaPrevias = pasta; }
QString pastaPreviasPdf() { return g_pastaPrevias; }

QString proximaPreviaPdf()
{
    QDir d(g_pastaPrevias);
    // Creates the folder first, so the existence checks below and the later write have a place to
    // go.
    d.mkpath(QStringLiteral("."));
    // Tries 001.pdf, 002.pdf, ... and returns the first name not on disk; the number is padded to
    // three digits, so past 999 the names grow to 1000.pdf and beyond.
    for (int n = 1;; ++n) {
        const QString nome = d.filePath(QStringLiteral("%1.pdf").arg(n, 3, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(nome)) return nome;
    }
}

namespace {

// O QPdfWriter grava num QIODevice e não confere as gravações: este passa
// tudo, em blocos, ao ArquivoSaida (temporário conferido, trocado no fim) e
// guarda o primeiro erro. Assim as páginas vão para o disco à medida que
// saem, e um relatório de milhares de páginas não fica inteiro na memória.
class DispositivoSaida : public QIODevice {
public:
    explicit DispositivoSaida(ArquivoSaida &a) : m_arquivo(a) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    // Lança o erro guardado, se houve.
    void descarregar()
    {
        // Checked both before and after the last send, so an error from an earlier block is not
        // hidden and a failure of the final partial block is also reported.
        if (!m_erro.isEmpty()) throw ErroSaida(m_erro);
        enviar();
        if (!m_erro.isEmpty()) throw ErroSaida(m_erro);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *dados, qint64 tamanho) override
    {
        // After the first failure every write is refused with -1, so nothing that follows the lost
        // bytes reaches the file.
        if (!m_erro.isEmpty()) return -1;
        m_bloco.append(dados, tamanho);
        // Bytes build up until at least 256 KiB are held; for example, three writes of 100 KiB go
        // out together as one 300 KiB block on the third call.
        if (m_bloco.size() >= kBloco) enviar();
        return m_erro.isEmpty() ? tamanho : -1;
    }

private:
    static constexpr qsizetype kBloco = 256 * 1024;
    void enviar()
    {
        // The exception becomes a stored message, so it surfaces in descarregar rather than inside
        // the writer's writes; the block is dropped either way.
        try {
            m_arquivo.gravar(m_bloco);
        } catch (const ErroSaida &e) {
            m_erro = e.mensagem();
        }
        m_bloco.resize(0);  // guarda a capacidade do bloco
    }
    ArquivoSaida &m_arquivo;
    QByteArray m_bloco;
    QString m_erro;
};

}  // namespace

int gerarPdf(const grafico::Relatorio &r, Linhas *linhas, const QString &arquivo)
{
    ArquivoSaida saida(arquivo);
    DispositivoSaida dispositivo(saida);
    int paginas = 0;
    {
        QPdfWriter pdf(&dispositivo);
        pdf.setTitle(r.titulo);
        pdf.setCreator(QStringLiteral("TarveliscoNT"));
        pdf.setResolution(1200);
        paginas = grafico::desenhar(r, linhas, pdf, relogio::agora());
    }
    // Zero pages means the destination never opened; the throw comes before descarregar and
    // concluir, so concluir is never reached.
    if (paginas == 0) throw dados::ErroDados(QStringLiteral("Não foi possível criar o arquivo \"%1\".").arg(arquivo));
    dispositivo.descarregar();
    saida.concluir();
    return paginas;
}

qreal cabecalhoComum(grafico::Banda &b, const Contexto &ctx)
{
    using grafico::arial;
    const QString logo = QDir(ctx.pastaDados).filePath(QStringLiteral("logo.bmp"));
    // The logo is optional: a missing data folder, a missing file or an unreadable image just
    // leaves it out.
    if (!ctx.pastaDados.isEmpty() && QFileInfo::exists(logo)) {
        const QImage img(logo);
        if (!img.isNull()) b.imagem(QRectF(0, 8, 145, 65), img);
    }
    const Empresa &e = ctx.empresa;
    // The five labels are added whether or not a company is registered (razaoSocial filled), with
    // empty text in the second case, so the band always has the same elements.
    const bool tem = !e.razaoSocial.isEmpty();
    const grafico::Fonte f = arial(9, true, true);
    b.rotulo(153, 0, tem ? e.nomeFan : QString(), f);
    b.rotulo(153, 16, tem ? e.endereco1 : QString(), f);
    b.rotulo(152, 32, tem ? e.bairro1 + QStringLiteral(" - ") + e.cidade1 + QStringLiteral(" - ") + e.uf1 : QString(), f);
    b.rotulo(152, 48,
             tem ? e.cep1 + QStringLiteral(" - Telefone : (") + e.ddd1 + QStringLiteral(") - ") + e.telefone1_1 +
                       QStringLiteral(" / ") + e.telefone1_2
                 : QString(),
             f);
    b.rotulo(152, 64, tem ? QStringLiteral("Site : ") + e.site + QStringLiteral(" - e-mail : ") + e.email : QString(), f);
    return 76;
}

void blocoEmpresaDocumento(grafico::Banda &b, const Contexto &ctx, const QRectF &logoMm, qreal xMm, qreal yMm)
{
    using grafico::mm;
    const QString logo = QDir(ctx.pastaDados).filePath(QStringLiteral("logo.bmp"));
    if (!ctx.pastaDados.isEmpty() && QFileInfo::exists(logo)) {
        const QImage img(logo);
        if (!img.isNull())
            b.imagem(QRectF(mm(logoMm.x()), mm(logoMm.y()), mm(logoMm.width()), mm(logoMm.height())), img);
    }
    const Empresa &e = ctx.empresa;
    const bool tem = !e.razaoSocial.isEmpty();
    const QStringList linhas{
        e.nomeFan, e.endereco1, e.bairro1 + QStringLiteral(" - ") + e.cidade1 + QStringLiteral(" - ") + e.uf1,
        e.cep1 + QStringLiteral(" - Telefone : (") + e.ddd1 + QStringLiteral(") - ") + e.telefone1_1 +
            QStringLiteral(" / ") + e.telefone1_2,
        QStringLiteral("Site : ") + e.site + QStringLiteral(" - e-mail : ") + e.email};
    // The lines sit 4.2 mm apart: with yMm = 10 they land at 10, 14.2, 18.4, 22.6 and 26.8 mm, and
    // mm() turns each into pixels.
    for (int i = 0; i < linhas.size(); ++i)
        b.rotulo(mm(xMm), mm(yMm + 4.2 * i), tem ? linhas[i] : QString(), grafico::arial(9, true, true));
}

}  // namespace saida

namespace ImpDeskJet {

bool MontarRelatorio(const QString &chave, saida::Contexto &ctx, grafico::Relatorio &r)
{
    // Returns false when the key has no sections or no graphic layout, and r is left as it was.
    const saida::Secoes *s = saida::secoes(chave);
    if (!s || !s->grafico) return false;
    s->grafico(r, ctx);
    return true;
}

bool ImprimirRelatorio(const QString &chave, saida::Contexto &ctx)
{
    using namespace saida;
    grafico::Relatorio r;
    if (!MontarRelatorio(chave, ctx, r)) return false;
    return executarMotor(chave, ctx, false, [&] {
        if (!pastaPreviasPdf().isEmpty()) {
            gerarPdf(r, ctx.linhas, proximaPreviaPdf());
        } else {
            // As páginas vão para um arquivo temporário; a janela lê uma por vez.
            const QDateTime momento = relogio::agora();
            FolhasGravadas folhas;
            if (grafico::desenhar(r, ctx.linhas, folhas, momento) == 0)
                throw dados::ErroDados(QStringLiteral("Não foi possível preparar a prévia na pasta temporária."));
            // The window gets the same report, rows and recorded sheets; exec blocks until the
            // window is closed.
            JanelaPrevia previa(r, ctx.linhas, folhas, momento);
            previa.setWindowState(Qt::WindowMaximized);
            previa.exec();
        }
    });
}

QVector<int> ElementosCodigoBarras(const QString &digitos)
{
    static const char *const padroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                            "10100", "01100", "00011", "10010", "01010"};
    QVector<int> r{1, 1, 1, 1};  // início: barra, espaço, barra, espaço estreitos
    // A trailing odd digit is dropped, and a pair with any non-digit is skipped. For "12": 1 is
    // 10001 and 2 is 01001, so after the start come 3,1 1,3 1,1 1,1 3,3 and then the stop 3,1,1.
    const int pares = int(digitos.size() / 2);
    for (int i = 0; i < pares; ++i) {
        const int a = digitos[2 * i].digitValue();
        const int b = digitos[2 * i + 1].digitValue();
        if (a < 0 || b < 0) continue;
        for (int k = 0; k < 5; ++k) {
            r.append(padroes[a][k] == '1' ? 3 : 1);  // barra do primeiro dígito
            r.append(padroes[b][k] == '1' ? 3 : 1);  // espaço do segundo
        }
    }
    r << 3 << 1 << 1;  // fim: barra larga, espaço estreito, barra estreita
    return r;
}

void DesenharCodigoBarras(const QString &digitos, QPainter &p)
{
    p.save();
    QPen caneta(Qt::white);
    caneta.setWidth(1);
    p.setPen(caneta);
    p.fillRect(QRect(1, 0, 2000, 80), Qt::white);
    int x = 0;
    bool barra = true;
    // Widths alternate bar and space, starting with a bar; only bars are painted, 80 units tall,
    // while spaces just move x forward.
    for (int w : ElementosCodigoBarras(digitos)) {
        if (barra) p.fillRect(QRect(x, 0, w, 80), Qt::black);
        x += w;
        barra = !barra;
    }
    p.restore();
}

}  // namespace ImpDeskJet
