#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// Uma conexão QPSQL nomeada, fechada e removida do registro do Qt no fim.
// A string libpq vai inteira em setConnectOptions: o driver monta a sua a
// partir de host, dbname, user e porta e acrescenta as opções depois (trocando
// ';' por espaço), então uma string de conexão completa chega intacta ao
// PQconnectdb.
struct ConexaoQt {
    ConexaoQt(const QString &nome, const QString &conexao) : nome(nome)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
        db.setConnectOptions(conexao);
        db.open();
    }
    ~ConexaoQt()
    {
        QSqlDatabase::database(nome, false).close();
        QSqlDatabase::removeDatabase(nome);
    }
    ConexaoQt(const ConexaoQt &) = delete;
    ConexaoQt &operator=(const ConexaoQt &) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(nome, false); }

    // Primeiro valor de uma consulta; inválido se ela falhar.
    QVariant valor(const QString &sql) const
    {
        QSqlQuery q(db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }

    const QString nome;
};
