/*
 * Declares the consolidation report and the account reports, which override conferir, preparar and
 * semLinhas of TelaRelatorio; TelaRelatorioContas holds the shared widgets and behaviour, and
 * 004c_0 and 004d_0 only pass their Membro.
 */
#pragma once

#include "reports/telarelatorio.h"

class QRadioButton;

// Consolidação do caixa: o dinheiro que entrou e saiu no período.
class TTarvelisco0064_0 : public relatorios::TelaRelatorio {
    Q_OBJECT
public:
    explicit TTarvelisco0064_0(QWidget *parent = nullptr);

protected:
    QString conferir() override;
    bool preparar() override;
    QString semLinhas() const override;
};

// Relatórios de contas à receber e à pagar: completo ou por tipo de lançamento.
class TelaRelatorioContas : public relatorios::TelaRelatorio {
    Q_OBJECT
public:
    // Status filters the rows, semLinhas is the no-rows text, chavePesquisa registers the type
    // search, and dialogo is the print dialog.
    struct Membro {
        QString classe, titulo, status, semLinhas, chavePesquisa;
        saida::Membro dialogo;
    };
    TelaRelatorioContas(const Membro &m, QWidget *parent = nullptr);

    QLineEdit *Edcod = nullptr;
    QLineEdit *Eddesc = nullptr;
    QPushButton *Btn_ConsLanc = nullptr;
    // Edcomp and Edlanc are the two report modes, and conferir requires one of them.
    QRadioButton *Edcomp = nullptr;
    QRadioButton *Edlanc = nullptr;

    void LimparTela() override;

protected:
    void ativar() override;
    QString conferir() override;
    bool preparar() override;
    QString semLinhas() const override { return m_membro.semLinhas; }

private:
    Membro m_membro;
};

class TTarvelisco004c_0 : public TelaRelatorioContas {
    Q_OBJECT
public:
    explicit TTarvelisco004c_0(QWidget *parent = nullptr);
};

class TTarvelisco004d_0 : public TelaRelatorioContas {
    Q_OBJECT
public:
    explicit TTarvelisco004d_0(QWidget *parent = nullptr);
};
