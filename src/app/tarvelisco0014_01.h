#pragma once

#include "common/telasenhaacesso.h"

// "Parametros Iniciais": pede a senha de acesso antes de trocá-la. Sem senha
// guardada, a primeira digitada passa a ser a senha.
class TTarvelisco0014_01 : public TelaSenhaAcesso {
    Q_OBJECT
public:
    explicit TTarvelisco0014_01(QWidget *parent = nullptr);

protected:
    void senhaCorreta() override;
    bool semSenhaGuardada(const QString &digitada) override;
};

// "Alteração da Senha de Acesso": grava a nova senha (digitada uma vez).
class TTarvelisco0014_011 : public TelaSenha {
    Q_OBJECT
public:
    explicit TTarvelisco0014_011(QWidget *parent = nullptr);

protected:
    void confirmar() override;
    void limpar() override;
    void retornar() override;

private:
    void fecharAmbas();
};
