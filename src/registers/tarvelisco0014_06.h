#pragma once

#include "common/tela.h"
#include "common/telasenhaacesso.h"

#include <atomic>

class QLabel;
class QProgressBar;
class QPushButton;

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
class TTarvelisco0014_061 : public Tela {
    Q_OBJECT
public:
    explicit TTarvelisco0014_061(QWidget *parent = nullptr);

    QLabel *Lb_Tabela = nullptr;
    QProgressBar *Ed_Bar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
    std::atomic_bool cancelar{false};

protected:
    // Fechar pela borda é o mesmo que "Cancelar".
    void closeEvent(QCloseEvent *e) override;
};
