#pragma once

#include <QRect>

class QApplication;
class QWidget;

namespace janela {

// Moldura (posição e tamanho da janela com a barra de título) trazida para
// dentro da área útil da tela: a barra de título nunca fica acima ou ao lado
// da tela e uma janela que passaria da borda é deslocada para caber. Maior
// que a área, fica com o tamanho da área, presa ao canto de cima à esquerda.
QRect ajustarNaTela(const QRect &area, const QRect &moldura);

// Aplica a regra a uma janela já mostrada, pela moldura que o gerenciador de
// janelas deu a ela.
void manterNaTela(QWidget *janela);

// Instala na aplicação a regra para toda janela que aparece (telas,
// diálogos, caixas de mensagem).
void manterJanelasNaTela(QApplication &app);

}  // namespace janela
