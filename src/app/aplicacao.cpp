#include "app/aplicacao.h"

#include "data/errodados.h"
#include "common/mensagens.h"
#include "common/posicaojanela.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QToolButton>

namespace {

// Campos de senha mostram "*", como nas telas originais, e não "●".
class Estilo : public QProxyStyle {
public:
    int styleHint(StyleHint dica, const QStyleOption *opcao, const QWidget *w, QStyleHintReturn *r) const override
    {
        if (dica == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(dica, opcao, w, r);
    }
};

// Regras de todas as telas, num filtro só:
// - fora dos diálogos o Qt só aperta um botão com Espaço; aqui Enter também
//   aperta o botão que tem o foco (login: usuário, Enter, senha, Enter, Enter);
// - um campo desabilitado (o negrito da consulta) mostra o texto desde o
//   começo, e não o fim para onde o setText leva o cursor.
class FiltroTelas : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Polish) {
            if (auto *l = qobject_cast<QLineEdit *>(o)) {
                QObject::connect(l, &QLineEdit::textChanged, l, [l] {
                    if (!l->isEnabled()) l->setCursorPosition(0);
                });
            }
            return false;
        }
        if (e->type() == QEvent::EnabledChange) {
            if (auto *l = qobject_cast<QLineEdit *>(o); l && !l->isEnabled()) l->setCursorPosition(0);
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        if (k->modifiers() & ~Qt::KeypadModifier) return false;
        auto *b = qobject_cast<QAbstractButton *>(o);
        if (!b || (!qobject_cast<QPushButton *>(b) && !qobject_cast<QToolButton *>(b))) return false;
        if (!b->hasFocus() || !b->isEnabled()) return false;
        if (!k->isAutoRepeat()) b->click();
        return true;
    }
};

}  // namespace

void configurarAplicacao(QApplication &app)
{
    app.setApplicationName(QStringLiteral("Tarvelisco"));
    // Sem nome de exibição: senão o Qt acrescenta " — nome" a todo título de
    // janela e de caixa de mensagem.
    app.setApplicationDisplayName(QString());
    if (!qobject_cast<QProxyStyle *>(app.style())) app.setStyle(new Estilo);
    const QString nomeFiltro = QStringLiteral("FiltroTelas");
    if (!app.findChild<QObject *>(nomeFiltro, Qt::FindDirectChildrenOnly)) {
        auto *filtro = new FiltroTelas(&app);
        filtro->setObjectName(nomeFiltro);
        app.installEventFilter(filtro);
    }
    janela::manterJanelasNaTela(app);
}

Aplicacao::Aplicacao(int &argc, char **argv) : QApplication(argc, argv) { configurarAplicacao(*this); }

bool Aplicacao::notify(QObject *receptor, QEvent *evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const dados::ErroDados &e) {
        msg::erro(e.mensagem(), QStringLiteral("Tarvelisco"));
    } catch (const std::exception &e) {
        msg::erro(QStringLiteral("Erro inesperado: %1").arg(QString::fromLocal8Bit(e.what())),
                  QStringLiteral("Tarvelisco"));
    } catch (...) {
        msg::erro(QStringLiteral("Erro inesperado na operação."), QStringLiteral("Tarvelisco"));
    }
    return false;
}
