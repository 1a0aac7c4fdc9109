#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>

namespace dados {

class Cursor;

// Chave de uma linha numa ordem: os campos da ordem e o rowid por último,
// como no Marcador.
using ChaveOrdem = QVector<QVariant>;

struct LinhaOrdem {
    ChaveOrdem chave;
    QStringList textos;  // os campos pedidos, na forma de tela
};

// Leituras por faixas de chave na ordem dada, com a restrição do cursor,
// para grades que mostram uma janela de uma tabela grande sem lê-la inteira:
// toda leitura é uma busca indexada a partir de uma chave.
class LeitorOrdem {
public:
    LeitorOrdem(const Cursor &cursor, const QStringList &ordem);

    qint64 contar() const;
    // Vazia quando não há linhas.
    ChaveOrdem primeira() const;
    // A chave "pulo" linhas adiante da primeira posterior a "depois"; vazia no fim.
    ChaveOrdem seguinte(const ChaveOrdem &depois, qint64 pulo) const;
    // Quantas linhas têm chave em [de, ate).
    qint64 contarEntre(const ChaveOrdem &de, const ChaveOrdem &ate) const;
    // Até "quantas" linhas a partir da "pulo"-ésima com chave >= base.
    QVector<LinhaOrdem> ler(const ChaveOrdem &base, qint64 pulo, int quantas, const QStringList &campos) const;

private:
    QString tupla() const;
    QString marcas() const;
    QString selecaoChave() const;

    const Cursor &m_cursor;
    QStringList m_ordem;
};

}  // namespace dados
