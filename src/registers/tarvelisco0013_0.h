#pragma once

#include "registers/telacadastro.h"

class CampoMascara;
class QLineEdit;

// "Cadastro de Despesas": os tipos de despesa que a entrada de despesas do
// motoboy escolhe.
class TTarvelisco0013_0 : public TelaCadastro {
    Q_OBJECT
public:
    explicit TTarvelisco0013_0(QWidget *parent = nullptr);

    QLineEdit *Ed_Cod, *Ed_Desp;
    CampoMascara *Ed_Data;

protected:
    QWidget *focoNovo() const override;
    QWidget *campoNome() const override;
    void Btn_ImprimirClick() override;
    pesquisa::DialogoPesquisa *criarPesquisa() override;
};
