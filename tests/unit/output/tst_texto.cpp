/*
 * Tests the text engine ImpMatricial and the RelatorioTexto pagination underneath it. Listings are
 * sent either to a .txt file or to the matrix printer target, which is redirected to a file named
 * LPT1 so its bytes can be read back. Printer output gets form feeds between pages, while file
 * output gets only the final one. Further tests cover the success and error messages, unknown
 * keys, targets that cannot be opened, and an asynchronous CUPS queue faked with a shell lp on
 * PATH. They also cover aborting on a non-numeric stored value and which close callbacks run.
 */
#include "fixturasaida.h"

#include "output/canal.h"
#include "nucleo/formatacao.h"
#include "output/impmatricial.h"
#include "output/relatorios.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <functional>
#include <QSqlQuery>

using namespace saida;

namespace {

class Texto : public FixturaSaida {
protected:
    // Every Texto test prints to the LPT1 file in the data folder. TearDown resets the target to
    // empty so it does not leak into later tests.
    void SetUp() override
    {
        FixturaSaida::SetUp();
        lpt1 = dm->caminho(QStringLiteral("LPT1"));
        definirAlvoMatricial(lpt1);
    }
    void TearDown() override
    {
        definirAlvoMatricial(QString());
        FixturaSaida::TearDown();
    }

    // Imprime na "impressora" (arquivo LPT1) e devolve os bytes.
    QByteArray naImpressora(const QString &chave, const QString &tabela, const QString &ordem)
    {
        Contexto c = contexto(tabela, ordem, TipoImpressao::Matricial);
        EXPECT_TRUE(ImpMatricial::ImprimirRelatorio(chave, c));
        return lerArquivo(lpt1);
    }
    QByteArray noArquivo(const QString &chave, const QString &tabela, const QString &ordem)
    {
        Contexto c = contexto(tabela, ordem, TipoImpressao::Arquivo);
        EXPECT_TRUE(ImpMatricial::ImprimirRelatorio(chave, c));
        return lerArquivo(c.caminho + QStringLiteral(".txt"));
    }

