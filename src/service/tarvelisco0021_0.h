#pragma once

#include "nucleo/calculoordem.h"
#include "common/telaoperacao.h"

#include <memory>

class CampoMascara;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace dados {
class Cursor;
}

// Emissão da Ordem de Serviço (OS): inclusão, consulta, alteração e
// exclusão (as duas últimas atrás da senha de acesso) e impressão.
// O preço é o cálculo de calculoordem.h: a tela só lê os controles para a
// entrada e escreve de volta os textos do resultado.
class TTarvelisco0021_0 : public TelaOperacao {
    Q_OBJECT
public:
    explicit TTarvelisco0021_0(QWidget *parent = nullptr);
    ~TTarvelisco0021_0() override;

    // ---- controles (barra e data vêm da tela de operação) ----
    QLineEdit *Edatend = nullptr;
    QLineEdit *Edcomanda = nullptr;
    QCheckBox *Rbord = nullptr;
    CampoMascara *Eddata = nullptr;
    QLineEdit *Edcodcli = nullptr, *Edcliente = nullptr;
    QPushButton *Btn_ConsCli = nullptr;
    QLineEdit *Edend = nullptr, *Edbairro = nullptr, *Edcid = nullptr;
    QComboBox *Eduf = nullptr;
    CampoMascara *Edcep = nullptr;
    QLineEdit *Edddd = nullptr, *Edfone1 = nullptr, *Edfone2 = nullptr;
    QComboBox *Edlinha1 = nullptr, *Edlinha2 = nullptr;
    QCheckBox *Rbtel = nullptr;
    QLineEdit *Edsolicit = nullptr;
    CampoMascara *Edhora1 = nullptr, *Edhora2 = nullptr, *Edhora3 = nullptr, *Edhora4 = nullptr;
    QRadioButton *Rbhora1 = nullptr, *Rbhora2 = nullptr;
    QLineEdit *Edvalor = nullptr;
    QCheckBox *Rbvalor = nullptr;
    QLineEdit *Edseguro = nullptr, *Edtaxap = nullptr, *Edporc = nullptr, *Edtotval = nullptr;
    QLineEdit *Edcodmot = nullptr, *Edmotoboy = nullptr;
    QPushButton *Btn_ConsMot = nullptr;
    QLineEdit *Edvalmot = nullptr;
    QCheckBox *Rbvalmot = nullptr;
    QLineEdit *Edmar = nullptr, *Edmod = nullptr;
    CampoMascara *Edano = nullptr, *Edplac = nullptr;
    QLineEdit *Edveiculo = nullptr, *Edplaca = nullptr;
    QComboBox *Cbpag = nullptr;
    QLineEdit *Edpag = nullptr;
    QTextEdit *Edobs = nullptr;

    // "Alterar" ou "Excluir": a operação que espera a senha.
    QString OperacaoPendente;

    // ---- passos ----
    void Btn_NovoClick() override;
    void Btn_AlterarClick() override;
    void Btn_GravarClick() override;
    void Btn_CancelClick() override;
    void Btn_ExcluirClick() override;
    void Btn_ConsultarClick() override;
    void Btn_LimparClick() override;
    void Btn_ImprimirClick() override;
    void Btn_RetornarClick() override;

    // Mostra a ordem do registro (pesquisa, número já existente).
    void mostrarOrdem(const dados::Cursor &ordem);

    // Chamados pelo diálogo de senha da ordem com a senha certa.
    void senhaCertaAlterar();
    // Exclui a ordem de número igual ao da tela; false quando não existe.
    bool excluirOrdem();
    void liberarTrava();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void montar();
    void ligar();
    void modoNavegacao();
    void modoEdicao();
    void limparTela(bool manterExclusao = false);
    void modoValor(bool fixo);
    void limparRadios();

    servico::EntradaOrdem entrada() const;
    void escreverTextos(const servico::TextosTela &t);
    bool calcular(servico::InicioContagem inicio);
    void sairValor(servico::CampoValor campo);
    void sairHora(CampoMascara *campo);
    void escolherInicio(servico::InicioContagem inicio);

    void sairNumero();
    void preencherCliente(const dados::Cursor &c);
    void preencherMotorista(const dados::Cursor &c);
    void ajustarPagamento();
    bool teclaObservacao(QKeyEvent *k);

    servico::Faixas m_faixas;
    QString m_valorServico = QStringLiteral("0,00");  // valor do serviço de trabalho, não aparece
    QString m_carregado;  // ordem gravada mostrada (vazio numa ordem nova)
    QString m_proposto;   // número que a tela propôs; um digitado não é trocado na gravação
    std::unique_ptr<dados::Cursor> m_trava;  // registro travado durante a senha do Alterar
};
