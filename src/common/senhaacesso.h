#pragma once

#include <QString>

// A senha de acesso única (tabela de parâmetros) que protege as telas de
// parâmetros e algumas operações. Cada tela protegida tem o seu contador de
// falhas; a terceira falha na mesma tela encerra o programa.
namespace senhaacesso {

enum class Resultado { Correta, Incorreta, SemSenha };

// Compara com a senha guardada no primeiro registro de parâmetros. Uma senha
// guardada na forma antiga embaralhada é trocada pelo hash no primeiro acerto.
Resultado conferir(const QString &digitada);
// Há senha de acesso guardada.
bool definida();

// Guarda a senha (hash) no registro de parâmetros: altera o primeiro
// registro quando existe, senão inclui um com a marca REF.
void gravar(const QString &senha);

// Encerra o programa fechando a janela principal.
void encerrarPrograma();

class ContadorFalhas {
public:
    // Mostra a mensagem de senha incorreta e conta; na terceira encerra o programa.
    void registrarFalha(const QString &mensagem = QStringLiteral("Senha digitada está incorreta."));
    int falhas() const { return m_falhas; }

private:
    int m_falhas = 0;
};

}  // namespace senhaacesso
