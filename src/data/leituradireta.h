#pragma once

#include "data/errodados.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

struct sqlite3;
struct sqlite3_stmt;

namespace dados {

// Leituras preparadas direto na conexão SQLite que o Qt abriu. É o caminho
// quente dos cursores: o driver do Qt descreve todas as colunas e converte o
// texto para UTF-16 a cada execução, o que custava mais que a busca indexada.
// Os parâmetros continuam sempre ligados, nunca colados no SQL.
class LeituraDireta {
public:
    explicit LeituraDireta(sqlite3 *conexao);
    ~LeituraDireta();
    LeituraDireta(const LeituraDireta &) = delete;
    LeituraDireta &operator=(const LeituraDireta &) = delete;

    // Executa a leitura e chama linha(stmt) para cada linha devolvida.
    template <typename F>
    void ler(const QString &sql, const QVector<QVariant> &params, F linha)
    {
        ler(instrucao(sql), params, linha);
    }
    // O mesmo com a instrução já achada por instrucao(): quem repete a mesma
    // leitura guarda o ponteiro e não procura o SQL a cada vez.
    template <typename F>
    void ler(sqlite3_stmt *s, const QVector<QVariant> &params, F linha)
    {
        ligar(s, params);
        while (passo(s)) linha(s);
        terminar(s);
    }
    // Preparada na primeira vez e guardada até o fim da conexão.
    sqlite3_stmt *instrucao(const QString &sql);

    // Leitura puxada linha a linha (a Consulta dos relatórios): instrução
    // própria, finalizada em fecharAvulsa, para que duas consultas iguais
    // abertas ao mesmo tempo não dividam o mesmo cursor do SQLite.
    sqlite3_stmt *abrirAvulsa(const QString &sql, const QVector<QVariant> &params);
    bool avancar(sqlite3_stmt *s);  // false no fim
    static void fecharAvulsa(sqlite3_stmt *s);

    static qint64 inteiro(sqlite3_stmt *s, int coluna);
    static QVariant valor(sqlite3_stmt *s, int coluna);
    // Coluna guardada como texto acrescentada a destino, sem o QVariant nem
    // outro QString (o caminho de cada campo de cada linha de um relatório);
    // false, sem tocar em destino, se não é texto.
    static bool acrescentarTexto(sqlite3_stmt *s, int coluna, QString &destino);

private:
    void ligar(sqlite3_stmt *s, const QVector<QVariant> &params);
    bool passo(sqlite3_stmt *s);
    void terminar(sqlite3_stmt *s);
    ErroDados erro() const;

    sqlite3 *m_conexao;
    QHash<QString, sqlite3_stmt *> m_instrucoes;
};

}  // namespace dados
