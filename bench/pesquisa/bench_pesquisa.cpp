// Pesquisa de clientes sobre um milhão de registros: o tempo de uma tecla
// (texto -> registro mais próximo -> janela da grade -> pintura) e o de uma
// página rolada. A meta é uma tecla em até 20 ms, nos dois motores (SQLite e
// PostgreSQL num cluster descartável, com as mesmas linhas), com memória que
// não cresce com a tabela (o modelo guarda no máximo uma janela de linhas e
// 256 marcos).
#include "fumaca.h"
#include "common/acessodados.h"
#include "data/datamodule.h"
#include "common/pesquisacadastros.h"
#include "data/textocampo.h"
#include "motores.h"
#include "servidorpg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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
#include <functional>
#include <memory>
#include <random>

namespace {

const int kClientes = fumaca::tamanho(1000000, 2000);

using motores::Motor;

void exigir(bool ok, QSqlQuery &q)
{
    if (!ok) {
        std::fprintf(stderr, "SQL: %s\n", qPrintable(q.lastError().text()));
        std::exit(1);
    }
}

// Só as colunas que a grade mostra; as demais ficam no padrão ''.
const char *const kCampos[] = {"CODCLI", "RAZAOSOCIAL", "NOMEFAN", "CNPJ", "INSCREST", "ENDERECO1", "CEP1",
                               "CIDADE1", "UF1", "ENDERECO2", "CEP2", "CIDADE2", "UF2", "TELEFONE1_1",
                               "TIPOTEL1_1", "CONTATO1", "BANCO", "AGENCIA", "CONTAC", "VALOR", "SITUACAO", "DATA"};
constexpr int kNumCampos = int(sizeof kCampos / sizeof *kCampos);

QStringList colunas()
{
    QStringList r;
    for (const char *c : kCampos) r.append(QString::fromLatin1(c));
    return r;
}

// As n linhas, uma a uma, nos campos de kCampos e na forma gravada no banco.
// Semente fixa: os dois motores recebem exatamente as mesmas linhas. Os
// textos vêm de bancos de valores prontos, para a geração custar pouco.
void gerarLinhas(const dados::DefTabela &t, int n, const std::function<void(const QVector<QVariant> &)> &linha)
{
    const int nc = kNumCampos;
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
        const QString nome = QString::fromLatin1(kCampos[c]);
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

    QVector<QVariant> v(nc);
    for (int i = 1; i <= n; ++i) {
        v[0] = QString::number(i).rightJustified(6, '0');
        // Razões repetidas de vez em quando, como acontece de fato (filiais).
        v[1] = razoes[g() % razoes.size()].toString() + (g() % 4 ? QStringLiteral(" ") + num(3) : QString());
        for (int c = 2; c < nc; ++c) v[c] = pool[c][g() % kPool];
        linha(v);
    }
}

// No arquivo: numa transação só, com os índices refeitos no fim (ordenar uma
// vez custa bem menos que manter onze árvores a cada inserção).
void gerarNoArquivo(dados::BancoDados &banco, int n)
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

    QStringList cols, marcas;
    for (const QString &c : colunas()) {
        cols.append(dados::citar(c));
        marcas.append(QStringLiteral("?"));
    }
    exigir(q.exec(QStringLiteral("BEGIN")), q);
    QSqlQuery ins(banco.conexao());
    exigir(ins.prepare(QStringLiteral("INSERT INTO tbclientes (%1) VALUES (%2)").arg(cols.join(','), marcas.join(','))),
           ins);
    gerarLinhas(t, n, [&](const QVector<QVariant> &v) {
        for (int c = 0; c < v.size(); ++c) ins.bindValue(c, v[c]);
        exigir(ins.exec(), ins);
    });
    exigir(q.exec(QStringLiteral("COMMIT")), q);
    for (const QString &sql : std::as_const(indices)) exigir(q.exec(sql), q);
    // Sem ANALYZE: o programa nunca roda, e o plano das consultas deve ser o dele.
}

// No servidor: carga em lote (COPY pelo psql, índices refeitos no fim).
void gerarNoServidor(dados::BancoDados &banco, const QString &conexao, int n)
{
    const dados::DefTabela &t = banco.tabela(QStringLiteral("tbclientes"));
    servidorpg::carregar(banco, conexao, t.nome, colunas(), [&](const servidorpg::Linha &linha) { gerarLinhas(t, n, linha); });
}

