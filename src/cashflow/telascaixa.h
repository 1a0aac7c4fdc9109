#pragma once

class QWidget;

namespace caixa {
// Cria as telas do fluxo de caixa (uma vez, filhas da janela principal).
void criarTelasCaixa(QWidget *pai);
}  // namespace caixa
