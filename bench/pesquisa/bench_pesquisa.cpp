// Pesquisa de clientes sobre um milhão de registros: o tempo de uma tecla
// (texto -> registro mais próximo -> janela da grade -> pintura) e o de uma
// página rolada. A meta é uma tecla em até 50 ms, com memória que não cresce
// com a tabela (o modelo guarda no máximo uma janela de linhas e 256 marcos).
#include "common/acessodados.h"
#include "data/datamodule.h"
#include "common/pesquisacadastros.h"
#include "data/textocampo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QSqlError>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

namespace {

constexpr int kClientes = 1000000;

QTemporaryDir *g_pasta = nullptr;
TDataModule1 *g_dm = nullptr;
TTarvelisco0011_1 *g_dialogo = nullptr;

void exigir(bool ok, QSqlQuery &q)
{
    if (!ok) {
        std::fprintf(stderr, "SQL: %s\n", qPrintable(q.lastError().text()));
        std::exit(1);
    }
}

// Geração numa transação só, com os índices refeitos no fim: ordenar uma
// vez custa bem menos que manter onze árvores a cada inserção.
void gerarClientes(dados::BancoDados &banco, int n)
{
    const dados::DefTabela &t = banco.tabela(QStringLiteral("tbclientes"));
    QSqlQuery q(banco.conexao());
    QStringList indices;
    exigir(q.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                                 "'tbclientes' AND sql IS NOT NULL")), q);
    QStringList nomes;
    while (q.next()) {
        nomes.append(q.value(0).toString());
        indices.append(q.value(1).toString());
    }
    for (const QString &nome : std::as_const(nomes)) exigir(q.exec(QStringLiteral("DROP INDEX ") + dados::citar(nome)), q);

    // Só as colunas que a grade mostra; as demais ficam no padrão ''. Os textos
    // vêm de bancos de valores prontos, para a geração custar só a inserção.
    const char *campos[] = {"CODCLI", "RAZAOSOCIAL", "NOMEFAN", "CNPJ", "INSCREST", "ENDERECO1", "CEP1",
                            "CIDADE1", "UF1", "ENDERECO2", "CEP2", "CIDADE2", "UF2", "TELEFONE1_1",
                            "TIPOTEL1_1", "CONTATO1", "BANCO", "AGENCIA", "CONTAC", "VALOR", "SITUACAO", "DATA"};
    constexpr int nc = int(sizeof campos / sizeof *campos);
    QStringList cols, marcas;
    for (const char *c : campos) {
        cols.append(dados::citar(QString::fromLatin1(c)));
        marcas.append(QStringLiteral("?"));
    }
    std::mt19937 g(2007);
    static const char *silabas[] = {"SI", "LVA", "AL", "FA", "ZE", "TA", "MO", "RA", "CO", "ME", "BE", "NE", "DI",
                                    "TO", "PA", "GU", "LI", "VE", "SOU", "ZA", "RO", "CHA", "QUI", "NHO"};
    static const char *sufixos[] = {" LTDA", " S.A.", " ME", " EIRELI", " & CIA", ""};
    auto palavra = [&] {
        QString s;
        for (int k = 0, m = 2 + int(g() % 3); k < m; ++k) s += QLatin1String(silabas[g() % 24]);
        return s;
    };
    auto num = [&](int digitos) {
        return QString::number(g() % 1000000000ULL).rightJustified(digitos, '0').right(digitos);
    };
    // Banco de valores de cada coluna (a coluna 0 é o código, a 1 a razão social).
    constexpr int kPool = 4096;
    std::vector<std::vector<QVariant>> pool(nc);
    for (int c = 2; c < nc; ++c) {
        const QString nome = QString::fromLatin1(campos[c]);
        const dados::DefCampo *def = t.campo(nome);
        for (int k = 0; k < kPool; ++k) {
            QString texto;
            if (nome == "NOMEFAN" || nome.startsWith("CONTATO") || nome == "BANCO") texto = palavra();
            else if (nome == "CNPJ") texto = num(2) + '.' + num(3) + '.' + num(3) + "/0001-" + num(2);
            else if (nome == "INSCREST") texto = num(12);
            else if (nome.startsWith("ENDERECO")) texto = "RUA " + palavra() + ", " + QString::number(g() % 3000);
            else if (nome.startsWith("CIDADE")) texto = palavra();
            else if (nome.startsWith("UF")) texto = QStringLiteral("SP");
            else if (nome.startsWith("CEP")) texto = num(5) + '-' + num(3);
            else if (nome.startsWith("TELEFONE")) texto = num(4) + '-' + num(4);
            else if (nome.startsWith("TIPOTEL")) texto = QStringLiteral("Linha");
            else if (nome == "AGENCIA") texto = num(4);
            else if (nome == "CONTAC") texto = num(6) + "-" + num(1);
            else if (nome == "VALOR") texto = QString::number(g() % 200) + ",00";
            else if (nome == "SITUACAO") texto = g() % 20 ? QStringLiteral("ATIVO") : QStringLiteral("BLOQUEADO");
            else if (nome == "DATA")
                texto = QStringLiteral("%1/%2/2007").arg(1 + g() % 28, 2, 10, QLatin1Char('0')).arg(1 + g() % 12, 2, 10, QLatin1Char('0'));
            QString erro;
            pool[c].push_back(dados::textoParaBanco(def->tipo, texto, &erro));
        }
    }
    std::vector<QVariant> razoes;
    for (int k = 0; k < 65536; ++k)
        razoes.push_back(palavra() + QLatin1Char(' ') + palavra() + QLatin1String(sufixos[g() % 6]));

    exigir(q.exec(QStringLiteral("BEGIN")), q);
    QSqlQuery ins(banco.conexao());
    exigir(ins.prepare(QStringLiteral("INSERT INTO tbclientes (%1) VALUES (%2)").arg(cols.join(','), marcas.join(','))),
           ins);
    for (int i = 1; i <= n; ++i) {
        ins.bindValue(0, QString::number(i).rightJustified(6, '0'));
        // Razões repetidas de vez em quando, como acontece de fato (filiais).
        ins.bindValue(1, razoes[g() % razoes.size()].toString() + (g() % 4 ? QStringLiteral(" ") + num(3) : QString()));
        for (int c = 2; c < nc; ++c) ins.bindValue(c, pool[c][g() % kPool]);
        exigir(ins.exec(), ins);
    }
    exigir(q.exec(QStringLiteral("COMMIT")), q);
    for (const QString &sql : std::as_const(indices)) exigir(q.exec(sql), q);
    // Sem ANALYZE: o programa nunca roda, e o plano das consultas deve ser o dele.
}

