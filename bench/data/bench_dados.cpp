// Benchmarks da camada de dados: buscas do cursor, inclusão de um registro
// e varredura ordenada inteira, comparadas com o que a máquina oferece de
// referência (uma sincronização de disco, o sqlite3 da linha de comando).
// As buscas e a inclusão de clientes rodam também no PostgreSQL, num cluster
// descartável (socket Unix), com a razão entre os dois motores na mesma execução.
#include "fumaca.h"
#include "data/bancodados.h"
#include "data/consulta.h"
#include "data/copiaseguranca.h"
#include "data/cursor.h"
#include "data/inclusao.h"
#include "data/transacao.h"
#include "gerador.h"
#include "intercalado.h"
#include "motores.h"
#include "servidorpg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

// Os bancos ficam abertos entre benchmarks: abrir não é o que se mede. São
// fechados no fim do main, enquanto a aplicação Qt (e o driver) ainda existe.
std::map<QString, std::unique_ptr<dados::BancoDados>> abertos;

dados::BancoDados &banco(const QString &arquivo)
{
    auto &b = abertos[arquivo];
    if (!b) b = std::make_unique<dados::BancoDados>(arquivo, dados::tabelas());
    return *b;
}

using motores::Motor;

// Banco de n clientes no servidor: um banco novo no cluster descartável do
// processo, carregado com as mesmas linhas do arquivo (gerador), uma vez por
// execução. nullptr sem PostgreSQL (o benchmark é pulado com o motivo).
dados::BancoDados *clientesNoServidor(int n, benchmark::State &st)
{
    const QString chave = QStringLiteral("pg:clientes:%1").arg(n);
    auto &b = abertos[chave];
    if (b) return b.get();
    QString erro;
    const QString conexao = servidorpg::novoBanco(&erro);
    if (conexao.isEmpty()) {
        st.SkipWithError(qPrintable(erro));
        abertos.erase(chave);
        return nullptr;
    }
    const dados::Servidor servidor{conexao};
    gerador::carregarNoServidor(servidor, QStringLiteral("tbclientes"), n, gerador::preencherClientes());
    b = std::make_unique<dados::BancoDados>(servidor, dados::tabelas());
    servidorpg::sincronizarGravacoes(*b);
    return b.get();
}

dados::BancoDados *bancoClientes(Motor m, int n, benchmark::State &st)
{
    return m == Motor::Sqlite ? &banco(gerador::bancoClientes(n)) : clientesNoServidor(n, st);
}

// Cronometra cada operação: a mediana não sofre com as pausas de uma máquina
// compartilhada como a média sofre. Contadores: mediana_us e, no PostgreSQL,
// pg_sobre_sqlite; o processador gasto pelo programa e pelo servidor (ver
// motores::Consumo). "preparar", quando dado, roda antes de cada operação,
// fora da medição (e da conta do processador).
template <class Operacao>
void medir(benchmark::State &st, Motor m, dados::BancoDados &b, const std::string &medicao, Operacao &&op,
           const std::function<void()> &preparar = {})
{
    const motores::Consumo uso(m == Motor::Pg ? servidorpg::processoDoServidor(b) : -1);
    std::vector<double> us;
    QElapsedTimer t;
    for (auto _ : st) {
        if (preparar) {
            st.PauseTiming();
            preparar();
            st.ResumeTiming();
        }
        t.start();
        op();
        us.push_back(t.nsecsElapsed() / 1000.0);
    }
    if (us.empty()) return;
    if (!preparar) uso.publicar(st, m, medicao, "us");
    motores::publicar(st, m, medicao, "mediana_us", motores::mediana(us));
}

enum class Ordem { Codcli, RazaoSocial };
constexpr int kSondas = 1024;  // potência de 2: o índice circula com uma máscara

