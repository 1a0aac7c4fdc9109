#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QThread;
class QLineEdit;
class QRadioButton;
class QTextEdit;
namespace dados {
class Configuracoes;
}

// Informações da máquina tiradas do próprio sistema, sem tráfego de rede.
namespace rede {

// Primeiro IPv4 de uma interface ativa que não é a de loopback (a de
// loopback quando não há outra); vazio sem nenhuma. Nada de consulta de nome.
QString ipLocal();
QString nomeMaquina();
QString usuarioLogado();
// Tipo da conexão pelo sistema: "Lan" (cabo ou Wi-Fi), "Modem" (celular);
// vazio quando o sistema não sabe.
QString tipoConexao();

}  // namespace rede

// Painel de informações da rede e avisos do fabricante (dentro de GroupBox5):
// conexão, endereços, máquina, usuário, o texto de avisos e as seis figuras.
// Todos os campos ficam desabilitados; só as figuras respondem ao clique.
class PainelRede : public QWidget {
    Q_OBJECT
public:
    explicit PainelRede(QWidget *parent = nullptr);
    ~PainelRede() override;

    // Preenche a partir da máquina e dos avisos guardados na pasta de dados.
    // Com a rede configurada, a busca de conexão, o endereço público e os
    // avisos correm numa linha à parte e o painel se completa quando ela acaba.
    void preencher(const QString &pastaDados, const dados::Configuracoes &config);

Q_SIGNALS:
    void consultaTerminada();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void mostrarAvisos(const QString &arquivoTexto);
    void abrirFabricante();
    void pararConsulta();

    QRadioButton *m_on = nullptr;
    QRadioButton *m_off = nullptr;
    QLineEdit *m_tipo = nullptr;
    QLineEdit *m_ip = nullptr;
    QLineEdit *m_ipWeb = nullptr;
    QLineEdit *m_maquina = nullptr;
    QLineEdit *m_usuario = nullptr;
    QTextEdit *m_texto = nullptr;
    QLabel *m_figuras[6] = {};
    QString m_pasta;
    QString m_site;
    struct EstadoConsulta;
    QPointer<QThread> m_consulta;  // apaga-se sozinha ao terminar
    std::shared_ptr<EstadoConsulta> m_estado;  // dividido com a linha da consulta
};
