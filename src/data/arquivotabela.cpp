/*
 * Checks and creates single-table SQLite files. arquivoTemTabela opens the file read-only through
 * sqlite3 and compares column names without regard to case. criarArquivoTabela has BancoDados
 * build the table in a hidden temporary beside the target, then swaps it in with trocarArquivo.
 */
#include "data/arquivotabela.h"

#include "data/arquivos.h"
#include "data/bancodados.h"
#include "data/errosbanco.h"
#include "data/textocampo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>
#include <sqlite3.h>

namespace dados {

bool arquivoTemTabela(const QString &arquivo, const DefTabela &tabela)
{
    const QFileInfo f(arquivo);
    if (!f.isFile() || f.size() == 0) return false;
    sqlite3 *db = nullptr;
    const QByteArray nome = QFile::encodeName(arquivo);
    if (sqlite3_open_v2(nome.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    QSet<QString> colunas;
    sqlite3_stmt *s = nullptr;
    const QByteArray sql = QStringLiteral("PRAGMA table_info(%1)").arg(citar(tabela.nome)).toUtf8();
    // A missing table yields no rows, so any declared field then fails the check.
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW)
            colunas.insert(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1))).toLower());
    sqlite3_finalize(s);
    sqlite3_close(db);
    for (const DefCampo &c : tabela.campos)
        if (!colunas.contains(c.nome.toLower())) return false;
    return true;
}

void criarArquivoTabela(const QString &arquivo, const DefTabela &tabela)
{
    const QFileInfo alvo(arquivo);
    QTemporaryFile tmp(alvo.absoluteDir().filePath(QLatin1Char('.') + alvo.fileName() + QStringLiteral("-XXXXXX")));
    if (!tmp.open()) throw erroBanco(arquivo, SQLITE_CANTOPEN, tmp.errorString());
    tmp.close();
    // Vazio, o temporário é montado pelo banco como arquivo novo.
    { BancoDados montar(tmp.fileName(), {tabela}, BancoDados::Diario::ArquivoUnico); }
    QString motivo;
    if (!trocarArquivo(tmp.fileName(), arquivo, &motivo)) throw erroBanco(arquivo, SQLITE_CANTOPEN, motivo);
    // The rename already consumed the temporary name, so auto-remove is turned off.
    tmp.setAutoRemove(false);
}

}  // namespace dados
