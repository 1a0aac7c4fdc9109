#pragma once

#include <QWidget>

// Base das telas: janela própria sem ícones de borda, criada uma vez e
// registrada pelo nome da classe. Fechar só esconde; exibir de novo roda o
// passo de ativação da tela.
class Tela : public QWidget {
    Q_OBJECT
public:
    Tela(const QString &classe, const QString &titulo, QWidget *parent = nullptr);
    ~Tela() override;

    // Mostra (ou traz à frente) e roda ativar().
    void exibir();

protected:
    virtual void ativar() {}
    void closeEvent(QCloseEvent *e) override;
    bool event(QEvent *e) override;
};
