#pragma once

#include <QString>
#include <memory>

namespace dados {
class BancoDados;
}

// As duas tabelas de rascunho do relatório totalizador, cada uma no seu
// arquivo em Backup/Relatorio da pasta de dados.
namespace relatorios {

QString arquivoRascunho(const QString &pastaDados, const QString &tabela);

class TabelasRascunho {
public:
    explicit TabelasRascunho(const QString &pastaDados);
    ~TabelasRascunho();

    dados::BancoDados &grupos() { return *m_grupos; }  // tbrelatorio8_1
    dados::BancoDados &ordens() { return *m_ordens; }  // tbrelatorio8_2
    // Apaga todas as linhas das duas: cada execução começa do zero.
    void esvaziar();

private:
    std::unique_ptr<dados::BancoDados> m_grupos;
    std::unique_ptr<dados::BancoDados> m_ordens;
};

}  // namespace relatorios