    Caixas caixas;
    QString lpt1;
};

// Counts form feeds that sit on their own line, plus one if the output starts with a form feed.
// For example, "\x0c\r\nA\r\n\x0c\r\n" gives 1 + 1 = 2.
int formFeeds(const QByteArray &b) { return int(b.count("\r\n\x0c\r\n")) + (b.startsWith("\x0c\r\n") ? 1 : 0); }

// Os arquivos esperados foram conferidos linha a linha com os leiautes das listagens.
TEST_F(Texto, ListagensConferemComOsArquivosEsperados)
{
    clientes();
    motociclistas(8);
    despesas(52);
    const struct {
        const char *chave, *tabela, *ordem, *nome;
    } casos[] = {
        {"11_0", "tbclientes", "CodCli", "clientes"},
        {"12_0", "tbmotociclista", "Cod", "motociclistas"},
        {"13_0", "tbdespesa", "Cod", "despesas"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chave);
        conferirEsperado(noArquivo(U(c.chave), U(c.tabela), U(c.ordem)), U(c.nome) + QStringLiteral("_arquivo.txt"));
        conferirEsperado(naImpressora(U(c.chave), U(c.tabela), U(c.ordem)),
                         U(c.nome) + QStringLiteral("_impressora.txt"));
    }
}

TEST_F(Texto, QuebrasDePaginaSoNaImpressora)
{
    clientes(4);
    motociclistas(8);
    despesas(52);
    // Registros por página: 3 clientes, 7 motociclistas, 50 despesas na primeira.
    const struct {
        const char *chave, *tabela, *ordem, *quebraAntes;
    } casos[] = {
        {"11_0", "tbclientes", "CodCli", "\x0f" "Cliente : 000010"},
        {"12_0", "tbmotociclista", "Cod", "\x0f" "Motoboy: 000008"},
        {"13_0", "tbdespesa", "Cod", "\x0f" "Codigo : 000051"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chave);
        const QByteArray imp = naImpressora(U(c.chave), U(c.tabela), U(c.ordem));
        // Printer output has two form feeds: one between the two pages and the final one, which
        // comes right after the closing rule line.
        EXPECT_EQ(formFeeds(imp), 2);
        EXPECT_TRUE(imp.contains(QByteArray("-\r\n\x0c\r\n") + c.quebraAntes));
        EXPECT_TRUE(imp.endsWith("-\r\n\x0c\r\n"));
        const QByteArray arq = noArquivo(U(c.chave), U(c.tabela), U(c.ordem));
        // The same data written to a file has no page break, only the final form feed.
        EXPECT_EQ(formFeeds(arq), 1);
        EXPECT_TRUE(arq.endsWith("-\r\n\x0c\r\n"));
    }
}

TEST_F(Texto, PaginaExataTerminaSemPaginaEmBranco)
{
    // Three clients exactly fill the first page, so only the final form feed appears and no blank
    // page follows.
    clientes(3);
    const QByteArray imp = naImpressora(U("11_0"), U("tbclientes"), U("CodCli"));
    EXPECT_EQ(formFeeds(imp), 1);
    EXPECT_TRUE(imp.endsWith("-\r\n\x0c\r\n"));
}

TEST_F(Texto, DecimoClienteComecaAQuartaPagina)
{
    // Creates codes 000001 to 000010, padded to six digits. At three per page, pages one to three
    // hold nine clients and the tenth opens page four.
    for (int i = 1; i <= 10; ++i)
        incluirTextos(U("tbclientes"), {{U("CODCLI"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))}});
    const QByteArray imp = naImpressora(U("11_0"), U("tbclientes"), U("CodCli"));
    const QList<QByteArray> paginas = imp.split('\x0c');
    // Four pages give four form feeds and therefore five pieces; the last piece is what follows
    // the final form feed.
    ASSERT_EQ(paginas.size(), 5);  // quatro páginas e o fim depois do último FF
    EXPECT_TRUE(paginas[3].contains("Cliente : 000010"));
    EXPECT_FALSE(paginas[2].contains("Cliente : 000010"));
    EXPECT_EQ(paginas[0].count("Cliente : "), 3);
}

TEST_F(Texto, ArquivoAvisaSucessoEImpressoraNao)
{
    despesas(1);
    noArquivo(U("13_0"), U("tbdespesa"), U("Cod"));
    ASSERT_EQ(caixas.vistas.size(), 1);
    EXPECT_EQ(caixas.vistas[0].texto, U("Arquivo gerado com sucesso."));
    EXPECT_EQ(caixas.vistas[0].titulo, U("A T E N Ç Ã O"));
    // Only file output announces success; the printer run adds no message, so the count stays at
    // one.
    EXPECT_EQ(caixas.vistas[0].icone, msg::Icone::Pergunta);
    naImpressora(U("13_0"), U("tbdespesa"), U("Cod"));
    EXPECT_EQ(caixas.vistas.size(), 1);
}

TEST_F(Texto, CadaRelatorioSubstituiOAlvoDaImpressora)
{
    despesas(3);
    QFile f(lpt1);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Fills LPT1 with 100000 'x' bytes first. The new output must start with its first control
    // line and contain no run of eleven x's, which shows the old content was replaced rather than
    // kept.
    f.write(QByteArray(100000, 'x'));
    f.close();
    const QByteArray b = naImpressora(U("13_0"), U("tbdespesa"), U("Cod"));
    EXPECT_TRUE(b.startsWith("\x1bM\r\n"));
    EXPECT_FALSE(b.contains('x' + QByteArray(10, 'x')));
}

TEST_F(Texto, ChaveDesconhecidaNaoEscreveNada)
{
    despesas(1);
    // An unknown number, an empty key and a known listing with suffix _1. None of them writes a
    // file, closes the dialog or shows a message.
    for (const char *chave : {"99_0", "", "11_1"}) {
        Contexto c = contexto(U("tbdespesa"), U("Cod"), TipoImpressao::Arquivo);
        c.caminho = pasta.filePath(QStringLiteral("nada_%1").arg(chave));
        bool fechou = false;
        c.fecharDialogo = [&] { fechou = true; };
        EXPECT_FALSE(ImpMatricial::ImprimirRelatorio(U(chave), c));
        EXPECT_FALSE(QFileInfo::exists(c.caminho + QStringLiteral(".txt")));
        EXPECT_FALSE(fechou);
    }
    EXPECT_TRUE(caixas.vistas.isEmpty());
}

