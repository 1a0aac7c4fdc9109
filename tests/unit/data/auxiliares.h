#pragma once
// Apoio dos testes da camada de dados: SQL direto no arquivo (fora do
// programa), permissões e uma fotografia da pasta para conferir que nada mudou.

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace testes {

// Executa comandos SQL no arquivo por uma conexão própria; devolve a mensagem de erro (vazia se deu certo).
inline QString sqlDireto(const QString &arquivo, const QString &comandos)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(arquivo).constData(), &db);
    char *erro = nullptr;
    sqlite3_exec(db, comandos.toUtf8().constData(), nullptr, nullptr, &erro);
    const QString r = erro ? QString::fromUtf8(erro) : QString();
    sqlite3_free(erro);
    sqlite3_close(db);
    return r;
}

// Primeiro valor de uma consulta feita direto no arquivo.
inline QString valorDireto(const QString &arquivo, const QString &sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(arquivo).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *s = nullptr;
    QString r;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        r = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return r;
}

inline bool temColuna(const QString &arquivo, const QString &tabela, const QString &coluna)
{
    return valorDireto(arquivo, QStringLiteral("SELECT count(*) FROM pragma_table_info('%1') WHERE name = '%2'")
                                    .arg(tabela, coluna)) == QLatin1String("1");
}

// Modo de acesso (rwx dos três grupos); -1 se não existe.
inline int modo(const QString &caminho)
{
    struct stat st {};
    if (::stat(QFile::encodeName(caminho).constData(), &st) != 0) return -1;
    return int(st.st_mode & 0777);
}

// Caminho relativo -> hash do conteúdo, de tudo o que há na pasta (ocultos inclusive).
inline QMap<QString, QByteArray> fotografia(const QString &pasta)
{
    QMap<QString, QByteArray> r;
    QDirIterator it(pasta, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString c = it.next();
        QFile f(c);
        QByteArray h("<pasta>");
        if (it.fileInfo().isFile() && f.open(QIODevice::ReadOnly))
            h = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        r.insert(QDir(pasta).relativeFilePath(c), h);
    }
    return r;
}

inline void escrever(const QString &caminho, const QByteArray &conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(conteudo), conteudo.size());
}

}  // namespace testes
