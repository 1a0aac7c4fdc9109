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

QString nomeIndice(const DefTabela &t, const QStringList &campos)
{
    QString nome = t.nome + QLatin1String("__") + campos.join(QLatin1Char('_'));
    // O PostgreSQL corta nomes em 63 bytes: dois índices longos não podem
    // virar o mesmo nome.
    if (nome.toUtf8().size() > 60)
        nome = nome.left(40) + QLatin1Char('_') +
               QString::number(qHash(nome, 0x7a7e) & 0xffffffffu, 16);
    return citar(nome);
}

// Primeira chave da trava de inclusões no servidor; a segunda é a tabela.
constexpr int kTravaInclusoes = 0x54524156;

// Chave das travas de registro no servidor: a tabela nos bits altos, a linha
// nos baixos (pg_try_advisory_lock de um bigint).
qint64 chaveTrava(const QVector<DefTabela> &tabelas, const QString &tabela, qint64 id)
{
    qint64 t = 0;
    for (int i = 0; i < tabelas.size(); ++i)
        if (tabelas[i].nome.compare(tabela, Qt::CaseInsensitive) == 0) t = i + 1;
    return (t << 40) | (id & ((qint64(1) << 40) - 1));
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


ErroDados erroEstrutura(bool servidor, const QString &arquivo, const QString &falta)
{
    if (servidor)
        return ErroDados(QStringLiteral("O banco de dados %1 não tem a estrutura que o sistema espera (%2); nada foi "
                                        "alterado. Indique um banco vazio ou restaure a cópia do banco feita com "
                                        "pg_dump.")
                             .arg(arquivo, falta));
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

// Travas de registro entre estações: a tabela do processo (dois cursores da
// mesma estação) e uma trava consultiva de sessão no servidor, que outra
// estação vê e que morre com a conexão se o processo cair.
class TravasServidor : public TravaRegistros {
public:
    explicit TravasServidor(BancoDados &banco, const QVector<DefTabela> &tabelas) : m_banco(banco), m_tabelas(tabelas) {}
    bool travar(const QString &arquivo, const QString &tabela, qint64 id, const void *dono) override
    {
        TravaRegistros &local = travasDoProcesso();
        if (!local.travar(arquivo, tabela, id, dono)) return false;
        if (consultar(QStringLiteral("SELECT pg_try_advisory_lock(?)"), tabela, id)) return true;
        local.liberar(arquivo, tabela, id, dono);
        return false;
    }
    void liberar(const QString &arquivo, const QString &tabela, qint64 id, const void *dono) override
    {
        travasDoProcesso().liberar(arquivo, tabela, id, dono);
        try {
            consultar(QStringLiteral("SELECT pg_advisory_unlock(?)"), tabela, id);
        } catch (const ErroDados &) {
            // Conexão perdida: a trava morreu com ela.
        }
    }

private:
    bool consultar(const QString &sql, const QString &tabela, qint64 id)
    {
        QSqlQuery &q = m_banco.preparada(sql);
        q.bindValue(0, chaveTrava(m_tabelas, tabela, id));
        m_banco.executar(q);
        const bool r = q.next() && q.value(0).toBool();
        q.finish();
        return r;
    }
    BancoDados &m_banco;
    const QVector<DefTabela> &m_tabelas;
};

BancoDados::BancoDados(const Servidor &servidor, const QVector<DefTabela> &tabelas)
    : m_arquivo(servidor.descricao()), m_tabelas(tabelas), m_servidor(true), m_travas(nullptr)
{
    const QString problema = servidor.problema();
    if (!problema.isEmpty()) throw ErroDados(problema);
    static QAtomicInt contador;
    m_conexao = QStringLiteral("tarvelisco-servidor-%1").arg(contador.fetchAndAddRelaxed(1));
    m_conexaoServidor = servidor.conexaoComTempoLimite();
    abrirServidor();
    try {
        prepararEsquemaServidor();
    } catch (...) {
        fecharConexao();
        throw;
    }
    m_travasServidor = std::make_unique<TravasServidor>(*this, m_tabelas);
    m_travas = m_travasServidor.get();
}

void BancoDados::abrirServidor()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        throw ErroDados(QStringLiteral("O driver PostgreSQL do Qt (pacote libqt6sql6-psql) não está instalado; sem ele o "
                                       "sistema não conecta ao servidor %1.")
                            .arg(m_arquivo));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_conexao);
    // A string inteira vai ao libpq como opções da conexão: o driver só
    // troca ';' por espaço, e a senha, quando há, vem do .pgpass.
    db.setConnectOptions(m_conexaoServidor);
    if (!db.open()) {
        const QString texto = db.lastError().databaseText().isEmpty() ? db.lastError().text() : db.lastError().databaseText();
        throw erroConexaoServidor(m_arquivo, texto);
    }
    executar(QStringLiteral("SET client_min_messages TO WARNING"));
}

