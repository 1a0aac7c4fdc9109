#pragma once

#include "common/senhaacesso.h"
#include "common/tela.h"

class QLineEdit;
class QPushButton;

// "Trocar Senha": quem entrou troca a própria senha, digitando a atual e a
// nova duas vezes. Errar a atual três vezes nesta tela encerra o programa.
class TTarvelisco0016_0 : public Tela {
    Q_OBJECT
public:
    explicit TTarvelisco0016_0(QWidget *parent = nullptr);

    QLineEdit *Ed_Usuario = nullptr;
    QLineEdit *Edatual = nullptr;
    QLineEdit *Ednova = nullptr;
    QLineEdit *Edconfirma = nullptr;
    QPushButton *Btn_Confirmar = nullptr;
    QPushButton *Btn_Limpar = nullptr;
    QPushButton *Btn_Retornar = nullptr;

    void Btn_ConfirmarClick();
    void Btn_LimparClick();
    void Btn_RetornarClick();

protected:
    void ativar() override;

private:
    void limpar();
    senhaacesso::ContadorFalhas m_falhas;
};
