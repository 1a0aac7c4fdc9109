#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>

// A barra de até nove botões das telas de cadastro e operação, sempre na
// mesma ordem: Novo, Alterar, Gravar, Cancelar, Excluir, Consultar, Limpar,
// Imprimir, Retornar. Cada tela diz quais usa e os textos de dica, e liga
// as ações por ligar().
class BarraFerramentas : public QWidget {
    Q_OBJECT
public:
    enum Botao { Novo, Alterar, Gravar, Cancelar, Excluir, Consultar, Limpar, Imprimir, Retornar, Total };

    explicit BarraFerramentas(QWidget *parent = nullptr);

    QPushButton *botao(Botao b) const { return m_botoes[b]; }
    void definirDica(Botao b, const QString &dica)
    {
        m_botoes[b]->setToolTip(dica);
        m_botoes[b]->setStatusTip(dica);
    }
    // Liga a ação do botão. Os botões não tomam o foco, então o clique não
    // tira o campo em edição do foco: a regra de campos::AoClicar roda antes
    // a saída pendente desse campo (e, se ela recusar, a ação não roda) e
    // pega as falhas de dados da ação. Cancelar, Limpar e Retornar, que
    // descartam o digitado, não conferem o campo (só pegam as falhas).
    // recuperar, se dado, roda depois da mensagem de uma falha.
    void ligar(Botao b, QObject *contexto, std::function<void()> acao, std::function<void()> recuperar = {});
    void ocultar(Botao b) { m_botoes[b]->hide(); }
    // Habilita exatamente os botões dados.
    void habilitarSomente(std::initializer_list<Botao> botoes);

private:
    QPushButton *m_botoes[Total];
};
