#pragma once

#include <QHash>
#include <QMainWindow>

class QAction;
class CampoMascara;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// Janela principal: menu, barra de estado com relógio, data do dia e o
// painel de login.
class TTarvelisco000_0 : public QMainWindow {
    Q_OBJECT
public:
    explicit TTarvelisco000_0(QWidget *parent = nullptr);

    QAction *entrada(const QString &nome) const { return m_entradas.value(nome); }
    // Texto do usuário logado (a ordem de serviço copia como atendente).
    QString usuarioAtual() const;
    bool logado() const { return m_logado; }

    // Fecha a janela principal: o programa termina.
    Q_INVOKABLE void encerrar();
    // Passo de ativação (também chamado a cada reativação da janela).
    void ativar();
    // Aplica login/permissões e telas existentes às entradas do menu.
    void atualizarMenu();
    // Relê a lista de usuários do login, mantendo o texto digitado ou o de
    // quem entrou (a tela de usuários chama a cada mudança).
    void recarregarUsuarios();

Q_SIGNALS:
    void encerrou();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void criarMenu();
    void criarBarraEstado();
    void criarPainel();
    void abrirEntrada(const QString &nome);
    void Btn_OkClick();
    bool dataCompativel() const;

    QHash<QString, QAction *> m_entradas;
    QHash<QString, bool> m_permissoes;  // entrada -> liberada pelo usuário
    bool m_logado = false;
    bool m_podeFechar = false;

    QLabel *m_painel[5] = {};
    QTimer *m_relogio = nullptr;
    QGroupBox *m_grupoLocal = nullptr;
    QComboBox *m_usuario = nullptr;
    QLineEdit *m_senha = nullptr;
    QPushButton *m_entrar = nullptr;
    CampoMascara *m_data = nullptr;
};