TEST_F(Texto, AlvoQueNaoAbreDaMensagemClaraESemSucesso)
{
    despesas(2);
    // A file path in a missing folder, a printer target in a missing folder, and an empty printer
    // target.
    const struct {
        TipoImpressao tipo;
        const char *alvo;
    } casos[] = {
        {TipoImpressao::Arquivo, "/pasta/que/nao/existe/rel"},
        {TipoImpressao::Matricial, "/pasta/que/nao/existe/LPT1"},
        {TipoImpressao::Matricial, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.alvo);
        caixas.vistas.clear();
        Contexto ctx = contexto(U("tbdespesa"), U("Cod"), c.tipo);
        bool dadosFechados = false;
        ctx.fecharDados = [&] { dadosFechados = true; };
        if (c.tipo == TipoImpressao::Arquivo) ctx.caminho = U(c.alvo);
        definirAlvoMatricial(U(c.alvo));
        // For the empty target, the configured matrix printer is emptied as well.
        if (!*c.alvo) dm->configuracoes().definir(U("impressora/matricial"), U(""));
        EXPECT_FALSE(ImpMatricial::ImprimirRelatorio(U("13_0"), ctx));
        ASSERT_EQ(caixas.vistas.size(), 1);
        EXPECT_EQ(caixas.vistas[0].icone, msg::Icone::Erro);
        EXPECT_NE(caixas.vistas[0].texto, U("Arquivo gerado com sucesso."));
        // On failure, exactly one error box appears, it is not the success text, and fecharDados
        // is not called.
        EXPECT_FALSE(dadosFechados);
    }
}

// O contexto traz do módulo de dados a empresa, a pasta, a impressora e o
// crédito; o motor imprime no alvo do contexto, sem consultar mais nada.
TEST_F(FixturaSaida, ContextoLidoDoModuloDeDadosLevaOMotorAoAlvoConfigurado)
{
    Caixas caixas;
    const QString alvo = pasta.filePath(QStringLiteral("LPT2"));
    dm->configuracoes().definir(U("impressora/matricial"), alvo);
    dm->configuracoes().definir(U("fabricante/site"), U("www.fabricante.com.br"));
    despesas(1);
    Contexto ctx = contexto(U("tbdespesa"), U("Cod"), TipoImpressao::Matricial);
    ctx.empresa = Empresa();
    ctx.pastaDados.clear();
    // lerDados fills the cleared context from the data module: company, data folder, printer
    // target and manufacturer credit.
    lerDados(ctx, *dm);
    EXPECT_EQ(ctx.empresa.nomeFan, U("TARVELISCO MOTOBOYS"));
    EXPECT_EQ(ctx.pastaDados, dm->pastaDados());
    EXPECT_EQ(ctx.alvoMatricial, alvo);
    EXPECT_EQ(ctx.creditoFabricante, U("www.fabricante.com.br"));
    // The configuration is changed after the context was read. The report must still go to LPT2
    // from the context, and OUTRA must never be created.
    dm->configuracoes().definir(U("impressora/matricial"), pasta.filePath(QStringLiteral("OUTRA")));
    ASSERT_TRUE(ImpMatricial::ImprimirRelatorio(U("13_0"), ctx)) << caixas.textos().join(U(" | ")).toStdString();
    EXPECT_TRUE(lerArquivo(alvo).contains("TARVELISCO MOTOBOYS"));
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(QStringLiteral("OUTRA"))));
}

