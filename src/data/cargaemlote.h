#pragma once

#include <QString>

namespace dados {

class BancoDados;
class Transacao;

// Carga de muitas linhas numa tabela vazia, dentro de uma transação aberta:
// os índices das ordens saem no começo e voltam montados de uma vez em
// concluir() (custa uma fração de mantê-los linha a linha; a chave única fica
// o tempo todo), e no SQLite o cache de páginas cresce enquanto a carga dura.
// Desfeita a transação, os índices voltam como eram; o cache volta ao normal
// no fim da carga, concluída ou não.
class CargaEmLote {
public:
    CargaEmLote(BancoDados &banco, const QString &tabela, const Transacao &aberta);
    ~CargaEmLote();
    CargaEmLote(const CargaEmLote &) = delete;
    CargaEmLote &operator=(const CargaEmLote &) = delete;

    // Monta os índices, ainda dentro da transação; lança ErroDados.
    void concluir();

private:
    BancoDados &m_banco;
    QString m_tabela;
    const Transacao &m_transacao;
};

}  // namespace dados
