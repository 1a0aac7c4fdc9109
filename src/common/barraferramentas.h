#pragma once

#include <QPushButton>
#include <QWidget>

// A barra de até nove botões das telas de cadastro e operação, sempre na
// mesma ordem: Novo, Alterar, Gravar, Cancelar, Excluir, Consultar, Limpar,
// Imprimir, Retornar. Cada tela diz quais usa e os textos de dica.
class BarraFerramentas : public QWidget {
    Q_OBJECT
public:
    enum Botao { Novo, Alterar, Gravar, Cancelar, Excluir, Consultar, Limpar, Imprimir, Retornar, Total };

    explicit BarraFerramentas(QWidget *parent = nullptr);

    QPushButton *botao(Botao b) const { return m_botoes[b]; }
    void definirDica(Botao b, const QString &dica)
    {
        m_botoes[b]->setToolTip(dica);
        m_botoes[b]->setStatusTip(dica);  // a barra de estado mostra a mesma dica
    }
    void ocultar(Botao b) { m_botoes[b]->hide(); }
    // Habilita exatamente os botões dados.
    void habilitarSomente(std::initializer_list<Botao> botoes);

private:
    QPushButton *m_botoes[Total];
};
