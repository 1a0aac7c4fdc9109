#pragma once

#include "common/telabarra.h"
#include "common/telasenhaacesso.h"
#include "nucleo/usuarios.h"

#include <QPair>
#include <QVector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Usuários" atrás da senha de acesso, como os parâmetros iniciais.
class TTarvelisco0014_05 : public TelaSenhaAcesso {
    Q_OBJECT
public:
    explicit TTarvelisco0014_05(QWidget *parent = nullptr);

protected:
    void confirmar() override;
    void senhaCorreta() override;
};

// "Usuários": a lista dos usuários do login; inclui, altera permissões e
// situação, redefine a senha (digitada duas vezes) e exclui. Uma caixa por
// entrada de menu governada, com o texto do próprio menu.
class TTarvelisco0017_0 : public TelaBarra {
    Q_OBJECT
public:
    explicit TTarvelisco0017_0(QWidget *parent = nullptr);

    QTableWidget *Grade = nullptr;
    QLineEdit *Ed_Usuario = nullptr;
    QComboBox *Cb_Situacao = nullptr;
    QLineEdit *Ed_Senha1 = nullptr;
    QLineEdit *Ed_Senha2 = nullptr;
    QPushButton *Btn_Todas = nullptr;
    QPushButton *Btn_Nenhuma = nullptr;

    void Btn_NovoClick() override;
    void Btn_AlterarClick() override;
    void Btn_GravarClick() override;
    void Btn_CancelClick() override;
    void Btn_ExcluirClick() override;
    void Btn_RetornarClick() override;

protected:
    void ativar() override;
    void recuperarDeFalha() override;

private:
    enum class Modo { Consulta, Inclusao, Alteracao };
    void criarPermissoes(QBoxLayout *onde);
    // Relê a lista e mostra o usuário dado (ou o primeiro).
    void carregarLista(const QString &mostrar);
    void mostrar(int linha);
    void entrarEm(Modo modo);
    void marcarTodas(bool sim);
    usuarios::Usuario daTela() const;
    bool senhasConferem();
    // O resultado de uma mudança: feita, relê tudo; senão avisa por quê.
    void concluir(usuarios::Resultado r, const QString &mostrarDepois);

    Modo m_modo = Modo::Consulta;
    QString m_nomeAntes;  // o mostrado antes da edição, para o Cancelar
    QVector<usuarios::Usuario> m_lista;
    QVector<QPair<QCheckBox *, QString>> m_permissoes;  // caixa e campo da permissão
};
