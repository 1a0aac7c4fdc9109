#pragma once

#include <QString>
#include <QWidget>

// Registro das telas do programa pelo nome da classe ("TTarvelisco0011_0").
// Toda tela é criada uma vez no início e vive até o fim; as telas se acham
// por aqui (a roteirização por chave e os roteiros de aceitação também).
namespace telas {

void registrar(QWidget *tela);  // pelo objectName
void esquecer(QWidget *tela);
QWidget *buscar(const QString &classe);
QList<QWidget *> todas();

template <typename T>
T *buscar(const QString &classe)
{
    return qobject_cast<T *>(buscar(classe));
}

}  // namespace telas
