#include "data/inclusao.h"

#include "data/bancodados.h"
#include "data/errodados.h"
#include "data/errosbanco.h"
#include "data/textocampo.h"

#include <sqlite3.h>

namespace dados {

Inclusao::Inclusao(BancoDados &banco, const QString &tabela, const QStringList &campos) : m_banco(banco)
{
    const DefTabela &def = banco.tabela(tabela);
    m_tabela = def.nome;
    QStringList cols, marcas;
    for (const QString &c : campos) {
        const DefCampo *campo = def.campo(c);
        cols.append(citar(campo->nome));
        marcas.append(QStringLiteral("?"));
        m_tipos.append(campo->tipo);
    }
    m_valores.resize(m_tipos.size());
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(citar(def.nome), cols.join(QLatin1String(", ")), marcas.join(QLatin1String(", ")));
    if (sqlite3 *conexao = banco.sqlite()) {
        const QByteArray texto = sql.toUtf8();
        if (sqlite3_prepare_v3(conexao, texto.constData(), int(texto.size()), SQLITE_PREPARE_PERSISTENT, &m_direta,
                               nullptr) != SQLITE_OK)
            throw erroBanco(banco.arquivo(), sqlite3_extended_errcode(conexao), QString::fromUtf8(sqlite3_errmsg(conexao)));
        return;
    }
    m_q = QSqlQuery(banco.conexao());
    m_q.prepare(sql);
}

Inclusao::~Inclusao()
{
    if (m_direta) sqlite3_finalize(m_direta);
}

void Inclusao::incluir(const QStringList &valores)
{
    for (int i = 0; i < m_tipos.size(); ++i) {
        QString erro;
        m_valores[i] = textoParaBanco(m_tipos[i], valores[i], &erro);
        if (!erro.isEmpty()) throw ErroDados(erro);
    }
    gravar();
}

void Inclusao::incluirGuardados(const QVector<QVariant> &valores)
{
    if (valores.size() != m_tipos.size())
        throw ErroDados(QStringLiteral("A inclusão em %1 recebeu %2 valores para %3 campos.")
                            .arg(m_tabela)
                            .arg(valores.size())
                            .arg(m_tipos.size()));
    for (int i = 0; i < valores.size(); ++i) m_valores[i] = valores[i];
    gravar();
}

void Inclusao::gravar()
{
    if (!m_direta) {
        for (int i = 0; i < m_valores.size(); ++i) m_q.bindValue(i, m_valores[i]);
        m_banco.executar(m_q);
        return;
    }
    for (int i = 0; i < m_valores.size(); ++i) {
        QVariant &v = m_valores[i];
        switch (v.typeId()) {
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
            if (v.typeId() != QMetaType::QString) v = v.toString();
            // O texto fica em m_valores até o passo: ligado sem cópia.
            const auto *t = static_cast<const QString *>(v.constData());
            sqlite3_bind_text16(m_direta, i + 1, t->utf16(), int(t->size() * sizeof(char16_t)), SQLITE_STATIC);
        }
        }
    }
    if (sqlite3_step(m_direta) != SQLITE_DONE) {
        sqlite3 *conexao = sqlite3_db_handle(m_direta);
        const ErroDados e = erroBanco(m_banco.arquivo(), sqlite3_extended_errcode(conexao),
                                      QString::fromUtf8(sqlite3_errmsg(conexao)));
        sqlite3_reset(m_direta);
        throw e;
    }
    sqlite3_reset(m_direta);
}

}  // namespace dados
