#pragma once

#include "output/contexto.h"
#include "output/dialogoimpressao.h"
#include "common/telabarra.h"

#include <QHash>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class CampoMascara;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dados {
class BancoDados;
class Consulta;
class Cursor;
}  // namespace dados

namespace relatorios {

// Quem o relatório pede além do período.
enum class Pessoa { Nenhuma, Cliente, Motoboy };

// Um item de "Ordenar por :": o texto mostrado e a chave que a tela lê.
struct Ordem {
    QString texto;
    int chave;
};

// O que a tela faz com os campos depois de imprimir ou de uma recusa na
// conferência; a consulta sem linhas sempre limpa.
enum class Depois { Limpar, Manter };

// O que distingue uma tela de relatório; o resto vem da peça comum.
struct Definicao {
    Definicao(const QString &c, const QString &t, const saida::Membro &d, Pessoa p = Pessoa::Nenhuma,
              const QString &chave = QString(), bool pag = false, const QVector<Ordem> &o = {})
        : classe(c), titulo(t), dialogo(d), pessoa(p), chavePesquisa(chave), pagamento(pag), ordens(o)
    {
    }
    QString classe;             // "TTarvelisco0041_0"
    QString titulo;             // legenda da janela
    saida::Membro dialogo;      // o "_1" e a chave do relatório
    Pessoa pessoa;
    QString chavePesquisa;      // chave de quem chama a pesquisa ("fechamento_motoboy")
    bool pagamento;             // "Forma de Pagamento :" com "À Vista" e "Outros"
    QVector<Ordem> ordens;      // itens de "Ordenar por :"; vazio = sem a lista
    Depois depois = Depois::Limpar;
    bool dialogoRecomeca = false;  // o diálogo volta ao começo e fecha depois de imprimir
};

class TelaRelatorio;

// "Tipos de Impressão" de uma tela de relatório: o motor lê o que a tela
// deixou preparado ao abrir o diálogo.
class DialogoRelatorio : public saida::TDialogoImpressao {
    Q_OBJECT
public:
    DialogoRelatorio(const saida::Membro &membro, TelaRelatorio *tela, QWidget *parent = nullptr);
    ~DialogoRelatorio() override;

public slots:
    void Btn_ImprimirClick() override;

protected:
    void prepararContexto(saida::Contexto &ctx) override;
    void fecharDados() override;

private:
    TelaRelatorio *m_tela;
};

// Tela de relatório: período conferido na saída de cada data e de novo ao
// imprimir, cliente ou motoboy com busca e pesquisa, opções, a consulta
// montada com parâmetros ligados e o diálogo de impressão, sobre a peça da
// barra (só Limpar, Imprimir e Retornar). Cada tela só declara a Definicao e
// os ganchos conferir() e preparar().
class TelaRelatorio : public TelaBarra {
    Q_OBJECT
public:
    TelaRelatorio(const Definicao &def, QWidget *parent = nullptr);
    ~TelaRelatorio() override;

    const Definicao &definicao() const { return m_def; }
    DialogoRelatorio *dialogo() const { return m_dialogo; }

    QLabel *Label1 = nullptr;
    CampoMascara *Eddata1 = nullptr;
    QLabel *Label2 = nullptr;
    CampoMascara *Eddata2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edcodigo = nullptr;   // Edcodcli ou Edcodmot
    QLineEdit *Ednome = nullptr;     // Edcliente ou Edmotoboy
    QPushButton *Btn_Cons = nullptr; // Btn_ConsCli ou Btn_ConsMot
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *Rbavista = nullptr;
    QRadioButton *Rboutros = nullptr;
    QLabel *Label6 = nullptr;
    QComboBox *Ed_Ord = nullptr;

    // O campo com o foco roda a saída antes (a barra cuida disso): um código
    // ou uma data recusada não chega ao relatório.
    void Btn_ImprimirClick() override;
    void Btn_LimparClick() override;
    void Btn_RetornarClick() override;
    // Estado de partida: datas de hoje, código e nome vazios, opções
    // desmarcadas, foco no primeiro campo.
    virtual void LimparTela();

