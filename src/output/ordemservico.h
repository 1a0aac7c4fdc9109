#pragma once

#include "output/grafico.h"
#include "output/imphtml.h"
#include "output/impmatricial.h"

// Documento da ordem de serviço (chave "21_0") nos três motores. Tudo vem
// de ctx.campos, preenchido pelo diálogo da ordem a partir da tela: os
// controles pelo objectName ("Edcomanda", "Rbtel" = "True"/"False", "Ed1",
// "Ed2", "Ed_Bar") e mais
//   "TEXTO"       texto do rodapé (parâmetros);
//   "FONEMOT"     TELEFONE1 do motociclista de código exatamente igual;
//   "MOTORISTA"   "True" quando esse motociclista existe;
//   "OBSERVACAO"  a observação gravada da ordem (só o gráfico usa).
// Com chave PIX na empresa, os três motores levam a cobrança do total
// ("Edtotval") com o número da ordem (cobrancapix.h).
namespace saida::rel {

void textoOrdemServico(RelatorioTexto &r, Contexto &ctx);
void htmlOrdemServico(RelatorioHtml &r, Contexto &ctx);
void graficoOrdemServico(grafico::Relatorio &r, Contexto &ctx);

// Linhas que o bloco justificado ocupa na matricial (159 colunas), no
// máximo 'maximo'; vazio ocupa zero.
int linhasJustificadas(const QString &texto, int maximo);

// Imagem do código de barras do número, no tamanho da figura do leiaute.
QImage imagemCodigoBarras(const QString &digitos);

}  // namespace saida::rel
