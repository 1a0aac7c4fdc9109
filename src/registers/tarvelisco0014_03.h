#pragma once

#include "common/tela.h"
#include "common/telasenhaacesso.h"

class QProgressBar;

// "Importação de Dados": a senha de acesso libera a cópia dos cadastros da
// versão anterior.
class TTarvelisco0014_03 : public TelaSenhaAcesso {
    Q_OBJECT
public:
    explicit TTarvelisco0014_03(QWidget *parent = nullptr);

protected:
    void senhaCorreta() override;
};

// Janela de progresso da importação, uma barra por tabela.
class TTarvelisco0014_031 : public Tela {
    Q_OBJECT
public:
    explicit TTarvelisco0014_031(QWidget *parent = nullptr);

    QProgressBar *Ed_Bar = nullptr;
};
