#pragma once

#include "common/telaoperacao.h"

class CampoMascara;
class QGroupBox;
class QTableWidget;

// Entrada das Despesas do Motoboy: a entrada é o conjunto das linhas de
// tbentrdesp com o mesmo número; cada linha é gravada ao ser incluída,
// alterada ou excluída, e o total é sempre a soma das linhas gravadas.
class TTarvelisco0031_0 : public TelaOperacao {
    Q_OBJECT
public:
    explicit TTarvelisco0031_0(QWidget *parent = nullptr);
    ~TTarvelisco0031_0() override;

    QLineEdit *Edentrada = nullptr;
    QLineEdit *Edcodmot = nullptr, *Edmotoboy = nullptr;
    QPushButton *Btn_ConsMot = nullptr;
    QGroupBox *Panel1 = nullptr;
    QLineEdit *Edcoddesp = nullptr, *Eddespesa = nullptr;
    QPushButton *Btn_ConsDesp = nullptr;
    QLineEdit *Edvalor = nullptr;
    CampoMascara *Eddata = nullptr;
    QPushButton *Btn_IncDesp = nullptr, *Btn_AltDesp = nullptr, *Btn_ExcDesp = nullptr, *Btn_LimpDesp = nullptr;
    QTableWidget *DBGrid1 = nullptr;
    QLineEdit *Edtotentr = nullptr;

    void Btn_NovoClick() override;
    void Btn_AlterarClick() override;
    void Btn_GravarClick() override;
    void Btn_CancelClick() override;
    void Btn_ExcluirClick() override;
    void Btn_ConsultarClick() override;
    void Btn_LimparClick() override;
    void Btn_RetornarClick() override;

    void Btn_IncDespClick();
    void Btn_AltDespClick();
    void Btn_ExcDespClick();
    void Btn_LimpDespClick();

    // A linha escolhida na grade (CONT vazio: nenhuma).
    const QString &linhaSelecionada() const { return m_cont; }

protected:
    // Mostrada de novo: as linhas da entrada são relidas (outro usuário pode
    // ter mudado a tabela).
    void ativar() override;

private:
    void montar();
    void limparTela();
    void consulta();
    void edicao(bool motoboyEditavel);
    void selecionarLinha(int linha);
    // Relê as linhas da entrada na grade e o total como soma delas.
    void recarregarLinhas();
    // Conferências comuns de incluir e alterar; false parou com aviso.
    bool conferirLinha();
    // Apaga todas as linhas da entrada numa só transação.
    bool excluirEntrada();

    QString m_cont, m_valorSelecionado;
    QString m_dataRecusada;  // texto de data que a saída do campo acabou de recusar
    // Entrada aberta pelo "&Novo": enquanto não tem linha gravada, o número
    // é só proposto e a próxima linha o toma (ou o seguinte livre).
    bool m_entradaNova = false;
};