// Fila do CUPS com um lp falso no PATH, que só termina quando o teste
// cria o arquivo "libera" (ou desiste sozinho em 10 s, com erro).
class FilaCups : public Texto {
protected:
    // The fake lp writes its arguments to args.tmp and renames it to args, so the test never reads
    // a half-written file. It then polls for libera up to 200 times at 0.05 s (about 10 s) and
    // fails if recusa exists. Otherwise it copies its last argument to impresso.
    void SetUp() override
    {
        Texto::SetUp();
        ASSERT_TRUE(QDir().mkpath(pasta.filePath(U("bin"))));
        QFile lp(pasta.filePath(U("bin/lp")));
        ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
        lp.write(QStringLiteral("#!/bin/sh\n"
                                "D='%1'\n"
                                "for a; do ultimo=\"$a\"; done\n"
                                "echo \"$@\" > \"$D/args.tmp\" && mv \"$D/args.tmp\" \"$D/args\"\n"
                                "i=0\n"
                                "while [ ! -e \"$D/libera\" ]; do\n"
                                "  i=$((i+1)); if [ $i -gt 200 ]; then echo 'lp: ninguem liberou' >&2; exit 1; fi\n"
                                "  sleep 0.05\n"
                                "done\n"
                                "rm -f \"$D/libera\" \"$D/args\"\n"
                                "if [ -e \"$D/recusa\" ]; then echo 'lp: The printer or class does not exist.' >&2; exit 1; fi\n"
                                "cp \"$ultimo\" \"$D/impresso\"\n")
                     .arg(pasta.path())
                     .toUtf8());
        lp.close();
        // Owner-only read, write and execute, so the shell can run the script as lp.
        lp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        pathAntes = qgetenv("PATH");
        // The bin folder is put first on PATH so this lp is found before any real one; TearDown
        // restores the saved PATH.
        qputenv("PATH", QFile::encodeName(pasta.filePath(U("bin"))) + ':' + pathAntes);
        // The "lp:" prefix sends the report to the queue named after it, which is FILA here.
        definirAlvoMatricial(U("lp:FILA"));
        despesas(2);
    }
    void TearDown() override
    {
        qputenv("PATH", pathAntes);
        Texto::TearDown();
    }
    // Processa eventos até a condição valer, por no máximo 10 s.
    static bool ate(const std::function<bool()> &condicao)
    {
        QElapsedTimer t;
        t.start();
        while (!condicao() && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condicao();
    }
    bool imprimir()
    {
        Contexto c = contexto(U("tbdespesa"), U("Cod"), TipoImpressao::Matricial);
        return ImpMatricial::ImprimirRelatorio(U("13_0"), c);
    }
    void liberar()
    {
        // Creating the file is enough; QFile closes it when it goes out of scope.
        QFile f(pasta.filePath(U("libera")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QByteArray pathAntes;
};

// O lp demora: a tela volta logo, um segundo pedido é recusado enquanto o
// primeiro segue, e o resultado aparece quando o lp termina.
TEST_F(FilaCups, EnvioNaoPrendeATelaEAvisaAoTerminar)
{
    EXPECT_TRUE(imprimir());  // volta com o lp ainda esperando
    EXPECT_TRUE(caixas.vistas.isEmpty());
    ASSERT_TRUE(ate([&] { return QFile::exists(pasta.filePath(U("args"))); }));
    // The queue name after "lp:" is passed with -d, followed by -o raw and an absolute path to the
    // spooled file.
    EXPECT_TRUE(lerArquivo(pasta.filePath(U("args"))).startsWith("-d FILA -o raw /"));

    // While the first lp is still waiting, a second request returns false and shows only the error
    // box.
    EXPECT_FALSE(imprimir());
    ASSERT_EQ(caixas.vistas.size(), 1);
    EXPECT_EQ(caixas.vistas[0].texto, U("A impressão anterior ainda está sendo enviada para a impressora. "
                                        "Aguarde o aviso de que terminou e imprima de novo."));
    EXPECT_EQ(caixas.vistas[0].icone, msg::Icone::Erro);

    liberar();
    // After release, the informational box names the queue, and the copied file starts with the
    // report's first control line.
    ASSERT_TRUE(ate([&] { return caixas.vistas.size() == 2; }));
    EXPECT_EQ(caixas.vistas[1].texto, U("Relatório enviado para a impressora \"FILA\"."));
    EXPECT_EQ(caixas.vistas[1].icone, msg::Icone::Informacao);
    EXPECT_TRUE(lerArquivo(pasta.filePath(U("impresso"))).startsWith("\x1bM\r\n"));

    // A fila está livre de novo; agora o lp recusa.
    QFile(pasta.filePath(U("recusa"))).open(QIODevice::WriteOnly);
    EXPECT_TRUE(imprimir());
    liberar();
    ASSERT_TRUE(ate([&] { return caixas.vistas.size() == 3; }));
    EXPECT_EQ(caixas.vistas[2].texto,
              U("Não foi possível enviar o relatório para a impressora \"FILA\": lp: The printer or class does not exist."));
    EXPECT_EQ(caixas.vistas[2].icone, msg::Icone::Erro);
}

TEST_F(Texto, ValorInvalidoInterrompeSemDeixarArquivoPelaMetade)
{
    motociclistas(3);
    incluir(U("tbmotociclista"), {{"COD", "000004"}, {"VALOR", "12,5"}});
    // Um valor gravado por fora que não é número.
    QSqlQuery q(dm->banco().conexao());
    // Writes a non-numeric VALOR directly in SQL, bypassing the normal insert path.
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE tbmotociclista SET VALOR = 'doze' WHERE COD = '000004'")));
    QFile f(lpt1);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("anterior");
    f.close();
    Contexto c = contexto(U("tbmotociclista"), U("Cod"), TipoImpressao::Matricial);
    EXPECT_FALSE(ImpMatricial::ImprimirRelatorio(U("12_0"), c));
    // LPT1 still holds "anterior", so the failed report left nothing behind, and the error message
    // names the bad value.
    EXPECT_EQ(lerArquivo(lpt1), QByteArray("anterior"));
    ASSERT_EQ(caixas.vistas.size(), 1);
    EXPECT_TRUE(caixas.vistas[0].texto.contains(U("doze")));
}

TEST_F(Texto, EmpresaSemRegistroDaCabecalhoCompletoEmBranco)
{
    QSqlQuery q(dm->banco().conexao());
    ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM tbempresa")));
    despesas(1);
    const QByteArray b = noArquivo(U("13_0"), U("tbdespesa"), U("Cod"));
    const QList<QByteArray> l = b.split('\n');
    ASSERT_GT(l.size(), 8);
    EXPECT_EQ(l[0], QByteArray("\x1bM\r"));
    EXPECT_EQ(l[1], QByteArray("\x0f\x1bG\x0e\x14\x1bH\r"));
    // With no company row, the header keeps its fixed widths: 50 for the address, 30 each for
    // bairro and cidade, 9 for CEP and phone, and 40 for the site.
    EXPECT_EQ(l[2], "\x0f" "Endereco: " + QByteArray(50, ' ') + " - Bairro: " + QByteArray(30, ' ') + " - Cidade: " +
                        QByteArray(30, ' ') + " - Estado: \r");
    EXPECT_EQ(l[3], "\x0f" "CEP: " + QByteArray(9, ' ') + " - Telefone: (  ) " + QByteArray(9, ' ') + " / \r");
    EXPECT_EQ(l[4], "\x0f" "Site: " + QByteArray(40, ' ') + " - e-mail: \r");
}

TEST_F(Texto, ListagemDeCadastroFechaOsDadosMasNaoODialogo)
{
    despesas(1);
    Contexto c = contexto(U("tbdespesa"), U("Cod"), TipoImpressao::Matricial);
    bool dados = false, dialogo = false;
    c.fecharDados = [&] { dados = true; };
    c.fecharDialogo = [&] { dialogo = true; };
    // A registration listing calls fecharDados but leaves the dialog open.
    EXPECT_TRUE(ImpMatricial::ImprimirRelatorio(U("13_0"), c));
    EXPECT_TRUE(dados);
    EXPECT_FALSE(dialogo);

    const struct {
        const char *chave;
        bool fechaDialogo;
    } casos[] = {{"11_0", false}, {"12_0", false}, {"13_0", false}, {"41_0", true}, {"61_0", true}};
    for (const auto &k : casos) {
        Contexto x;
        bool d = false, j = false;
        x.fecharDados = [&] { d = true; };
        x.fecharDialogo = [&] { j = true; };
        terminarRelatorio(U(k.chave), x);
        EXPECT_TRUE(d) << k.chave;
        EXPECT_EQ(j, k.fechaDialogo) << k.chave;
    }
}

// Paginação de relatório com totais (P1 = 22, P2 = 24), sobre a máquina
// comum: onde caem as quebras, a régua de fechamento e o total.
class LinhasContadas : public Linhas {
public:
    // Yields records 1 to n; texto ignores the field name and returns the current index.
    explicit LinhasContadas(int n) : m_n(n) {}
    void reiniciar() override { m_i = 0; }
    bool proximo() override { return ++m_i <= m_n; }
    QString texto(const QString &) const override { return QString::number(m_i); }

private:
    int m_n, m_i = 0;
};

// The channel lives in an inner scope so it is concluded and destroyed before the file is read.
QList<QByteArray> paginasComTotais(int registros, bool impressora, const QString &arquivo)
{
    {
        auto canal = CanalTexto::arquivo(arquivo);
        Empresa e;
        RelatorioTexto r(*canal, impressora, e);
        // The first page takes 22 records and later pages 24; the lambda reprints the title at the
        // top of each page.
        r.paginacao(22, 24, [](RelatorioTexto &t) { t.linha(QStringLiteral("| TITULO |")); });
        LinhasContadas l(registros);
        while (l.proximo()) {
            r.antesDoRegistro();
            r.linha(QStringLiteral("REG ") + l.texto(QString()));
            r.linha(QStringLiteral("    segunda linha"));
            // Each record adds 1,005 to the running total that totalGeral returns.
            r.somar(QStringLiteral("1,005"));
            r.depoisDoRegistro();
        }
        r.fimDosRegistros();
        r.total(QStringLiteral("TOTAL GERAL DO CAIXA   :"), dinheiro(r.totalGeral()));
        r.formFeed();
        canal->concluir();
    }
    return lerArquivo(arquivo).split('\x0c');
}

TEST_F(Texto, PaginacaoDeRelatorioComTotais)
{
    const QString arq = pasta.filePath(QStringLiteral("pag.txt"));
    const struct {
        int registros;
        bool impressora;
        QVector<int> porPagina;  // registros em cada página
        int paginaDoTotal;       // índice da página com o total
    } casos[] = {
        {22, true, {22}, 0},           // página exata: régua e total na primeira
        {23, true, {22, 1}, 1},        // o 23º abre a segunda, com título repetido
        {46, true, {22, 24}, 1},
        {47, true, {22, 24, 1}, 2},
        {45, true, {22, 23}, 2},       // a régua ocupa a última vaga: total na página seguinte
        {47, false, {47}, 0},          // arquivo: só o FF final
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.registros << (c.impressora ? " impressora" : " arquivo"));
        const QList<QByteArray> p = paginasComTotais(c.registros, c.impressora, arq);
        ASSERT_GE(p.size(), c.porPagina.size() + 1);
        for (int i = 0; i < c.porPagina.size(); ++i) {
            EXPECT_EQ(p[i].count("REG "), c.porPagina[i]) << "página " << i + 1;
            EXPECT_EQ(p[i].count("| TITULO |"), 1) << "página " << i + 1;
        }
        // The page count is the larger of the record pages and the total's page plus one, and one
        // more piece follows the final form feed. For example, 45 records give pages of 22 and 23
        // with the total on index 2, so three pages and four pieces.
        EXPECT_EQ(p.size(), (c.paginaDoTotal >= c.porPagina.size() ? c.paginaDoTotal + 1 : int(c.porPagina.size())) + 1);
        EXPECT_TRUE(p[c.paginaDoTotal].contains("TOTAL GERAL DO CAIXA   :"));
    }
    // Soma do que foi impresso: 1,005 vira 1,01 em cada linha.
    const QList<QByteArray> p = paginasComTotais(3, false, arq);
    EXPECT_TRUE(p[0].contains("\x0f\x1bG\x0eTOTAL GERAL DO CAIXA   :      3,03\x14\x1bH\r\n"));
}

}  // namespace
