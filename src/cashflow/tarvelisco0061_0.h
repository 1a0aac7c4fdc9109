#pragma once

#include "output/dialogoimpressao.h"
#include "registers/telacadastro.h"

class CampoMascara;
class QLineEdit;
class QTableWidget;

// "Cadastro de Lançamentos": os tipos de lançamento do fluxo de caixa, com a
// grade de todos os tipos por descrição. O código é numerado pela tabela.
class TTarvelisco0061_0 : public TelaCadastro {
    Q_OBJECT
public:
    explicit TTarvelisco0061_0(QWidget *parent = nullptr);

    QLineEdit *Edcod, *Eddesc;
    CampoMascara *Eddata;
    QTableWidget *DBGrid1;

    void Btn_NovoClick() override;
    void Btn_GravarClick() override;
    void Btn_ExcluirClick() override;
    void Btn_ImprimirClick() override;
    // Relê a grade (depois de gravar, excluir e na reativação).
    void recarregarGrade();
    // O menu abre a tabela da grade ao mostrar a tela.
    Q_INVOKABLE void abrirTabela();

protected:
    QWidget *focoNovo() const override;
    QWidget *campoNome() const override;
    bool ValidarRegistro() override;
    pesquisa::DialogoPesquisa *criarPesquisa() override;
    void ativar() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void carregarLinhaDaGrade(int linha);
};

// "Tipos de Impressão" da listagem dos tipos de lançamento (61_0): lê a
// tabela inteira em ordem de código; sem HTML.
class TTarvelisco0061_2 : public saida::TDialogoImpressao {
    Q_OBJECT
public:
    explicit TTarvelisco0061_2(QWidget *parent = nullptr);
    ~TTarvelisco0061_2() override;

protected:
    void prepararContexto(saida::Contexto &ctx) override;
    void fecharDados() override;

private:
    std::unique_ptr<dados::Cursor> m_tabela;
    std::unique_ptr<saida::LinhasCursor> m_linhas;
};
