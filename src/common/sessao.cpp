/*
 * Holds one replaceable function that supplies the current user name; while none is set, usuario
 * returns an empty string.
 */
#include "common/sessao.h"

namespace sessao {

namespace {

FornecedorUsuario &fornecedor()
{
    static FornecedorUsuario f;
    return f;
}

}  // namespace

void definirFornecedorUsuario(FornecedorUsuario f) { fornecedor() = std::move(f); }

QString usuario() { return fornecedor() ? fornecedor()() : QString(); }

}  // namespace sessao
