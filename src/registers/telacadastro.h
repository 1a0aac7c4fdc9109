#pragma once

#include "data/cursor.h"
#include "common/leiaute.h"
#include "common/telabarra.h"

#include <QList>
#include <QMap>
#include <QVector>
#include <functional>
#include <memory>

class CampoMascara;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

namespace pesquisa {
class DialogoPesquisa;
}

namespace cadastro {

// O que um controle de dados é para o fluxo do cadastro.
enum class Tipo {
    Texto,    // QLineEdit comum
    Mascara,  // CampoMascara (o texto vazio é o da máscara)
    Valor,    // dinheiro: "0,00" ao limpar, "##0.00" ao carregar
    Data,     // data da última alteração: sempre desabilitada
    Lista,    // QComboBox que alterna entre lista fixa e editável
    Codigo,   // código do registro: sempre desabilitado e em negrito
    Opcao     // botão de rádio sem campo (só entra nos estados)
};

struct Ligacao {
    QWidget *controle = nullptr;
    QString campo;  // vazio: o controle não vai para a tabela
    Tipo tipo = Tipo::Texto;
    bool naConsulta = true;  // a escolha na pesquisa escreve este campo
};

}  // namespace cadastro

// Fluxo comum dos cadastros (clientes, motociclistas, despesas e empresa),
// sobre a peça da barra de nove botões: os estados de consulta e edição, as listas fixas ou
// editáveis, o próximo código, a gravação pela chave e a exclusão com
// pergunta. Cada tela monta os controles, liga cada um ao seu campo e
// preenche a Config; o que for só dela vem pelos ganchos virtuais.
//
// O cadastro trabalha com um cursor próprio sobre a tabela, e não com o
// compartilhado do módulo de dados: fechar e reabrir a cada passo não
// atrapalha quem lê o compartilhado, e a consulta do CNPJ na saída do campo
// não solta a trava que o "&Alterar" tomou.
class TelaCadastro : public TelaBarra {
    Q_OBJECT
public:
    struct Config {
        QString tabela;            // "tbclientes"
        QString ordem;             // ordem do código ("Codcli"); vazia no registro único
        QString campoCodigo;       // "CODCLI"; vazio no registro único
        QString pesquisa;          // classe do diálogo de pesquisa
        QString chavePesquisa;     // chave de quem chama ("clientes")
        QString perguntaExcluir;   // "Deseja excluir este cliente?"
        QString nomeObrigatorio;   // mensagem quando falta o nome
        bool dataHojeAoLimpar = true;
    };

    TelaCadastro(const QString &classe, const QString &titulo, const Config &config, QWidget *parent = nullptr);
    ~TelaCadastro() override;

    // ---- Passos do fluxo ----
    // Esvazia os campos, põe as listas editáveis e fecha o cursor.
    virtual void LimparCampos();
    // Só "&Gravar" e "&Cancelar".
    void ModoEdicao();
    // Habilita os campos de digitação: o código em negrito, o resto normal.
    void HabilitarCampos();
    // Os sete botões de consulta; campos desabilitados em negrito.
    virtual void ModoConsulta();
    bool emEdicao() const { return m_editando; }
    // O que a edição em curso pode fazer ao gravar: "&Novo" só inclui,
    // "&Alterar" só muda o registro que carregou.
    enum class Operacao { Nenhuma, Inclusao, Alteracao };
    Operacao operacao() const { return m_operacao; }

    // Listas fixas (registro novo) ou editáveis (qualquer texto guardado).
    void listasFixas();
    void listasEditaveis();
    static void definirLista(QComboBox *lista, bool fixa);

    // Escreve o registro nos controles, como a escolha na pesquisa.
    void carregar(const dados::Cursor &registro);

    // ---- Botões ----
    void Btn_NovoClick() override;
    void Btn_AlterarClick() override;
    void Btn_GravarClick() override;
    void Btn_CancelClick() override;
    void Btn_ExcluirClick() override;
    void Btn_ConsultarClick() override;
    void Btn_LimparClick() override;
    void Btn_RetornarClick() override;

    dados::Cursor &cursor() { return *m_cursor; }
    const QVector<cadastro::Ligacao> &ligacoes() const { return m_ligacoes; }

protected:
    // ---- Montagem ----
    QLineEdit *texto(const char *nome, const QString &campo, int tamanho, bool maiusculas = true);
    QLineEdit *email(const char *nome, const QString &campo, int tamanho);
    CampoMascara *mascara(const char *nome, const QString &campo, const QString &mascara);
    QLineEdit *valor(const char *nome, const QString &campo, int tamanho = 8);
    CampoMascara *data(const char *nome, const QString &campo, const QString &mascara);
    QLineEdit *codigo(const char *nome, const QString &campo);
    QComboBox *lista(const char *nome, const QString &campo, const QStringList &itens, bool fixaNoNovo = true,
                     bool maiusculas = false, bool itemVazio = false);
    QRadioButton *opcao(const char *nome, const QString &texto);
    void ligar(QWidget *controle, const QString &campo, cadastro::Tipo tipo);

