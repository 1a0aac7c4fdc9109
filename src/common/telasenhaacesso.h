#pragma once

#include "common/senhaacesso.h"
#include "common/tela.h"

#include <functional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// Peças das telas pequenas de um campo só (as de senha e as de valor que
// elas abrem).
namespace telapequena {

// Limpar, Confirmar e Retornar lado a lado, cada um ligado à sua ação. Não
// tomam o foco: clicar não dispara a saída do campo.
struct Botoes {
    QPushButton *limpar, *confirmar, *retornar;
    QHBoxLayout *fila;
};
Botoes botoes(QWidget *tela, const std::function<void()> &limpar, const std::function<void()> &confirmar,
              const std::function<void()> &retornar);

// Rótulo ("Label1") e campo numa linha, os botões embaixo; a tela fica do
// tamanho do conteúdo.
void montar(QWidget *tela, const QString &rotulo, QWidget *campo, QHBoxLayout *botoes);

// Campo de senha como o do login: maiúsculas, até 10 caracteres, asteriscos.
QLineEdit *campoSenha(QWidget *pai, const QString &nome);

}  // namespace telapequena

// Tela pequena que pede uma senha: rótulo, Edsenha e os botões Limpar,
// Confirmar e Retornar. As telas que pedem a senha de acesso derivam daqui.
class TelaSenha : public Tela {
    Q_OBJECT
public:
    TelaSenha(const QString &classe, const QString &titulo, const QString &rotulo, QWidget *parent = nullptr);

    QLineEdit *Edsenha = nullptr;
    QPushButton *Btn_Limpar = nullptr;
    QPushButton *Btn_Confirmar = nullptr;
    QPushButton *Btn_Retornar = nullptr;

    // Passo do menu: limpa e foca a senha.
    Q_INVOKABLE void limparEFocar();

protected:
    virtual void confirmar() = 0;
    virtual void limpar();
    virtual void retornar();
};

// Pede a senha de acesso; com a senha certa chama senhaCorreta(). Errar três
// vezes nesta tela encerra o programa.
class TelaSenhaAcesso : public TelaSenha {
    Q_OBJECT
public:
    TelaSenhaAcesso(const QString &classe, const QString &titulo, QWidget *parent = nullptr);
    int falhasSenha() const { return m_falhas.falhas(); }

protected:
    void confirmar() override;
    virtual void senhaCorreta() = 0;
    // Sem senha guardada: false recusa toda senha; true deixa a tela tratar.
    virtual bool semSenhaGuardada(const QString &) { return false; }
    // A senha certa fica no campo até a tela concluir: quem pergunta algo
    // depois dela limpa só quando o usuário confirma, e "Não" pergunta de
    // novo no próximo "&Confirmar".
    void manterSenhaCorreta() { m_manterCorreta = true; }

private:
    senhaacesso::ContadorFalhas m_falhas;
    bool m_manterCorreta = false;
};
