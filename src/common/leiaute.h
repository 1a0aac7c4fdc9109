#pragma once

#include <QList>
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

// Leiaute comum das telas de cadastro, de operação, de faturas e do caixa:
// rótulos ligados ao campo, linhas de formulário alinhadas e larguras por
// número de caracteres.
namespace leiaute {

// Rótulo do campo (o atalho do rótulo leva ao campo).
QLabel *rotulo(const QString &texto, QWidget *campo);

// Uma linha do formulário: o primeiro rótulo na coluna 0 (alinhada entre
// as linhas), o resto lado a lado na coluna 1. estica > 0 divide a sobra;
// sem nenhum que estique, a linha fica encostada à esquerda.
struct Item {
    QString rotulo;
    QWidget *campo = nullptr;
    int estica = 0;
};
void linha(QGridLayout *g, int r, const QList<Item> &itens);

// Largura fixa para caber n caracteres (códigos, DDD, CEP, telefones).
void largura(QWidget *w, int caracteres);

// Grade com o espaçamento das telas de cadastro.
QGridLayout *grade(QWidget *pai = nullptr);

}  // namespace leiaute