QStringList prefixos()
{
    // Começos de nome como um atendente digitaria: uma a quatro letras.
    std::mt19937 g(11);
    const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVZ");
    QStringList r;
    for (int i = 0; i < 512; ++i) {
        QString s;
        for (int k = 0, m = 1 + int(g() % 4); k < m; ++k) s += letras[int(g() % letras.size())];
        r.append(s);
    }
    return r;
}

void mediana(benchmark::State &estado, std::vector<double> &ms)
{
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    estado.counters["mediana_ms"] = ms[ms.size() / 2];
    estado.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    estado.counters["max_ms"] = ms.back();
    estado.counters["linhas_guardadas"] = g_dialogo->modelo().linhasGuardadas();
    estado.counters["maior_leitura"] = g_dialogo->modelo().maiorLeitura();
}

// Uma tecla: o texto muda, o cursor vai ao mais próximo, o modelo acha a
// posição e lê a janela, e a grade é pintada fora da tela.
void BM_TeclaNaPesquisaDeClientes(benchmark::State &estado)
{
    TTarvelisco0011_1 &d = *g_dialogo;
    const QStringList textos = prefixos();
    std::vector<double> ms;
    int i = 0;
    for (auto _ : estado) {
        QElapsedTimer t;
        t.start();
        d.Ed_Desc->setText(textos[i++ % textos.size()]);
        const QPixmap p = d.DBGrid1->grab();
        ms.push_back(t.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(p.cacheKey());
    }
    mediana(estado, ms);
}
BENCHMARK(BM_TeclaNaPesquisaDeClientes)->Unit(benchmark::kMillisecond)->Iterations(400);

// Uma página para baixo na grade, com pintura, a partir de posições espalhadas.
void BM_PaginaAbaixo(benchmark::State &estado)
{
    TTarvelisco0011_1 &d = *g_dialogo;
    const QStringList textos = prefixos();
    std::vector<double> ms;
    int i = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        if (i % 20 == 0) d.Ed_Desc->setText(textos[(i / 20) % textos.size()]);
        ++i;
        estado.ResumeTiming();
        QElapsedTimer t;
        t.start();
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(d.DBGrid1, &tecla);
        const QPixmap p = d.DBGrid1->grab();
        ms.push_back(t.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(p.cacheKey());
    }
    mediana(estado, ms);
}
BENCHMARK(BM_PaginaAbaixo)->Unit(benchmark::kMillisecond)->Iterations(200);

// Escolher uma ordem ainda não usada: contagem e marcos percorrem o índice
// uma vez (só na primeira vez de cada ordem, ou depois de uma gravação).
void BM_PrimeiraEscolhaDeOrdem(benchmark::State &estado)
{
    TTarvelisco0011_1 &d = *g_dialogo;
    const char *radios[] = {"Rbcod", "Rbcnpj", "Rbinscrest", "Rbnomefan", "Rbend1", "Rbcontac"};
    std::vector<double> ms;
    int i = 0;
    for (auto _ : estado) {
        QRadioButton *rb = d.opcao(QString::fromLatin1(radios[i++ % 6]));
        QElapsedTimer t;
        t.start();
        rb->setChecked(true);
        const QPixmap p = d.DBGrid1->grab();
        ms.push_back(t.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(p.cacheKey());
    }
    mediana(estado, ms);
    d.opcao(QStringLiteral("Rbrazsoc"))->setChecked(true);
}
BENCHMARK(BM_PrimeiraEscolhaDeOrdem)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir pasta;
    g_pasta = &pasta;
    auto dm = std::make_unique<TDataModule1>(pasta.path());
    acesso::definirFonte(dm.get());
    g_dm = dm.get();
    QElapsedTimer t;
    t.start();
    gerarClientes(dm->banco(), kClientes);
    std::fprintf(stderr, "%d clientes gerados em %.1f s\n", kClientes, t.elapsed() / 1000.0);

    auto dialogo = std::make_unique<TTarvelisco0011_1>();
    g_dialogo = dialogo.get();
    t.restart();
    pesquisa::AbrirPesquisa(dialogo.get(), QStringLiteral("clientes"));
    dialogo->DBGrid1->grab();
    std::fprintf(stderr, "primeira abertura (contagem e marcos da razão social): %lld ms; %lld registros\n",
                 qint64(t.elapsed()), dialogo->modelo().total());

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dialogo.reset();
    dm.reset();
    return 0;
}
