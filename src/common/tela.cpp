#include "common/tela.h"

#include "common/telas.h"

#include <QCloseEvent>
#include <QHeaderView>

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

namespace {

// O estado de consulta desabilita os campos de dados e os põe em negrito; o
// cinza claro do texto desabilitado não se lê sobre o fundo cinza do campo,
// então o texto desabilitado fica na cor do habilitado. Botões desabilitados
// continuam cinza (a cor deles é outra); os títulos das grades seguem os campos.
void textoDesabilitadoLegivel(QWidget *w, std::initializer_list<QPalette::ColorRole> papeis)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole papel : papeis) p.setColor(QPalette::Disabled, papel, p.color(QPalette::Active, papel));
    w->setPalette(p);
}

}  // namespace

bool Tela::event(QEvent *e)
{
    // Polish vem antes da primeira exibição, com os controles já criados.
    if (e->type() == QEvent::Polish) {
        textoDesabilitadoLegivel(this, {QPalette::Text, QPalette::WindowText});
        for (QHeaderView *h : findChildren<QHeaderView *>()) textoDesabilitadoLegivel(h, {QPalette::ButtonText});
    }
    return QWidget::event(e);
}