// Pasta dos bancos gerados pelos benchmarks (reaproveitados entre execuções).
QString pastaGuardada()
{
    QString p = qEnvironmentVariable("TARVELISCO_BENCH_DADOS");
    if (p.isEmpty()) p = QDir::tempPath() + QStringLiteral("/tarvelisco-bench");
    QDir().mkpath(p);
    return p;
}

// Um motor pronto: módulo de dados com o milhão de clientes e o diálogo de
// pesquisa aberto sobre ele. Criado na primeira medição que o usa; nullptr
// (e o benchmark pulado com o motivo) sem PostgreSQL.
struct Ambiente {
    QTemporaryDir pasta;
    std::unique_ptr<TDataModule1> dm;
    std::unique_ptr<TTarvelisco0011_1> dialogo;
};
std::unique_ptr<Ambiente> g_ambientes[2];

TTarvelisco0011_1 *dialogo(Motor m, benchmark::State &estado)
{
    std::unique_ptr<Ambiente> &a = g_ambientes[int(m)];
    if (!a) {
        auto novo = std::make_unique<Ambiente>();
        QElapsedTimer t;
        t.start();
        if (m == Motor::Sqlite) {
            // Gerado uma vez e guardado: as execuções seguintes partem de uma cópia.
            const QString guardado = pastaGuardada() + QStringLiteral("/pesquisa-clientes-v1-%1.sqlite3").arg(kClientes);
            const QString arquivo = QDir(novo->pasta.path()).filePath(dados::arquivoBanco());
            const bool copiado = QFile::exists(guardado) && QFile::copy(guardado, arquivo);
            novo->dm = std::make_unique<TDataModule1>(novo->pasta.path());
            if (!copiado) {
                gerarNoArquivo(novo->dm->banco(), kClientes);
                QSqlQuery q(novo->dm->banco().conexao());
                QFile::remove(guardado + QStringLiteral(".tmp"));
                if (q.exec(QStringLiteral("VACUUM INTO '%1'").arg(guardado + QStringLiteral(".tmp"))))
                    QFile::rename(guardado + QStringLiteral(".tmp"), guardado);
            }
        } else {
            QString erro;
            const QString conexao = servidorpg::novoBanco(&erro);
            if (conexao.isEmpty()) {
                estado.SkipWithError(qPrintable(erro));
                return nullptr;
            }
            novo->dm = std::make_unique<TDataModule1>(novo->pasta.path(), dados::Servidor{conexao});
            gerarNoServidor(novo->dm->banco(), conexao, kClientes);
        }
        const char *nome = m == Motor::Sqlite ? "SQLite" : "PostgreSQL";
        std::fprintf(stderr, "%s: %d clientes gerados em %.1f s\n", nome, kClientes, t.elapsed() / 1000.0);
        // A tela pega o banco da fonte entregue ao ser criada.
        acesso::definirFonte(novo->dm.get());
        novo->dialogo = std::make_unique<TTarvelisco0011_1>();
        t.restart();
        pesquisa::AbrirPesquisa(novo->dialogo.get(), QStringLiteral("clientes"));
        novo->dialogo->DBGrid1->grab();
        std::fprintf(stderr, "%s: primeira abertura (contagem e primeiros marcos da razão social): %lld ms; %lld registros\n",
                     nome, qint64(t.elapsed()), novo->dialogo->modelo().total());
        // Os marcos restantes vêm no ócio, como no programa enquanto o usuário
        // olha a tela: as teclas medidas depois partem deles prontos.
        t.restart();
        while (!novo->dialogo->modelo().marcosCompletos() && t.elapsed() < 60000) QApplication::processEvents();
        std::fprintf(stderr, "%s: marcos completos no ócio em %lld ms\n", nome, qint64(t.elapsed()));
        a = std::move(novo);
    }
    acesso::definirFonte(a->dm.get());
    return a->dialogo.get();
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

// O consumo de processador do programa e, no PostgreSQL, do servidor.
motores::Consumo consumo(Motor m)
{
    return motores::Consumo(m == Motor::Pg ? servidorpg::processoDoServidor(g_ambientes[int(m)]->dm->banco()) : -1);
}

// Mediana (com a razão do PostgreSQL sobre o SQLite), p95 e máximo das
// amostras; o que o modelo guarda mostra que nada cresce com a tabela.
void publicar(benchmark::State &estado, Motor m, const char *medicao, TTarvelisco0011_1 &d,
              std::vector<double> &ms)
{
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    motores::publicar(estado, m, medicao, "mediana_ms", ms[ms.size() / 2]);
    estado.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    estado.counters["max_ms"] = ms.back();
    estado.counters["linhas_guardadas"] = d.modelo().linhasGuardadas();
    estado.counters["maior_leitura"] = d.modelo().maiorLeitura();
}

// Uma tecla: o texto muda, o cursor vai ao mais próximo, o modelo acha a
// posição e lê a janela, e a grade é pintada fora da tela.
void BM_TeclaNaPesquisaDeClientes(benchmark::State &estado, Motor m)
{
    TTarvelisco0011_1 *d = dialogo(m, estado);
    if (!d) return;
    const QStringList textos = prefixos();
    std::vector<double> ms;
    int i = 0;
    const motores::Consumo uso = consumo(m);
    for (auto _ : estado) {
        QElapsedTimer t;
        t.start();
        d->Ed_Desc->setText(textos[i++ % textos.size()]);
        const QPixmap p = d->DBGrid1->grab();
        ms.push_back(t.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(p.cacheKey());
    }
    uso.publicar(estado, m, "Tecla", "ms");
    publicar(estado, m, "Tecla", *d, ms);
}

// Uma página para baixo na grade, com pintura, a partir de posições espalhadas.
void BM_PaginaAbaixo(benchmark::State &estado, Motor m)
{
    TTarvelisco0011_1 *d = dialogo(m, estado);
    if (!d) return;
    const QStringList textos = prefixos();
    std::vector<double> ms;
    int i = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        if (i % 20 == 0) d->Ed_Desc->setText(textos[(i / 20) % textos.size()]);
        ++i;
        estado.ResumeTiming();
        QElapsedTimer t;
        t.start();
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(d->DBGrid1, &tecla);
        const QPixmap p = d->DBGrid1->grab();
        ms.push_back(t.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(p.cacheKey());
    }
    publicar(estado, m, "PaginaAbaixo", *d, ms);
}

// Escolher uma ordem ainda não usada: contagem e marcos percorrem o índice
// uma vez (só na primeira vez de cada ordem, ou depois de uma gravação).
void BM_PrimeiraEscolhaDeOrdem(benchmark::State &estado, Motor m)
{
    TTarvelisco0011_1 *d = dialogo(m, estado);
    if (!d) return;
    const char *radios[] = {"Rbcod", "Rbcnpj", "Rbinscrest", "Rbnomefan", "Rbend1", "Rbcontac"};
    std::vector<double> ms;
    int i = 0;
    const motores::Consumo uso = consumo(m);
    for (auto _ : estado) {
        QRadioButton *rb = d->opcao(QString::fromLatin1(radios[i++ % 6]));
        QElapsedTimer t;
        t.start();
        rb->setChecked(true);
        const QPixmap p = d->DBGrid1->grab();
        ms.push_back(t.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(p.cacheKey());
    }
    uso.publicar(estado, m, "PrimeiraEscolhaDeOrdem", "ms");
    publicar(estado, m, "PrimeiraEscolhaDeOrdem", *d, ms);
    d->opcao(QStringLiteral("Rbrazsoc"))->setChecked(true);
}

// Cada medição no SQLite e logo depois no PostgreSQL.
BENCHMARK_CAPTURE(BM_TeclaNaPesquisaDeClientes, sqlite, Motor::Sqlite)->Unit(benchmark::kMillisecond)->Iterations(400)->Apply(fumaca::umaVez);
BENCHMARK_CAPTURE(BM_TeclaNaPesquisaDeClientes, pg, Motor::Pg)->Unit(benchmark::kMillisecond)->Iterations(400)->Apply(fumaca::umaVez);
BENCHMARK_CAPTURE(BM_PaginaAbaixo, sqlite, Motor::Sqlite)->Unit(benchmark::kMillisecond)->Iterations(200)->Apply(fumaca::umaVez);
BENCHMARK_CAPTURE(BM_PaginaAbaixo, pg, Motor::Pg)->Unit(benchmark::kMillisecond)->Iterations(200)->Apply(fumaca::umaVez);
BENCHMARK_CAPTURE(BM_PrimeiraEscolhaDeOrdem, sqlite, Motor::Sqlite)->Unit(benchmark::kMillisecond)->Iterations(6)->Apply(fumaca::umaVez);
BENCHMARK_CAPTURE(BM_PrimeiraEscolhaDeOrdem, pg, Motor::Pg)->Unit(benchmark::kMillisecond)->Iterations(6)->Apply(fumaca::umaVez);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fumaca::inicializar(&argc, argv);
    const int saida = fumaca::rodar();
    // Telas e bancos fecham antes da aplicação (e do cluster, parado com ela).
    acesso::definirFonte(nullptr);
    for (auto &a : g_ambientes) a.reset();
    return saida;
}
