#pragma once

#include "nucleo/duplicatas.h"
#include "common/telaoperacao.h"

class CampoData;
class CampoMascara;
class QTableWidget;

// Emissão de Duplicatas e Faturas: cliente, número, valor de cada parcela,
// quantidade e primeiro vencimento; "Gerar Vencimentos" monta as parcelas
// mensais, "Gravar" troca as linhas da fatura numa transação e "Imprimir"
// imprime uma página por parcela gerada.
class TTarvelisco0051_0 : public TelaOperacao {
    Q_OBJECT
public:
    explicit TTarvelisco0051_0(QWidget *parent = nullptr);
    ~TTarvelisco0051_0() override;

    QLineEdit *Edcod = nullptr, *Ednome = nullptr, *Edcnpj = nullptr, *Edinscest = nullptr;
    QPushButton *Btn_Conscli = nullptr;
    CampoData *Edemis = nullptr, *Edvenc = nullptr;
    QLineEdit *Edvalor = nullptr, *Edqtd = nullptr, *Edmat = nullptr;
    QPushButton *Btn_Gerar = nullptr;
    QTableWidget *StringGrid1 = nullptr;
    // Endereço para faturamento (1) e para cobrança (2).
    QLineEdit *Edend1 = nullptr, *Edbai1 = nullptr, *Edcid1 = nullptr, *Eduf1 = nullptr, *Edfone1 = nullptr,
              *Edfone2 = nullptr;
    QLineEdit *Edend2 = nullptr, *Edbai2 = nullptr, *Edcid2 = nullptr, *Eduf2 = nullptr, *Edfone3 = nullptr,
              *Edfone4 = nullptr;
    CampoMascara *Edcep1 = nullptr, *Edcep2 = nullptr;

    // As parcelas geradas ou carregadas (ListaParcelas).
    const QVector<faturas::Parcela> &parcelas() const { return m_parcelas; }

    void Btn_NovoClick() override;
    void Btn_AlterarClick() override;
    void Btn_GravarClick() override;
    void Btn_CancelClick() override;
    void Btn_ExcluirClick() override;
    void Btn_ConsultarClick() override;
    void Btn_LimparClick() override;
    void Btn_ImprimirClick() override;
    void Btn_RetornarClick() override;
    void Btn_GerarClick();

    // Depois da senha certa no diálogo de exclusão: pergunta e apaga a fatura
    // mostrada. false quando nada foi apagado.
    bool excluirFatura();
    // Campos e grade de volta ao início (também pelo "Retornar" da senha).
    void limparTela();

protected:
    void ativar() override;

private:
    void montar();
    void consulta();
    void edicao();
    void preencherCliente(const dados::Cursor &c);
    void limparCliente();
    void carregarFatura(const dados::Cursor &linha);
    void mostrarParcelas();
    bool temParcelas() const { return !m_parcelas.isEmpty(); }

    QVector<faturas::Parcela> m_parcelas;
    bool m_carregada = false;  // fatura gravada ou escolhida na pesquisa: pode imprimir
    bool m_nova = false;       // "&Novo": o Gravar só inclui
    QString m_codOriginal, m_numOriginal;  // fatura carregada que o "&Alterar" regrava
};
