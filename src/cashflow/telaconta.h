#pragma once

#include "common/telaoperacao.h"

#include <memory>

class CampoMascara;

namespace caixa {

// O que separa contas à receber de contas à pagar: as duas telas gravam a
// mesma tabela tblancamento, cada uma só com o seu Status.
struct TipoConta {
    QString classe;           // "TTarvelisco0062_0"
    QString titulo;           // "Contas à Receber"
    QString status;           // "RECEBER" / "PAGAR"
    QString campoValor;       // "Entrada" / "Saida"
    QString campoOutroValor;  // "Saida" / "Entrada": sempre "0,00"
    QString rotuloNumero;     // "Entrada nº :" / "Saída nº :"
    QString pesquisa;         // "TTarvelisco0062_1"
    QString chave;            // "entrada" / "saida"
    QString chaveTipo;        // "lanc_entr" / "lanc_said"
    QString perguntaExcluir;  // "Deseja excluir esta entrada?"
    QString outroTipo;        // recusa na pesquisa de um lançamento da outra tela
    bool cliente = false;     // contas à receber: cliente; contas à pagar: nota
};

const TipoConta &contasReceber();
const TipoConta &contasPagar();

}  // namespace caixa

// Tela de contas do caixa: um lançamento por vez, gravado, alterado,
// baixado (data do pagamento) e excluído pelo número mostrado, nunca por um
// vizinho, e só do seu próprio tipo.
class TelaConta : public TelaOperacao {
    Q_OBJECT
public:
    TelaConta(const caixa::TipoConta &tipo, QWidget *parent = nullptr);
    ~TelaConta() override;

    QLineEdit *Ednum = nullptr;
    QLineEdit *Edcodc = nullptr, *Edcli = nullptr;  // só contas à receber
    QPushButton *Btn_ConsCli = nullptr;
    QLineEdit *Edcod = nullptr, *Eddesc = nullptr;
    QPushButton *Btn_ConsLanc = nullptr;
    QLineEdit *Edval = nullptr;
    CampoMascara *Eddata1 = nullptr, *Eddata2 = nullptr;
    QLineEdit *Ednota = nullptr;  // só contas à pagar

    void Btn_NovoClick() override;
    void Btn_AlterarClick() override;
    void Btn_GravarClick() override;
    void Btn_CancelClick() override;
    void Btn_ExcluirClick() override;
    void Btn_ConsultarClick() override;
    void Btn_LimparClick() override;
    void Btn_RetornarClick() override;

private:
    void montar();
    void limparTela();
    void consulta();
    void edicao();
    QWidget *primeiroCampo() const;
    bool conferirGravacao();
    void escrever(dados::Cursor &c);
    bool receberLancamento(const dados::Cursor &c);

    caixa::TipoConta m_tipo;
    std::unique_ptr<dados::Cursor> m_travado;  // o lançamento em alteração, travado
};

class TTarvelisco0062_0 : public TelaConta {
    Q_OBJECT
public:
    explicit TTarvelisco0062_0(QWidget *parent = nullptr) : TelaConta(caixa::contasReceber(), parent) {}
};

class TTarvelisco0063_0 : public TelaConta {
    Q_OBJECT
public:
    explicit TTarvelisco0063_0(QWidget *parent = nullptr) : TelaConta(caixa::contasPagar(), parent) {}
};
