#include "bancodados.h"

#include "cursor.h"
#include "errodados.h"
#include "leituradireta.h"
#include "textocampo.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>

namespace dados {

namespace {

QString tipoSql(TipoCampo t)
{
    switch (t) {
    case TipoCampo::Numero: return QStringLiteral("REAL NOT NULL DEFAULT 0");
    case TipoCampo::Auto: return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    default: return QStringLiteral("TEXT NOT NULL DEFAULT ''");
    }
}

QString nomeIndice(const DefTabela &t, const QStringList &campos)
{
    return citar(t.nome + QLatin1String("__") + campos.join(QLatin1Char('_')));
}

}  // namespace

BancoDados::BancoDados(const QString &arquivo, const QVector<DefTabela> &tabelas, Diario diario)
    : m_arquivo(QFileInfo(arquivo).absoluteFilePath()), m_tabelas(tabelas), m_travas(&travasDoProcesso())
{
    static QAtomicInt contador;
    m_conexao = QStringLiteral("tarvelisco-%1").arg(contador.fetchAndAddRelaxed(1));
    QDir().mkpath(QFileInfo(m_arquivo).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_conexao);
    db.setDatabaseName(m_arquivo);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        throw ErroDados(QStringLiteral("Não foi possível abrir o banco de dados %1: %2")
                            .arg(m_arquivo, db.lastError().text()));
    executar(diario == Diario::Wal ? QStringLiteral("PRAGMA journal_mode=WAL")
                                   : QStringLiteral("PRAGMA journal_mode=DELETE"));
    executar(QStringLiteral("PRAGMA synchronous=FULL"));
    // Páginas lidas por mapeamento e um cache maior: as buscas indexadas
    // deixam de fazer uma chamada de sistema por página.
    executar(QStringLiteral("PRAGMA mmap_size=268435456"));
    executar(QStringLiteral("PRAGMA cache_size=-32768"));
    criarEsquema();
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        throw ErroDados(QStringLiteral("O driver SQLite do Qt não expôs a conexão."));
    m_leitura = std::make_unique<LeituraDireta>(*static_cast<sqlite3 *const *>(h.constData()));
}

BancoDados::~BancoDados()
{
    for (Cursor *c : std::as_const(m_cursores)) c->desligarDoBanco();
    m_preparadas.clear();
    m_leitura.reset();  // instruções finalizadas antes de fechar a conexão
    {
        QSqlDatabase db = QSqlDatabase::database(m_conexao, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_conexao);
}

QSqlDatabase BancoDados::conexao() const { return QSqlDatabase::database(m_conexao, false); }

bool BancoDados::temTabela(const QString &nome) const
{
    for (const DefTabela &t : m_tabelas)
        if (t.nome.compare(nome, Qt::CaseInsensitive) == 0) return true;
    return false;
}

const DefTabela &BancoDados::tabela(const QString &nome) const
{
    QString n = nome;
    if (n.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) n.chop(3);
    for (const DefTabela &t : m_tabelas)
        if (t.nome.compare(n, Qt::CaseInsensitive) == 0) return t;
    throw ErroDados(QStringLiteral("Tabela '%1' não encontrada.").arg(nome));
}

QSqlQuery &BancoDados::preparada(const QString &sql)
{
    auto it = m_preparadas.find(sql);
    if (it == m_preparadas.end()) {
        QSqlQuery q(conexao());
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            throw ErroDados(QStringLiteral("Erro no banco de dados: %1").arg(q.lastError().text()));
        it = m_preparadas.insert(sql, q);
    }
    return it.value();
}

void BancoDados::executar(QSqlQuery &q)
{
    if (q.exec()) return;
    const QSqlError e = q.lastError();
    q.finish();
    // 2067/1555: violação de chave única (SQLITE_CONSTRAINT_UNIQUE / _PRIMARYKEY)
    if (e.nativeErrorCode() == QLatin1String("2067") || e.nativeErrorCode() == QLatin1String("1555"))
        throw ErroDados(QStringLiteral("Violação de chave: já existe um registro com esta chave."));
    throw ErroDados(QStringLiteral("Erro no banco de dados: %1").arg(e.text()));
}

void BancoDados::executar(const QString &sql)
{
    QSqlQuery q(conexao());
    if (!q.exec(sql)) throw ErroDados(QStringLiteral("Erro no banco de dados: %1").arg(q.lastError().text()));
}

void BancoDados::criarEsquema()
{
    for (const DefTabela &t : std::as_const(m_tabelas)) {
        QStringList colunas;
        for (const DefCampo &c : t.campos) colunas.append(citar(c.nome) + QLatin1Char(' ') + tipoSql(c.tipo));
        executar(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(citar(t.nome), colunas.join(QLatin1String(", "))));

        // Um índice por ordem usada (sem repetir a mesma lista de campos), para que
        // toda navegação seja uma busca indexada. A chave é única como no banco de origem.
        QSet<QString> feitos;
        auto criar = [&](const QStringList &campos, bool unico) {
            const QString k = campos.join(QLatin1Char(';')).toUpper();
            if (feitos.contains(k)) return;
            feitos.insert(k);
            if (campos.size() == 1 && t.campoAuto() >= 0 && t.campo(campos[0])->tipo == TipoCampo::Auto) return;
            QStringList cit;
            for (const QString &c : campos) cit.append(citar(c));
            executar(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                         .arg(unico ? QStringLiteral("UNIQUE ") : QString(), nomeIndice(t, campos), citar(t.nome),
                              cit.join(QLatin1String(", "))));
        };
        criar(t.chave, true);
        for (const DefIndice &i : t.indices) criar(i.campos, false);
    }
}

void BancoDados::registrar(Cursor *c) { m_cursores.insert(c); }
void BancoDados::desregistrar(Cursor *c) { m_cursores.remove(c); }

void BancoDados::tabelaAlterada(const QString &tabela, Cursor *origem)
{
    for (Cursor *c : std::as_const(m_cursores))
        if (c != origem && c->aberto() && c->def().nome == tabela) c->atualizar();
}

void BancoDados::atualizarCursores()
{
    for (Cursor *c : std::as_const(m_cursores))
        if (c->aberto()) c->atualizar();
}

}  // namespace dados
