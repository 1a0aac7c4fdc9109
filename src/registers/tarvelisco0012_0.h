#pragma once

#include "registers/telacadastro.h"

class CampoMascara;
class QComboBox;
class QLineEdit;

// "Cadastro de Motociclistas": documentos, endereço, telefones, a moto, o
// valor da hora e o salário fixo de cada motoboy.
class TTarvelisco0012_0 : public TelaCadastro {
    Q_OBJECT
public:
    explicit TTarvelisco0012_0(QWidget *parent = nullptr);

    QLineEdit *Ed_Cod, *Ed_Nome, *Ed_Rg, *Ed_Cnh, *Ed_Cat;
    CampoMascara *Ed_Cpf, *Ed_DtNasc;
    QLineEdit *Ed_End, *Ed_Bairro, *Ed_Cid, *Ed_Ddd1, *Ed_Ddd2;
    CampoMascara *Ed_Cep, *Ed_Tel1, *Ed_Tel2;
    QComboBox *Cb_Est, *Cb_Tipofone1, *Cb_Tipofone2;
    QLineEdit *Ed_Mar, *Ed_Mod;
    CampoMascara *Ed_Ano, *Ed_Plac;
    QLineEdit *Ed_Obs, *Ed_Valor, *Ed_Salario;
    QComboBox *Cb_Sit;
    CampoMascara *Ed_Data;

protected:
    QWidget *focoNovo() const override;
    void aoNovo() override;
    QWidget *campoNome() const override;
    bool prepararGravacao() override;
    void Btn_ImprimirClick() override;
    pesquisa::DialogoPesquisa *criarPesquisa() override;
};
