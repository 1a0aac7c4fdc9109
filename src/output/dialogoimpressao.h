#pragma once

#include "output/contexto.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace dados {
class Consulta;
class Cursor;
}  // namespace dados

namespace saida {

// O que distingue um membro da família "Tipos de Impressão".
struct Membro {
    QString classe;            // "TTarvelisco0041_1"
    QString chave;             // "41_0"
    bool quatroTipos = true;   // com "HTML"
    QString caminhoPadrao;     // relativo à pasta de dados: "Relatorios/Rel01"
    bool htmlSemCaminho = false;  // 0043_1 e 0022_4: HTML fica no caminho padrão
};

// Diálogo base da família: tipo de impressão, caminho, pasta, limpeza e
// despacho para o motor. Um membro que não é de cadastro só precisa
// preencher o contexto (prepararContexto) com os dados que a tela dele já
// montou; tudo o mais vem daqui.
class TDialogoImpressao : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoImpressao(const Membro &membro, QWidget *parent = nullptr);
    ~TDialogoImpressao() override;

    const Membro &membro() const { return m_membro; }
    // Tela a mostrar de novo quando o motor fecha o diálogo.
    void definirTelaOrigem(QWidget *tela) { m_origem = tela; }
    // Limpa e mostra, modal para a aplicação, sobre a tela que o abriu.
    void mostrarSobre(QWidget *origem);

    TipoImpressao tipoEscolhido() const;
    void escolherTipo(TipoImpressao t);  // como um clique no item

    virtual QString caminhoPadrao() const;
    virtual void LimparDialogo();
    void DespacharImpressao();

    QLabel *Lbdata = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QToolButton *Btn_Limpar = nullptr;
    QToolButton *Btn_Imprimir = nullptr;
    QToolButton *Btn_Retornar = nullptr;
    QGroupBox *Edtip = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Edcam = nullptr;
    QToolButton *Btn_Caminho = nullptr;

public slots:
    virtual void Btn_ImprimirClick();
    void Btn_LimparClick() { LimparDialogo(); }
    void Btn_RetornarClick();
    void Btn_CaminhoClick();
    void EdtipClick();

protected:
    virtual void FormActivate();
    // Conjunto de linhas e campos da tela que o relatório lê.
    virtual void prepararContexto(Contexto &ctx);
    virtual void fecharDados() {}

    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void enterComoTab(QWidget *w);

    QVBoxLayout *m_extras;  // membros com controles próprios põem aqui

private:
    void caminhoNoPadrao(bool habilitado);

    Membro m_membro;
    QButtonGroup *m_tipos;
    QPointer<QWidget> m_origem;
};

// Membros de cadastro: escolhem as linhas (completo, por período, por
// intervalo de códigos) e a ordem, e montam a consulta Query1.
class TDialogoCadastro : public TDialogoImpressao {
    Q_OBJECT
public:
    struct Ordem {
        QString item;   // texto de Ed_Ord
        QString campo;  // campo da ordem
    };
    TDialogoCadastro(const Membro &m, const QString &tabela, const QString &campoChave, const QVector<Ordem> &ordens,
                     QWidget *parent = nullptr);
    ~TDialogoCadastro() override;

    void LimparDialogo() override;
    dados::Consulta *consulta() const { return Query1.get(); }

    QRadioButton *Ed1 = nullptr;
    QRadioButton *Ed2 = nullptr;
    QRadioButton *Ed3 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Eddata1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Eddata2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edcod1 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Edcod2 = nullptr;
    QLabel *Label6 = nullptr;
    QComboBox *Ed_Ord = nullptr;

public slots:
    void Btn_ImprimirClick() override;
    void Ed1Click();
    void Ed2Click();
    void Ed3Click();

protected:
    void FormActivate() override;
    void prepararContexto(Contexto &ctx) override;
    void fecharDados() override;

private:
    bool montarConsulta(int modo);
    void datasHoje();

    QString m_tabela;
    QString m_chave;
    QVector<Ordem> m_ordens;
    std::unique_ptr<dados::Cursor> TBTabela;
    std::unique_ptr<dados::Consulta> Query1;
    std::unique_ptr<LinhasConsulta> m_linhas;
};

}  // namespace saida

// Os membros de cadastro com os nomes de classe das telas.
class TTarvelisco0011_2 : public saida::TDialogoCadastro {
    Q_OBJECT
public:
    explicit TTarvelisco0011_2(QWidget *parent = nullptr);
};

class TTarvelisco0012_2 : public saida::TDialogoCadastro {
    Q_OBJECT
public:
    explicit TTarvelisco0012_2(QWidget *parent = nullptr);
};

class TTarvelisco0013_2 : public saida::TDialogoCadastro {
    Q_OBJECT
public:
    explicit TTarvelisco0013_2(QWidget *parent = nullptr);
};

namespace saida {

enum class Cadastro { Clientes, Motociclistas, Despesas };

// Diálogo de impressão do cadastro, criado uma vez e vivo até o programa
// terminar. mostrarDialogoCadastro o mostra sem esperar (as telas de
// cadastro continuam usáveis) e guarda a tela que o abriu.
TDialogoCadastro *dialogoCadastro(Cadastro c);
TDialogoCadastro *mostrarDialogoCadastro(Cadastro c, QWidget *telaOrigem = nullptr);

}  // namespace saida