// Um banco vazio ganha as tabelas numa transação; duas estações que chegam
// juntas no primeiro início se revezam pela trava da transação.
void BancoDados::prepararEsquemaServidor()
{
    Transacao t(*this);
    executar(QStringLiteral("SELECT pg_advisory_xact_lock(730573100)"));
    const bool temVersao = valorUnico(QStringLiteral("SELECT to_regclass('tarvelisco_esquema') IS NOT NULL")).toBool();
    if (!temVersao) {
        const qint64 outras = valorUnico(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                                        "WHERE table_schema = current_schema()"))
                                  .toLongLong();
        if (outras > 0)
            throw erroEstrutura(m_servidor, m_arquivo, QStringLiteral("o banco já tem tabelas que não são do sistema; use um banco "
                                                          "vazio"));
        criarTabelasEColunas();
        executar(QStringLiteral("CREATE TABLE tarvelisco_esquema (versao INTEGER NOT NULL)"));
        executar(QStringLiteral("INSERT INTO tarvelisco_esquema (versao) VALUES (%1)").arg(kVersaoEsquema));
    } else {
        const int versao = valorUnico(QStringLiteral("SELECT MAX(versao) FROM tarvelisco_esquema")).toInt();
        if (versao > kVersaoEsquema)
            throw ErroDados(QStringLiteral("O banco de dados %1 foi gravado por uma versão mais nova do sistema "
                                           "(estrutura %2; esta versão conhece até a %3). Use a versão mais nova do "
                                           "programa; o banco não foi alterado.")
                                .arg(m_arquivo)
                                .arg(versao)
                                .arg(kVersaoEsquema));
        if (versao < kVersaoEsquema) {
            migrar(versao);
            executar(QStringLiteral("UPDATE tarvelisco_esquema SET versao = %1").arg(kVersaoEsquema));
        }
        conferirColunas();
    }
    criarObjetosServidor();
    criarIndices();
    t.confirmar();
}

// O contador de gravações (lido pela marca de alterações de toda estação) e
// a leitura de texto como número com a mesma regra do SQLite: o prefixo
// numérico, ou zero.
void BancoDados::criarObjetosServidor()
{
    executar(QStringLiteral("CREATE SEQUENCE IF NOT EXISTS tarvelisco_alteracoes"));
    executar(QStringLiteral("CREATE OR REPLACE FUNCTION tarvelisco_marcar() RETURNS trigger LANGUAGE plpgsql AS "
                            "$f$ BEGIN PERFORM nextval('tarvelisco_alteracoes'); RETURN NULL; END $f$"));
    executar(QStringLiteral("CREATE OR REPLACE FUNCTION tarvelisco_numero(t text) RETURNS double precision "
                            "LANGUAGE sql IMMUTABLE AS $f$ SELECT COALESCE(substring(replace(t, ',', '.') from "
                            "'^\\s*([-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?)')::double precision, 0) $f$"));
    for (const DefTabela &t : std::as_const(m_tabelas))
        executar(QStringLiteral("CREATE OR REPLACE TRIGGER tarvelisco_alteracoes AFTER INSERT OR UPDATE OR DELETE OR "
                                "TRUNCATE ON %1 FOR EACH STATEMENT EXECUTE FUNCTION tarvelisco_marcar()")
                     .arg(citar(t.nome)));
}

