#include "data/bancodados.h"

#include "data/arquivos.h"
#include "data/cursor.h"
#include "data/errodados.h"
#include "data/errosbanco.h"
#include "data/leituradireta.h"
#include "data/textocampo.h"
#include "data/transacao.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QTemporaryFile>
#include <sqlite3.h>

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

// Afinidade do SQLite pelo tipo declarado (regras da documentação do SQLite).
char afinidade(const QString &tipoDeclarado)
{
    const QString t = tipoDeclarado.toUpper();
    if (t.contains(QLatin1String("INT"))) return 'I';
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return 'T';
    if (t.contains(QLatin1String("BLOB")) || t.trimmed().isEmpty()) return 'B';
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return 'R';
    return 'N';
}

// Colunas da tabela no arquivo: nome em minúsculas -> tipo declarado.
QHash<QString, QString> colunasDoArquivo(const QSqlDatabase &db, const QString &tabela)
{
    QHash<QString, QString> r;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(citar(tabela)))) return r;
    while (q.next()) r.insert(q.value(1).toString().toLower(), q.value(2).toString());
    return r;
}

ErroDados erroEstrutura(const QString &arquivo, const QString &falta)
{
    return ErroDados(QStringLiteral("O banco de dados %1 não tem a estrutura que o sistema espera (%2); o arquivo "
                                    "não foi alterado. Troque o arquivo pela cópia de segurança mais recente, que "
                                    "fica na pasta %3.")
                         .arg(QDir::toNativeSeparators(arquivo), falta, QDir::toNativeSeparators(pastaCopias(arquivo))));
}

// Arquivo ainda sem banco: inexistente, ou vazio sem diário ao lado.
bool arquivoNovo(const QString &arquivo)
{
    const QFileInfo f(arquivo);
    if (!f.exists()) return true;
    const QFileInfo wal(arquivo + QStringLiteral("-wal"));
    return f.isFile() && f.size() == 0 && !(wal.exists() && wal.size() > 0);
}

}  // namespace

BancoDados::BancoDados(const QString &arquivo, const QVector<DefTabela> &tabelas, Diario diario)
    : m_arquivo(QFileInfo(arquivo).absoluteFilePath()), m_tabelas(tabelas), m_travas(&travasDoProcesso())
{
    static QAtomicInt contador;
    m_conexao = QStringLiteral("tarvelisco-%1").arg(contador.fetchAndAddRelaxed(1));
    QDir().mkpath(QFileInfo(m_arquivo).absolutePath());
    try {
        if (arquivoNovo(m_arquivo)) criarArquivoNovo();
        for (const char *sufixo : {"", "-wal", "-shm"}) restringirArquivo(m_arquivo + QLatin1String(sufixo));
        abrirConexao(m_arquivo);
        executar(QStringLiteral("PRAGMA synchronous=FULL"));
        // A versão vem antes de qualquer gravação: um banco mais novo fica intacto.
        atualizarEsquema();
        executar(diario == Diario::Wal ? QStringLiteral("PRAGMA journal_mode=WAL")
                                       : QStringLiteral("PRAGMA journal_mode=DELETE"));
        // Páginas lidas por mapeamento e um cache maior: as buscas indexadas
        // deixam de fazer uma chamada de sistema por página.
        executar(QStringLiteral("PRAGMA mmap_size=268435456"));
        executar(QStringLiteral("PRAGMA cache_size=-32768"));
    } catch (...) {
        fecharConexao();
        throw;
    }
    m_leitura = std::make_unique<LeituraDireta>(m_sqlite);
}

