#pragma once

namespace dados {
class BancoDados;
class FonteDados;
}  // namespace dados

// A fonte de dados que a montagem do programa (ou o teste) entrega às telas,
// aos relatórios e às saídas. As telas são criadas uma vez e vivem até o fim,
// como a fonte; quem a entrega a retira antes de destruí-la.
namespace acesso {

void definirFonte(dados::FonteDados *fonte);
bool entregue();

// A fonte entregue; sem ela lança ErroDados (a ação protegida mostra a
// mensagem e a tela segue usável).
dados::FonteDados &fonte();
dados::BancoDados &banco();

// Entrega a fonte enquanto existir (testes e montagem).
class Entrega {
public:
    explicit Entrega(dados::FonteDados &f) { definirFonte(&f); }
    ~Entrega() { definirFonte(nullptr); }
    Entrega(const Entrega &) = delete;
    Entrega &operator=(const Entrega &) = delete;
};

}  // namespace acesso
