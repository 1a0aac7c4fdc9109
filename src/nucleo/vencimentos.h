#pragma once

#include <QDate>
#include <QString>
#include <QVector>

// Vencimentos mensais de uma duplicata/fatura e os textos guardados com cada
// parcela. Conta pura sobre datas, sem tabelas nem telas.
namespace faturas {

constexpr int kMaxParcelas = 99;

struct Parcela {
    QString vencimento;  // "dd/mm/yyyy"
    QString rotulo;      // "k/n"
    QString data1;       // "Vencimento 31 de JANEIRO de 2008"
    QString data2;       // "TRINTA E UM DE JANEIRO DE DOIS MIL E OITO"
};

// n parcelas a partir do primeiro vencimento, uma por mês. O dia é sempre o
// do primeiro vencimento, limitado ao último dia de cada mês pelo calendário
// real (31/01 -> 29/02 -> 31/03/2008). Fora de 1..kMaxParcelas ou com data
// inválida devolve lista vazia.
QVector<Parcela> gerarVencimentos(const QDate &primeiro, int n);

// Número inteiro de 0 a 999999 por extenso, em maiúsculas ("VINTE E SEIS").
QString numeroPorExtenso(int n);
// Dia do mês como sempre saiu nas duplicatas: 1 é "PRIMEIRO".
QString diaPorExtenso(int dia);
QString anoPorExtenso(int ano);
QString nomeMes(int mes);  // "JANEIRO" ... "DEZEMBRO"

QString textoVencimento(const QDate &d);    // DATA1
QString extensoVencimento(const QDate &d);  // DATA2

}  // namespace faturas
