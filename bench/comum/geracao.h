#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

// Bancos gerados para os benchmarks, sempre pelo esquema do próprio programa
// (dados::BancoDados com dados::tabelas(): tabelas, colunas e versão
// atuais), para que uma mudança do esquema nunca deixe um gerador para trás.
namespace geracao {

// Preenche a linha i (1..n) de uma tabela: um valor por campo declarado, na
// forma gravada no banco; os campos não tocados ficam "".
using Preencher = std::function<void(int, QVector<QVariant> &)>;

struct Carga {
    QString tabela;
    int n;
    Preencher preencher;
};

// Grava as cargas num arquivo novo "destino" (substitui o que houver),
// montado num nome provisório ao lado: sem os índices das tabelas durante a
// carga (recriá-los de uma vez é muito mais rápido), uma só transação, e no
// fim o arquivo no diário WAL, como o programa o deixa. Lança ErroDados.
void gerar(const QString &destino, const QVector<Carga> &cargas);
void gerarTabela(const QString &destino, const QString &tabela, int n, const Preencher &preencher);

// Posição do campo na tabela declarada (aborta se não existe).
int campo(const QString &tabela, const char *nome);

}  // namespace geracao