void BancoDados::abrirConexao(const QString &arquivo)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_conexao);
    db.setDatabaseName(arquivo);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) lancar(db.lastError());
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        throw ErroDados(QStringLiteral("O driver SQLite do Qt não expôs a conexão."));
    m_sqlite = *static_cast<sqlite3 *const *>(h.constData());
    // Nome de coluna entre aspas duplas é sempre coluna: uma coluna que falta
    // dá erro em vez de virar o texto do próprio nome.
    sqlite3_db_config(m_sqlite, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_sqlite, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

void BancoDados::fecharConexao()
{
    m_preparadas.clear();
    m_leitura.reset();  // instruções finalizadas antes de fechar a conexão
    m_sqlite = nullptr;
    {
        QSqlDatabase db = QSqlDatabase::database(m_conexao, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_conexao);
}

// Um arquivo novo é montado inteiro com nome temporário (oculto, fora dos
// filtros "tb*.*") e só então ganha o nome final: uma queda no meio nunca
// deixa um arquivo vazio ou sem tabelas com o nome do banco.
void BancoDados::criarArquivoNovo()
{
    const QFileInfo destino(m_arquivo);
    QTemporaryFile tmp(destino.absoluteDir().filePath(QLatin1Char('.') + destino.fileName() + QStringLiteral("-XXXXXX")));
    if (!tmp.open())  // o arquivo temporário já nasce 0600
        throw erroBanco(m_arquivo, SQLITE_CANTOPEN, tmp.errorString());
    tmp.close();
    try {
        abrirConexao(tmp.fileName());
        executar(QStringLiteral("PRAGMA journal_mode=DELETE"));
        executar(QStringLiteral("PRAGMA synchronous=FULL"));
        Transacao t(*this);
        criarTabelasEColunas();
        criarIndices();
        executar(QStringLiteral("PRAGMA user_version=%1").arg(kVersaoEsquema));
        t.confirmar();
        fecharConexao();
    } catch (const ErroDados &) {
        fecharConexao();
        throw;
    }
    QString motivo;
    if (!trocarArquivo(tmp.fileName(), m_arquivo, &motivo)) throw erroBanco(m_arquivo, SQLITE_CANTOPEN, motivo);
    tmp.setAutoRemove(false);
}

void BancoDados::atualizarEsquema()
{
    const int versao = valorUnico(QStringLiteral("PRAGMA user_version")).toInt();
    if (versao > kVersaoEsquema)
        throw ErroDados(QStringLiteral("O banco de dados %1 foi gravado por uma versão mais nova do sistema "
                                       "(estrutura %2; esta versão conhece até a %3). Use a versão mais nova do "
                                       "programa; o arquivo não foi alterado.")
                            .arg(QDir::toNativeSeparators(m_arquivo))
                            .arg(versao)
                            .arg(kVersaoEsquema));
    const QStringList antigos = indicesAntigos();
    if (versao < kVersaoEsquema || !antigos.isEmpty()) {
        // A conferência fica dentro da transação: um arquivo recusado
        // continua exatamente como estava.
        Transacao t(*this);
        if (versao < kVersaoEsquema) {
            migrar(versao);
            executar(QStringLiteral("PRAGMA user_version=%1").arg(kVersaoEsquema));
        }
        conferirColunas();
        for (const QString &n : antigos) executar(QStringLiteral("DROP INDEX ") + citar(n));
        t.confirmar();
    } else {
        conferirColunas();
    }
    // Um índice que falte (carga em lote, banco de outra ferramenta) volta;
    // os que existem não custam nada.
    criarIndices();
}

// Índices únicos que versões antigas criaram e o esquema manda tirar
// (DefTabela::chavesAntigas). Os das restrições da própria tabela não se
// apagam com DROP INDEX e ficam fora.
QStringList BancoDados::indicesAntigos()
{
    QStringList r;
    for (const DefTabela &t : std::as_const(m_tabelas)) {
        if (t.chavesAntigas.isEmpty()) continue;
        QSqlQuery lista(conexao());
        if (!lista.exec(QStringLiteral("PRAGMA index_list(%1)").arg(citar(t.nome)))) lancar(lista.lastError());
        QStringList unicos;
        while (lista.next())
            if (lista.value(2).toInt() == 1 && lista.value(3).toString() == QLatin1String("c"))
                unicos.append(lista.value(1).toString());
        lista.finish();
        for (const QString &indice : std::as_const(unicos)) {
            QSqlQuery info(conexao());
            if (!info.exec(QStringLiteral("PRAGMA index_info(%1)").arg(citar(indice)))) lancar(info.lastError());
            QStringList colunas;
            while (info.next()) colunas.append(info.value(2).toString().toLower());
            for (const QStringList &antiga : t.chavesAntigas) {
                QStringList alvo;
                for (const QString &c : antiga) alvo.append(c.toLower());
                if (colunas == alvo) r.append(indice);
            }
        }
    }
    return r;
}

// Cada passo leva o arquivo de uma versão à seguinte; todos correm na mesma
// transação, então um banco nunca fica entre duas versões.
void BancoDados::migrar(int deVersao)
{
    if (deVersao < 1) {
        // Versão 1: os bancos sem versão foram criados com "if not exists" e
        // podem não ter tabelas ou colunas declaradas depois. Nela também
        // tbdupfat.DATA1/DATA2 deixam de ser dinheiro e passam a texto de 60:
        // o dinheiro já era guardado como texto, então nenhum valor muda.
        criarTabelasEColunas();
    }
    if (deVersao < 2) {
        // Versão 2: telefones de clientes e motociclistas passam de 9 para 10
        // caracteres (celular de nove algarismos, "99999-9999"). As colunas
        // são texto sem tamanho no arquivo, então nenhum valor muda; a versão
        // sobe para que um programa anterior, cujas máscaras cortariam o
        // nono algarismo ao regravar o cadastro, recuse o arquivo.
    }
}

void BancoDados::criarTabelasEColunas()
{
    for (const DefTabela &t : std::as_const(m_tabelas)) {
        QStringList colunas;
        for (const DefCampo &c : t.campos) colunas.append(citar(c.nome) + QLatin1Char(' ') + tipoSql(c.tipo));
        executar(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(citar(t.nome), colunas.join(QLatin1String(", "))));
        const QHash<QString, QString> existentes = colunasDoArquivo(conexao(), t.nome);
        for (const DefCampo &c : t.campos) {
            if (existentes.contains(c.nome.toLower())) continue;
            if (c.tipo == TipoCampo::Auto)
                throw erroEstrutura(m_arquivo, QStringLiteral("a tabela %1 não tem o contador %2").arg(t.nome, c.nome));
            executar(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(citar(t.nome), citar(c.nome), tipoSql(c.tipo)));
        }
    }
}

void BancoDados::criarIndices()
{
    for (const DefTabela &t : std::as_const(m_tabelas)) {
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

// Toda coluna declarada existe no arquivo com a afinidade que a guarda sem
// conversão (texto como texto, números como números).
void BancoDados::conferirColunas()
{
    for (const DefTabela &t : std::as_const(m_tabelas)) {
        const QHash<QString, QString> existentes = colunasDoArquivo(conexao(), t.nome);
        if (existentes.isEmpty())
            throw erroEstrutura(m_arquivo, QStringLiteral("falta a tabela %1").arg(t.nome));
        for (const DefCampo &c : t.campos) {
            const auto it = existentes.constFind(c.nome.toLower());
            if (it == existentes.constEnd())
                throw erroEstrutura(m_arquivo, QStringLiteral("falta a coluna %1.%2").arg(t.nome, c.nome));
            if (afinidade(it.value()) != afinidade(tipoSql(c.tipo)))
                throw erroEstrutura(m_arquivo, QStringLiteral("a coluna %1.%2 tem o tipo \"%3\"")
                                                   .arg(t.nome, c.nome, it.value()));
        }
    }
}

QVariant BancoDados::valorUnico(const QString &sql)
{
    QSqlQuery q(conexao());
    if (!q.exec(sql)) lancar(q.lastError());
    return q.next() ? q.value(0) : QVariant();
}

void BancoDados::lancar(const QSqlError &e)
{
    bool ok = false;
    const int codigo = e.nativeErrorCode().toInt(&ok);
    throw erroBanco(m_arquivo, ok ? codigo : SQLITE_ERROR, e.databaseText().isEmpty() ? e.text() : e.databaseText());
}

BancoDados::~BancoDados()
{
    for (Cursor *c : std::as_const(m_cursores)) c->desligarDoBanco();
    fecharConexao();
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
    lancar(e);
}

void BancoDados::executar(const QString &sql)
{
    QSqlQuery q(conexao());
    if (!q.exec(sql)) lancar(q.lastError());
}

MarcaAlteracoes BancoDados::marcaAlteracoes()
{
    MarcaAlteracoes m;
    QSqlQuery &q1 = preparada(QStringLiteral("SELECT total_changes()"));
    executar(q1);
    m.alteracoes = q1.next() ? q1.value(0).toLongLong() : 0;
    q1.finish();
    QSqlQuery &q2 = preparada(QStringLiteral("PRAGMA data_version"));
    executar(q2);
    m.versao = q2.next() ? q2.value(0).toLongLong() : 0;
    q2.finish();
    return m;
}

void BancoDados::esvaziar(const QString &nome)
{
    Transacao t(*this);
    executar(QStringLiteral("DELETE FROM ") + citar(tabela(nome).nome));
    t.confirmar();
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
