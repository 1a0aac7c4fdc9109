#pragma once

#include "output/canal.h"
#include "output/contexto.h"

#include <QStringList>
#include <QVector>
#include <memory>
#include <vector>

namespace dados {
class Configuracoes;
}

namespace saida {

// Moldura comum das páginas HTML: início, bloco da empresa, título,
// período, tabela, totais, linha de crédito e fim. Valores de dados saem
// com &, <, > e aspas escapados; os textos fixos saem como estão.
class RelatorioHtml {
public:
    struct Coluna {
        QString titulo;
        int largura = 0;
        bool direita = false;  // dinheiro e números
        int larguraDados = 0;  // largura das células de dados, quando difere do título
    };

    RelatorioHtml(CanalTexto &canal, const Empresa &empresa, const QString &credito);

    void linha(const QString &texto);  // linha crua, sem escapar
    void inicio(const QString &titulo);
    // Com semContatoSemLinha, sem site nem e-mail a linha do CEP e telefones sai de fora.
    void empresa(bool semContatoSemLinha = false);
    void titulo(const QString &cabecalho, bool regua = true);
    void periodo(const QString &de, const QString &ate);
    void abrirTabela(int largura, const QVector<Coluna> &colunas);
    // depoisDasCelulas: linha crua antes do "</tr>" (a observação da ordem).
    void linhaTabela(const QStringList &valores, const QString &depoisDasCelulas = QString());
    void fecharTabela();
    void total(const QString &rotulo, const QString &valor);
    void separador();  // " <br>" entre totais
    // Duas linhas em branco, a linha de crédito e a régua (fim de cada via
    // dos documentos).
    void credito();
    // Crédito e fecho; o fechamento do caixa por período fecha body e html na mesma linha.
    void fim(bool fechoNumaLinha = false);

    // Arquivo ao lado da página (a figura do PIX): o nome da página sem
    // ".html" mais o sufixo. O conteúdo já vai para um temporário, mas o
    // arquivo só aparece em concluir(), junto com a página. Devolve o nome
    // para o src da página; o mesmo sufixo de novo não grava outra vez.
    QString anexo(const QString &sufixo, const QByteArray &conteudo);
    // Entrega os anexos e a página; se a página não sai, os anexos saem de
    // novo: nenhum arquivo fica sem o outro.
    void concluir();

private:
    struct Anexo {
        QString sufixo, nome;
        std::unique_ptr<ArquivoSaida> arquivo;
    };
    CanalTexto &m_canal;
    std::vector<Anexo> m_anexos;
    Empresa m_empresa;
    QString m_credito;
    QVector<Coluna> m_colunas;
    QList<QByteArray> m_aberturas;  // "<td align=... width=...><!-- @ -->" de cada coluna, já codificado
    QByteArray m_bytesLinha;        // a linha da tabela em montagem, reaproveitada
};

// Texto depois de "TarveliscoNT - " na linha de crédito: "fabricante/credito"
// (endereço web e telefones do fabricante) ou, sem ele, "fabricante/site".
QString creditoFabricante(const dados::Configuracoes &config);

}  // namespace saida

// Motor de páginas HTML (arquivo ".html").
namespace ImpHtml {

using Secao = void (*)(saida::RelatorioHtml &r, saida::Contexto &ctx);

// Grava Edcam + ".html"; chave sem seção não escreve nada (false).
bool ImprimirRelatorio(const QString &chave, saida::Contexto &ctx);

}  // namespace ImpHtml
