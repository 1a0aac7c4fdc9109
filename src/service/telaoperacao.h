#pragma once

#include "barraferramentas.h"
#include "cursor.h"
#include "tela.h"

#include <QList>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace dados {
class BancoDados;
}

// Peças comuns das telas de operação (ordem de serviço, recibo, despesas do
// motoboy e as que vierem): numeração de documentos, leitura de dinheiro,
// busca de cliente/motociclista pelo código com a recusa do bloqueado.
namespace operacao {

dados::BancoDados &banco();

// Próximo número de documento de dez algarismos: o maior número guardado
// mais um. Uma busca indexada pelo fim da ordem do campo; chaves que não são
// números (importadas, digitadas à mão) são puladas. Sem número livre
// (9999999999 guardado) devolve "" e a mensagem em *erro.
QString proximoNumero(const QString &tabela, const QString &campo, QString *erro = nullptr);

// Registro de chave exatamente igual; nullptr quando não existe.
std::unique_ptr<dados::Cursor> registroExato(const QString &tabela, const QString &valorChave);

// Regra do código de cadastro digitado numa tela de operação.
struct RegraCodigo {
    QString tabela;         // "tbclientes"
    QString campoChave;     // "CODCLI"
    QString dialogo;        // pesquisa do cadastro ("TTarvelisco0011_1")
    QString chave;          // chave de quem chama ("recibo")
    QString inexistente;    // "Código do cliente inexistente."
};

// Saída do campo de código: completa com zeros até seis, procura o código
// exato e recusa o inexistente e o bloqueado (mensagem da tabela de recusas
// das pesquisas, a mesma da escolha na pesquisa). Recusado: campo vazio,
// foco de volta, devolve nullptr. Campo vazio: nullptr sem mensagem.
std::unique_ptr<dados::Cursor> buscarCodigo(QLineEdit *campo, const RegraCodigo &regra);

}  // namespace operacao

// Tela de operação: a barra de nove botões com os estados de consulta e de
// edição, a data do dia, o negrito dos campos desabilitados, o código de
// cadastro ligado à saída do campo e à pesquisa, e o registro exato da tela
// para Alterar e Excluir. Cada tela declara os controles e os ganchos.
class TelaOperacao : public Tela {
    Q_OBJECT
public:
    TelaOperacao(const QString &classe, const QString &titulo, QWidget *parent = nullptr);
    ~TelaOperacao() override;

    BarraFerramentas *ToolBar1 = nullptr;
    QPushButton *Btn_Novo = nullptr, *Btn_Alterar = nullptr, *Btn_Gravar = nullptr, *Btn_Cancel = nullptr,
                *Btn_Excluir = nullptr, *Btn_Consultar = nullptr, *Btn_Limpar = nullptr, *Btn_Imprimir = nullptr,
                *Btn_Retornar = nullptr;
    QLabel *Lbdata = nullptr;

    // Os nove botões da barra, ligados aqui; cada tela faz os que usa.
    virtual void Btn_NovoClick() {}
    virtual void Btn_AlterarClick() {}
    virtual void Btn_GravarClick() {}
    virtual void Btn_CancelClick() {}
    virtual void Btn_ExcluirClick() {}
    virtual void Btn_ConsultarClick() {}
    virtual void Btn_LimparClick() {}
    virtual void Btn_ImprimirClick() {}
    virtual void Btn_RetornarClick() {}

    // Campo desabilitado fica em negrito; habilitado, em tipo normal.
    static void habilitar(QWidget *w, bool sim);
    bool emEdicao() const { return m_editando; }

protected:
    // Barra no topo com a data à direita; o resto da tela vai em corpo().
    QVBoxLayout *corpo() const { return m_corpo; }

    // Controles de dados da tela (todos desabilitados e em negrito na
    // consulta) e os que a edição habilita.
    void definirCampos(const QList<QWidget *> &dados, const QList<QWidget *> &editaveis);
    // Estados: botões exatamente os dados; campos como definirCampos diz.
    void modoConsulta(std::initializer_list<BarraFerramentas::Botao> botoes);
    void modoEdicao(std::initializer_list<BarraFerramentas::Botao> botoes);

    // Código de cadastro: saída do campo pela regra e a escolha na pesquisa
    // pela mesma cópia; Enter no campo vazio abre a pesquisa quando
    // enterAbrePesquisa. O botão abre a pesquisa com a chave da regra.
    void ligarCodigo(QLineEdit *campo, QPushButton *botaoPesquisa, const operacao::RegraCodigo &regra,
                     std::function<void(const dados::Cursor &)> preencher, QWidget *focoDepois,
                     bool enterAbrePesquisa = false);
    // Escolha numa pesquisa sem recusa (documentos da própria tela).
    void ligarPesquisa(const QString &dialogo, const QString &chave, std::function<void(const dados::Cursor &)> copiar,
                       QWidget *focoDepois = nullptr);

    // Número da tela vazio: a mensagem "Selecione ..." e false.
    static bool exigirSelecao(const QLineEdit *numero, const QString &mensagem);

    void ativar() override;  // data do dia em Lbdata

private:
    QVBoxLayout *m_corpo = nullptr;
    QList<QWidget *> m_dados, m_editaveis;
    QList<std::pair<QString, QString>> m_rotas;  // desfeitas ao destruir
    bool m_editando = false;
};
