#pragma once

#include "output/grafico.h"
#include "output/imphtml.h"
#include "output/impmatricial.h"

// Recibo do cliente (chave "22_0") nos três motores. Tudo vem de
// ctx.campos, preenchido pelo diálogo do recibo: os controles da tela pelo
// objectName ("Edrecibo", "Edvalor", "Edextenso"...), "Ed2" = "True" para
// duas vias, e do cadastro do cliente de código exatamente igual
// "ENDERECO1", "BAIRRO1", "CIDADE1", "UF1", "TELEFONE1_1" (vazios quando o
// cliente não existe mais). Com chave PIX na empresa, os três motores levam
// a cobrança do valor ("Edvalor") com o número do recibo (cobrancapix.h).
namespace saida::rel {

void textoRecibo(RelatorioTexto &r, Contexto &ctx);
void htmlRecibo(RelatorioHtml &r, Contexto &ctx);
void graficoRecibo(grafico::Relatorio &r, Contexto &ctx);

// Divide o texto em linhas que cabem na largura (pixels a 96 ppp), nas
// separações entre palavras; uma palavra maior que a largura fica inteira.
QStringList quebrarTexto(const QString &texto, const grafico::Fonte &f, qreal larguraMaxima);

}  // namespace saida::rel
