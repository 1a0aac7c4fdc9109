#pragma once

class QWidget;

namespace faturas {
// Cria as telas de duplicatas/faturas (emissão, pesquisa, senha, consulta,
// baixa e relatórios), uma vez cada.
void criarTelas(QWidget *principal);
}  // namespace faturas
