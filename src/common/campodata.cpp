/*
 * A date field built on the masked line edit. The constructor adds the calendar action, fills in
 * today's date and registers an exit step through campos::aoSair. The popup calendar is built
 * lazily on first open. On exit, an emptied field gets its last valid date back; a typed date is
 * validated instead. setData and an accepted exit both update m_ultimaValida, which is the
 * fallback text, and dataEscolhida fires after a calendar click or an accepted exit.
 */
#include "common/campodata.h"

#include "common/campos.h"
#include "common/iconepadrao.h"
#include "common/mensagens.h"
#include "nucleo/relogio.h"
#include "common/validacoes.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLocale>
#include <QStyle>

CampoData::CampoData(QWidget *parent) : CampoMascara(QStringLiteral("!99/99/9999;1;_"), parent)
{
    m_botao = addAction(iconePadrao(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    m_botao->setObjectName(QStringLiteral("Btn_Calendario"));
    m_botao->setToolTip(QStringLiteral("Calendário"));
    connect(m_botao, &QAction::triggered, this, &CampoData::abrirCalendario);

    // Starting with today keeps the field from being blank and sets m_ultimaValida before the exit
    // step can read it.
    setData(relogio::hoje());
    campos::aoSair(this, [this] { sair(); });
}

QCalendarWidget *CampoData::calendario()
{
    if (m_calendario) return m_calendario;
    m_calendario = new QCalendarWidget(this);
    m_calendario->setWindowFlags(Qt::Popup);
    m_calendario->setGridVisible(true);
    m_calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Meses e dias da semana em português, qualquer que seja o sistema.
    m_calendario->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    connect(m_calendario, &QCalendarWidget::clicked, this, [this](const QDate &d) {
        m_calendario->hide();
        setData(d);
        // The exit filter ignores PopupFocusReason, so giving focus back here does not run the
        // exit step again.
        setFocus(Qt::PopupFocusReason);
        emit dataEscolhida(d);
    });
    return m_calendario;
}

QDate CampoData::data() const { return campos::TextoParaData(text()); }

void CampoData::setData(const QDate &d)
{
    if (!d.isValid()) return;  // nunca em branco
    m_ultimaValida = d.toString(QStringLiteral("dd/MM/yyyy"));
    setText(m_ultimaValida);
}

void CampoData::abrirCalendario()
{
    if (!isEnabled() || isReadOnly()) return;
    const QDate d = data();
    calendario()->setSelectedDate(d.isValid() ? d : relogio::hoje());
    m_calendario->adjustSize();
    m_calendario->move(mapToGlobal(QPoint(0, height())));
    m_calendario->show();
    m_calendario->setFocus();
}

void CampoData::sair()
{
    if (vazio()) {
        setText(m_ultimaValida);
        return;
    }
    // When the date is rejected, m_ultimaValida keeps the previous date.
    if (!campos::ValidarDataAgora(this)) return;
    const QDate d = data();
    if (!d.isValid()) {
        // Um branco no meio ("1 /02/2008"): a conferência não viu, a leitura sim.
        campos::DevolverFoco(this);
        msg::erro(campos::mensagemDataInvalida(text()), QString());
        return;
    }
    m_ultimaValida = text();
    emit dataEscolhida(d);
}
