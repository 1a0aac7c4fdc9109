#pragma once

#include "data/esquema.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>
#include <memory>

struct sqlite3_stmt;

namespace dados {

class BancoDados;

// Uma condição "campo operador valor". O valor vai sempre como parâmetro
// ligado, na forma de texto das telas (datas "dd/mm/aaaa", valores "12,50");
// datas comparam como datas e valores como números.
struct Condicao {
    QString campo;
    QString operador;  // "=", "<>", "<", "<=", ">", ">=", "comeca" (prefixo)
    QString valor;
};

// Consulta de uma tabela montada por partes (tabela, condições, ordem),
// lida adiante em fluxo: a memória não cresce com o número de linhas.
class Consulta {
public:
    Consulta(BancoDados &banco, const QString &tabela);
    ~Consulta();
    Consulta(const Consulta &) = delete;
    Consulta &operator=(const Consulta &) = delete;

    Consulta &onde(const QString &campo, const QString &operador, const QString &valor);
    // (c1 OR c2 OR ...) como uma única condição do AND geral.
    Consulta &ondeAlgum(const QVector<Condicao> &alternativas);
    // "Data;Comanda" — um campo pode terminar em " desc".
    Consulta &ordenarPor(const QString &campos);
    // Só estes campos ("Data;Comanda;TotVal") são lidos; sem chamar, todos.
    // Um relatório grande não paga a leitura dos campos que não imprime.
    Consulta &selecionar(const QString &campos);
    void limpar();

    void abrir();
    void fechar();
    bool aberta() const { return m_aberta; }
    bool proximo();  // avança para a próxima linha; false no fim
    QString texto(const QString &campo) const;
    // Posição do campo na tabela (erro se não existe), para texto(posição)
    // ler cada linha sem procurar o nome.
    int posicao(const QString &campo) const;
    QString texto(int posicao) const;
    // texto(posição) acrescentado a destino: o texto guardado vai direto, sem outro QString.
    void acrescentar(int posicao, QString &destino) const;
    double numero(const QString &campo) const;  // campo decimal ou numérico como número

    // Passos do plano do SQLite para a consulta (EXPLAIN QUERY PLAN), para
    // conferir que um relatório lê pelo índice.
    QStringList plano();

    bool vazia();
    qint64 contar();
    double somar(const QString &campo);

    const DefTabela &def() const { return *m_def; }

private:
    QString montarWhere(QVector<QVariant> &params) const;
    QString montarSelect(QVector<QVariant> &params) const;
    QString condicaoSql(const Condicao &c, QVector<QVariant> &params) const;
    QSqlQuery executarAgregado(const QString &expressao, const QString &sufixo = QString());

    QString texto(int posicao, const QString &campo) const;

    BancoDados *m_banco;
    const DefTabela *m_def;
    mutable QHash<QString, int> m_posicoes;  // nome pedido -> posição do campo
    QVector<QVector<Condicao>> m_condicoes;  // cada item: alternativas ligadas por OR
    QStringList m_ordem;
    QVector<int> m_coluna;  // campo da tabela -> coluna do SELECT (-1: não lido); vazio = todos
    // Lida direto pela conexão SQLite (como o cursor): o driver do Qt
    // converteria todas as colunas de cada linha, lidas ou não.
    sqlite3_stmt *m_instrucao = nullptr;
    std::unique_ptr<QSqlQuery> m_servidor;  // no servidor, pelo driver do Qt
    bool m_aberta = false;
    bool m_temLinha = false;
};

}  // namespace dados
