#pragma once

#include "common/telasenhaacesso.h"

// Senha de Acesso da exclusão de duplicatas/faturas: com a senha certa
// pergunta e apaga a fatura mostrada na emissão.
class TTarvelisco0051_3 : public TelaSenhaAcesso {
    Q_OBJECT
public:
    explicit TTarvelisco0051_3(QWidget *parent = nullptr);

protected:
    void senhaCorreta() override;
    void retornar() override;
};
