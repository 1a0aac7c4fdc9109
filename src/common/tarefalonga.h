#pragma once

#include "data/andamento.h"

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

class TelaAndamento;

// Um trabalho longo rodando na linha da interface, acompanhado pela janela
// de andamento. Por que não numa linha própria: a conexão do Qt SQL só
// serve à linha que a abriu, e os cursores e consultas que os laços leem,
// o QPainter da impressora e da prévia e as telas são todos desta linha;
// outra linha precisaria de outra conexão (outra visão do banco, travas
// entre as duas) e não poderia tocar nas telas. Então o laço conta pelo
// Andamento e, no máximo a cada 50 ms, a tarefa processa os eventos: a
// janela se redesenha e pode ser movida, e o clique em "Cancelar" chega.
// Nada é processado antes da janela aparecer (meio segundo): um trabalho
// curto não mostra janela nenhuma e não deixa clique passar para as telas
// no meio dele; depois, a janela é modal e só ela recebe cliques.
// Ninguém espera clique: ao terminar, a janela some sozinha.
class TarefaLonga {
public:
    // janela: a de andamento da tela (importação, migração); sem ela, a comum
    // (TTarvelisco00Prog_0), criada aqui, na hora de aparecer, se o programa
    // não a criou.
    explicit TarefaLonga(TelaAndamento *janela = nullptr);
    ~TarefaLonga();
    TarefaLonga(const TarefaLonga &) = delete;
    TarefaLonga &operator=(const TarefaLonga &) = delete;

    dados::Andamento &andamento() { return m_andamento; }

    // Há uma tarefa rodando (os roteiros não dão o próximo passo no meio dela).
    static bool emCurso();
    // Quanto o trabalho roda antes da janela aparecer (os testes usam 0).
    static void definirEspera(int ms);

private:
    void aviso();
    void esconder();
    bool criarJanela();

    dados::Andamento m_andamento;
    std::unique_ptr<TelaAndamento> m_propria;
    QPointer<TelaAndamento> m_janela;
    QElapsedTimer m_relogio;
    qint64 m_inicio = 0;   // quando começou a etapa em curso
    qint64 m_proximo = 0;  // antes disso, nenhum evento é processado
    qint64 m_passo = 0;    // a barra anda a cada m_passo feitos (0: sem total)
    int m_etapa = 0;
    bool m_comecou = false;
};
