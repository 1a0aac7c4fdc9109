#pragma once

#include "common/telaoperacao.h"

class CampoMascara;

// Emissão de Recibo dos Clientes: numera, grava, altera, exclui, consulta e
// imprime recibos. O valor por extenso é sempre o do valor formatado que vai
// para a tabela e para o documento.
class TTarvelisco0022_0 : public TelaOperacao {
    Q_OBJECT
public:
    explicit TTarvelisco0022_0(QWidget *parent = nullptr);
    ~TTarvelisco0022_0() override;

    QLineEdit *Edrecibo = nullptr;
    QLineEdit *Edcodcli = nullptr, *Edcliente = nullptr;
    QPushButton *Btn_ConsCli = nullptr;
    QLineEdit *Edcnpj = nullptr, *Edinscest = nullptr;
    QLineEdit *Edvalor = nullptr, *Edextenso = nullptr;
    QLineEdit *Edref = nullptr, *Edlocal = nullptr;
    CampoMascara *Eddata = nullptr;

    void Btn_NovoClick() override;
    void Btn_AlterarClick() override;
    void Btn_GravarClick() override;
    void Btn_CancelClick() override;
    void Btn_ExcluirClick() override;
    void Btn_ConsultarClick() override;
    void Btn_LimparClick() override;
    void Btn_ImprimirClick() override;
    void Btn_RetornarClick() override;

    // Recibo gravado mostrado na tela (vazio num recibo novo).
    const QString &reciboCarregado() const { return m_carregado; }

private:
    void montar();
    void limparTela();
    void consulta();
    void edicao();
    void mostrarRecibo(const dados::Cursor &r);
    // Formata o valor e refaz o extenso; false quando o valor não é número.
    bool sairValor();
    void liberarTrava();

    QString m_carregado;
    std::unique_ptr<dados::Cursor> m_trava;  // recibo travado pelo "&Alterar"
};
