#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Um passo do roteiro: a linha de origem e as palavras já sem aspas.
struct Passo {
    int linha = 0;
    QString texto;       // a linha como está no arquivo
    QStringList partes;  // comando e argumentos
};

// Lê um roteiro: um passo por linha, "#" começa comentário, argumentos são
// palavras ou textos entre aspas (com \" \\ \r \n \t e \xHH).
// Devolve false com a explicação em *erro quando a sintaxe está errada.
bool lerRoteiro(const QString &conteudo, QVector<Passo> *passos, QString *erro);
