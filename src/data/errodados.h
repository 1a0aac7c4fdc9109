#pragma once

#include <QString>
#include <stdexcept>

namespace dados {

// Falha da camada de dados (conversão de texto, chave duplicada, SQL).
// Sobe até o tratador geral de erros do programa, que mostra a mensagem e
// encerra só o tratamento de evento em curso.
class ErroDados : public std::runtime_error {
public:
    // O que quem chama pode tratar: a chave já gravada por outra estação
    // (numeração "maior + 1") e a conexão perdida com o servidor.
    enum class Tipo { Geral, ChaveDuplicada, Conexao };

    explicit ErroDados(const QString &mensagem, Tipo tipo = Tipo::Geral)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem), m_tipo(tipo) {}
    const QString &mensagem() const { return m_mensagem; }
    Tipo tipo() const { return m_tipo; }
    bool chaveDuplicada() const { return m_tipo == Tipo::ChaveDuplicada; }

private:
    QString m_mensagem;
    Tipo m_tipo;
};

}  // namespace dados
