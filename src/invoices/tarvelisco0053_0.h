#pragma once

#include "common/telaoperacao.h"

class CampoMascara;
class QTableWidget;

// Baixa de Duplicatas/Faturas em Aberto: as parcelas abertas do cliente; a
// escolhida recebe a data de pagamento e o status "PG". Só a linha de CONT
// igual à escolhida é tocada, e só se ainda estiver aberta.
class TTarvelisco0053_0 : public TelaOperacao {
    Q_OBJECT
public:
    explicit TTarvelisco0053_0(QWidget *parent = nullptr);

    QLineEdit *Edcodcli = nullptr, *Edcliente = nullptr;
    QPushButton *Btn_ConsCli = nullptr, *Btn_ConfPag = nullptr;
    CampoMascara *Eddata = nullptr;
    QLabel *Lbduplic = nullptr, *Lbvalor = nullptr, *Lbvenc = nullptr, *Lbpag = nullptr, *Lbparc = nullptr,
           *Lbstatus = nullptr;
    QTableWidget *DBGrid1 = nullptr;

    void Btn_LimparClick() override;
    void Btn_RetornarClick() override;
    void Btn_ConfPagClick();

protected:
    void ativar() override;

private:
    void montar();
    void limparTela();
    // Lista as parcelas abertas do cliente da tela; false quando não há.
    bool listar();
    void selecionar(int linha);

    QString m_cont;  // CONT da parcela escolhida
};
