/*
 * Walks one table in a chosen field order and edits one record at a time. Rows come in batches
 * through keyset queries: each batch continues from the key of the last row read, so no offsets
 * are used. buscar takes a cached Forma (the SQL text and, on SQLite, a prepared statement) and
 * fills a Lote. posicionar and trocarLote install that Lote and keep the old one as a reserve, and
 * valor turns raw cells into QVariant only when they are read. editar locks the row through the
 * bank's travas and copies its values into m_buffer; gravar writes them, releases the lock and
 * rereads the row by rowid.
 */
#include "data/cursor.h"

#include "data/bancodados.h"
#include "data/errodados.h"
#include "data/leituradireta.h"
#include "data/textocampo.h"

#include <sqlite3.h>

namespace dados {

namespace {
// Forward batches start at 16 rows and double on each refill in proximo, up to this cap: 16, 32,
// 64, 128, 128, and so on.
constexpr int kLoteMaximo = 128;

// "(?, ?, ?)"
QString marcas(int n)
{
    return QLatin1Char('(') + QStringList(n, QStringLiteral("?")).join(QLatin1String(", ")) + QLatin1Char(')');
}
}  // namespace

Cursor::Cursor(BancoDados &banco, const QString &tabela)
    : m_banco(&banco), m_def(&banco.tabela(tabela))
{
    // Montada uma vez: refazê-la a cada busca custava mais que a própria busca.
    m_colunas = QStringLiteral("rowid");
    // Column 0 of every result is rowid and column i+1 is field i; buscar reads the columns by
    // this layout.
    for (const DefCampo &c : m_def->campos) m_colunas += QLatin1String(", ") + citar(c.nome);
    // The default order is the table's key fields, stored as field indexes.
    for (const QString &c : m_def->chave) m_ordem.append(m_def->indiceCampo(c));
    // The bank keeps a reference to this cursor until the destructor unregisters it.
    m_banco->registrar(this);
}

Cursor::~Cursor()
{
    // A null m_banco means desligarDoBanco already ran and released the lock, so there is nothing
    // left to undo.
    if (m_banco) {
        liberarTrava();
        m_banco->desregistrar(this);
    }
}

void Cursor::desligarDoBanco()
{
    // Runs before m_banco is cleared, because liberarTrava needs the bank to reach the lock table.
    liberarTrava();
    esquecerFormas();  // as instruções morrem com a conexão
    m_banco = nullptr;
    m_estado = Estado::Fechado;
}

void Cursor::exigirAberto() const
{
    // Gives a detached bank its own message, separate from a table that is simply closed.
    if (!m_banco) throw ErroDados(QStringLiteral("O banco de dados foi fechado."));
    if (m_estado == Estado::Fechado)
        throw ErroDados(QStringLiteral("A tabela %1 não está aberta.").arg(m_def->nome));
}

int Cursor::campoObrigatorio(const QString &nome) const
{
    // Uma varredura pede os mesmos nomes a cada linha; a procura sem
    // diferenciar maiúsculas entre todos os campos pesava mais que a leitura.
    const auto it = m_posicoes.constFind(nome);
    // The cache key is the name exactly as requested, so "data" and "Data" become two entries for
    // the same index.
    if (it != m_posicoes.cend()) return it.value();
    const int i = m_def->indiceCampo(nome);
    if (i < 0) throw ErroDados(QStringLiteral("Campo '%1' não encontrado na tabela %2.").arg(nome, m_def->nome));
    m_posicoes.insert(nome, i);
    return i;
}

void Cursor::abrir()
{
    if (!m_banco) throw ErroDados(QStringLiteral("O banco de dados foi fechado."));
    // Reopening drops a pending insert or edit together with its lock instead of saving it.
    if (m_estado == Estado::Inserindo || m_estado == Estado::Editando) cancelar();
    m_estado = Estado::Navegando;
    m_tamLote = 16;
    primeiro();
}

void Cursor::fechar()
{
    liberarTrava();
    m_estado = Estado::Fechado;
    semRegistro();
    m_buffer.clear();
}

// An unresolvable order returns false and leaves the current order and cached forms as they are.
bool Cursor::definirOrdem(const QString &campos)
{
    const QStringList nomes = m_def->resolverOrdem(campos);
    if (nomes.isEmpty()) return false;
    m_ordem.clear();
    for (const QString &c : nomes) m_ordem.append(m_def->indiceCampo(c));
    // The cached SQL embeds the order, so it must be rebuilt. An open cursor then goes back to the
    // first row.
    esquecerFormas();
    if (aberto()) primeiro();
    return true;
}

bool Cursor::definirIndice(const QString &nome)
{
    const QStringList campos = m_def->resolverIndice(nome);
    if (campos.isEmpty()) return false;
    return definirOrdem(campos.join(QLatin1Char(';')));
}

QStringList Cursor::ordem() const
{
    QStringList r;
    for (int i : m_ordem) r.append(m_def->campos[i].nome);
    return r;
}

QString Cursor::clausulaOrdem(bool inversa) const
{
    const QString sufixo = inversa ? QStringLiteral(" DESC") : QString();
    QStringList partes;
    for (int i : m_ordem) partes.append(citar(m_def->campos[i].nome) + sufixo);
    // rowid is the last tie-break, which makes the order total. For order Data;Comanda the clause
    // is "Data", "Comanda", rowid, with DESC on each term when inversa is set.
    partes.append(QStringLiteral("rowid") + sufixo);
    return partes.join(QLatin1String(", "));
}

// Os n primeiros campos da ordem (n = tamanho da ordem + 1 inclui o rowid).
QString Cursor::tuplaOrdem(int n) const
{
    QStringList partes;
    // With order [Data, Comanda], n=1 gives ("Data") and n=3 gives ("Data", "Comanda", rowid).
    for (int k = 0; k < n && k < m_ordem.size(); ++k) partes.append(citar(m_def->campos[m_ordem[k]].nome));
    if (n > m_ordem.size()) partes.append(QStringLiteral("rowid"));
    return QLatin1Char('(') + partes.join(QLatin1String(", ")) + QLatin1Char(')');
}

QVector<QVariant> Cursor::chaveAtual() const
{
    // Has one value per order field plus rowid, so its size is m_ordem.size()+1. That size makes
    // tuplaOrdem include rowid, and row-value comparisons then step past rows with equal keys.
    QVector<QVariant> k;
    for (int i : m_ordem) k.append(valor(i));
    k.append(m_id);
    return k;
}

QString Cursor::montarSql(Condicao condicao, int n, bool inversa, int limite) const
{
    QString where;
    switch (condicao) {
    case Condicao::Todas: where = QStringLiteral("1=1"); break;
    // Row-value comparison: with key (d, c, id) this is ("Data", "Comanda", rowid) > (?, ?, ?),
    // which together with ORDER BY yields exactly the rows after the current one.
    case Condicao::Depois: where = tuplaOrdem(n) + QStringLiteral(" > ") + marcas(n); break;
    case Condicao::Antes: where = tuplaOrdem(n) + QStringLiteral(" < ") + marcas(n); break;
    case Condicao::APartir: where = tuplaOrdem(n) + QStringLiteral(" >= ") + marcas(n); break;
    case Condicao::PorId: where = QStringLiteral("rowid = ?"); break;
    // Equality covers only the first n order fields and never rowid, so a partial key matches its
    // first row in the order.
    case Condicao::Igual: {
        QStringList cond;
        for (int k = 0; k < n; ++k) cond.append(citar(m_def->campos[m_ordem[k]].nome) + QStringLiteral(" = ?"));
        where = cond.join(QLatin1String(" AND "));
    }
    }
    // Um único arg(): nomes como "50%1" não podem ser tomados por marcadores.
    const QString condicaoSql = m_restricao.isEmpty() ? where : QStringLiteral("(%1) AND %2").arg(where, m_restricao);
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT %5")
        .arg(m_colunas, citar(m_def->nome), condicaoSql, clausulaOrdem(inversa), QString::number(limite));
}

const Cursor::Forma &Cursor::forma(Condicao condicao, int n, bool inversa, int limite) const
{
    // Packs the cache key: condition in bits 0–3, n in bits 4–9, inversa in bit 10, limite from
    // bit 11 upward.
    const quint32 k = quint32(condicao) | quint32(n) << 4 | quint32(inversa) << 10 | quint32(limite) << 11;
    auto it = m_formas.find(k);
    if (it == m_formas.end()) {
        Forma f;
        f.sql = montarSql(condicao, n, inversa, limite);
        // Only an SQLite connection gets a direct statement; otherwise direta stays null and
        // buscar goes through QSqlQuery.
        if (m_banco->sqlite()) f.direta = m_banco->leitura().instrucao(f.sql);
        it = m_formas.insert(k, f);
    }
    return it.value();
}

void Cursor::esquecerFormas() { m_formas.clear(); }

Cursor::Lote Cursor::buscar(Condicao condicao, const QVector<QVariant> &params, bool inversa, int limite) const
{
    const Forma &f = forma(condicao, int(params.size()), inversa, limite);
    // Os blocos do lote anterior são reaproveitados (ver trocarLote).
    Lote r = std::move(m_reserva);
    r.ids.clear();
    r.valores.clear();
    r.brutos.clear();
    r.textos.resize(0);
    const int n = m_def->campos.size();
    r.ids.reserve(limite);
    r.valores.reserve(qsizetype(limite) * n);
    // The restriction values come after the key values because the restriction's "?" follows the
    // key condition in the WHERE text.
    const QVector<QVariant> todos = m_restricao.isEmpty() ? params : params + m_valoresRestricao;
    // On this path valores is filled directly and brutos stays empty; valor() then sees an index
    // past brutos and returns valores as is.
    if (!f.direta) {
        QSqlQuery &q = m_banco->preparada(f.sql);
        for (int i = 0; i < todos.size(); ++i) q.bindValue(i, todos[i]);
        m_banco->executar(q);
        while (q.next()) {
            r.ids.append(q.value(0).toLongLong());
            for (int i = 0; i < n; ++i) r.valores.append(q.value(i + 1));
        }
        q.finish();
        return r;
    }
    // Text bytes from all cells go into one shared buffer. Each Bruto stores its offset in inteiro
    // and its length in tamanho. The reserve assumes about 8 bytes per cell.
    r.brutos.reserve(qsizetype(limite) * n);
    r.textos.reserve(qsizetype(limite) * n * 8);
    m_banco->leitura().ler(f.direta, todos, [&](sqlite3_stmt *s) {
        r.ids.append(sqlite3_column_int64(s, 0));
        for (int i = 1; i <= n; ++i) {
            Bruto b;
            b.tipo = sqlite3_column_type(s, i);
            switch (b.tipo) {
            case SQLITE_INTEGER: b.inteiro = sqlite3_column_int64(s, i); break;
            case SQLITE_FLOAT: b.real = sqlite3_column_double(s, i); break;
            case SQLITE_NULL: break;
            default:
                // Every other storage type is read as text.
                b.tipo = SQLITE_TEXT;
                b.inteiro = r.textos.size();
                b.tamanho = sqlite3_column_bytes(s, i);
                r.textos.append(reinterpret_cast<const char *>(sqlite3_column_text(s, i)), b.tamanho);
            }
            r.brutos.append(b);
        }
    });
    // The QVariants stay empty until valor() converts them.
    r.valores.resize(r.brutos.size());
    return r;
}

void Cursor::semRegistro()
{
    // An id of -1 marks "no record". Both ends are flagged, so proximo and anterior stop at once.
    m_id = -1;
    m_lote = Lote();
    m_posLote = 0;
    m_fim = true;
    m_inicio = true;
}

void Cursor::irParaLinhaDoLote(int pos)
{
    m_posLote = pos;
    m_id = m_lote.ids[pos];
}

const QVariant &Cursor::valor(int campo) const
{
    // With 5 fields, row 2 and field 3, the index is 2*5+3 = 13.
    const qsizetype i = qsizetype(m_posLote) * m_def->campos.size() + campo;
    if (i < m_lote.brutos.size() && m_lote.brutos[i].tipo != 0) {
        Bruto &b = m_lote.brutos[i];
        QVariant &v = m_lote.valores[i];
        switch (b.tipo) {
        case SQLITE_INTEGER: v = QVariant(qlonglong(b.inteiro)); break;
        case SQLITE_FLOAT: v = QVariant(b.real); break;
        case SQLITE_TEXT: v = QVariant(QString::fromUtf8(m_lote.textos.constData() + b.inteiro, b.tamanho)); break;
        default: break;  // nulo: o QVariant vazio
        }
        // Type 0 matches no SQLite type code and marks the cell as converted, so the next read
        // returns the cached QVariant.
        b.tipo = 0;
    }
    return m_lote.valores[i];
}

bool Cursor::posicionar(Lote &&r)
{
    // An empty result leaves the position unchanged; its storage becomes the reserve.
    if (r.isEmpty()) {
        m_reserva = std::move(r);
        return false;
    }
    trocarLote(std::move(r));
    irParaLinhaDoLote(0);
    return true;
}

// O lote que sai fica de reserva para a próxima busca: cada busca alocava
// quatro blocos (e o malloc reorganizava os livres a cada um).
void Cursor::trocarLote(Lote &&novo)
{
    std::swap(m_lote, novo);
    m_reserva = std::move(novo);
}

bool Cursor::primeiro()
{
    exigirAberto();
    m_tamLote = 16;
    if (!posicionar(buscar(Condicao::Todas, {}, false, m_tamLote))) {
        semRegistro();
        return false;
    }
    m_inicio = true;
    m_fim = false;
    return true;
}

bool Cursor::ultimo()
{
    exigirAberto();
    // Reads a single row in reverse order. A later proximo then searches past it, finds nothing
    // and sets fim.
    if (!posicionar(buscar(Condicao::Todas, {}, true, 1))) {
        semRegistro();
        return false;
    }
    m_inicio = false;
    m_fim = true;
    return true;
}

bool Cursor::proximo()
{
    exigirAberto();
    if (!temRegistro()) {
        m_fim = true;
        return false;
    }
    // Moves inside the current batch when it can; otherwise it searches after the current key. At
    // the end of the table the current row stays and only m_fim changes.
    if (m_posLote + 1 < m_lote.size()) {
        irParaLinhaDoLote(m_posLote + 1);
    } else {
        Lote r = buscar(Condicao::Depois, chaveAtual(), false, m_tamLote);
        if (r.isEmpty()) {
            m_reserva = std::move(r);
            m_fim = true;
            return false;
        }
        m_tamLote = qMin(m_tamLote * 2, kLoteMaximo);
        trocarLote(std::move(r));
        irParaLinhaDoLote(0);
    }
    m_fim = false;
    m_inicio = false;
    return true;
}

bool Cursor::anterior()
{
    exigirAberto();
    if (!temRegistro()) {
        m_inicio = true;
        return false;
    }
    // Going backwards reads one row per call. The batch size is then reset so the next forward
    // search starts small again.
    if (!posicionar(buscar(Condicao::Antes, chaveAtual(), true, 1))) {
        m_inicio = true;
        return false;
    }
    m_tamLote = 16;
    m_inicio = false;
    m_fim = false;
    return true;
}

qint64 Cursor::contar() const
{
    exigirAberto();
    QSqlQuery &q =
        m_banco->preparada(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(citar(m_def->nome), restricao()));
    // The count follows the current restriction. Its values are bound in order.
    for (int i = 0; i < m_valoresRestricao.size(); ++i) q.bindValue(i, m_valoresRestricao[i]);
    m_banco->executar(q);
    const qint64 n = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return n;
}

Marcador Cursor::marcador() const
{
    // An empty marker is not valid, so irPara returns false for it right away.
    if (!temRegistro()) return {};
    return {m_id, chaveAtual()};
}

bool Cursor::lerPorId(qint64 id)
{
    return posicionar(buscar(Condicao::PorId, {id}, false, 1));
}

bool Cursor::irPara(const Marcador &m)
{
    exigirAberto();
    if (!m.valido()) return false;
    // Returns true only when the exact row still exists.
    if (lerPorId(m.id)) {
        m_fim = m_inicio = false;
        return true;
    }
    // A linha sumiu: fica na seguinte pela ordem em que foi marcada.
    if (m.chave.size() == m_ordem.size() + 1) {
        if (posicionar(buscar(Condicao::APartir, m.chave, false, 1))) {
            m_fim = m_inicio = false;
            return false;
        }
    }
    // Nothing after the marked key: the cursor ends on the last row.
    ultimo();
    return false;
}

void Cursor::restringir(const QString &campo, const QString &texto)
{
    const int i = campoObrigatorio(campo);
    QString erro;
    // The text is converted with the field's type, so it must be in the form the screens use. A
    // conversion error is thrown and the old restriction is kept.
    const QVariant v = textoParaBanco(m_def->campos[i].tipo, texto, &erro);
    if (!erro.isEmpty()) throw ErroDados(erro);
    // Only one restriction is held at a time; a new one replaces the previous. The cursor is not
    // repositioned here.
    m_restricao = citar(m_def->campos[i].nome) + QStringLiteral(" = ?");
    m_valoresRestricao = {v};
    esquecerFormas();
}

QVector<QVariant> Cursor::converterChave(const QStringList &valores) const
{
    QVector<QVariant> r;
    // Extra values beyond the order length are dropped. Fewer values give a prefix key that
    // compares on the first fields only.
    for (int k = 0; k < valores.size() && k < m_ordem.size(); ++k) {
        QString erro;
        const QVariant v = textoParaBanco(m_def->campos[m_ordem[k]].tipo, valores[k], &erro);
        if (!erro.isEmpty()) throw ErroDados(erro);
        r.append(v);
    }
    return r;
}

void Cursor::localizarProximo(const QStringList &valores)
{
    exigirAberto();
    const QVector<QVariant> chave = converterChave(valores);
    // Empty values go to the first row.
    if (chave.isEmpty()) {
        primeiro();
        return;
    }
    m_tamLote = 16;
    if (posicionar(buscar(Condicao::APartir, chave, false, 1))) {
        m_fim = m_inicio = false;
        return;
    }
    ultimo();  // nada maior: fica no último, com fim() verdadeiro
}

bool Cursor::localizarChave(const QStringList &valores)
{
    exigirAberto();
    const QVector<QVariant> chave = converterChave(valores);
    if (chave.isEmpty()) return false;
    // With no exact match it returns false and the position does not change.
    if (!posicionar(buscar(Condicao::Igual, chave, false, 1))) return false;
    m_tamLote = 16;
    m_fim = m_inicio = false;
    return true;
}

QString Cursor::texto(const QString &campo) const
{
    const int i = campoObrigatorio(campo);
    const DefCampo &c = m_def->campos[i];
    // During an insert or edit it reads the buffer, so pending values are shown. With no record it
    // returns an empty string.
    if (m_estado == Estado::Inserindo || m_estado == Estado::Editando) return bancoParaTexto(c.tipo, m_buffer[i]);
    if (!temRegistro()) return QString(QLatin1String(""));
    return bancoParaTexto(c.tipo, valor(i));
}

QVector<QVariant> Cursor::valoresGuardados() const
{
    exigirAberto();
    if (!temRegistro()) throw ErroDados(QStringLiteral("A tabela %1 está vazia.").arg(m_def->nome));
    const int n = m_def->campos.size();
    QVector<QVariant> r;
    r.reserve(n);
    for (int i = 0; i < n; ++i) r.append(valor(i));
    return r;
}

void Cursor::definirTexto(const QString &campo, const QString &texto)
{
    const int i = campoObrigatorio(campo);
    if (m_estado != Estado::Inserindo && m_estado != Estado::Editando)
        throw ErroDados(QStringLiteral("A tabela %1 não está em inclusão ou alteração.").arg(m_def->nome));
    const DefCampo &c = m_def->campos[i];
    // Auto fields are skipped without an error.
    if (c.tipo == TipoCampo::Auto) return;  // numerado pelo banco
    QString erro;
    const QVariant v = textoParaBanco(c.tipo, texto, &erro);
    if (!erro.isEmpty()) throw ErroDados(erro);
    m_buffer[i] = v;
    // Only marked fields go into the UPDATE in gravar.
    m_alterados.setBit(i);
}

void Cursor::inserir()
{
    exigirAberto();
    // A pending insert or edit is saved first, and gravar can throw before the new buffer exists.
    if (m_estado != Estado::Navegando) gravar();
    m_buffer.resize(m_def->campos.size());
    for (int i = 0; i < m_def->campos.size(); ++i) {
        switch (m_def->campos[i].tipo) {
        // Defaults: Auto is null (left out of the INSERT), Numero is 0.0, every other type is an
        // empty string. No lock is taken for an insert.
        case TipoCampo::Auto: m_buffer[i] = QVariant(); break;
        case TipoCampo::Numero: m_buffer[i] = 0.0; break;
        default: m_buffer[i] = QString(QLatin1String(""));
        }
    }
    m_alterados = QBitArray(m_def->campos.size());
    m_estado = Estado::Inserindo;
}

bool Cursor::editar()
{
    exigirAberto();
    if (m_estado == Estado::Editando || m_estado == Estado::Inserindo) return true;
    if (!temRegistro()) throw ErroDados(QStringLiteral("A tabela %1 está vazia.").arg(m_def->nome));
    // False means another holder has the row. The caller may retry later.
    if (!m_banco->travas().travar(m_banco->arquivo(), m_def->nome, m_id, this)) return false;
    m_idTravado = m_id;
    // Rereads after locking so the buffer holds the newest values and the row is known to exist.
    if (!lerPorId(m_id)) {  // excluído por outro cursor
        liberarTrava();
        throw ErroDados(QStringLiteral("O registro foi excluído por outro usuário."));
    }
    m_buffer.resize(m_def->campos.size());
    for (int i = 0; i < m_buffer.size(); ++i) m_buffer[i] = valor(i);
    m_alterados = QBitArray(m_def->campos.size());
    m_estado = Estado::Editando;
    return true;
}

void Cursor::liberarTrava()
{
    if (m_idTravado >= 0 && m_banco) m_banco->travas().liberar(m_banco->arquivo(), m_def->nome, m_idTravado, this);
    m_idTravado = -1;
}

void Cursor::gravar()
{
    exigirAberto();
    if (m_estado == Estado::Navegando) return;
    const int n = m_def->campos.size();
    qint64 id = m_id;
    if (m_estado == Estado::Inserindo) {
        QStringList cols;
        QVector<QVariant> params;
        for (int i = 0; i < n; ++i) {
            // Auto columns are left out so the bank numbers them.
            if (m_def->campos[i].tipo == TipoCampo::Auto) continue;
            cols.append(citar(m_def->campos[i].nome));
            params.append(m_buffer[i]);
        }
        // O servidor devolve o identificador da linha na própria inclusão.
        const QString retorno = m_banco->servidor() ? QStringLiteral(" RETURNING rowid") : QString();
        QSqlQuery &q = m_banco->preparada(QStringLiteral("INSERT INTO %1 (%2) VALUES %3%4")
                                               .arg(citar(m_def->nome), cols.join(QLatin1String(", ")),
                                                    marcas(cols.size()), retorno));
        for (int i = 0; i < params.size(); ++i) q.bindValue(i, params[i]);
        m_banco->executar(q);
        // The server returns the id through RETURNING; SQLite gives it through lastInsertId. -1
        // when no row came back.
        id = m_banco->servidor() ? (q.next() ? q.value(0).toLongLong() : -1) : q.lastInsertId().toLongLong();
        q.finish();
    } else if (m_alterados.count(true) > 0) {
        QStringList sets;
        QVector<QVariant> params;
        for (int i = 0; i < n; ++i) {
            if (!m_alterados.testBit(i)) continue;
            sets.append(citar(m_def->campos[i].nome) + QStringLiteral(" = ?"));
            params.append(m_buffer[i]);
        }
        params.append(m_id);
        QSqlQuery &q = m_banco->preparada(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                               .arg(citar(m_def->nome), sets.join(QLatin1String(", "))));
        for (int i = 0; i < params.size(); ++i) q.bindValue(i, params[i]);
        m_banco->executar(q);
        q.finish();
    }
    liberarTrava();
    m_estado = Estado::Navegando;
    m_buffer.clear();
    // Rereading by id leaves the cursor on the saved row, including a new one.
    if (!lerPorId(id)) semRegistro();
    m_fim = m_inicio = false;
    m_banco->tabelaAlterada(m_def->nome, this);
}

void Cursor::cancelar()
{
    if (m_estado != Estado::Inserindo && m_estado != Estado::Editando) return;
    liberarTrava();
    m_estado = Estado::Navegando;
    m_buffer.clear();
}

void Cursor::excluir()
{
    exigirAberto();
    // An unsaved insertion is only discarded.
    if (m_estado == Estado::Inserindo) {
        cancelar();
        return;
    }
    if (!temRegistro()) throw ErroDados(QStringLiteral("A tabela %1 está vazia.").arg(m_def->nome));
    const bool eraMinha = m_estado == Estado::Editando;
    // An edit in progress already holds this row's lock, so it is not taken again.
    if (!eraMinha && !m_banco->travas().travar(m_banco->arquivo(), m_def->nome, m_id, this))
        throw ErroDados(QStringLiteral("Este registro está sendo alterado por outro usuário."));
    m_idTravado = m_id;
    m_estado = Estado::Navegando;
    m_buffer.clear();
    // The key is taken before the delete so the following row can be found by key afterwards.
    const Marcador antes = marcador();
    QSqlQuery &q = m_banco->preparada(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(citar(m_def->nome)));
    q.bindValue(0, m_id);
    try {
        m_banco->executar(q);
    } catch (...) {
        // The lock is released even when the DELETE fails, and the error is then rethrown.
        liberarTrava();
        throw;
    }
    q.finish();
    liberarTrava();
    // Como no banco de origem: fica no registro seguinte, ou no anterior se era o último.
    if (posicionar(buscar(Condicao::Depois, antes.chave, false, 1))) {
        m_fim = m_inicio = false;
    } else if (!ultimo()) {
        semRegistro();
    }
    m_banco->tabelaAlterada(m_def->nome, this);
}

void Cursor::atualizar()
{
    // Rereads the current row after outside changes. The fim and inicio flags are restored only if
    // the same row is still there.
    if (m_estado == Estado::Fechado || !m_banco) return;
    if (!temRegistro()) {
        // With no current record, only a cursor that is navigating retries from the first row.
        if (m_estado == Estado::Navegando) primeiro();
        return;
    }
    const bool fim = m_fim, inicio = m_inicio;
    m_tamLote = 16;
    if (irPara(marcador())) {
        m_fim = fim;
        m_inicio = inicio;
    }
}

}  // namespace dados
