#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

class TDataModule1;
class TTarvelisco000_0;
class QWidget;

struct OpcoesPrograma {
    QString pastaDados;          // vazio: a do alias TarveliscoXP
    bool instanciaUnica = true;  // os roteiros rodam vários programas ao mesmo tempo
    bool abertura = true;        // janela de abertura
    QString servidor;            // string de conexão do PostgreSQL; vazio: a do alias, se for de servidor
};

// Monta o programa inteiro: uma só instância, abertura, módulo de dados,
// tabelas de rascunho, janela principal e todas as telas.
class Programa {
public:
    explicit Programa(OpcoesPrograma opcoes);
    ~Programa();

    // false quando outra cópia já roda (a mensagem já foi mostrada) ou os
    // dados não puderam ser abertos.
    bool iniciar();
    void mostrar();
    // Mostra e roda o laço de eventos até a janela principal encerrar; na
    // saída grava a cópia de segurança do dia. Devolve o código do laço.
    int executar();
    // Saída normal do programa: grava a cópia de segurança do dia.
    void encerrar();

    TTarvelisco000_0 *principal() const { return m_principal.get(); }
    TDataModule1 *dados() const { return m_dados.get(); }

private:
    void criarTelas();

    OpcoesPrograma m_opcoes;
    std::unique_ptr<QLockFile> m_trava;
    std::unique_ptr<TDataModule1> m_dados;
    std::unique_ptr<TTarvelisco000_0> m_principal;
};
