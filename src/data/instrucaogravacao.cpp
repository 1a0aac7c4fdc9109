/*
 * Prepares one SQL statement once and runs it many times with new values. On a SQLite connection
 * it keeps a sqlite3 statement and binds values itself; otherwise it uses a prepared QSqlQuery.
 * executar binds by position, runs the statement and resets it, so the next call starts clean.
 */
#include "data/instrucaogravacao.h"

#include "data/bancodados.h"
#include "data/errodados.h"
#include "data/errosbanco.h"

#include <sqlite3.h>

namespace dados {

InstrucaoGravacao::InstrucaoGravacao(BancoDados &banco, const QString &sql) : m_banco(banco)
{
    if (sqlite3 *conexao = banco.sqlite()) {
        const QByteArray texto = sql.toUtf8();
        // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused. A prepare
        // failure throws at construction, with the extended code translated by erroBanco.
        if (sqlite3_prepare_v3(conexao, texto.constData(), int(texto.size()), SQLITE_PREPARE_PERSISTENT, &m_direta,
                               nullptr) != SQLITE_OK)
            throw erroBanco(banco.arquivo(), sqlite3_extended_errcode(conexao), QString::fromUtf8(sqlite3_errmsg(conexao)));
        return;
    }
    m_q = QSqlQuery(banco.conexao());
    m_q.prepare(sql);
}

InstrucaoGravacao::~InstrucaoGravacao()
{
    if (m_direta) sqlite3_finalize(m_direta);
}

void InstrucaoGravacao::executar(QVector<QVariant> &valores)
{
    if (!m_direta) {
        for (int i = 0; i < valores.size(); ++i) m_q.bindValue(i, valores[i]);
        m_banco.executar(m_q);
        m_q.finish();
        return;
    }
    // QVector indexes start at 0 and SQLite bind indexes start at 1, hence i + 1.
    for (int i = 0; i < valores.size(); ++i) {
        QVariant &v = valores[i];
        switch (v.typeId()) {
        // An invalid QVariant, one that holds no value, is bound as NULL.
        case QMetaType::UnknownType: sqlite3_bind_null(m_direta, i + 1); break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: sqlite3_bind_int64(m_direta, i + 1, v.toLongLong()); break;
        case QMetaType::Double: sqlite3_bind_double(m_direta, i + 1, v.toDouble()); break;
        default: {
            if (v.isNull()) {
                sqlite3_bind_null(m_direta, i + 1);
                break;
            }
            // The value is converted in place, which is why valores is not const. SQLITE_STATIC
            // does not copy the text, so the QString has to stay alive in valores until
            // sqlite3_step finishes.
            if (v.typeId() != QMetaType::QString) v = v.toString();
            const auto *t = static_cast<const QString *>(v.constData());
            sqlite3_bind_text16(m_direta, i + 1, t->utf16(), int(t->size() * sizeof(char16_t)), SQLITE_STATIC);
        }
        }
    }
    if (sqlite3_step(m_direta) != SQLITE_DONE) {
        sqlite3 *conexao = sqlite3_db_handle(m_direta);
        // The code and message are read before sqlite3_reset, which can change the connection's
        // error state. The reset on both paths lets the statement run again.
        const ErroDados e = erroBanco(m_banco.arquivo(), sqlite3_extended_errcode(conexao),
                                      QString::fromUtf8(sqlite3_errmsg(conexao)));
        sqlite3_reset(m_direta);
        throw e;
    }
    sqlite3_reset(m_direta);
}

}  // namespace dados
