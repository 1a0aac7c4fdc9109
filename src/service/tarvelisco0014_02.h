/*
 * Declares the password gate for the minimum-hours parameter and the small screen it opens. That
 * screen has one masked hours field and three buttons: Clear, Confirm and Return.
 */
#pragma once

#include "common/telasenhaacesso.h"

class CampoMascara;
class QPushButton;

// "Mínimo de Horas": a senha de acesso abre a tela que grava MINIMOH.
class TTarvelisco0014_02 : public TelaSenhaAcesso {
    Q_OBJECT
public:
    explicit TTarvelisco0014_02(QWidget *parent = nullptr);

protected:
    void senhaCorreta() override;
};

// Screen shown after the right password. Its button pointers are filled by telapequena::botoes in
// the constructor.
class TTarvelisco0014_021 : public Tela {
    Q_OBJECT
public:
    explicit TTarvelisco0014_021(QWidget *parent = nullptr);

    CampoMascara *Edmin = nullptr;
    QPushButton *Btn_Limpar = nullptr;
    QPushButton *Btn_Confirmar = nullptr;
    QPushButton *Btn_Retornar = nullptr;

    void Btn_LimparClick();
    void Btn_ConfirmarClick();
    void Btn_RetornarClick();

private:
    // Clears Edmin and the password field, then hides the password screen and this one.
    void fecharAmbas();
};
