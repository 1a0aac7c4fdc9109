/*
 * Holds one global pointer to the data source; fonte() and banco() dereference it and throw
 * ErroDados while nothing has been set.
 */
#include "common/acessodados.h"

#include "data/errodados.h"
#include "data/fontedados.h"

namespace acesso {

namespace {
dados::FonteDados *g_fonte = nullptr;
}

void definirFonte(dados::FonteDados *f) { g_fonte = f; }

bool entregue() { return g_fonte != nullptr; }

dados::FonteDados &fonte()
{
    if (!g_fonte) throw dados::ErroDados(QStringLiteral("O módulo de dados não foi criado."));
    return *g_fonte;
}

dados::BancoDados &banco() { return fonte().banco(); }

}  // namespace acesso
