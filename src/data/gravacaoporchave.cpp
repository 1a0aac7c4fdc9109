/*
 * Writes rows by the table key: a key already present has the given fields updated, and a new key
 * is inserted. The constructor prepares the INSERT through Inclusao without Auto fields, an UPDATE
 * by rowid, and a SELECT of the first rowid matching the key. It also records which input
 * positions are written and where the key fields sit. gravar converts the texts, looks up the
 * rowid, then either inserts, or locks the row in TravaRegistros, updates it and releases the
 * lock, even when the update throws. The destructor notifies cursors once if any write was
 * attempted.
 */
#include "data/gravacaoporchave.h"

#include "data/bancodados.h"
#include "data/errodados.h"
#include "data/leituradireta.h"
#include "data/textocampo.h"
#include "data/travaregistros.h"

namespace dados {

namespace {

// Os campos que a gravação leva: os de contador automático ficam com o banco.
QStringList gravados(const DefTabela &def, const QStringList &campos)
{
    QStringList r;
    for (const QString &c : campos)
        if (def.campo(c)->tipo != TipoCampo::Auto) r.append(def.campo(c)->nome);
    return r;
}

QString sqlAlteracao(const DefTabela &def, const QStringList &campos)
{
    QStringList sets;
    for (const QString &c : gravados(def, campos)) sets.append(citar(c) + QStringLiteral(" = ?"));
    // The rowid placeholder is the last one, which matches m_valoresAlteracao, whose final slot
    // holds the rowid.
    return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(citar(def.nome), sets.join(QLatin1String(", ")));
}

}  // namespace

GravacaoPorChave::GravacaoPorChave(BancoDados &banco, const QString &tabela, const QStringList &campos)
    : m_banco(banco),
      m_def(banco.tabela(tabela)),
      m_inclusao(banco, tabela, gravados(banco.tabela(tabela), campos)),
      m_alteracao(banco, sqlAlteracao(banco.tabela(tabela), campos))
{
    for (int i = 0; i < campos.size(); ++i) {
        const DefCampo *c = m_def.campo(campos[i]);
        if (c->tipo == TipoCampo::Auto) continue;
        m_posicoes.append(i);
        m_tipos.append(c->tipo);
    }
    QStringList condicoes;
    // Key positions are indexes into the received list, which can include an Auto field that is
    // not written. A key field missing from the list makes the constructor throw with its name.
    for (const QString &k : m_def.chave) {
        int j = -1;
        for (int i = 0; i < campos.size() && j < 0; ++i)
            if (campos[i].compare(k, Qt::CaseInsensitive) == 0) j = i;
        if (j < 0) throw ErroDados(QStringLiteral("A gravação em %1 precisa do campo %2.").arg(m_def.nome, k));
        m_chave.append(j);
        condicoes.append(citar(k) + QStringLiteral(" = ?"));
    }
    // ORDER BY rowid LIMIT 1 means that when several rows share the key, only the oldest one is
    // updated.
    m_sqlBusca = QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY rowid LIMIT 1")
                     .arg(citar(m_def.nome), condicoes.join(QLatin1String(" AND ")));
    // The sizes are set once; each gravar call overwrites these buffers instead of reallocating
    // them.
    m_valoresChave.resize(m_chave.size());
    m_valores.resize(m_posicoes.size());
    m_valoresAlteracao.resize(m_posicoes.size() + 1);
}

GravacaoPorChave::~GravacaoPorChave()
{
    // Destruidor não lança: um cursor que não se atualizou relê na próxima busca.
    if (!m_gravou) return;
    try {
        m_banco.tabelaAlterada(m_def.nome, nullptr);
    } catch (...) {
    }
}

qint64 GravacaoPorChave::buscar()
{
    qint64 id = -1;
    if (m_banco.sqlite()) {
        m_banco.leitura().ler(m_sqlBusca, m_valoresChave,
                              [&](sqlite3_stmt *s) { id = LeituraDireta::inteiro(s, 0); });
        return id;
    }
    QSqlQuery &q = m_banco.preparada(m_sqlBusca);
    for (int i = 0; i < m_valoresChave.size(); ++i) q.bindValue(i, m_valoresChave[i]);
    m_banco.executar(q);
    if (q.next()) id = q.value(0).toLongLong();
    q.finish();
    return id;
}

void GravacaoPorChave::gravar(const QStringList &valores)
{
    // A chave convertida como Cursor::localizarChave a converte.
    QStringList textosChave;
    for (int k = 0; k < m_chave.size(); ++k) {
        const QString &texto = valores[m_chave[k]];
        QString erro;
        // The key is converted with the type of the key field, so the search compares the stored
        // form, for example a date in ISO form, not the screen text.
        m_valoresChave[k] = textoParaBanco(m_def.campo(m_def.chave[k])->tipo, texto, &erro);
        if (!erro.isEmpty()) throw ErroDados(erro);
        textosChave.append(texto);
    }
    for (int i = 0; i < m_posicoes.size(); ++i) {
        QString erro;
        m_valores[i] = textoParaBanco(m_tipos[i], valores[m_posicoes[i]], &erro);
        if (!erro.isEmpty()) throw ErroDados(erro);
    }
    // Set before the search and the write, so a call that then throws still makes the destructor
    // notify the cursors.
    m_gravou = true;
    const qint64 id = buscar();
    if (id < 0) {
        // The values are already converted, so they are passed as stored and not converted a
        // second time.
        m_inclusao.incluirGuardados(m_valores);
        return;
    }
    TravaRegistros &travas = m_banco.travas();
    // this is the lock owner. For a key "000123", a refused lock reports "o código 000123 ...";
    // parts of a compound key are joined by spaces.
    if (!travas.travar(m_banco.arquivo(), m_def.nome, id, this))
        throw ErroDados(QStringLiteral("o código %1 está sendo alterado por outro usuário")
                            .arg(textosChave.join(QLatin1Char(' '))));
    for (int i = 0; i < m_valores.size(); ++i) m_valoresAlteracao[i] = m_valores[i];
    m_valoresAlteracao.last() = id;
    try {
        m_alteracao.executar(m_valoresAlteracao);
    } catch (...) {
        // The lock is released before the exception continues, so a failed update leaves no row
        // locked.
        travas.liberar(m_banco.arquivo(), m_def.nome, id, this);
        throw;
    }
    travas.liberar(m_banco.arquivo(), m_def.nome, id, this);
}

}  // namespace dados
