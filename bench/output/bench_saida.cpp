// Listagem de 100 000 linhas nos motores de texto e HTML comparada com o
// tempo do sqlite3 imprimindo as mesmas linhas (contador razao_sqlite3), e a
// memória residente antes e depois (kb_a_mais) para mostrar que não cresce
// com o número de linhas. O motor gráfico desenha 1 000 páginas em PDF, e o
// pico de memória de um processo novo que desenha 1 000 ou 10 000 páginas
// (no PDF e nas folhas da prévia) mostra que ele não cresce com as páginas.
#include "output/canal.h"
#include "data/consulta.h"
#include "common/acessodados.h"
#include "data/datamodule.h"
#include "nucleo/formatacao.h"
#include "output/impdeskjet.h"
#include "output/imphtml.h"
#include "output/impmatricial.h"
#include "intercalado.h"
#include "medicao.h"
#include "common/mensagens.h"
#include "output/relatorios.h"
#include "output/folhasgravadas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using medicao::residenteKb;
using medicao::Silencio;

// Pasta de dados com 100 000 tipos de despesa, criada uma vez.
struct Base {
    QTemporaryDir pasta;
    std::unique_ptr<TDataModule1> dm;
    Silencio silencio;

    Base()
    {
        dm = std::make_unique<TDataModule1>(pasta.filePath(QStringLiteral("dados")));
        acesso::definirFonte(dm.get());
        msg::definirInterceptador(&silencio);
        QSqlDatabase db = dm->banco().conexao();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO tbdespesa (COD, DESPESA, DATA) VALUES (?, ?, ?)"));
        for (int i = 1; i <= fumaca::tamanho(100000); ++i) {
            q.bindValue(0, QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')));
            q.bindValue(1, QStringLiteral("DESPESA DE TESTE NÚMERO %1 & <CIA>").arg(i));
            q.bindValue(2, QStringLiteral("2007-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
            q.exec();
        }
        db.commit();
    }

    // Referência intercalada: o sqlite3 imprimindo as mesmas linhas num arquivo.
    intercalado::Referencia sqlite(int linhas)
    {
        const QString sql = QStringLiteral("SELECT COD, DESPESA, DATA FROM tbdespesa WHERE COD <= '%1' ORDER BY COD")
                                .arg(linhas, 6, 10, QLatin1Char('0'));
        return [this, sql] {
            return intercalado::sqlite3(dm->caminho(dados::arquivoBanco()), sql,
                                        pasta.filePath(QStringLiteral("sqlite.txt")));
        };
    }
};

Base &base()
{
    static Base b;
    return b;
}

saida::Contexto contexto(saida::LinhasConsulta &l, saida::TipoImpressao tipo)
{
    saida::Contexto ctx;
    ctx.tipo = tipo;
    ctx.caminho = base().pasta.filePath(QStringLiteral("listagem"));
    ctx.linhas = &l;
    ctx.empresa = saida::Empresa::ler(acesso::banco());
    return ctx;
}

void BM_TextoListagemDespesas(benchmark::State &state)
{
    Base &b = base();
    const int n = fumaca::tamanho(int(state.range(0)));
    dados::Consulta c(b.dm->banco(), QStringLiteral("tbdespesa"));
    c.onde(QStringLiteral("Cod"), QStringLiteral("<="), QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')));
    c.ordenarPor(QStringLiteral("Cod"));
    saida::LinhasConsulta l(c);
    const long antes = residenteKb();
    intercalado::Razao razao(b.sqlite(n));
    for (auto _ : state) {
        razao.volta(state, [&] {
            saida::Contexto ctx = contexto(l, saida::TipoImpressao::Arquivo);
            return ImpMatricial::ImprimirRelatorio(QStringLiteral("13_0"), ctx);
        });
    }
    state.counters["kb_a_mais"] = double(residenteKb() - antes);
    razao.publicar(state, "razao_sqlite3");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TextoListagemDespesas)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5)->Apply(fumaca::umaVez);

// A moldura HTML com uma linha de tabela por registro (código, despesa, data).
void BM_HtmlTabelaDespesas(benchmark::State &state)
{
    Base &b = base();
    const int n = fumaca::tamanho(int(state.range(0)));
    dados::Consulta c(b.dm->banco(), QStringLiteral("tbdespesa"));
    c.onde(QStringLiteral("Cod"), QStringLiteral("<="), QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')));
    c.ordenarPor(QStringLiteral("Cod"));
    saida::LinhasConsulta l(c);
    const long antes = residenteKb();
    intercalado::Razao razao(b.sqlite(n));
    for (auto _ : state) razao.volta(state, [&] {
        auto canal = saida::CanalTexto::arquivo(b.pasta.filePath(QStringLiteral("listagem.html")));
        saida::RelatorioHtml r(*canal, saida::Empresa::ler(acesso::banco()), QStringLiteral("x"));
        r.inicio(QStringLiteral("Despesas"));
        r.empresa();
        r.titulo(QStringLiteral("DESPESAS"));
        r.abrirTabela(700, {{QStringLiteral("Código"), 80}, {QStringLiteral("Despesa"), 500}, {QStringLiteral("Data"), 120}});
        l.reiniciar();
        while (l.proximo())
            r.linhaTabela({l.texto(QStringLiteral("COD")), l.texto(QStringLiteral("DESPESA")), l.texto(QStringLiteral("DATA"))});
        r.fecharTabela();
        r.fim();
        canal->concluir();
        return true;
    });
    state.counters["kb_a_mais"] = double(residenteKb() - antes);
    razao.publicar(state, "razao_sqlite3");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_HtmlTabelaDespesas)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5)->Apply(fumaca::umaVez);

// Linhas geradas, sem banco: mede só o desenho das faixas.
class LinhasGeradas : public saida::Linhas {
public:
    explicit LinhasGeradas(int n) : m_n(n) {}
    void reiniciar() override { m_i = 0; }
    bool proximo() override { return ++m_i <= m_n; }
    QString texto(const QString &c) const override
    {
        if (c == QLatin1String("Cod")) return QStringLiteral("%1").arg(m_i, 6, 10, QLatin1Char('0'));
        if (c == QLatin1String("Data")) return QStringLiteral("03/03/2007");
        return QStringLiteral("DESPESA DE TESTE %1").arg(m_i);
    }

private:
    int m_n, m_i = 0;
};

void BM_GraficoMilPaginas(benchmark::State &state)
{
    Base &b = base();
    saida::Contexto ctx;
    ctx.empresa = saida::Empresa::ler(acesso::banco());
    grafico::Relatorio r;
    saida::rel::graficoDespesas(r, ctx);
    // Linhas que cabem na primeira página e nas seguintes, para dar 1 000 páginas.
    LinhasGeradas l(39 * fumaca::tamanho(1000, 2));
    int paginas = 0;
    for (auto _ : state) paginas = saida::gerarPdf(r, &l, b.pasta.filePath(QStringLiteral("mil.pdf")));
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_GraficoMilPaginas)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Pico da memória residente do processo (VmHWM), em KiB.
long picoKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

constexpr int kLinhasPorPagina = 39;

// No processo filho: desenha as páginas e escreve "base pico" (KiB): o pico
// antes de desenhar (Qt, fontes) e o do processo inteiro.
int medirPico(const QString &destino, int paginas)
{
    saida::Contexto ctx;
    grafico::Relatorio r;
    saida::rel::graficoDespesas(r, ctx);
    LinhasGeradas l(kLinhasPorPagina * paginas);
    QTemporaryDir pasta;
    // Uma página antes, para a base já ter as fontes carregadas.
    LinhasGeradas uma(kLinhasPorPagina);
    saida::gerarPdf(r, &uma, pasta.filePath(QStringLiteral("uma.pdf")));
    const long base = picoKb();
    int feitas = 0;
    if (destino == QLatin1String("pdf")) {
        feitas = saida::gerarPdf(r, &l, pasta.filePath(QStringLiteral("pico.pdf")));
    } else {
        saida::FolhasGravadas folhas;
        feitas = grafico::desenhar(r, &l, folhas, QDateTime::currentDateTime());
    }
    std::printf("%ld %ld %d\n", base, picoKb(), feitas);
    return 0;
}

// Um processo novo por medida: o pico de um não contamina o do outro.
void BM_GraficoPicoMemoria(benchmark::State &state)
{
    const int paginas = int(state.range(0));
    const QString destino = state.range(1) == 0 ? QStringLiteral("pdf") : QStringLiteral("previa");
    state.SetLabel(destino.toStdString());
    QList<QByteArray> medidas;
    for (auto _ : state) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--pico-memoria"), destino, QString::number(paginas)});
        p.waitForFinished(-1);
        medidas = p.readAllStandardOutput().trimmed().split(' ');
    }
    if (medidas.size() != 3 || medidas[2].toInt() < paginas) {
        state.SkipWithError("o processo filho não desenhou as páginas");
        return;
    }
    state.counters["base_mb"] = medidas[0].toDouble() / 1024;
    state.counters["pico_mb"] = medidas[1].toDouble() / 1024;
    state.counters["a_mais_mb"] = (medidas[1].toDouble() - medidas[0].toDouble()) / 1024;
    state.counters["paginas"] = medidas[2].toDouble();
}
BENCHMARK(BM_GraficoPicoMemoria)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--pico-memoria") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return medirPico(QString::fromLatin1(argv[2]), std::atoi(argv[3]));
    }
    return medicao::rodar(argc, argv);
}
