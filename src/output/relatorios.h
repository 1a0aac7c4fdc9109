#pragma once

#include "output/impdeskjet.h"
#include "output/imphtml.h"
#include "output/impmatricial.h"

// Tabela dos relatórios: cada chave com sua seção em cada motor (nulo onde
// o relatório não tem aquela forma). Um relatório novo é um arquivo com as
// suas funções, declaradas aqui, e uma linha em relatorios.cpp.
namespace saida {

struct Secoes {
    const char *chave;
    ImpMatricial::Secao texto;
    ImpHtml::Secao html;
    ImpDeskJet::Layout grafico;
};

const Secoes *secoes(const QString &chave);

// Listagens de cadastro (listagens_cadastro.cpp).
namespace rel {
void textoClientes(RelatorioTexto &r, Contexto &ctx);
void textoMotociclistas(RelatorioTexto &r, Contexto &ctx);
void textoDespesas(RelatorioTexto &r, Contexto &ctx);
void graficoClientes(grafico::Relatorio &r, Contexto &ctx);
void graficoMotociclistas(grafico::Relatorio &r, Contexto &ctx);
void graficoDespesas(grafico::Relatorio &r, Contexto &ctx);
void textoTiposLancamento(RelatorioTexto &r, Contexto &ctx);
void graficoTiposLancamento(grafico::Relatorio &r, Contexto &ctx);

// Relatórios operacionais: fechamentos do caixa (fechamento_caixa.cpp), de
// um motoboy (relatorios_motoboy.cpp), ordens emitidas e totalizador
// (ordens_totalizador.cpp).
#define TARVELISCO_SECOES(nome)                          \
    void texto##nome(RelatorioTexto &r, Contexto &ctx); \
    void html##nome(RelatorioHtml &r, Contexto &ctx);   \
    void grafico##nome(grafico::Relatorio &r, Contexto &ctx);
TARVELISCO_SECOES(CaixaPeriodo)
TARVELISCO_SECOES(CaixaCliente)
TARVELISCO_SECOES(FechamentoMotoboy)
TARVELISCO_SECOES(DespesasMotoboy)
TARVELISCO_SECOES(HorasMotoboy)
TARVELISCO_SECOES(OrdensEmitidas)
TARVELISCO_SECOES(SalarioFixo)
TARVELISCO_SECOES(Totalizador)
TARVELISCO_SECOES(Consolidacao)
TARVELISCO_SECOES(ContasReceber)
TARVELISCO_SECOES(ContasPagar)
// Duplicatas/faturas (relatorios_duplicatas.cpp).
TARVELISCO_SECOES(DuplicatasAbertoPeriodo)
TARVELISCO_SECOES(DuplicatasAbertoCliente)
TARVELISCO_SECOES(DuplicatasPagasPeriodo)
TARVELISCO_SECOES(DuplicatasPagasCliente)
TARVELISCO_SECOES(DuplicatasEmitidasPeriodo)
TARVELISCO_SECOES(DuplicatasEmitidasCliente)
#undef TARVELISCO_SECOES
}  // namespace rel

}  // namespace saida
