#pragma once

#include <QString>
#include <functional>

// Quem está usando o programa. A janela principal informa o usuário do seu
// quadro de login; as telas perguntam aqui, sem procurar janelas.
namespace sessao {

using FornecedorUsuario = std::function<QString()>;

// Troca quem informa o usuário; sem fornecedor o usuário fica em branco.
void definirFornecedorUsuario(FornecedorUsuario fornecedor);
// O usuário no momento da chamada.
QString usuario();

}  // namespace sessao
