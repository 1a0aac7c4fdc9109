/*
 * These tests check the graphic output. Full reports go through ImpDeskJet into numbered PDF
 * previews, which are read back as text with pdftotext or as pixels with pdftoppm, so both tools
 * must be on PATH. The band engine (grafico::Relatorio with gerarPdf or grafico::desenhar) is fed
 * rows by LinhasFixas without a database, to check groups, sums, masks, page sizes and text
 * placement. Other tests check the Interleaved 2 of 5 barcode as element widths and as pixels, and
 * check that FolhasGravadas keeps each page for JanelaPrevia to replay and move through.
 */
#include "fixturasaida.h"

#include "output/folhasgravadas.h"
#include "output/impdeskjet.h"
#include "output/janelaprevia.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <numeric>

using namespace saida;

namespace {

// Texto do PDF por página (pdftotext separa as páginas com FF).
QStringList paginasPdf(const QString &pdf)
{
    // The output goes to stdout ("-"), and the test waits up to 30 s for it.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    // pdftotext ends each page with a form feed, so splitting on it gives one string per page. The
    // empty piece after the last form feed is dropped.
    QStringList r = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!r.isEmpty() && r.last().trimmed().isEmpty()) r.removeLast();
    return r;
}

// Removes all whitespace, so text that the PDF layout wrapped across lines can still be matched as
// one run.
QString semEspacos(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s+"))); }

class Grafico : public FixturaSaida {
protected:
    void SetUp() override
    {
        FixturaSaida::SetUp();
        previas = dm->caminho(QStringLiteral("Previas"));
        // Routes graphic prints to numbered PDFs in Previas instead of a preview window. TearDown
        // clears this.
        definirPreviaEmPdf(previas);
    }
    void TearDown() override
    {
        definirPreviaEmPdf(QString());
        FixturaSaida::TearDown();
    }
    // imprimir uses EXPECT rather than ASSERT, so a missing PDF is reported but the pages are
    // still read.
    QStringList imprimir(const char *chave, const char *tabela, const char *ordem, const QString &pdf)
    {
        Contexto c = contexto(U(tabela), U(ordem), TipoImpressao::Grafico);
        EXPECT_TRUE(ImpDeskJet::ImprimirRelatorio(U(chave), c));
        EXPECT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
        // Cópia na pasta de build para olhar as páginas (pdftoppm).
        QDir().mkpath(QStringLiteral("obtido"));
        const QString copia = QStringLiteral("obtido/%1.pdf").arg(U(chave));
        // QFile::copy does not overwrite an existing file, so the previous copy is removed first.
        QFile::remove(copia);
        QFile::copy(pdf, copia);
        return paginasPdf(pdf);
    }
    QString previas;
    Caixas caixas;
};

TEST_F(Grafico, ListagemDeClientesComCabecalhoENomeInteiro)
{
    clientes();
    // This is the first preview of the test, so it is numbered 001.
    const QStringList p = imprimir("11_0", "tbclientes", "CodCli", previas + QStringLiteral("/001.pdf"));
    ASSERT_EQ(p.size(), 1);
    const QString t = p[0];
    for (const char *s : {"TARVELISCO MOTOBOYS", "RUA DAS PALMEIRAS, 1500", "SANTA CECÍLIA - SÃO PAULO - SP",
                          "01226-010 - Telefone : (11) - 3333-4444 / 3333-5555",
                          "Site : www.tarvelisco.com.br - e-mail : contato@tarvelisco.com.br", "Lista de Clientes",
                          "Razão social:", "Endereço faturamento:", "Data da última alteração:", "Página nº:1",
                          "JOÃO & MARIA <COMPRAS>", "PÃO DOURADO"})
        EXPECT_TRUE(t.contains(U(s))) << s;
    // O nome de 80 caracteres sai inteiro (quebrado em linhas, sem corte).
    QString semCnpj = t;
    // The CNPJ is removed first so its characters do not join the whitespace-free text around the
    // wrapped 80-character name.
    semCnpj.remove(U("C.N.P.J.: 12.345.678/0001-90"));
    EXPECT_TRUE(semEspacos(semCnpj).contains(
        semEspacos(U("COMPANHIA PAULISTA DE DISTRIBUIÇÃO E LOGÍSTICA INTEGRADA DE MERCADORIAS ÁGEIS SA"))));
    EXPECT_TRUE(caixas.vistas.isEmpty());
}

TEST_F(Grafico, TelefoneDoMotociclistaJuntoDoDdd)
{
    motociclistas(2);
    const QStringList p = imprimir("12_0", "tbmotociclista", "Cod", previas + QStringLiteral("/001.pdf"));
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(p[0].contains(U("Lista de Motociclista")));
    // The \s* parts allow for spacing from the layout. The DDD and the number must appear in that
    // order, with a hyphen between them.
    const QRegularExpression tel1(QStringLiteral("Telefone 1 :\\s*11\\s*-\\s*2692-1234"));
    const QRegularExpression tel2(QStringLiteral("Telefone 2 :\\s*11\\s*-\\s*99876-5432"));
    EXPECT_TRUE(tel1.match(p[0]).hasMatch()) << p[0].toStdString();
    EXPECT_TRUE(tel2.match(p[0]).hasMatch());
    EXPECT_TRUE(p[0].contains(U("Página nº:1")));
}

TEST_F(Grafico, DespesasEmVariasPaginasNumeradasEmOrdem)
{
    despesas(120);
    const QStringList p = imprimir("13_0", "tbdespesa", "Cod", previas + QStringLiteral("/001.pdf"));
    ASSERT_GE(p.size(), 3);
    int total = 0;
    for (int i = 0; i < p.size(); ++i) {
        EXPECT_TRUE(p[i].contains(QStringLiteral("Página nº:%1").arg(i + 1))) << i;
        // Counts six-digit codes from 000000 to 000199 as whole words. A total of exactly 120
        // means each of the 120 rows was printed once across all pages.
        total += int(p[i].count(QRegularExpression(QStringLiteral("\\b0001[0-9]{2}\\b|\\b0000[0-9]{2}\\b"))));
    }
    EXPECT_EQ(total, 120);
    EXPECT_TRUE(p[0].contains(U("Lista de Despesas")));
    // The title band prints only on page one, while the page number appears on every page.
    EXPECT_FALSE(p[1].contains(U("Lista de Despesas")));  // título só na primeira
    EXPECT_TRUE(p.last().contains(U("000120")));
    // Uma segunda prévia vai para o número seguinte.
    imprimir("13_0", "tbdespesa", "Cod", previas + QStringLiteral("/002.pdf"));
}

TEST_F(Grafico, SemEmpresaOCabecalhoFicaVazio)
{
    QSqlQuery q(dm->banco().conexao());
    // An empty RAZAOSOCIAL removes the whole company block from the header; the report title still
    // prints.
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE tbempresa SET RAZAOSOCIAL = ''")));
    despesas(1);
    const QStringList p = imprimir("13_0", "tbdespesa", "Cod", previas + QStringLiteral("/001.pdf"));
    ASSERT_EQ(p.size(), 1);
    EXPECT_FALSE(p[0].contains(U("TARVELISCO MOTOBOYS")));
    EXPECT_FALSE(p[0].contains(U("Site :")));
    EXPECT_TRUE(p[0].contains(U("Lista de Despesas")));
}

TEST_F(Grafico, LogotipoSoQuandoOArquivoExiste)
{
    Contexto c = contexto(U("tbdespesa"), U("Cod"), TipoImpressao::Grafico);
    grafico::Banda sem;
    // Without logo.bmp in the data folder, the common header contains no image element.
    cabecalhoComum(sem, c);
    for (const auto &e : sem.elementos) EXPECT_NE(e.tipo, grafico::Tipo::Imagem);
    QImage logo(145, 65, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(dm->caminho(QStringLiteral("logo.bmp")), "BMP"));
    grafico::Banda com;
    cabecalhoComum(com, c);
    ASSERT_EQ(com.elementos.first().tipo, grafico::Tipo::Imagem);
    // Once the file exists, the logo is the first element, placed at (0, 8) at the bitmap's own
    // 145×65 size.
    EXPECT_EQ(com.elementos.first().ret, QRectF(0, 8, 145, 65));
}

TEST_F(Grafico, ChaveSemLeiauteNaoGeraPrevia)
{
    Contexto c = contexto(U("tbdespesa"), U("Cod"), TipoImpressao::Grafico);
    bool fechou = false;
    // A key with no layout returns false before any PDF is written and before fecharDialogo is
    // called.
    c.fecharDialogo = [&] { fechou = true; };
    EXPECT_FALSE(ImpDeskJet::ImprimirRelatorio(U("98_0"), c));
    EXPECT_FALSE(QFileInfo::exists(previas + QStringLiteral("/001.pdf")));
    EXPECT_FALSE(fechou);
}

// Linhas sintéticas para o motor de faixas, sem banco.
class LinhasFixas : public Linhas {
public:
    // Serves fixed rows to the engine. reiniciar puts the cursor before the first row, so
    // proximo() must be called before texto(). Column "g" reads index 0 of the row and any other
    // name reads index 1.
    explicit LinhasFixas(QVector<QStringList> l) : m_l(std::move(l)) {}
    void reiniciar() override { m_i = -1; }
    bool proximo() override { return ++m_i < m_l.size(); }
    QString texto(const QString &c) const override { return m_l[m_i][c == QLatin1String("g") ? 0 : 1]; }

private:
    QVector<QStringList> m_l;
    int m_i = -1;
};

TEST(FaixasGraficas, GruposSomasEMascaras)
{
    QTemporaryDir d;
    // Two groups of two rows. Group A sums 1000 + 234,5 = 1234,5, shown as "R$ 1.234,50". Group B
    // sums 10 + 0,004 = 10,004, shown as "R$ 10,00".
    LinhasFixas linhas({{"A", "1000"}, {"A", "234,5"}, {"B", "10"}, {"B", "0,004"}});
    grafico::Relatorio r;
    r.titulo = QStringLiteral("teste");
    r.pagina.papel = grafico::Papel::Personalizado;
    r.pagina.tamanhoMm = QSizeF(150, 100);
    r.pagina.orientacao = QPageLayout::Landscape;
    r.titulo_.rotulo(0, 0, QStringLiteral("TITULO"));
    r.titulo_.altura = 20;
    grafico::Grupo g;
    g.campo = QStringLiteral("g");
    g.cabecalho.campo(0, 0, 100, QStringLiteral("g")).texto = QStringLiteral("g");
    g.cabecalho.altura = 18;
    g.rodape.soma(0, 0, 200, QStringLiteral("v"), QStringLiteral("R$ #,##0.00")).alinhamento = Qt::AlignLeft;
    g.rodape.altura = 18;
    r.grupos.append(g);
    r.detalhe.campo(20, 0, 100, QStringLiteral("v"), grafico::Fonte(), QStringLiteral("##0.00"));
    r.detalhe.altura = 18;
    r.sumario.rotulo(0, 0, QStringLiteral("TOTAL"));
    // The grand total 1244,504 with "#,##0.00" gives "1.244,50". The detail "0,004" with "##0.00"
    // gives "0,00".
    r.sumario.soma(60, 0, 200, QStringLiteral("v"), QStringLiteral("#,##0.00"));
    r.sumario.altura = 18;
    r.rodapePagina.numeroPagina(0, 0, QStringLiteral("Pag. "));
    r.rodapePagina.altura = 18;
    const QString pdf = d.filePath(QStringLiteral("g.pdf"));
    EXPECT_EQ(gerarPdf(r, &linhas, pdf), 1);
    const QString t = paginasPdf(pdf).join(QString());
    const QStringList esperado{"TITULO", "A", "1000,00", "234,50", "R$ 1.234,50", "B", "10,00", "0,00",
                               "R$ 10,00",  "TOTAL", "1.244,50", "Pag. 1"};
    // Each search starts after the previous match, so the strings must appear in exactly this
    // order.
    int pos = 0;
    for (const QString &e : esperado) {
        const int i = int(t.indexOf(e, pos));
        EXPECT_GE(i, 0) << e.toStdString() << " fora de ordem em\n" << t.toStdString();
        if (i >= 0) pos = i + int(e.size());
    }
}

TEST(FaixasGraficas, PaginasDeTamanhosDiferentes)
{
    const struct {
        grafico::Papel papel;
        QPageLayout::Orientation o;
        qreal largMm, altMm;
    } casos[] = {
        {grafico::Papel::A4, QPageLayout::Portrait, 210, 297},
        {grafico::Papel::Carta, QPageLayout::Portrait, 215.9, 279.4},
        {grafico::Papel::Oficio, QPageLayout::Landscape, 355.6, 215.9},
    };
    for (const auto &c : casos) {
        grafico::Pagina p;
        p.papel = c.papel;
        p.orientacao = c.o;
        // The width and height follow the orientation, for example Oficio landscape is 355.6 ×
        // 215.9 mm. The default left margin is 10 mm.
        const QRectF r = p.layout().fullRect(QPageLayout::Millimeter);
        EXPECT_NEAR(r.width(), c.largMm, 0.5);
        EXPECT_NEAR(r.height(), c.altMm, 0.5);
        EXPECT_NEAR(p.layout().paintRect(QPageLayout::Millimeter).left(), 10, 0.01);
    }
}

TEST(CodigoBarras, ElementosDoIntercalado2de5)
{
    const struct {
        const char *digitos;
        int elementos, largura;
    } casos[] = {
        {"0123", 27, 45}, {"012", 17, 27}, {"", 7, 9}, {"9", 7, 9}, {"00", 17, 27}, {"0123456789", 57, 99},
    };
    // Each pair of digits adds 10 elements and 18 width units to the 7 elements and 9 units of the
    // empty code: "0123" gives 7 + 20 = 27 elements and 9 + 36 = 45 units. An odd count gives the
    // same result as the next lower even count ("012" like "00", "9" like "").
    for (const auto &c : casos) {
        const QVector<int> e = ImpDeskJet::ElementosCodigoBarras(U(c.digitos));
        EXPECT_EQ(e.size(), c.elementos) << c.digitos;
        EXPECT_EQ(std::accumulate(e.begin(), e.end(), 0), c.largura) << c.digitos;
    }
    // "01": barras de "0" (00110) intercaladas com espaços de "1" (10001).
    EXPECT_EQ(ImpDeskJet::ElementosCodigoBarras(U("01")),
              QVector<int>({1, 1, 1, 1, 1, 3, 1, 1, 3, 1, 3, 1, 1, 3, 3, 1, 1}));
}

TEST(CodigoBarras, DesenhoEmPixels)
{
    // The grey fill shows whether the drawing paints its own white background.
    QImage img(60, 80, QImage::Format_RGB32);
    img.fill(Qt::gray);
    {
        QPainter p(&img);
        ImpDeskJet::DesenharCodigoBarras(U("01"), p);
    }
    // Início 1010, "0"/"1": barra 1, espaço 3, barra 1, espaço 1, barra 3...
    const QString esperado = QStringLiteral("1010" "1000" "10" "1110" "1110" "1000" "111" "0" "1");
    QString obtido;
    // At one pixel per width unit, row 40 gives the 27 modules of "01", and black is read as 1.
    for (int x = 0; x < esperado.size(); ++x) obtido += img.pixel(x, 40) == qRgb(0, 0, 0) ? u'1' : u'0';
    EXPECT_EQ(obtido, esperado);
    // At x = 0 the bars are black at both the top and bottom rows, so they cover the full image
    // height.
    for (int y : {0, 79}) EXPECT_EQ(img.pixel(0, y), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(50, 10), qRgb(255, 255, 255));  // fundo branco depois do código
}

}  // namespace

