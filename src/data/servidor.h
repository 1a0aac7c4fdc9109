#pragma once

#include <QString>
#include <optional>

namespace dados {

// Banco num servidor PostgreSQL, dado pela string de conexão do libpq
// ("host=servidor dbname=tarvelisco"). A senha nunca vem aqui: o libpq a lê
// do ~/.pgpass (ou de PGPASSFILE).
struct Servidor {
    QString conexao;

    // "tarvelisco em servidor", para as mensagens (nunca com senha).
    QString descricao() const;
    // Vazio quando a string serve; senão a explicação em português.
    QString problema() const;
    // A string que vai ao libpq: com tempo limite de conexão quando não traz
    // o seu, para um servidor fora do ar dar mensagem em vez de travar.
    QString conexaoComTempoLimite() const;
};

// Tipos de alias que são um servidor PostgreSQL.
bool tipoAliasServidor(const QString &tipo);

// O servidor do alias TarveliscoXP, quando o alias é de servidor
// (PARAMETROS=DATABASE NAME:"string de conexão").
std::optional<Servidor> servidorDoAlias();

}  // namespace dados
