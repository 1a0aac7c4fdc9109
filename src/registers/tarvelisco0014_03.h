#pragma once

#include "common/telaandamento.h"
#include "common/telasenhaacesso.h"

// "Importação de Dados": a senha de acesso libera a cópia dos cadastros da
// versão anterior.
class TTarvelisco0014_03 : public TelaSenhaAcesso {
    Q_OBJECT
public:
    explicit TTarvelisco0014_03(QWidget *parent = nullptr);

protected:
    void senhaCorreta() override;
};

// Janela de progresso da importação: a barra da tabela em curso, com
// "Cancelar", que desfaz a importação inteira.
class TTarvelisco0014_031 : public TelaAndamento {
    Q_OBJECT
public:
    explicit TTarvelisco0014_031(QWidget *parent = nullptr);

    void mostrarLegenda(const QString &legenda) override;
};
