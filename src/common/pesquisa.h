#pragma once

#include "data/cursor.h"
#include "common/pesquisamodelo.h"
#include "common/tela.h"

#include <QTableView>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace pesquisa {

// Um botão de rádio da pesquisa: o campo por onde se procura.
struct Opcao {
    QString nome;    // objectName ("Rbrazsoc")
    QString texto;   // legenda ("Razão Social")
    QString indice;  // índice nomeado selecionado no cursor ("RAZAOSOCIAL")
    QString prompt;  // texto posto em Label1 quando o botão é escolhido
};

// Tudo o que distingue um membro da família: o resto do diálogo é comum.
struct Definicao {
    QString classe;      // "TTarvelisco0011_1"
    QString titulo;      // "Pesquisa de Clientes"
    QString tabela;      // tabela do cursor próprio do diálogo
    QString componente;  // nome do cursor ("TBClientes")
    QVector<Opcao> opcoes;  // na ordem da tela; a primeira é a da ativação
    QVector<Coluna> colunas;
    QString nomeBusca = QStringLiteral("Ed_Desc");
    bool maiusculas = true;  // os diálogos do caixa digitam sem mudar a caixa
    // Só as linhas com este campo igual a este texto (vazio: a tabela toda).
    QString somenteCampo;
    QString somenteTexto;
};

// A grade: pinta só as linhas visíveis do modelo e trata rolagem e teclas de
// navegação por posição na ordem, com uma barra própria sobre a tabela toda.
class GradePesquisa : public QTableView {
    Q_OBJECT
public:
    GradePesquisa(ModeloPesquisa &modelo, QScrollBar &barra, QWidget *parent = nullptr);

    // Larguras das colunas em caracteres (a largura de cada campo); a coluna
    // descritiva fica com o resto da grade, para a grade caber no diálogo.
    void dimensionarColunas(const QVector<int> &caracteres, int descritiva);

signals:
    // Duplo clique ou Enter numa linha: o diálogo a devolve como "&Retornar".
    void linhaConfirmada();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void acompanharModelo();
    void linhaEscolhida(const QModelIndex &atual);
    void calcularVisiveis();
    void aplicarLarguras();

    static constexpr int kMinimoDescritiva = 20;  // caracteres
    QVector<int> m_larguras;  // em pixels, sem a sobra da descritiva
    int m_descritiva = -1;
    int m_minimaDescritiva = 0;
    ModeloPesquisa &m_modelo;
    QScrollBar &m_barra;
    bool m_sincronizando = false;
};

// O diálogo de pesquisa de que cada membro da família é feito. Cria-se uma
// vez, como toda tela; "&Cancelar" e "&Retornar" só o escondem.
class DialogoPesquisa : public Tela {
    Q_OBJECT
public:
    explicit DialogoPesquisa(const Definicao &def, QWidget *parent = nullptr);
    ~DialogoPesquisa() override;

    const Definicao &definicao() const { return m_def; }
    // Chave de quem chamou; vazia até a primeira abertura.
    const QString &chave() const { return m_chave; }
    void definirChave(const QString &chave) { m_chave = chave; }

    dados::Cursor &cursor() { return *m_cursor; }
    ModeloPesquisa &modelo() { return *m_modelo; }
    QRadioButton *opcao(const QString &nome) const;
    QRadioButton *opcaoMarcada() const;

    // Relê o registro corrente e a grade (reativação do programa).
    void atualizarDados();
    // Fecha o cursor próprio; a grade fica vazia até a próxima abertura.
    void fecharCursor();

    QLabel *Label1 = nullptr;
    QLineEdit *Ed_Desc = nullptr;  // "Eddesc" nos diálogos do caixa
    GradePesquisa *DBGrid1 = nullptr;
    QPushButton *Btn_Cancel = nullptr;
    QPushButton *Btn_Retornar = nullptr;

    void Ed_DescChange();
    void Btn_CancelClick();
    void Btn_RetornarClick();

protected:
    void ativar() override;  // FormActivate

private:
    void escolherOpcao(int i);
    void RbClick(int i, bool marcado);

    Definicao m_def;
    QString m_chave;
    std::unique_ptr<dados::Cursor> m_cursor;
    ModeloPesquisa *m_modelo = nullptr;
    QScrollBar *m_barra = nullptr;
    QButtonGroup *m_grupo = nullptr;
    QVector<QRadioButton *> m_radios;
    bool m_ativando = false;
};

// Mostra o diálogo (não modal), esvazia e foca a busca e guarda a chave.
void AbrirPesquisa(DialogoPesquisa *dialogo, const QString &chave);
// O mesmo, achando o diálogo pelo nome da classe; false se não existe.
bool AbrirPesquisa(const QString &classeDialogo, const QString &chave);

}  // namespace pesquisa
