#pragma once

#include "data/esquema.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct sqlite3_stmt;

namespace dados {

class BancoDados;

// Inclusão repetida de linhas numa tabela (cargas em lote): uma instrução
// preparada, com cada texto convertido como o resto do programa grava. No
// SQLite a instrução roda direto na conexão que o Qt abriu (como as
// leituras dos cursores): o driver do Qt custava mais que a própria
// gravação, numa carga de cem mil ordens.
class Inclusao {
public:
    Inclusao(BancoDados &banco, const QString &tabela, const QStringList &campos);
    ~Inclusao();
    Inclusao(const Inclusao &) = delete;
    Inclusao &operator=(const Inclusao &) = delete;

    // Um valor por campo, na ordem dada; lança ErroDados com o texto da
    // conversão recusada ou do banco.
    void incluir(const QStringList &valores);
    // Valores já na forma do banco, lidos de outro banco por
    // Cursor::valoresGuardados (cópia entre bancos): vão como estão, sem
    // conversão, inclusive o número de um contador automático.
    void incluirGuardados(const QVector<QVariant> &valores);

private:
    void gravar();

    BancoDados &m_banco;
    QString m_tabela;
    QVector<TipoCampo> m_tipos;  // de cada campo, na ordem dada
    QVector<QVariant> m_valores; // convertidos; ligados até a gravação
    QSqlQuery m_q;               // no servidor
    sqlite3_stmt *m_direta = nullptr;
};

}  // namespace dados
