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
// "pbkdf2-sha256$iteracoes$sal$hash" (base64). O número de iterações vai
// junto, de modo que um hash antigo continua legível quando ele sobe.
QString gerarHashSenha(const QString &senha);

// Iterações de um hash novo. Um hash guardado com menos é refeito no próximo
// acerto da senha.
constexpr int kIteracoesSenha = 600000;
int iteracoesSenha();
// Só para testes e roteiros, que criam muitos usuários: hash mais barato.
// 0 volta ao padrão.
void definirIteracoesSenhaParaTestes(int iteracoes);
// Iterações de uma forma guardada; 0 se não for hash PBKDF2 válido.
int iteracoesGuardadas(const QString &guardada);

enum class ResultadoSenha { Confere, NaoConfere };

// Confere a senha digitada com a guardada (hash ou forma antiga embaralhada).
// Quando confere com a forma antiga ou com um hash de menos iterações que o
// atual, *novaForma recebe o hash que deve substituí-la.
ResultadoSenha conferirSenha(const QString &guardada, const QString &digitada, QString *novaForma = nullptr);

// Há senha guardada (campo não vazio).
bool senhaDefinida(const QString &guardada);

}  // namespace dados
