#pragma once

#include "registers/telacadastro.h"

class CampoMascara;
class QComboBox;
class QLineEdit;
class QRadioButton;

// "Dados da Empresa": o único registro da empresa do usuário, impresso no
// cabeçalho dos relatórios. Mesmos botões e estados dos cadastros, mas
// "&Novo" só existe enquanto não há registro e "&Alterar" só depois.
class TTarvelisco00Emp_0 : public TelaCadastro {
    Q_OBJECT
public:
    explicit TTarvelisco00Emp_0(QWidget *parent = nullptr);

    QLineEdit *Ed_Razsoc, *Ed_Inscest, *Ed_Nomefan, *Ed_Site, *Ed_Email;
    QRadioButton *Rb_Cnpj, *Rb_Cpf;
    CampoMascara *Ed_Cnpj;
    QLineEdit *Ed_End1, *Ed_Bairro1, *Ed_Cid1, *Ed_Ddd1, *Ed_Tel1_1, *Ed_Tel1_2, *Ed_Contato1;
    CampoMascara *Ed_Cep1;
    QComboBox *Cb_Est1, *Cb_Tipofone1_1, *Cb_Tipofone1_2;
    QLineEdit *Ed_End2, *Ed_Bairro2, *Ed_Cid2, *Ed_Ddd2, *Ed_Tel2_1, *Ed_Tel2_2, *Ed_Contato2;
    CampoMascara *Ed_Cep2;
    QComboBox *Cb_Est2, *Cb_Tipofone2_1, *Cb_Tipofone2_2;
    QLineEdit *Ed_Banco, *Ed_Agencia, *Ed_CCor;
    QLineEdit *Ed_Pix;  // chave PIX da cobrança nos recibos e ordens
    CampoMascara *Ed_Data;

    // Traz o registro da empresa, se houver, e troca "&Novo" por "&Alterar".
    void CarregarEmpresa();
    void CopiarEndereco();
    // Saída de Ed_Pix: chave que não é CPF, CNPJ, telefone, e-mail nem
    // aleatória é recusada com a mensagem, o texto fica e o foco volta.
    bool ConferirPix();

    void ModoConsulta() override;
    void Btn_NovoClick() override;
    void Btn_AlterarClick() override;
    void Btn_GravarClick() override;
    void Btn_CancelClick() override;
    void Btn_ExcluirClick() override;
    void Btn_LimparClick() override;
    void Btn_RetornarClick() override;

protected:
    void ativar() override;
    void aoLimpar() override;
    QWidget *focoNovo() const override;
    QWidget *campoNome() const override;
    bool prepararGravacao() override;
};
