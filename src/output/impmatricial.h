#pragma once

#include "output/canal.h"
#include "output/contexto.h"

#include <QString>
#include <functional>

namespace saida {

// Códigos ESC/P usados pelos relatórios de texto.
namespace esc {
inline const QString M = QStringLiteral("\x1b" "M");   // 12 caracteres por polegada
inline const QString SI = QStringLiteral("\x0f");      // condensado
inline const QString G = QStringLiteral("\x1b" "G");   // negrito (passada dupla)
inline const QString H = QStringLiteral("\x1b" "H");
inline const QString SO = QStringLiteral("\x0e");      // largura dupla
inline const QString DC4 = QStringLiteral("\x14");
inline const QString FF = QStringLiteral("\x0c");
inline const QString JUSTIFICADO = QStringLiteral("\x0f\x1b" "a3");
}  // namespace esc

// Máquina comum dos relatórios de texto: cabeçalho da empresa, régua,
// paginação P1/P2 (só na impressora), totais. Cada relatório só escreve as
// próprias linhas.
class RelatorioTexto {
public:
    RelatorioTexto(CanalTexto &canal, bool impressora, const Empresa &empresa);

    bool impressora() const { return m_impressora; }

    // Linha começando com SI; linhaCrua sem nada na frente (ESC M, FF).
    void linha(const QString &conteudo = QString());
    void linhaCrua(const QString &conteudo);
    void regua();          // SI + 159 hífens
    void negrito(const QString &texto);  // SI ESC G texto ESC H

    // Empresa (ESC M, nome, endereço, CEP/telefones, site), SI sozinho e o
    // título centrado pelos espaços dados. Sem a régua: o relatório ainda
    // pode pôr o período e linhas próprias antes dela.
    void cabecalho(const QString &titulo, int espacos);
    void periodo(const QString &de, const QString &ate);
    bool cabecalhoImpresso() const { return m_cabecalhoImpresso; }

    // Paginação: P1 registros na primeira página, P2 nas demais; o título das
    // colunas (se houver) é repetido no começo de cada página.
    void paginacao(int p1, int p2, std::function<void(RelatorioTexto &)> tituloColunas = {});
    void antesDoRegistro();
    void depoisDoRegistro();
    // Régua de fechamento e o passo extra da contagem antes dos totais.
    void fimDosRegistros();
    // Linha de total depois dos registros que conta como mais um registro
    // da página (só na impressora): cheia a página, a quebra vem antes da próxima.
    void contarLinhaTotal();

    void total(const QString &rotulo, const QString &valor);
    // Soma corrente de uma coluna de dinheiro (valor já arredondado como impresso).
    void somar(const QString &valorTexto);
    double totalGeral() const { return m_totalGeral; }

    void formFeed() { linhaCrua(esc::FF); }

private:
    CanalTexto &m_canal;
    bool m_impressora;
    Empresa m_empresa;
    bool m_cabecalhoImpresso = false;
    bool m_tituloColunasImpresso = false;
    bool m_quebraPendente = false;
    int m_p1 = 0, m_p2 = 0;
    int m_contaPrimeiraPagina = 1;
    int m_contaPaginas = 1;
    double m_totalGeral = 0;
    std::function<void(RelatorioTexto &)> m_tituloColunas;
};

}  // namespace saida

// Motor de texto para impressora matricial e arquivo ".txt".
namespace ImpMatricial {

using Secao = void (*)(saida::RelatorioTexto &r, saida::Contexto &ctx);

// Escreve o relatório da chave conforme ctx.tipo (Matricial ou Arquivo).
// Chave sem seção: não escreve nada e devolve false. Falha de saída ou de
// dados: mensagem de erro, nada dado como gerado, devolve false.
bool ImprimirRelatorio(const QString &chave, saida::Contexto &ctx);

}  // namespace ImpMatricial
