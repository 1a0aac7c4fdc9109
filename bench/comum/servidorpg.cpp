#include "servidorpg.h"

#include "fumaca.h"

#include "data/bancodados.h"
#include "data/errodados.h"
#include "data/textocampo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>

#ifdef TARVELISCO_BENCH_PG
#include "clusterpg.h"
#endif

namespace servidorpg {

namespace {

// O psql do PATH ou o dos binários do servidor do Debian.
QString acharPsql()
{
    const QString p = QStandardPaths::findExecutable(QStringLiteral("psql"));
    if (!p.isEmpty()) return p;
    QStringList pastas;
    const QDir raiz(QStringLiteral("/usr/lib/postgresql"));
    for (const QString &v : raiz.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed))
        pastas.append(raiz.filePath(v + QStringLiteral("/bin")));
    return QStandardPaths::findExecutable(QStringLiteral("psql"), pastas);
}

// Um campo do formato CSV do COPY: texto sempre entre aspas (vazio é "", e
// não NULL), números como estão.
void acrescentar(QByteArray &linha, const QVariant &v)
{
    const int tipo = v.metaType().id();
    if (tipo == QMetaType::Double || tipo == QMetaType::Int || tipo == QMetaType::LongLong) {
        linha += v.toString().toUtf8();
        return;
    }
    linha += '"';
    linha += v.toString().toUtf8().replace('"', "\"\"");
    linha += '"';
}

// COPY ... FROM STDIN pelo psql, em lotes de cerca de 1 MiB: o psql lê
// enquanto o próximo lote é montado.
class Copia {
public:
    Copia(const QString &conexao, const QString &tabela, const QStringList &colunas);
    ~Copia();
    void incluir(const QVector<QVariant> &valores);
    void terminar();

private:
    void enviar();

    QProcess m_psql;
    QByteArray m_lote;
    bool m_terminada = false;
};

// Retira os índices da tabela (menos a chave primária) e devolve os comandos
// que os recriam.
QStringList retirarIndices(dados::BancoDados &banco, const QString &tabela)
{
    QSqlQuery &q = banco.preparada(QStringLiteral(
        "SELECT indexname, indexdef FROM pg_indexes WHERE schemaname = current_schema() AND tablename = ? "
        "AND indexname NOT IN (SELECT conname FROM pg_constraint WHERE contype = 'p')"));
    q.bindValue(0, banco.tabela(tabela).nome);
    banco.executar(q);
    QStringList nomes, comandos;
    while (q.next()) {
        nomes.append(q.value(0).toString());
        comandos.append(q.value(1).toString());
    }
    q.finish();
    for (const QString &n : std::as_const(nomes)) banco.executar(QStringLiteral("DROP INDEX ") + dados::citar(n));
    return comandos;
}

Copia::Copia(const QString &conexao, const QString &tabela, const QStringList &colunas)
{
    const QString psql = acharPsql();
    if (psql.isEmpty()) throw dados::ErroDados(QStringLiteral("psql não encontrado (pacote postgresql-client)"));
    QStringList cols;
    for (const QString &c : colunas) cols.append(dados::citar(c));
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    for (const QString &k : amb.keys())
        if (k.startsWith(QLatin1String("PG"))) amb.remove(k);
    amb.insert(QStringLiteral("PGCLIENTENCODING"), QStringLiteral("UTF8"));
    m_psql.setProcessEnvironment(amb);
    m_psql.setProcessChannelMode(QProcess::MergedChannels);
    m_psql.start(psql, {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                        QStringLiteral("-d"), conexao, QStringLiteral("-c"),
                        QStringLiteral("COPY %1 (%2) FROM STDIN WITH (FORMAT csv)")
                            .arg(dados::citar(tabela), cols.join(QLatin1String(", ")))});
    if (!m_psql.waitForStarted(10000))
        throw dados::ErroDados(QStringLiteral("psql não iniciou: %1").arg(m_psql.errorString()));
    m_lote.reserve(1 << 21);
}

Copia::~Copia()
{
    if (m_terminada) return;
    m_psql.kill();
    m_psql.waitForFinished(5000);
}

void Copia::incluir(const QVector<QVariant> &valores)
{
    for (int i = 0; i < valores.size(); ++i) {
        if (i) m_lote += ',';
        acrescentar(m_lote, valores[i]);
    }
    m_lote += '\n';
    if (m_lote.size() >= (1 << 20)) enviar();
}

void Copia::enviar()
{
    m_psql.write(m_lote);
    m_lote.clear();
    while (m_psql.bytesToWrite() > (1 << 20))
        if (!m_psql.waitForBytesWritten(60000))
            throw dados::ErroDados(QStringLiteral("psql parou de ler: %1").arg(QString::fromUtf8(m_psql.readAll())));
}

void Copia::terminar()
{
    enviar();
    m_psql.closeWriteChannel();
    m_terminada = true;
    const bool terminou = m_psql.waitForFinished(600000);
    if (!terminou || m_psql.exitStatus() != QProcess::NormalExit || m_psql.exitCode() != 0)
        throw dados::ErroDados(QStringLiteral("a carga pelo psql falhou: %1").arg(QString::fromUtf8(m_psql.readAll())));
}

}  // namespace

