#pragma once

#include "common/telasenhaacesso.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

// "Texto para a Ordem de Serviço": a senha de acesso abre a tela do texto
// do rodapé da ordem e do tipo de impressora.
class TTarvelisco0014_04 : public TelaSenhaAcesso {
    Q_OBJECT
public:
    explicit TTarvelisco0014_04(QWidget *parent = nullptr);

protected:
    void senhaCorreta() override;
};

class TTarvelisco0014_041 : public Tela {
    Q_OBJECT
public:
    explicit TTarvelisco0014_041(QWidget *parent = nullptr);

    QTextEdit *EdTexto = nullptr;
    QLabel *Lbchar = nullptr;
    QGroupBox *Edimp = nullptr;
    QRadioButton *Edimp_0 = nullptr;  // "Jato de Tinta"
    QRadioButton *Edimp_1 = nullptr;  // "Matricial"
    QPushButton *Btn_Limpar = nullptr;
    QPushButton *Btn_Confirmar = nullptr;
    QPushButton *Btn_Retornar = nullptr;

    // Mostra os parâmetros atuais (passo da senha certa).
    void carregar();
    int contagem() const { return m_contagem; }

    void Btn_LimparClick();
    void Btn_ConfirmarClick();
    void Btn_RetornarClick();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void semSelecao();
    void limparCampos();
    void fecharAmbas();
    void mostrarContagem();

    QButtonGroup *m_grupo = nullptr;
    int m_contagem = 0;
};