// Valores procurados, sorteados antes da medição. Na busca pelo mais próximo
// a chave em geral não existe (um prefixo do nome, um código qualquer), como
// quando o usuário digita na caixa de localizar.
QVector<QStringList> sondas(Ordem o, int n, bool exatas)
{
    gerador::Sorteio s(0x50DA5ULL + quint64(n) * 2 + (exatas ? 1 : 0));
    QVector<QStringList> r;
    for (int k = 0; k < kSondas; ++k) {
        const int i = 1 + s.ate(n);
        if (o == Ordem::Codcli) {
            r.append({gerador::codigoCliente(exatas ? i : s.ate(1000000))});
        } else {
            const QString nome = gerador::razaoSocial(i);
            r.append({exatas ? nome : nome.left(3 + s.ate(8))});
        }
    }
    return r;
}

void prepararCursor(dados::Cursor &c, Ordem o)
{
    c.abrir();
    if (o == Ordem::RazaoSocial) c.definirIndice(T("RAZAOSOCIAL"));
}

std::string medicao(const char *nome, Ordem o, int n)
{
    return std::string(nome) + (o == Ordem::Codcli ? "/codcli/" : "/razaosocial/") + std::to_string(n);
}

void BM_LocalizarProximo(benchmark::State &st, Ordem o, Motor m)
{
    const int n = fumaca::tamanho(int(st.range(0)));
    dados::BancoDados *b = bancoClientes(m, n, st);
    if (!b) return;
    dados::Cursor c(*b, T("tbclientes"));
    prepararCursor(c, o);
    const QVector<QStringList> v = sondas(o, n, false);
    const QString campo = o == Ordem::Codcli ? T("CODCLI") : T("RAZAOSOCIAL");
    int k = 0;
    medir(st, m, *b, medicao("LocalizarProximo", o, n), [&] {
        c.localizarProximo(v[k]);
        benchmark::DoNotOptimize(c.temRegistro());
        k = (k + 1) & (kSondas - 1);
    });
    // Conferência fora da medição: o registro achado não vem antes do procurado.
    c.localizarProximo(v[0]);
    if (!c.fim() && c.texto(campo) < v[0][0]) st.SkipWithError("localizarProximo parou antes da chave");
}

void BM_LocalizarChave(benchmark::State &st, Ordem o, Motor m)
{
    const int n = fumaca::tamanho(int(st.range(0)));
    dados::BancoDados *b = bancoClientes(m, n, st);
    if (!b) return;
    dados::Cursor c(*b, T("tbclientes"));
    prepararCursor(c, o);
    const QVector<QStringList> v = sondas(o, n, true);
    int k = 0, achadas = 0;
    medir(st, m, *b, medicao("LocalizarChave", o, n), [&] {
        achadas += c.localizarChave(v[k]);
        k = (k + 1) & (kSondas - 1);
    });
    if (achadas != int(st.iterations())) st.SkipWithError("chave existente não encontrada");
}