QString novoBanco(QString *erro)
{
#ifdef TARVELISCO_BENCH_PG
    testes::ClusterPg *pg = testes::ClusterPg::compartilhado();
    if (!pg) {
        // Na CI (TARVELISCO_EXIGIR_PG) faltar o servidor é erro; fora dela, pulado.
        const QString motivo = testes::ClusterPg::motivo();
        *erro = testes::ClusterPg::exigido() ? motivo : QString::fromStdString(fumaca::pulado(motivo));
        return {};
    }
    const QString conexao = pg->novoBanco();
    if (conexao.isEmpty()) *erro = pg->erro();
    return conexao;
#else
    *erro = QString::fromStdString(fumaca::pulado(
        QStringLiteral("compilado sem os testes (TARVELISCO_TESTES), que trazem o cluster PostgreSQL descartável")));
    return {};
#endif
}

void sincronizarGravacoes(dados::BancoDados &banco)
{
    // No modo fumaça o cluster é o da fixture, dividido com os testes, e os
    // números não medem nada: o fsync fica como os testes o querem.
    if (fumaca::ligado()) return;
    banco.executar(QStringLiteral("ALTER SYSTEM SET fsync = on"));
    banco.executar(QStringLiteral("SELECT pg_reload_conf()"));
    // A releitura da configuração chega a cada conexão por sinal: espera
    // esta ver o fsync ligado antes de medir.
    QElapsedTimer prazo;
    prazo.start();
    for (;;) {
        QSqlQuery q(banco.conexao());
        if (q.exec(QStringLiteral("SHOW fsync")) && q.next() && q.value(0).toString() == QLatin1String("on")) return;
        if (prazo.elapsed() > 10000) throw dados::ErroDados(QStringLiteral("o servidor não ligou o fsync"));
        QThread::msleep(10);
    }
}

long long processoDoServidor(dados::BancoDados &banco)
{
    QSqlQuery q(banco.conexao());
    return q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next() ? q.value(0).toLongLong() : -1;
}

void carregar(dados::BancoDados &banco, const QString &conexao, const QString &tabela, const QStringList &colunas,
              const std::function<void(const Linha &)> &gerar)
{
    QElapsedTimer relogio;
    relogio.start();
    const QStringList indices = retirarIndices(banco, tabela);
    Copia copia(conexao, banco.tabela(tabela).nome, colunas);
    gerar([&](const QVector<QVariant> &valores) { copia.incluir(valores); });
    copia.terminar();
    const qint64 msCopia = relogio.restart();
    // Memória para ordenar cada índice de uma vez (o padrão, 64 MB, ordena em pedaços no disco).
    banco.executar(QStringLiteral("SET maintenance_work_mem = '512MB'"));
    for (const QString &sql : indices) banco.executar(sql);
    banco.executar(QStringLiteral("RESET maintenance_work_mem"));
    const qint64 msIndices = relogio.restart();
    banco.executar(QStringLiteral("VACUUM ANALYZE ") + dados::citar(banco.tabela(tabela).nome));
    std::fprintf(stderr, "PostgreSQL, %s: COPY %.1f s, %d índices %.1f s, VACUUM ANALYZE %.1f s\n",
                 qPrintable(tabela), msCopia / 1000.0, int(indices.size()), msIndices / 1000.0,
                 relogio.elapsed() / 1000.0);
}

}  // namespace servidorpg
