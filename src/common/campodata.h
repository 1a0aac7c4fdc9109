#pragma once

#include "common/campomascara.h"

#include <QDate>

class QAction;
class QCalendarWidget;

// Campo de data com calendário (emissão e vencimento das faturas e as
// datas que vierem depois): a data mascarada "!99/99/9999;1;_" com um botão
// que abre o calendário. Nunca fica em branco: começa com a data de hoje e,
// esvaziado, volta na saída à última data válida. Lido e digitado como
// "dd/mm/yyyy"; na saída confere a data como todo campo de data e, errada,
// mostra a mensagem e devolve o foco (a ação do botão da barra não roda).
class CampoData : public CampoMascara {
    Q_OBJECT
public:
    explicit CampoData(QWidget *parent = nullptr);

    // A data mostrada; inválida só enquanto o usuário digita.
    QDate data() const;
    void setData(const QDate &data);

    QAction *botaoCalendario() const { return m_botao; }
    // Abre o calendário sob o campo, na data mostrada (ou hoje).
    void abrirCalendario();
    // Criado na primeira abertura: cada tela tem vários campos de data, e o
    // calendário é uma janela inteira que quase nunca se abre.
    QCalendarWidget *calendario();

signals:
    // Uma data escolhida no calendário ou aceita na saída do campo.
    void dataEscolhida(const QDate &data);

private:
    void sair();
    QAction *m_botao = nullptr;
    QCalendarWidget *m_calendario = nullptr;
    QString m_ultimaValida;
};
