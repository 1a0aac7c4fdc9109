/*
 * Runs SQLite statements directly on a connection it does not open or close. Cached statements are
 * prepared once, stored in a hash keyed by their SQL text, reset after each ler pass, and
 * finalized only in the destructor. Statements from abrirAvulsa belong to the caller, who steps
 * them with avancar and must release them with fecharAvulsa. ligar maps each QVariant type to an
 * SQLite bind call, and failures become ErroDados.
 */
#include "data/leituradireta.h"

#include "data/errodados.h"
#include "data/errosbanco.h"

#include <QHash>
#include <sqlite3.h>

namespace dados {

LeituraDireta::LeituraDireta(sqlite3 *conexao) : m_conexao(conexao) {}

LeituraDireta::~LeituraDireta()
{
    // Only the statements are finalized here. The connection itself stays open.
    for (sqlite3_stmt *s : std::as_const(m_instrucoes)) sqlite3_finalize(s);
}

sqlite3_stmt *LeituraDireta::instrucao(const QString &sql)
{
    // A miss returns nullptr, and that leads to preparing the statement. A statement that fails to
    // prepare is never stored, so the next call tries again.
    sqlite3_stmt *s = m_instrucoes.value(sql);
    if (!s) {
        const QByteArray texto = sql.toUtf8();
        if (sqlite3_prepare_v3(m_conexao, texto.constData(), int(texto.size()), SQLITE_PREPARE_PERSISTENT, &s,
                               nullptr) != SQLITE_OK)
            throw erro();
        m_instrucoes.insert(sql, s);
    }
    return s;
}

void LeituraDireta::ligar(sqlite3_stmt *s, const QVector<QVariant> &params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params[i];
        int r = SQLITE_OK;
        switch (v.typeId()) {
        // SQLite parameters are 1-based, so parameter i goes to slot i + 1. An invalid QVariant
        // binds NULL.
        case QMetaType::UnknownType: r = sqlite3_bind_null(s, i + 1); break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: r = sqlite3_bind_int64(s, i + 1, v.toLongLong()); break;
        case QMetaType::Double: r = sqlite3_bind_double(s, i + 1, v.toDouble()); break;
        default: {
            const QString t = v.toString();
            // SQLITE_TRANSIENT makes SQLite copy the text, because t is destroyed at the end of
            // this block. The length is given in bytes, which is two per UTF-16 unit.
            r = sqlite3_bind_text16(s, i + 1, t.utf16(), int(t.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
        }
        }
        if (r != SQLITE_OK) {
            sqlite3_reset(s);
            throw erro();
        }
    }
}

sqlite3_stmt *LeituraDireta::abrirAvulsa(const QString &sql, const QVector<QVariant> &params)
{
    sqlite3_stmt *s = nullptr;
    const QByteArray texto = sql.toUtf8();
    // Prepared without the persistent flag because the statement lives only as long as one report
    // query.
    if (sqlite3_prepare_v2(m_conexao, texto.constData(), int(texto.size()), &s, nullptr) != SQLITE_OK)
        throw ErroDados(QStringLiteral("Erro no banco de dados: %1").arg(QString::fromUtf8(sqlite3_errmsg(m_conexao))));
    // The caller never receives the statement when binding throws, so it is finalized here to
    // avoid losing it.
    try {
        ligar(s, params);
    } catch (...) {
        sqlite3_finalize(s);
        throw;
    }
    return s;
}

// Unlike passo, this does not reset the statement on error. Cleanup is left to fecharAvulsa.
bool LeituraDireta::avancar(sqlite3_stmt *s)
{
    const int r = sqlite3_step(s);
    if (r == SQLITE_ROW) return true;
    if (r == SQLITE_DONE) return false;
    throw ErroDados(QStringLiteral("Erro no banco de dados: %1").arg(QString::fromUtf8(sqlite3_errmsg(m_conexao))));
}

void LeituraDireta::fecharAvulsa(sqlite3_stmt *s)
{
    if (s) sqlite3_finalize(s);
}

bool LeituraDireta::passo(sqlite3_stmt *s)
{
    const int r = sqlite3_step(s);
    if (r == SQLITE_ROW) return true;
    if (r == SQLITE_DONE) return false;
    // The error is taken before terminar so it describes the failed step. The reset leaves the
    // cached statement reusable for the next ler.
    const ErroDados e = erro();
    terminar(s);
    throw e;
}

ErroDados LeituraDireta::erro() const
{
    return erroBanco(QString::fromUtf8(sqlite3_db_filename(m_conexao, "main")), sqlite3_extended_errcode(m_conexao),
                     QString::fromUtf8(sqlite3_errmsg(m_conexao)));
}

void LeituraDireta::terminar(sqlite3_stmt *s)
{
    sqlite3_reset(s);
    // Clearing the bindings means any parameter that is not bound on the next run reads as NULL.
    sqlite3_clear_bindings(s);
}

// A NULL column reads as 0.
qint64 LeituraDireta::inteiro(sqlite3_stmt *s, int coluna) { return sqlite3_column_int64(s, coluna); }

QVariant LeituraDireta::valor(sqlite3_stmt *s, int coluna)
{
    switch (sqlite3_column_type(s, coluna)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(s, coluna)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(s, coluna));
    case SQLITE_NULL: return QVariant();
    default: {
        // Both TEXT and BLOB columns reach this branch and are decoded as UTF-8.
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(s, coluna));
        return QVariant(QString::fromUtf8(t, sqlite3_column_bytes(s, coluna)));
    }
    }
}

bool LeituraDireta::acrescentarTexto(sqlite3_stmt *s, int coluna, QString &destino)
{
    if (sqlite3_column_type(s, coluna) != SQLITE_TEXT) return false;
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(s, coluna));
    const int n = sqlite3_column_bytes(s, coluna);
    unsigned char bits = 0;
    // OR-ing every byte leaves the high bit clear only for pure ASCII; "café" stores é as two
    // bytes of 0x80 or above, so it takes the UTF-8 branch.
    for (int i = 0; i < n; ++i) bits |= static_cast<unsigned char>(t[i]);
    // Só ASCII: copiado como Latin-1 no espaço que destino já tem.
    if (bits < 0x80)
        destino.append(QLatin1String(t, n));
    else
        destino += QString::fromUtf8(t, n);
    return true;
}

}  // namespace dados
