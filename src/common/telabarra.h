#pragma once

#include "common/barraferramentas.h"
#include "common/tela.h"

#include <QList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace dados {
class Cursor;
}

namespace operacao {
struct RegraCodigo;
}

// Peça comum das telas com a barra de nove botões (cadastros, operações e
// relatórios): a linha da barra com a data do dia à direita, os nove botões
// ligados aos ganchos Btn_...Click pela regra da saída do campo e pelo
// caminho protegido, o código de cadastro ligado à saída do campo e à
// pesquisa, e as linhas de pesquisa desfeitas ao destruir.
class TelaBarra : public Tela {
    Q_OBJECT
public:
    TelaBarra(const QString &classe, const QString &titulo, QWidget *parent = nullptr);
    ~TelaBarra() override;

    BarraFerramentas *ToolBar1 = nullptr;
    QPushButton *Btn_Novo = nullptr, *Btn_Alterar = nullptr, *Btn_Gravar = nullptr, *Btn_Cancel = nullptr,
                *Btn_Excluir = nullptr, *Btn_Consultar = nullptr, *Btn_Limpar = nullptr, *Btn_Imprimir = nullptr,
                *Btn_Retornar = nullptr;
    QLabel *Lbdata = nullptr;  // só nas telas que mostram a data do dia

    // Os nove botões da barra; cada tela faz os que usa.
    virtual void Btn_NovoClick() {}
    virtual void Btn_AlterarClick() {}
    virtual void Btn_GravarClick() {}
    virtual void Btn_CancelClick() {}
    virtual void Btn_ExcluirClick() {}
    virtual void Btn_ConsultarClick() {}
    virtual void Btn_LimparClick() {}
    virtual void Btn_ImprimirClick() {}
    virtual void Btn_RetornarClick() {}

    // Código de cadastro: saída do campo pela regra e a escolha na pesquisa
    // pela mesma cópia (com a recusa própria da regra); Enter no campo vazio
    // abre a pesquisa quando enterAbrePesquisa. O botão abre a pesquisa com
    // a chave da regra.
    void ligarCodigo(QLineEdit *campo, QPushButton *botaoPesquisa, const operacao::RegraCodigo &regra,
                     std::function<void(const dados::Cursor &)> preencher, QWidget *focoDepois,
                     bool enterAbrePesquisa = false);

protected:
    // Layout da janela: a linha da barra já está nele; a tela acerta as
    // margens e põe o corpo.
    QVBoxLayout *raiz() const { return m_raiz; }
    // Cria a data do dia à direita da barra.
    QLabel *mostrarData();

    // Depois de uma falha de dados no meio de um botão (a mensagem já foi
    // mostrada): deixa a tela num estado coerente.
    virtual void recuperarDeFalha() {}

    // Escolha numa pesquisa sem recusa (documentos da própria tela).
    void ligarPesquisa(const QString &dialogo, const QString &chave, std::function<void(const dados::Cursor &)> copiar,
                       QWidget *focoDepois = nullptr);
    // Botão que abre uma pesquisa: a abertura lê a tabela, então passa pelo
    // caminho protegido.
    void abrirPesquisaPor(QPushButton *botao, const QString &dialogo, const QString &chave);

    void ativar() override;  // data do dia em Lbdata

private:
    QVBoxLayout *m_raiz = nullptr;
    QList<std::pair<QString, QString>> m_rotas;  // desfeitas ao destruir
};
