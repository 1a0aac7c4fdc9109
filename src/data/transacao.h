#pragma once

#include <QString>

namespace dados {

class BancoDados;

// Transação explícita sobre um banco: começa na construção e, se não for
// confirmada, é desfeita na destruição (também quando uma exceção sobe).
// Serve às cargas em lote: uma só sincronização com o disco no fim, em vez
// de uma por gravação. Aberta dentro de outra, é um SAVEPOINT: confirmar
// a de dentro só vale quando a de fora confirma, e desfazê-la não toca no
// que a de fora já gravou.
class Transacao {
public:
    explicit Transacao(BancoDados &banco);
    ~Transacao();
    Transacao(const Transacao &) = delete;
    Transacao &operator=(const Transacao &) = delete;

    // Grava tudo; lança ErroDados se o banco recusar.
    void confirmar();
    // Desfaz agora; depois disso o destruidor não faz nada.
    void desfazer();
    bool ativa() const { return m_ativa; }

private:
    BancoDados *m_banco;
    QString m_ponto;  // nome do SAVEPOINT; vazio na transação de fora
    bool m_ativa = false;
};

}  // namespace dados
