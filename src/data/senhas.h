#pragma once

#include <QString>

namespace dados {

// Embaralhamento reversível da versão anterior, byte a byte com chave
// corrente de 16 bits. Só serve para ler senhas guardadas nessa forma antiga.
QString CodificarSenha(const QString &texto, quint16 chaveInicial);
QString DecodificarSenha(const QString &texto, quint16 chaveInicial);
// Chave inicial usada em todas as senhas do sistema.
constexpr quint16 kChaveSenha = 0x2A71;

// Forma guardada de uma senha: PBKDF2-SHA256 com sal aleatório e iterações,
// "pbkdf2-sha256$iteracoes$sal$hash" (base64).
QString gerarHashSenha(const QString &senha);

enum class ResultadoSenha { Confere, NaoConfere };

// Confere a senha digitada com a guardada (hash ou forma antiga embaralhada).
// Quando confere com a forma antiga, *novaForma recebe o hash que deve
// substituí-la.
ResultadoSenha conferirSenha(const QString &guardada, const QString &digitada, QString *novaForma = nullptr);

// Há senha guardada (campo não vazio).
bool senhaDefinida(const QString &guardada);

}  // namespace dados