    // Caixa de grupo com uma grade dentro.
    QGroupBox *grupo(const QString &titulo, QGridLayout **grade);

    // Bloco de endereço de clientes e empresa: endereço, bairro, CEP, cidade,
    // UF, DDD, dois telefones com o tipo e o contato, com o número do bloco
    // nos nomes e nos campos (Ed_End1, TELEFONE2_1). As telas diferem só
    // nestes detalhes.
    struct FormatoEndereco {
        QString titulo;
        QString rotuloEndereco;  // "Endereço :"
        QString rotuloUf;        // "UF :"
        QString rotuloContato;   // "Contato :"
        int tamanhoEndereco = 60;
        bool maiusculas = true;
        QString mascaraFone;     // telefone CampoMascara
        int tamanhoFone = 10;    // largura; no telefone de texto, também o limite
    };
    // Onde guardar cada controle, na ordem de tabulação. Fone é CampoMascara
    // (telefone com máscara) ou QLineEdit (texto livre).
    template <class Fone>
    struct Endereco {
        QLineEdit **end, **bairro;
        CampoMascara **cep;
        QLineEdit **cid;
        QComboBox **est;
        QLineEdit **ddd;
        Fone **tel1;
        QComboBox **tipo1;
        Fone **tel2;
        QComboBox **tipo2;
        QLineEdit **contato;
    };
    struct BlocoEndereco {
        QGroupBox *caixa = nullptr;
        QList<QWidget *> controles;  // na ordem de tabulação
    };
    template <class Fone>
    BlocoEndereco endereco(int n, const FormatoEndereco &f, const Endereco<Fone> &d);
    QVBoxLayout *corpo() const { return m_corpo; }

    // Depois de montar: ordem de tabulação, Enter como Tab, estado inicial.
    void concluirMontagem(const QList<QWidget *> &ordemTab);

    // ---- Ganchos ----
    // Campos que o passo de limpar trata além de esvaziar (máscaras, rádios).
    virtual void aoLimpar() {}
    // Focos e valores próprios do "&Novo" e do "&Alterar".
    virtual QWidget *focoNovo() const = 0;
    virtual QWidget *focoAlterar() const { return focoNovo(); }
    virtual void aoNovo() {}
    // Conferência antes de gravar; false para (a tela já avisou).
    virtual bool ValidarRegistro();
    // Controles do teste de "todos os campos em branco" (na ordem do aviso).
    virtual QList<QWidget *> camposDoTesteVazio() const;
    virtual QWidget *campoNome() const = 0;
    // Acertos antes de gravar (dinheiro formatado, datas conferidas).
    virtual bool prepararGravacao();
    // Escreve os controles no registro em edição.
    virtual void escreverRegistro(dados::Cursor &c);
    // Trava o registro corrente para edição; travado por outro usuário, fecha
    // o cursor, avisa e devolve false.
    bool travarRegistro();
    // Grava os controles no registro corrente (existe) ou num novo, com a
    // data de hoje, e avisa os cursores compartilhados; false se travado.
    bool gravarRegistro(bool existe);

    // Copia um bloco de endereço para outro (pelos números), texto a texto;
    // as listas de destino passam a editáveis para aceitar qualquer texto.
    void copiarEndereco(int de, int para);

    void abrirCursor();
    QString codigoAtual() const;
    // O próximo código pela chave (último código + 1); vazio depois de avisar
    // por que não há (código não numérico ou fim dos seis algarismos).
    QString proximoCodigo();
    // Depois de uma falha de dados no meio de um botão: solta a edição do
    // cursor e a trava; a tela fica no estado em que estava.
    void recuperarDeFalha() override;
    // Um registro existente posto na tela no meio de uma edição (o CNPJ já
    // cadastrado) faz a gravação alterar esse registro; as telas de registro
    // único dizem aqui o que o "&Novo" e o "&Alterar" delas começaram.
    void definirOperacao(Operacao o) { m_operacao = o; }
    // O diálogo de pesquisa da tela; criado aqui se ninguém o criou ainda.
    pesquisa::DialogoPesquisa *dialogoPesquisa();
    virtual pesquisa::DialogoPesquisa *criarPesquisa() { return nullptr; }
    // Da pesquisa: volta ao estado de consulta com o registro escolhido.
    bool receberDaPesquisa(const dados::Cursor &registro);

    Config m_config;
    std::unique_ptr<dados::Cursor> m_cursor;
    QVector<cadastro::Ligacao> m_ligacoes;
    QVector<QComboBox *> m_listasFixasNoNovo;
    QWidget *m_codigo = nullptr;
    QWidget *m_data = nullptr;

private:
    static void negrito(QWidget *w, bool sim);
    void criarFone(CampoMascara **d, const QByteArray &nome, const QString &campo, const FormatoEndereco &f);
    void criarFone(QLineEdit **d, const QByteArray &nome, const QString &campo, const FormatoEndereco &f);
    QMap<int, QList<QWidget *>> m_enderecos;
    QVBoxLayout *m_corpo = nullptr;
    bool m_editando = false;
    Operacao m_operacao = Operacao::Nenhuma;
};
