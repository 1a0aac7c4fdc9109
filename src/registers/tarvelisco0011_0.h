#pragma once

#include "registers/telacadastro.h"

class CampoMascara;
class QComboBox;
class QLineEdit;
class QRadioButton;

// "Cadastro de Clientes": o cadastro que define o fluxo dos demais, com o
// CNPJ/CPF conferido na saída e a cópia do endereço administrativo para o de
// faturamento.
class TTarvelisco0011_0 : public TelaCadastro {
    Q_OBJECT
public:
    explicit TTarvelisco0011_0(QWidget *parent = nullptr);

    QLineEdit *Ed_Codcli, *Ed_Razsoc, *Ed_Inscest, *Ed_Nomefan, *Ed_Email;
    QRadioButton *Rb_Cnpj, *Rb_Cpf;
    CampoMascara *Ed_Cnpj;
    QLineEdit *Ed_End1, *Ed_Bairro1, *Ed_Cid1, *Ed_Ddd1, *Ed_Contato1;
    CampoMascara *Ed_Cep1, *Ed_Tel1_1, *Ed_Tel1_2;
    QComboBox *Cb_Est1, *Cb_Tipofone1_1, *Cb_Tipofone1_2;
    QLineEdit *Ed_End2, *Ed_Bairro2, *Ed_Cid2, *Ed_Ddd2, *Ed_Contato2;
    CampoMascara *Ed_Cep2, *Ed_Tel2_1, *Ed_Tel2_2;
    QComboBox *Cb_Est2, *Cb_Tipofone2_1, *Cb_Tipofone2_2;
    QLineEdit *Ed_Banco, *Ed_Agencia, *Ed_CCor;
    QComboBox *Cb_Situacli;
    QLineEdit *Ed_Valor;
    CampoMascara *Ed_Data;

    void Ed_CnpjExit();
    // Enter no primeiro contato: o bloco administrativo vai para o de faturamento.
    void CopiarEndereco();

protected:
    void aoLimpar() override;
    QWidget *focoNovo() const override;
    QWidget *focoAlterar() const override;
    void aoNovo() override;
    QWidget *campoNome() const override;
    bool prepararGravacao() override;
    void Btn_ImprimirClick() override;
    pesquisa::DialogoPesquisa *criarPesquisa() override;
};