    // Dados preparados pelo último "&Imprimir", lidos pelo diálogo.
    void prepararContexto(saida::Contexto &ctx);
    void fecharDados();

protected:
    void ativar() override;

    // Mensagem quando falta o que o relatório pede (vazia: pode seguir). A
    // peça já conferiu as datas: periodoValido() diz se as duas existem.
    virtual QString conferir() = 0;
    // Monta a consulta e as contas; false quando não há linhas (a peça avisa
    // "Intervalos inexistentes."). Erros de dados sobem como dados::ErroDados.
    virtual bool preparar() = 0;
    // Aviso de quando a consulta não tem linhas.
    virtual QString semLinhas() const { return QStringLiteral("Intervalos inexistentes."); }
    // Recusa própria de uma pessoa achada (vazia aceita): salário fixo.
    virtual QString recusarPessoa(const dados::Cursor &) { return QString(); }

    // Peças para as telas.
    void adicionarLinha(const QList<QWidget *> &controles);
    bool periodoValido() const;
    QString de() const;
    QString ate() const;
    QString codigo() const;
    QString nome() const;
    bool pagamentoEscolhido() const;
    QString pagamento() const;  // "À VISTA" ou "FATURADO"
    // Chave do item escolhido em "Ordenar por :"; -1 sem escolha.
    int ordemEscolhida() const;
    dados::BancoDados &banco() const;
    // Consulta nova sobre a tabela, guardada até o relatório terminar; a
    // primeira é a das linhas do relatório, salvo definirLinhas.
    dados::Consulta &novaConsulta(const QString &tabela, dados::BancoDados *outroBanco = nullptr);
    void definirLinhas(std::unique_ptr<saida::Linhas> linhas);
    // Campos da tela (Eddata1, código, nome) mais os dados pelo relatório.
    QHash<QString, QString> &campos() { return m_campos; }
    // Ao fechar os dados do relatório (tabelas próprias da tela).
    void aoFechar(std::function<void()> f) { m_aoFechar = std::move(f); }
    void desmarcar(const QList<QRadioButton *> &botoes);
    // Campo que recebe o foco depois do aviso de conferir() nas telas que
    // mantêm os campos (sem chamada: Eddata1).
    void recusarEm(QWidget *campo) { m_focoRecusa = campo; }

private:
    QWidget *primeiroCampo() const;
    void depoisDeImprimir();

    Definicao m_def;
    QGridLayout *m_grade = nullptr;
    int m_linhaGrade = 0;
    DialogoRelatorio *m_dialogo = nullptr;
    std::vector<std::unique_ptr<dados::Consulta>> m_consultas;
    std::unique_ptr<saida::Linhas> m_linhas;
    QHash<QString, QString> m_campos;
    std::function<void()> m_aoFechar;
    QWidget *m_focoRecusa = nullptr;
};

// Abre a consulta, chama porLinha em cada linha e fecha; false sem linhas.
bool percorrer(dados::Consulta &q, const std::function<void()> &porLinha);

// Linhas de uma consulta com campos calculados a partir da linha corrente.
class LinhasCalculadas : public saida::LinhasConsulta {
public:
    using Calculo = std::function<QString(const saida::Linhas &)>;
    LinhasCalculadas(dados::Consulta &c, QHash<QString, Calculo> calculos)
        : saida::LinhasConsulta(c), m_calculos(std::move(calculos))
    {
    }
    QString texto(const QString &campo) const override;
    // Pelo nome, como a versão comum: um campo calculado não tem posição na consulta.
    int posicao(const QString &campo) override { return saida::Linhas::posicao(campo); }
    QString textoEm(int posicao) const override { return saida::Linhas::textoEm(posicao); }
    void acrescentarEm(int posicao, QString &destino) const override { destino += textoEm(posicao); }

private:
    QHash<QString, Calculo> m_calculos;
};

}  // namespace relatorios