QString BancoDados::tipoSql(TipoCampo t) const
{
    if (m_servidor) {
        switch (t) {
        case TipoCampo::Numero: return QStringLiteral("DOUBLE PRECISION NOT NULL DEFAULT 0");
        case TipoCampo::Auto: return QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY");
        // Ordem por bytes, como o SQLite: as telas navegam na mesma ordem.
        default: return QStringLiteral("TEXT COLLATE \"C\" NOT NULL DEFAULT ''");
        }
    }
    switch (t) {
    case TipoCampo::Numero: return QStringLiteral("REAL NOT NULL DEFAULT 0");
    case TipoCampo::Auto: return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    default: return QStringLiteral("TEXT NOT NULL DEFAULT ''");
    }
}

// Colunas da tabela no banco: nome em minúsculas -> tipo declarado.
QHash<QString, QString> BancoDados::colunas(const QString &tabela)
{
    QHash<QString, QString> r;
    QSqlQuery q(conexao());
    if (m_servidor) {
        q.prepare(QStringLiteral("SELECT column_name, data_type FROM information_schema.columns "
                                 "WHERE table_schema = current_schema() AND table_name = ?"));
        q.addBindValue(tabela);
        if (!q.exec()) lancar(q.lastError());
        while (q.next()) r.insert(q.value(0).toString().toLower(), q.value(1).toString());
        r.remove(QStringLiteral("rowid"));
        return r;
    }
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(citar(tabela)))) return r;
    while (q.next()) r.insert(q.value(1).toString().toLower(), q.value(2).toString());
    return r;
}

QString BancoDados::numerica(const QString &colunaCitada) const
{
    if (m_servidor) return QStringLiteral("tarvelisco_numero(%1)").arg(colunaCitada);
    return QStringLiteral("CAST(REPLACE(%1, ',', '.') AS REAL)").arg(colunaCitada);
}

QString BancoDados::operadorPrefixo() const
{
    // O LIKE do SQLite já ignora maiúsculas (só ASCII).
    return m_servidor ? QStringLiteral("ILIKE") : QStringLiteral("LIKE");
}

void BancoDados::ajustarContadores()
{
    if (!m_servidor) return;  // o AUTOINCREMENT do SQLite segue o maior valor sozinho
    for (const DefTabela &t : std::as_const(m_tabelas)) {
        QStringList contadores{QStringLiteral("rowid")};
        if (t.campoAuto() >= 0) contadores.append(t.campos[t.campoAuto()].nome);
        // pg_get_serial_sequence lê a coluna como está, sem aspas: citada
        // ("CONT") seria outra coluna, que não existe.
        for (const QString &c : contadores)
            executar(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                                    "COALESCE((SELECT MAX(%3) FROM %4), 0) + 1, false)")
                         .arg(t.nome, c, citar(c), citar(t.nome)));
    }
}

namespace {

// Sequência da coluna identity no servidor, com o nome já citado pelo catálogo.
QString sequenciaServidor(BancoDados &banco, const DefTabela &t)
{
    QSqlQuery &q = banco.preparada(QStringLiteral("SELECT pg_get_serial_sequence(?, ?)"));
    q.bindValue(0, t.nome);
    q.bindValue(1, t.campos[t.campoAuto()].nome);  // sem aspas, ver ajustarContadores
    banco.executar(q);
    const QString r = q.next() ? q.value(0).toString() : QString();
    q.finish();
    if (r.isEmpty()) throw ErroDados(QStringLiteral("A tabela %1 não tem o contador automático no servidor.").arg(t.nome));
    return r;
}

}  // namespace

