#pragma once

#include "common/tela.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace dados {
class Andamento;
}

// Janela de andamento de um trabalho longo: o que está sendo feito, a barra
// (parada de um lado ao outro quando não se sabe o total), "feitos de
// total" e "Cancelar". Modal para a aplicação: enquanto o trabalho roda, só
// ela atende cliques. Quem a move e atualiza é a TarefaLonga.
class TelaAndamento : public Tela {
    Q_OBJECT
public:
    // nomeLegenda: objectName do rótulo da legenda (a migração guarda o seu).
    TelaAndamento(const QString &classe, const QString &titulo, const QString &nomeLegenda = QStringLiteral("Lb_Legenda"),
                  QWidget *parent = nullptr);

    // O andamento que "Cancelar" interrompe (nullptr: nenhum).
    void acompanhar(dados::Andamento *andamento) { m_andamento = andamento; }
    virtual void mostrarLegenda(const QString &legenda);
    // total < 0: barra sem fim e só os feitos.
    void iniciarBarra(qint64 total);
    void mostrarContagem(qint64 feitos, qint64 total, const QString &unidade);

    QLabel *Lb_Legenda = nullptr;
    QProgressBar *Ed_Bar = nullptr;
    QLabel *Lb_Contagem = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

protected:
    // Fechar pela borda ou Esc é o mesmo que "Cancelar".
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void cancelar();

    dados::Andamento *m_andamento = nullptr;
};

// A janela comum, para relatórios, listagens e a cópia de segurança.
class TTarvelisco00Prog_0 : public TelaAndamento {
    Q_OBJECT
public:
    explicit TTarvelisco00Prog_0(QWidget *parent = nullptr);
};
