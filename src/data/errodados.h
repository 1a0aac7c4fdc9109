#pragma once

#include <QString>
#include <stdexcept>

namespace dados {

// Falha da camada de dados (conversão de texto, chave duplicada, SQL).
// Sobe até o tratador geral de erros do programa, que mostra a mensagem e
// encerra só o tratamento de evento em curso.
class ErroDados : public std::runtime_error {
public:
    explicit ErroDados(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString &mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

}  // namespace dados