// O AUTOINCREMENT do SQLite guarda em sqlite_sequence o maior número já dado;
// no servidor é a sequência da coluna identity.
qint64 BancoDados::ultimoContador(const QString &nome)
{
    const DefTabela &t = tabela(nome);
    if (t.campoAuto() < 0) return 0;
    const qint64 maior = valorUnico(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2")
                                        .arg(citar(t.campos[t.campoAuto()].nome), citar(t.nome)))
                             .toLongLong();
    QSqlQuery &q = preparada(m_servidor ? QStringLiteral("SELECT CASE WHEN is_called THEN last_value ELSE last_value - 1 "
                                                         "END FROM %1")
                                              .arg(sequenciaServidor(*this, t))
                                        : QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"));
    if (!m_servidor) q.bindValue(0, t.nome);
    executar(q);
    const qint64 dado = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return qMax(maior, dado);
}

void BancoDados::avancarContador(const QString &nome, qint64 ultimo)
{
    const DefTabela &t = tabela(nome);
    if (t.campoAuto() < 0 || ultimo <= ultimoContador(t.nome)) return;
    if (m_servidor) {
        QSqlQuery &q = preparada(QStringLiteral("SELECT setval(CAST(? AS regclass), ?, true)"));
        q.bindValue(0, sequenciaServidor(*this, t));
        q.bindValue(1, ultimo);
        executar(q);
        q.finish();
        return;
    }
    QSqlQuery &q = preparada(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ?"));
    q.bindValue(0, ultimo);
    q.bindValue(1, t.nome);
    executar(q);
    const bool havia = q.numRowsAffected() > 0;
    q.finish();
    if (havia) return;
    QSqlQuery &i = preparada(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"));
    i.bindValue(0, t.nome);
    i.bindValue(1, ultimo);
    executar(i);
    i.finish();
}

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
        definirCacheDeCarga(false);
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
    if (deVersao < 3) {
        // Versão 3: tbempresa.CHAVEPIX, a chave PIX da cobrança nos recibos e
        // ordens de serviço. A coluna entra vazia, e sem chave nenhum
        // documento muda.
        criarTabelasEColunas();
    }
    if (deVersao < 4) {
        // Versão 4: tbusuario.SITUACAO (usuário bloqueado). A coluna entra
        // vazia, que vale como ativo: ninguém perde o acesso na migração.
        criarTabelasEColunas();
    }
}

void BancoDados::criarTabelasEColunas()
{
    for (const DefTabela &t : std::as_const(m_tabelas)) {
        QStringList cols;
        // No servidor toda tabela tem o seu identificador de linha, como o rowid.
        if (m_servidor) cols.append(QStringLiteral("rowid BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"));
        for (const DefCampo &c : t.campos) cols.append(citar(c.nome) + QLatin1Char(' ') + tipoSql(c.tipo));
        executar(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(citar(t.nome), cols.join(QLatin1String(", "))));
        const QHash<QString, QString> existentes = colunas(t.nome);
        for (const DefCampo &c : t.campos) {
            if (existentes.contains(c.nome.toLower())) continue;
            if (c.tipo == TipoCampo::Auto)
                throw erroEstrutura(m_servidor, m_arquivo, QStringLiteral("a tabela %1 não tem o contador %2").arg(t.nome, c.nome));
            executar(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(citar(t.nome), citar(c.nome), tipoSql(c.tipo)));
        }
    }
}

namespace {

struct IndiceSql {
    QStringList campos;
    bool unico;
};

// Um índice por ordem usada (sem repetir a mesma lista de campos), para que
// toda navegação seja uma busca indexada. A chave é única como no banco de
// origem. No arquivo o contador automático é o próprio rowid; no servidor é
// uma coluna à parte, com o seu índice.
QVector<IndiceSql> indicesDe(const DefTabela &t, bool servidor)
{
    QVector<IndiceSql> r;
    QSet<QString> feitos;
    auto incluir = [&](const QStringList &campos, bool unico) {
        const QString k = campos.join(QLatin1Char(';')).toUpper();
        if (feitos.contains(k)) return;
        feitos.insert(k);
        if (!servidor && campos.size() == 1 && t.campoAuto() >= 0 && t.campo(campos[0])->tipo == TipoCampo::Auto)
            return;
        r.append({campos, unico});
    };
    incluir(t.chave, true);
    for (const DefIndice &i : t.indices) incluir(i.campos, false);
    return r;
}

QString criacaoIndice(const DefTabela &t, const IndiceSql &i, bool servidor)
{
    QStringList cit;
    for (const QString &c : i.campos) cit.append(citar(c));
    // Toda ordem desempata pelo rowid, que o índice do SQLite já traz. No
    // servidor ele entra no índice: comparações (campos, rowid) > (...),
    // contagens entre duas chaves e saltos adiante ficam só no índice,
    // sem ler as linhas. Na chave única vai ao lado, fora da unicidade.
    QString colunas = QLatin1Char('(') + cit.join(QLatin1String(", "));
    if (servidor) colunas += i.unico ? QStringLiteral(") INCLUDE (rowid)") : QStringLiteral(", rowid)");
    else colunas += QLatin1Char(')');
    return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 %4")
        .arg(i.unico ? QStringLiteral("UNIQUE ") : QString(), nomeIndice(t, i.campos), citar(t.nome), colunas);
}

}  // namespace

void BancoDados::criarIndices()
{
    if (m_servidor) retirarIndicesSemRowid();
    for (const DefTabela &t : std::as_const(m_tabelas))
        for (const IndiceSql &i : indicesDe(t, m_servidor)) executar(criacaoIndice(t, i, m_servidor));
}

void BancoDados::retirarIndices(const QString &nome, const Transacao &)
{
    const DefTabela &t = tabela(nome);
    for (const IndiceSql &i : indicesDe(t, m_servidor))
        if (!i.unico) executar(QStringLiteral("DROP INDEX IF EXISTS ") + nomeIndice(t, i.campos));
}

void BancoDados::refazerIndices(const QString &nome, const Transacao &)
{
    const DefTabela &t = tabela(nome);
    for (const IndiceSql &i : indicesDe(t, m_servidor))
        if (!i.unico) executar(criacaoIndice(t, i, m_servidor));
}

void BancoDados::definirCacheDeCarga(bool carga)
{
    if (m_servidor) return;
    // Em KiB (negativo, na convenção do SQLite): 32 MiB no uso normal; numa
    // carga, 256 MiB, para que as páginas gravadas não voltem a ser lidas do
    // diário ao montar os índices no fim.
    executar(carga ? QStringLiteral("PRAGMA cache_size=-262144") : QStringLiteral("PRAGMA cache_size=-32768"));
}

// Bancos no servidor criados quando os índices ainda não levavam o rowid:
// esses índices saem e criarIndices os refaz completos (uma vez só).
void BancoDados::retirarIndicesSemRowid()
{
    QStringList prefixos;
    for (const DefTabela &t : std::as_const(m_tabelas)) prefixos.append(t.nome + QLatin1String("__"));
    QSqlQuery q(conexao());
    if (!q.exec(QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = current_schema() "
                               "AND indexdef NOT LIKE '%rowid%'")))
        lancar(q.lastError());
    QStringList velhos;
    while (q.next()) {
        const QString nome = q.value(0).toString();
        for (const QString &p : std::as_const(prefixos))
            if (nome.startsWith(p)) velhos.append(nome);
    }
    for (const QString &nome : std::as_const(velhos)) executar(QStringLiteral("DROP INDEX ") + citar(nome));
}

// Toda coluna declarada existe no arquivo com a afinidade que a guarda sem
// conversão (texto como texto, números como números).
void BancoDados::conferirColunas()
{
    for (const DefTabela &t : std::as_const(m_tabelas)) {
        const QHash<QString, QString> existentes = colunas(t.nome);
        if (existentes.isEmpty())
            throw erroEstrutura(m_servidor, m_arquivo, QStringLiteral("falta a tabela %1").arg(t.nome));
        for (const DefCampo &c : t.campos) {
            const auto it = existentes.constFind(c.nome.toLower());
            if (it == existentes.constEnd())
                throw erroEstrutura(m_servidor, m_arquivo, QStringLiteral("falta a coluna %1.%2").arg(t.nome, c.nome));
            if (afinidade(it.value()) != afinidade(tipoSql(c.tipo)))
                throw erroEstrutura(m_servidor, m_arquivo, QStringLiteral("a coluna %1.%2 tem o tipo \"%3\"")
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
    if (m_servidor) {
        const QString texto = e.databaseText().isEmpty() ? e.text() : e.databaseText();
        const QString estado = e.nativeErrorCode();
        // Sem SQLSTATE o erro veio do próprio libpq: a conexão caiu.
        bool perdida = estado.isEmpty() && !e.databaseText().isEmpty();
        perdida = perdida || texto.contains(QLatin1String("server closed the connection")) ||
                  texto.contains(QLatin1String("no connection to the server")) ||
                  texto.contains(QLatin1String("terminating connection"));
        if (perdida) m_perdida = true;
        throw erroServidor(m_arquivo, estado, texto, perdida);
    }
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

// Depois de perdida, a conexão é refeita na ação seguinte (com o tempo
// limite de conexão): o servidor que voltou volta a atender sem reiniciar o
// programa. As travas de registro morreram com a conexão antiga.
void BancoDados::reconectarSePerdida()
{
    if (!m_perdida) return;
    m_preparadas.clear();
    QSqlDatabase db = conexao();
    db.close();
    if (!db.open()) {
        const QString texto = db.lastError().databaseText().isEmpty() ? db.lastError().text() : db.lastError().databaseText();
        throw erroServidor(m_arquivo, QString(), texto, true);
    }
    m_perdida = false;
    executar(QStringLiteral("SET client_min_messages TO WARNING"));
}

QSqlQuery &BancoDados::preparada(const QString &sql)
{
    reconectarSePerdida();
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
    reconectarSePerdida();
    QSqlQuery q(conexao());
    if (!q.exec(sql)) lancar(q.lastError());
}

MarcaAlteracoes BancoDados::marcaAlteracoes()
{
    MarcaAlteracoes m;
    if (m_servidor) {
        QSqlQuery &q = preparada(QStringLiteral("SELECT last_value + CASE WHEN is_called THEN 1 ELSE 0 END "
                                                "FROM tarvelisco_alteracoes"));
        executar(q);
        m.alteracoes = q.next() ? q.value(0).toLongLong() : 0;
        q.finish();
        m.versao = 0;
        return m;
    }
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
    esvaziar(nome, t);
    t.confirmar();
}

void BancoDados::esvaziar(const QString &nome, const Transacao &)
{
    executar(QStringLiteral("DELETE FROM ") + citar(tabela(nome).nome));
}

void BancoDados::travarInclusoes(const QString &nome)
{
    if (!m_servidor) return;
    // A forma de dois inteiros é outro espaço de chaves que o das travas de
    // registro (um bigint): as duas nunca se confundem.
    const QString n = tabela(nome).nome;
    int indice = 0;
    while (m_tabelas[indice].nome != n) ++indice;
    QSqlQuery &q = preparada(QStringLiteral("SELECT pg_advisory_xact_lock(?, ?)"));
    q.bindValue(0, kTravaInclusoes);
    q.bindValue(1, indice + 1);
    executar(q);
    q.finish();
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