namespace {

// Palavras do PDF com as caixas (pdftotext -bbox): texto -> (xMin, xMax).
QVector<QPair<QString, QPair<double, double>>> palavrasPdf(const QString &pdf)
{
    // Parses the XHTML that "pdftotext -bbox" writes and keeps each word's text with its left and
    // right x edges, in document order.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    QVector<QPair<QString, QPair<double, double>>> r;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        r.append({m.captured(3), {m.captured(1).toDouble(), m.captured(2).toDouble()}});
    }
    return r;
}

}  // namespace

// DDD de três algarismos não encosta no hífen, nas duas listagens.
TEST_F(Grafico, DddDeTresAlgarismosSeparadoDoHifen)
{
    // The three-digit DDDs are placed next to hyphenated numbers in both the client and the rider
    // tables.
    incluir(U("tbclientes"), {{"CODCLI", "000001"}, {"RAZAOSOCIAL", "A"}, {"DDD1", "011"}, {"TELEFONE1_1", "3251-1000"},
                              {"DDD2", "021"}, {"TELEFONE2_1", "3255-2000"}});
    incluir(U("tbmotociclista"), {{"COD", "000001"}, {"NOME", "B"}, {"DDD1", "011"}, {"TELEFONE1", "2692-1234"},
                                  {"DDD2", "019"}, {"TELEFONE2", "99876-5432"}});
    const struct {
        const char *chave, *tabela, *ordem, *pdf;
        QStringList ddds;
    } casos[] = {
        {"11_0", "tbclientes", "CodCli", "/001.pdf", {U("011"), U("021")}},
        {"12_0", "tbmotociclista", "Cod", "/002.pdf", {U("011"), U("019")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chave);
        imprimir(c.chave, c.tabela, c.ordem, previas + U(c.pdf));
        const auto w = palavrasPdf(previas + U(c.pdf));
        for (const QString &ddd : c.ddds) {
            int i = 0;
            while (i < w.size() && w[i].first != ddd) ++i;
            // The DDD must be found as a separate word followed by another word. That next word
            // must be "-", and it must start to the right of the DDD's right edge.
            ASSERT_LT(i + 1, w.size()) << ddd.toStdString() << " não aparece como palavra própria";
            EXPECT_EQ(w[i + 1].first, U("-"));
            EXPECT_LT(w[i].second.second, w[i + 1].second.first) << ddd.toStdString();
        }
    }
}

// O texto do pé da ordem com 610 caracteres sai com as quatro linhas
// inteiras: a última não é cortada pela caixa.
TEST_F(Grafico, TextoDoPeDaOrdemComQuatroLinhasInteiras)
{
    QString texto;
    while (texto.size() < 610) texto += QStringLiteral("HHHHH ");
    // A body of exactly 610 characters of "HHHHH " words fills the footer box of the order.
    texto.truncate(610);
    Contexto ctx;
    ctx.tipo = TipoImpressao::Grafico;
    ctx.campos = {{U("Edcomanda"), U("0000000001")}, {U("Ed1"), U("True")}, {U("Ed2"), U("False")},
                  {U("TEXTO"), texto}};
    grafico::Relatorio r;
    ASSERT_TRUE(ImpDeskJet::MontarRelatorio(U("21_0"), ctx, r));
    const QString pdf = previas + U("/ordem.pdf");
    QDir().mkpath(previas);
    // The order report has no row source (nullptr) and must give exactly one page.
    ASSERT_EQ(gerarPdf(r, nullptr, pdf), 1);
    QProcess p;
    // Renders page 1 in greyscale at 200 dpi; pdftoppm names it ordem-1.pgm.
    p.start(QStringLiteral("pdftoppm"), {U("-r"), U("200"), U("-gray"), pdf, previas + U("/ordem")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QImage img(previas + U("/ordem-1.pgm"));
    ASSERT_FALSE(img.isNull());
    // Caixa do pé (margens de 8 e 5 mm): de 114,8 mm a 123,3 mm de altura, só a parte esquerda.
    const auto px = [](double mmv) { return int(mmv / 25.4 * 200); };
    QVector<QPair<int, int>> corridas;  // linhas de pixels com tinta seguidas
    bool dentro = false;
    // Scans each pixel row in the window. A row has ink if any pixel from x = 78 to 1101 is darker
    // than 128, and each unbroken stretch of inked rows counts as one text line.
    for (int y = px(114); y < px(131); ++y) {
        bool tinta = false;
        for (int x = px(10); x < px(140) && !tinta; ++x) tinta = qGray(img.pixel(x, y)) < 128;
        if (tinta && !dentro) corridas.append({y, y});
        if (tinta) corridas.last().second = y;
        dentro = tinta;
    }
    QDir().mkpath(U("obtido"));
    // Saves the area around the footer for inspection when the test fails.
    img.copy(0, px(100), img.width(), px(40)).save(U("obtido/pe_da_ordem.png"));
    QString desc;
    for (const auto &c : corridas) desc += QStringLiteral("%1-%2 ").arg(c.first).arg(c.second);
    ASSERT_EQ(corridas.size(), 4) << desc.toStdString() << " (imagem em obtido/pe_da_ordem.png)";
    const int altura = corridas[0].second - corridas[0].first;
    // The fourth line must be at least as tall as the first, less one pixel. A line clipped by the
    // box would come out shorter.
    EXPECT_GE(corridas[3].second - corridas[3].first, altura - 1);
}

// Relatório de n páginas: uma linha de detalhe com o número por página.
static grafico::Relatorio relatorioDePaginas()
{
    // The page is 60 mm tall and the detail band is 150 high, so each row starts a new page: n
    // rows give n pages.
    grafico::Relatorio r;
    r.titulo = QStringLiteral("paginas");
    r.pagina.papel = grafico::Papel::Personalizado;
    r.pagina.tamanhoMm = QSizeF(100, 60);
    r.detalhe.campo(0, 0, 200, QStringLiteral("v"));
    r.detalhe.altura = 150;  // uma linha por página
    r.rodapePagina.numeroPagina(0, 0, QStringLiteral("Pag. "));
    r.rodapePagina.altura = 18;
    return r;
}

// Caixa dos pixels escuros de uma imagem.
static QRect tinta(const QImage &img)
{
    // Bounding box of the dark pixels (grey below 128). It stays empty if the image has no ink.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) r |= QRect(x, y, 1, 1);
    return r;
}

// "LINHA 1" a "LINHA n" no campo v: uma página cada no relatorioDePaginas().
static QVector<QStringList> linhasNumeradas(int n)
{
    QVector<QStringList> l;
    // Column g is left empty. Column v holds "LINHA 1", "LINHA 2" and so on, read by the detail
    // field.
    for (int i = 1; i <= n; ++i) l.append({QString(), QStringLiteral("LINHA %1").arg(i)});
    return l;
}

TEST(FolhasDaPrevia, GuardamCadaPaginaELeemUmaPorVez)
{
    LinhasFixas linhas(linhasNumeradas(5));
    const grafico::Relatorio r = relatorioDePaginas();
    FolhasGravadas folhas;
    // desenhar records the pages into folhas and returns the page count, which is 5 for five rows.
    ASSERT_EQ(grafico::desenhar(r, &linhas, folhas, QDateTime::currentDateTime()), 5);
    EXPECT_EQ(folhas.paginas(), 5);
    QTemporaryDir d;
    // gerarPdf also gives 5 pages using the same row source that desenhar has already walked
    // through.
    EXPECT_EQ(gerarPdf(r, &linhas, d.filePath(QStringLiteral("p.pdf"))), 5);  // as mesmas páginas do PDF
    // Pages are numbered from 1, so page 0 and page 6 (past the fifth) are null pictures.
    EXPECT_TRUE(folhas.pagina(0).isNull());
    EXPECT_TRUE(folhas.pagina(6).isNull());
    // Páginas lidas fora de ordem: cada uma tem a sua tinta, a mesma a cada leitura.
    auto pintar = [&](int n) {
        QImage img(400, 240, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        folhas.pagina(n).play(&p);
        return img;
    };
    const QImage terceira = pintar(3);
    EXPECT_FALSE(tinta(terceira).isEmpty());
    // Page 1 must look different from page 3, and replaying page 3 again must give identical
    // pixels.
    EXPECT_NE(pintar(1), terceira);
    EXPECT_EQ(pintar(3), terceira);
}

TEST(FolhasDaPrevia, JanelaNavegaDentroDasPaginas)
{
    LinhasFixas linhas(linhasNumeradas(3));
    const grafico::Relatorio r = relatorioDePaginas();
    FolhasGravadas folhas;
    const QDateTime agora = QDateTime::currentDateTime();
    ASSERT_EQ(grafico::desenhar(r, &linhas, folhas, agora), 3);
    JanelaPrevia janela(r, &linhas, folhas, agora);
    EXPECT_EQ(janela.paginaAtual(), 1);
    const struct {
        // irPara keeps the requested page within 1..3: 9 becomes 3, and 0 or -4 becomes 1.
        int pedida, esperada;
    } casos[] = {{2, 2}, {3, 3}, {9, 3}, {0, 1}, {-4, 1}};
    for (const auto &c : casos) {
        janela.irPara(c.pedida);
        EXPECT_EQ(janela.paginaAtual(), c.esperada) << c.pedida;
    }
    // A requested zoom of 100 is capped, so it never exceeds 8.
    janela.definirZoom(100);
    EXPECT_LE(janela.zoom(), 8);
}

// O texto de uma linha, alinhado à direita ou ao centro, cai onde o leiaute
// de texto do Qt o poria na mesma caixa.
TEST(FaixasGraficas, LinhaSimplesNoMesmoLugarQueOLeiauteDoQt)
{
    for (const Qt::Alignment a : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter}) {
        // The text includes & and < > to show that the engine draws them as plain characters.
        LinhasFixas linhas({{QString(), QStringLiteral("1.234,50 & <X>")}});
        grafico::Relatorio r;
        r.pagina.papel = grafico::Papel::Personalizado;
        r.pagina.tamanhoMm = QSizeF(100, 40);
        // Zero margins make the field's (10, 5) position the same in the recorded page and in the
        // reference drawing.
        r.pagina.margensMm = QMarginsF(0, 0, 0, 0);
        grafico::Elemento &e = r.detalhe.campo(10, 5, 300, QStringLiteral("v"), grafico::arial(10, true));
        e.alinhamento = a;
        r.detalhe.altura = 30;
        FolhasGravadas folhas;
        ASSERT_EQ(grafico::desenhar(r, &linhas, folhas, QDateTime::currentDateTime()), 1);
        QImage obtida(380, 60, QImage::Format_RGB32);
        obtida.fill(Qt::white);
        {
            QPainter p(&obtida);
            folhas.pagina(1).play(&p);
        }
        QImage esperada(obtida.size(), QImage::Format_RGB32);
        esperada.fill(Qt::white);
        {
            QPainter p(&esperada);
            QFont f(QStringLiteral("Liberation Sans"));
            // The point size is scaled by 96 over the recording resolution, so the reference text
            // comes out the same size as the text the engine records.
            f.setPointSizeF(10 * 96.0 / folhas.resolucao());
            f.setBold(true);
            f.setStyleStrategy(QFont::PreferOutline);
            f.setHintingPreference(QFont::PreferNoHinting);
            p.setFont(f);
            // The reference uses the same box, the same horizontal alignment, top alignment and no
            // clipping, so only the engine's own placement can differ.
            p.drawText(QRectF(10, 5, 300, QFontMetricsF(f).height()), int(a) | Qt::AlignTop | Qt::TextDontClip,
                       QStringLiteral("1.234,50 & <X>"));
        }
        // The boxes of dark pixels from the engine and from Qt must agree to within one pixel on
        // every side.
        const QRect o = tinta(obtida), esp = tinta(esperada);
        ASSERT_FALSE(esp.isEmpty());
        EXPECT_NEAR(o.left(), esp.left(), 1) << int(a);
        EXPECT_NEAR(o.right(), esp.right(), 1) << int(a);
        EXPECT_NEAR(o.top(), esp.top(), 1) << int(a);
        EXPECT_NEAR(o.bottom(), esp.bottom(), 1) << int(a);
    }
}

TEST(FaixasGraficas, PdfQueNaoSePodeGravarNaoSaiComoSucesso)
{
    LinhasFixas linhas({{QString(), QStringLiteral("X")}});
    const grafico::Relatorio r = relatorioDePaginas();
    // /dev/full refuses the write, so gerarPdf must throw ErroSaida instead of returning a page
    // count.
    EXPECT_THROW(gerarPdf(r, &linhas, QStringLiteral("/dev/full")), ErroSaida);
}
