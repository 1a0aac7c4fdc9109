#pragma once

#include "output/contexto.h"
#include "output/grafico.h"
#include "output/impmatricial.h"

#include <QStringList>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <QVector>

// Peças comuns aos relatórios operacionais (caixa, motoboy, ordens,
// totalizador) nos três motores.
namespace saida::rel {

// Campo da linha corrente pelo nome, sempre um literal (u"Data" ou "Data"):
// a posição de cada nome é achada na primeira linha e guardada pelo endereço
// do literal; as outras linhas leem pela posição, sem procurar o nome.
class Campo {
public:
    explicit Campo(Linhas &l) : m_l(l) {}
    QString operator()(const char16_t *nome) const
    {
        return m_l.textoEm(posicao(nome, [nome] {
            return QString::fromRawData(reinterpret_cast<const QChar *>(nome),
                                        qsizetype(std::char_traits<char16_t>::length(nome)));
        }));
    }
    QString operator()(const char *nome) const
    {
        return m_l.textoEm(posicao(nome, [nome] { return QString(QLatin1String(nome)); }));
    }

private:
    template <typename Nome>
    int posicao(const void *literal, Nome nome) const
    {
        for (const auto &[chave, pos] : m_posicoes)
            if (chave == literal) return pos;
        const int pos = m_l.posicao(nome());
        m_posicoes.emplace_back(literal, pos);
        return pos;
    }

    Linhas &m_l;
    mutable std::vector<std::pair<const void *, int>> m_posicoes;
};

// Uma linha de texto montada no lugar: textos fixos e valores em colunas de
// largura dada (esq, dir), sem cópias intermediárias.
class Montagem {
public:
    // Com as linhas, campo() lê o campo da linha corrente pela posição.
    explicit Montagem(const Linhas *linhas = nullptr) : m_linhas(linhas) { m_s.reserve(200); }
    Montagem &t(const char *fixo)  // texto fixo, só ASCII
    {
        m_s += QLatin1String(fixo);
        return *this;
    }
    Montagem &t(const QString &valor)  // valor inteiro, sem coluna
    {
        m_s += valor;
        return *this;
    }
    // Recomeça a linha guardando o espaço já reservado: quem monta uma
    // linha por registro não paga uma alocação a cada uma.
    Montagem &limpar()
    {
        m_s.resize(0);
        return *this;
    }
    Montagem &esq(const QString &v, int largura);
    Montagem &dir(const QString &v, int largura);
    // Campo da linha corrente (posição de Linhas::posicao) escrito direto no
    // texto e completado com espaços até a largura.
    Montagem &campo(int posicao, int largura = 0);
    operator const QString &() const { return m_s; }

private:
    const Linhas *m_linhas;
    QString m_s;
};

// Corpo de uma tabela de texto: régua, título das colunas em cada página
// (P1 registros na primeira, P2 nas demais, na impressora), registro() uma
// vez por linha do conjunto e a régua de fechamento com o passo da página.
void tabelaTexto(RelatorioTexto &r, Linhas &l, int p1, int p2, const QStringList &titulo,
                 const std::function<void()> &registro);

// Valor do campo da tela ou das contas preparadas ("Eddata1", "totalReceber").
inline QString campoTela(const Contexto &ctx, const char *nome) { return ctx.campo(QLatin1String(nome)); }
// "CODIGO - NOME" do cliente ou motoboy escolhido.
QString codigoNome(const Contexto &ctx);
// Hora sem nenhum algarismo ("  :", ":  ") sai vazia.
QString horaOuVazio(const QString &hora);

// Texto: o cabeçalho da empresa, o título, o período e, se dada, a linha de
// cliente ou motoboy ("SI sozinho" antes dela); sem a régua.
void cabecalhoPeriodo(RelatorioTexto &r, const Contexto &ctx, const QString &titulo, int espacos,
                      const QString &linhaPessoa = QString());
// Total com texto livre depois do rótulo: SI ESC G SO ... DC4 ESC H.
void linhaDestaque(RelatorioTexto &r, const QString &texto);

// ---- gráfico
struct ColunaG {
    ColunaG(const QString &t, const QString &c, qreal l, Qt::Alignment a = Qt::AlignLeft, const QString &m = QString())
        : titulo(t), campo(c), largura(l), alinhamento(a), mascara(m)
    {
    }
    QString titulo;
    QString campo;
    qreal largura;
    Qt::Alignment alinhamento;
    QString mascara;
};

void paginaA4(grafico::Relatorio &r, const QString &titulo, QPageLayout::Orientation o,
              const QMarginsF &margensMm = QMarginsF(10, 10, 10, 10));
qreal larguraPagina(const grafico::Relatorio &r);
// Faixa de título: bloco da empresa, título 16 negrito itálico, período
// (QRLData1) e, se dada, a linha QRLCod. Devolve o y seguinte.
qreal tituloPeriodo(grafico::Relatorio &r, const Contexto &ctx, const QString &titulo, const QString &ate,
                    const QString &linhaCod = QString(), bool centrado = false);
// Legendas das colunas na faixa de título (a partir de y) e os campos no
// detalhe (a partir de yDetalhe); devolve o y abaixo das legendas.
// espacoAbaixo: altura de uma segunda linha de legendas antes do traço.
qreal colunas(grafico::Relatorio &r, qreal y, const QVector<ColunaG> &cols, const grafico::Fonte &legenda,
              const grafico::Fonte &dados, qreal yDetalhe = 2, qreal espacoAbaixo = 0);
// Data e hora à esquerda, "Página Nº. : " e o número à direita, 8 pt.
void rodapePaginas(grafico::Relatorio &r);
// Rótulo e valor alinhados à direita numa linha do sumário.
void linhaSumario(grafico::Banda &b, qreal y, qreal xRotulo, const QString &rotulo, qreal xValor, qreal largValor,
                  const QString &valor, const grafico::Fonte &f);

}  // namespace saida::rel
