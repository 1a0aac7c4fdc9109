#pragma once

#include "output/contexto.h"
#include "output/grafico.h"
#include "output/imphtml.h"
#include "output/impmatricial.h"

#include <QImage>

// Cobrança PIX estática dos documentos (recibo e ordem de serviço) nos três
// motores. Sem chave PIX na empresa a cobrança é vazia e nenhum motor
// escreve nada dela: o documento sai como sempre saiu.
namespace saida {

// O "copia e cola" para o valor (texto de dinheiro da tela) e o número do
// documento; vazio sem chave válida ou sem o nome e a cidade da empresa.
QString cobrancaPix(const Empresa &empresa, const QString &valor, const QString &numero);

// QR Code do texto (correção de erros M): 'escala' pixels por módulo e
// 'margem' módulos brancos em volta. Figura nula se a libqrencode falhar.
QImage imagemQr(const QString &texto, int escala, int margem);

// Texto: a linha "PIX copia e cola: " + cobrança.
void textoPix(RelatorioTexto &r, const QString &cobranca);

// HTML: "Pague com PIX", a figura (PNG ao lado da página, nome dela +
// "-pix.png") e a linha do "copia e cola".
void htmlPix(RelatorioHtml &r, const QString &cobranca);

// Gráfico: o QR de 25 mm em (x, y) e, à direita dele, a legenda "Pague com
// PIX" com o texto embaixo, quebrado até a largura dada (mm, a partir de x).
constexpr qreal kAlturaPixMm = 25;
void graficoPix(grafico::Banda &b, const QString &cobranca, qreal xMm, qreal yMm, qreal larguraMm);

}  // namespace saida
