#pragma once

#include "common/telaandamento.h"
#include "common/telasenhaacesso.h"

class QLabel;

// "Migração Completa": a senha de acesso libera a escolha da pasta da versão
// anterior e a cópia de todas as suas tabelas (migracao::migrar).
class TTarvelisco0014_06 : public TelaSenhaAcesso {
    Q_OBJECT
public:
    explicit TTarvelisco0014_06(QWidget *parent = nullptr);

protected:
    void senhaCorreta() override;
};

// Janela de progresso da migração: a tabela em curso, a barra dos registros
// e "Cancelar", que desfaz a tabela em curso e para.
class TTarvelisco0014_061 : public TelaAndamento {
    Q_OBJECT
public:
    explicit TTarvelisco0014_061(QWidget *parent = nullptr);

    QLabel *Lb_Tabela = nullptr;  // a legenda, com o nome de sempre
};
