#pragma once

#include "output/contexto.h"
#include "output/grafico.h"

#include <QString>
#include <QVector>

class QPainter;

namespace saida {

// Prévia gráfica: janela de pré-visualização (padrão) ou, em roteiros e
// testes, um PDF numerado (001.pdf, 002.pdf, ...) na pasta dada.
void definirPreviaEmPdf(const QString &pasta);  // vazio volta à janela
QString pastaPreviasPdf();
// Próximo nome livre na pasta de prévias.
QString proximaPreviaPdf();

// Grava as páginas do relatório num PDF; devolve o número de páginas.
int gerarPdf(const grafico::Relatorio &r, Linhas *linhas, const QString &arquivo);

// Bloco comum do alto da faixa de título: logotipo (logo.bmp da pasta de
// dados, quando existe) e as cinco linhas da empresa. Devolve a altura usada.
qreal cabecalhoComum(grafico::Banda &b, const Contexto &ctx);

// O mesmo bloco nos documentos (ordem de serviço, recibo), em milímetros:
// o logotipo no retângulo dado e as cinco linhas da empresa a partir de
// (x, y), 4,2 mm uma da outra, vazias quando não há empresa cadastrada.
void blocoEmpresaDocumento(grafico::Banda &b, const Contexto &ctx, const QRectF &logoMm, qreal xMm, qreal yMm);

}  // namespace saida

// Motor gráfico: monta o leiaute da chave e mostra a prévia.
namespace ImpDeskJet {

// Um leiaute preenche as faixas do relatório; os dados vêm de ctx.linhas
// na hora de desenhar.
using Layout = void (*)(grafico::Relatorio &r, saida::Contexto &ctx);

// Chave sem leiaute: nada acontece (false).
bool ImprimirRelatorio(const QString &chave, saida::Contexto &ctx);
// Monta o leiaute da chave sem mostrar (testes e impressão direta).
bool MontarRelatorio(const QString &chave, saida::Contexto &ctx, grafico::Relatorio &r);

// Código de barras 2 de 5 intercalado: larguras dos elementos, barra e
// espaço alternados começando por barra (1 estreito, 3 largo).
QVector<int> ElementosCodigoBarras(const QString &digitos);
void DesenharCodigoBarras(const QString &digitos, QPainter &p);

}  // namespace ImpDeskJet