// Referência das buscas: a mesma busca pela API C do SQLite, noutra conexão
// com o mesmo arquivo (mmap e cache como os do programa), instrução preparada
// uma vez, lendo o texto de todas as colunas. É o piso do que o cursor faz.
void BM_LocalizarSqlite3(benchmark::State &st, Ordem o, bool exatas)
{
    const int n = int(st.range(0));
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(gerador::bancoClientes(n).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        st.SkipWithError("sqlite3_open_v2");
        return;
    }
    sqlite3_exec(db, "PRAGMA mmap_size=268435456; PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
    const char *campo = o == Ordem::Codcli ? "CODCLI" : "RAZAOSOCIAL";
    const QByteArray sql = QStringLiteral("SELECT rowid, * FROM tbclientes WHERE \"%1\" %2 ? ORDER BY \"%1\", rowid LIMIT 1")
                               .arg(QLatin1String(campo), exatas ? T("=") : T(">="))
                               .toUtf8();
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v3(db, sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    QVector<QByteArray> v;
    for (const QStringList &l : sondas(o, n, exatas)) v.append(l[0].toUtf8());
    int k = 0;
    qint64 bytes = 0;
    medir(st, Motor::Sqlite, banco(gerador::bancoClientes(n)), std::string("LocalizarSqlite3"), [&] {
        sqlite3_bind_text(s, 1, v[k].constData(), int(v[k].size()), SQLITE_STATIC);
        if (sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0, nc = sqlite3_column_count(s); c < nc; ++c) {
                sqlite3_column_text(s, c);
                bytes += sqlite3_column_bytes(s, c);
            }
        sqlite3_reset(s);
        k = (k + 1) & (kSondas - 1);
    });
    benchmark::DoNotOptimize(bytes);
    sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK_CAPTURE(BM_LocalizarSqlite3, proximo_codcli, Ordem::Codcli, false)->Arg(1000000);
BENCHMARK_CAPTURE(BM_LocalizarSqlite3, proximo_razaosocial, Ordem::RazaoSocial, false)->Arg(1000000);
BENCHMARK_CAPTURE(BM_LocalizarSqlite3, chave_codcli, Ordem::Codcli, true)->Arg(1000000);
BENCHMARK_CAPTURE(BM_LocalizarSqlite3, chave_razaosocial, Ordem::RazaoSocial, true)->Arg(1000000);

BENCHMARK_CAPTURE(BM_LocalizarProximo, codcli, Ordem::Codcli, Motor::Sqlite)->Arg(10000)->Arg(100000)->Arg(1000000);
BENCHMARK_CAPTURE(BM_LocalizarProximo, codcli_pg, Ordem::Codcli, Motor::Pg)->Arg(100000);
BENCHMARK_CAPTURE(BM_LocalizarProximo, razaosocial, Ordem::RazaoSocial, Motor::Sqlite)
    ->Arg(10000)->Arg(100000)->Arg(1000000);
BENCHMARK_CAPTURE(BM_LocalizarProximo, razaosocial_pg, Ordem::RazaoSocial, Motor::Pg)->Arg(100000);
BENCHMARK_CAPTURE(BM_LocalizarChave, codcli, Ordem::Codcli, Motor::Sqlite)->Arg(10000)->Arg(100000)->Arg(1000000);
BENCHMARK_CAPTURE(BM_LocalizarChave, codcli_pg, Ordem::Codcli, Motor::Pg)->Arg(100000);
BENCHMARK_CAPTURE(BM_LocalizarChave, razaosocial, Ordem::RazaoSocial, Motor::Sqlite)
    ->Arg(10000)->Arg(100000)->Arg(1000000);
BENCHMARK_CAPTURE(BM_LocalizarChave, razaosocial_pg, Ordem::RazaoSocial, Motor::Pg)->Arg(100000);

void removerBanco(const QString &arquivo)
{
    for (const char *suf : {"", "-wal", "-shm"}) QFile::remove(arquivo + QLatin1String(suf));
}

// Reescreve 4 KiB do arquivo e o sincroniza: a referência da inclusão.
bool gravarBloco(int fd, int (*sincronizar)(int))
{
    static const char bloco[4096] = {};
    return fd >= 0 && ::pwrite(fd, bloco, sizeof bloco, 0) == ssize_t(sizeof bloco) && sincronizar(fd) == 0;
}

// Uma ordem de serviço incluída e gravada como a tela faz: o custo esperado é
// o de uma sincronização do diário com o disco, amostrada entre as inclusões
// (contador razao_fsync).
void BM_InserirGravarOrdem(benchmark::State &st)
{
    const QString arquivo = gerador::pastaDados() + T("/insercao.sqlite3");
    const QByteArray bloco = QFile::encodeName(gerador::pastaDados() + T("/sincronizacao-insercao.bin"));
    removerBanco(arquivo);
    const int fd = ::open(bloco.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    {
        dados::BancoDados b(arquivo, dados::tabelas());
        dados::Cursor c(b, T("tbordem"));
        c.abrir();
        int comanda = 0;
        intercalado::Razao razao([fd] { return gravarBloco(fd, ::fsync); });
        for (auto _ : st) {
            razao.volta(st, [&] {
                ++comanda;
                c.inserir();
                c.definirTexto(T("COMANDA"), QStringLiteral("%1").arg(comanda, 10, 10, QLatin1Char('0')));
                c.definirTexto(T("DATA"), T("15/03/2024"));
                c.definirTexto(T("CODCLI"), gerador::codigoCliente(1 + comanda % 500));
                c.definirTexto(T("CLIENTE"), gerador::razaoSocial(1 + comanda % 500));
                c.definirTexto(T("SOLICITANTE"), T("Ana Souza"));
                c.definirTexto(T("CODMOT"), T("000017"));
                c.definirTexto(T("MOTOBOY"), T("Carlos Lima"));
                c.definirTexto(T("HORA1"), T("09:10"));
                c.definirTexto(T("HORA2"), T("09:45"));
                c.definirTexto(T("VALORN"), T("35,00"));
                c.definirTexto(T("TOTVAL"), T("1234,50"));
                c.definirTexto(T("PAGAMENTO"), T("Faturado"));
                c.gravar();
                return true;
            });
        }
        razao.publicar(st, "razao_fsync");
    }
    if (fd >= 0) ::close(fd);
    ::unlink(bloco.constData());
    removerBanco(arquivo);
}
BENCHMARK(BM_InserirGravarOrdem)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Um cliente incluído e gravado como a tela faz, numa tabela de n clientes
// com todos os índices. No SQLite numa cópia do arquivo gerado (que fica
// intacto); no servidor as linhas incluídas saem no fim.
void BM_InserirGravarCliente(benchmark::State &st, Motor m)
{
    const int n = fumaca::tamanho(int(st.range(0)));
    const QString copia = gerador::pastaDados() + T("/insercao-clientes.sqlite3");
    std::unique_ptr<dados::BancoDados> arquivo;
    dados::BancoDados *b = nullptr;
    if (m == Motor::Sqlite) {
        removerBanco(copia);
        const QString origem = gerador::bancoClientes(n);
        banco(origem);  // arquivo já no estado em que o programa o deixa
        if (!QFile::copy(origem, copia)) {
            st.SkipWithError("não foi possível copiar o banco de clientes");
            return;
        }
        arquivo = std::make_unique<dados::BancoDados>(copia, dados::tabelas());
        b = arquivo.get();
    } else if (!(b = clientesNoServidor(n, st))) {
        return;
    }
    const QPair<QString, QString> fixos[] = {
        {T("NOMEFAN"), T("Silva Transportes")}, {T("CNPJ"), T("12.345.678/0001-95")},
        {T("ENDERECO1"), T("Rua Augusta, 1500")}, {T("BAIRRO1"), T("Consolação")}, {T("CIDADE1"), T("São Paulo")},
        {T("UF1"), T("SP")}, {T("CEP1"), T("01304-001")}, {T("TELEFONE1_1"), T("3256-7788")},
        {T("CONTATO1"), T("Ana Souza")}, {T("DATA"), T("15/03/2024")}};
    {
        dados::Cursor c(*b, T("tbclientes"));
        c.abrir();
        int codigo = n;
        medir(st, m, *b, "InserirGravarCliente/" + std::to_string(n), [&] {
            ++codigo;
            c.inserir();
            c.definirTexto(T("CODCLI"), gerador::codigoCliente(codigo));
            c.definirTexto(T("RAZAOSOCIAL"), gerador::razaoSocial(codigo));
            for (const auto &f : fixos) c.definirTexto(f.first, f.second);
            c.gravar();
        });
    }
    if (m == Motor::Pg) {
        QSqlQuery &q = b->preparada(T("DELETE FROM tbclientes WHERE \"CODCLI\" > ?"));
        q.bindValue(0, gerador::codigoCliente(n));
        b->executar(q);
        q.finish();
    }
    arquivo.reset();
    removerBanco(copia);
}
BENCHMARK_CAPTURE(BM_InserirGravarCliente, sqlite, Motor::Sqlite)
    ->Arg(100000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InserirGravarCliente, pg, Motor::Pg)->Arg(100000)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Carga em lote pela camada de dados: dados::Inclusao numa dados::Transacao,
// N clientes numa tabela vazia com todos os índices. No servidor cada linha
// é uma ida e volta; o contador items_per_second dá linhas por segundo.
void BM_CargaInclusao(benchmark::State &st, Motor m)
{
    const int n = fumaca::tamanho(int(st.range(0)));
    const QString arquivo = gerador::pastaDados() + T("/carga-inclusao.sqlite3");
    std::unique_ptr<dados::BancoDados> b;
    if (m == Motor::Sqlite) {
        removerBanco(arquivo);
        b = std::make_unique<dados::BancoDados>(arquivo, dados::tabelas());
    } else {
        QString erro;
        const QString conexao = servidorpg::novoBanco(&erro);
        if (conexao.isEmpty()) {
            st.SkipWithError(qPrintable(erro));
            return;
        }
        b = std::make_unique<dados::BancoDados>(dados::Servidor{conexao}, dados::tabelas());
    }
    const QStringList campos{T("CODCLI"), T("RAZAOSOCIAL"), T("NOMEFAN"), T("CIDADE1"), T("UF1"), T("DATA")};
    QVector<QStringList> linhas;
    for (int i = 1; i <= n; ++i) {
        const QString razao = gerador::razaoSocial(i);
        linhas.append({gerador::codigoCliente(i), razao, razao.section(QLatin1Char(' '), 0, 0), T("São Paulo"), T("SP"),
                       T("15/03/2024")});
    }
    medir(st, m, *b, "CargaInclusao/" + std::to_string(n), [&] {
        dados::Transacao t(*b);
        dados::Inclusao inclusao(*b, T("tbclientes"), campos);
        for (const QStringList &l : std::as_const(linhas)) inclusao.incluir(l);
        t.confirmar();
    }, [&] { b->esvaziar(T("tbclientes")); });
    st.SetItemsProcessed(st.iterations() * n);
    b.reset();
    removerBanco(arquivo);
}
BENCHMARK_CAPTURE(BM_CargaInclusao, sqlite, Motor::Sqlite)
    ->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(fumaca::umaVez);
BENCHMARK_CAPTURE(BM_CargaInclusao, pg, Motor::Pg)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(fumaca::umaVez);

// Referência: reescrever 4 KiB de um arquivo e sincronizá-lo, na mesma pasta.
void sincronizacao(benchmark::State &st, int (*sincronizar)(int))
{
    const QByteArray arquivo = QFile::encodeName(gerador::pastaDados() + T("/sincronizacao.bin"));
    const int fd = ::open(arquivo.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    if (fd < 0) {
        st.SkipWithError("não foi possível criar o arquivo");
        return;
    }
    for (auto _ : st) {
        if (!gravarBloco(fd, sincronizar)) {
            st.SkipWithError("falha de escrita");
            break;
        }
    }
    ::close(fd);
    ::unlink(arquivo.constData());
}
BENCHMARK_CAPTURE(sincronizacao, fsync, ::fsync)->Name("BM_Fsync")->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sincronizacao, fdatasync, ::fdatasync)
    ->Name("BM_Fdatasync")
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

QStringList nomesCampos(const QString &tabela)
{
    QStringList r;
    for (const dados::DefCampo &c : dados::tabela(tabela)->campos) r.append(c.nome);
    return r;
}

// O sqlite3 da linha de comando imprimindo as mesmas linhas: a referência
// das varreduras, amostrada entre elas.
intercalado::Referencia sqlite3Varredura(const QString &arquivo)
{
    QStringList cols;
    for (const QString &c : nomesCampos(T("tbordem"))) cols.append(QLatin1Char('"') + c + QLatin1Char('"'));
    const QString sql = QStringLiteral("SELECT %1 FROM tbordem ORDER BY \"COMANDA\"").arg(cols.join(QLatin1String(", ")));
    return [arquivo, sql] { return intercalado::sqlite3(arquivo, sql, T("/dev/null")); };
}

// Varredura inteira na ordem da comanda, lendo o texto de todos os campos,
// contra o sqlite3 (contador razao_sqlite3).
void BM_VarreduraCursor(benchmark::State &st)
{
    const int n = fumaca::tamanho(int(st.range(0)));
    const QString arquivo = gerador::bancoOrdens(n);
    dados::BancoDados &b = banco(arquivo);
    const QStringList campos = nomesCampos(T("tbordem"));
    intercalado::Razao razao(sqlite3Varredura(arquivo));
    for (auto _ : st) {
        razao.volta(st, [&] {
            dados::Cursor c(b, T("tbordem"));
            c.abrir();
            qint64 linhas = 0, letras = 0;
            for (bool ok = c.temRegistro(); ok; ok = c.proximo()) {
                for (const QString &campo : campos) letras += c.texto(campo).size();
                ++linhas;
            }
            benchmark::DoNotOptimize(letras);
            return linhas == n;
        });
    }
    razao.publicar(st, "razao_sqlite3");
    st.counters["linhas"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_VarreduraConsulta(benchmark::State &st)
{
    const int n = fumaca::tamanho(int(st.range(0)));
    const QString arquivo = gerador::bancoOrdens(n);
    dados::BancoDados &b = banco(arquivo);
    const QStringList campos = nomesCampos(T("tbordem"));
    intercalado::Razao razao(sqlite3Varredura(arquivo));
    for (auto _ : st) {
        razao.volta(st, [&] {
            dados::Consulta q(b, T("tbordem"));
            q.ordenarPor(T("COMANDA"));
            q.abrir();
            qint64 linhas = 0, letras = 0;
            while (q.proximo()) {
                for (const QString &campo : campos) letras += q.texto(campo).size();
                ++linhas;
            }
            benchmark::DoNotOptimize(letras);
            return linhas == n;
        });
    }
    razao.publicar(st, "razao_sqlite3");
    st.counters["linhas"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate);
}

// Uma varredura leva segundos: três voltas (varredura, sqlite3) e as medianas.
BENCHMARK(BM_VarreduraCursor)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(fumaca::umaVez);
BENCHMARK(BM_VarreduraConsulta)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(fumaca::umaVez);

}  // namespace

// Abrir um banco que já existe: versão, conferência das colunas declaradas
// e índices (os que existem não custam nada). É o que o início do programa paga.
void BM_AbrirBanco(benchmark::State &st)
{
    const QString arquivo = gerador::bancoOrdens(fumaca::tamanho(int(st.range(0))));
    banco(arquivo);  // arquivo já no estado em que o programa o deixa
    for (auto _ : st) {
        dados::BancoDados b(arquivo, dados::tabelas());
        benchmark::DoNotOptimize(b.sqlite());
    }
}
BENCHMARK(BM_AbrirBanco)->Arg(10000)->Arg(1000000)->UseRealTime()->Unit(benchmark::kMillisecond);

// Cópia de segurança do dia (cópia online do SQLite, sincronizada e renomeada).
void BM_CopiaSeguranca(benchmark::State &st)
{
    const int n = fumaca::tamanho(int(st.range(0)));
    dados::BancoDados &b = banco(gerador::bancoOrdens(n));
    const QString pasta = gerador::pastaDados() + T("/copias");
    int dia = 0;
    for (auto _ : st) {
        const QDateTime quando(QDate(2000, 1, 1).addDays(dia++), QTime(12, 0));
        if (dados::copiarBancoDoDia(b, pasta, quando).isEmpty()) st.SkipWithError("cópia não feita");
    }
    QDir(pasta).removeRecursively();
    st.counters["linhas"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CopiaSeguranca)->Arg(10000)->Arg(1000000)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(fumaca::umaVez);

int main(int argc, char **argv)
{
    fumaca::inicializar(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QCoreApplication app(argc, argv);  // o driver SQL do Qt precisa da aplicação
    const int saida = fumaca::rodar();
    abertos.clear();
    return saida;
}
