#include "tela.h"

#include "telas.h"

#include <QCloseEvent>

Tela::Tela(const QString &classe, const QString &titulo, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(classe);
    setWindowTitle(titulo);
    telas::registrar(this);
}

Tela::~Tela() { telas::esquecer(this); }

void Tela::exibir()
{
    show();
    raise();
    activateWindow();
    ativar();
}

void Tela::closeEvent(QCloseEvent *e)
{
    e->ignore();
    hide();
}
