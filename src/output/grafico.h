#pragma once

#include <QDateTime>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QVector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QFont;

namespace saida {
class Linhas;
}

// Desenho de relatórios em faixas (título, detalhe, grupos, sumário e
// rodapé de página) sobre QPainter. As posições são pixels a 96 por
// polegada a partir do canto da faixa; mm() converte medidas em milímetros.
namespace grafico {

inline qreal mm(qreal milimetros) { return milimetros * 96.0 / 25.4; }

struct Fonte {
    QString familia = QStringLiteral("Arial");  // Arial sai em Liberation Sans (mesmas medidas)
    qreal pontos = 10;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
};
Fonte arial(qreal pontos, bool negrito = false, bool italico = false);
// Largura do texto em pixels a 96 por polegada.
qreal largura(const Fonte &f, const QString &texto);

enum class Tipo { Rotulo, Campo, Soma, DataHora, NumeroPagina, Linha, Retangulo, Elipse, Imagem, TextoRico };

struct Elemento {
    Tipo tipo = Tipo::Rotulo;
    QRectF ret;          // largura 0: ajusta ao texto; altura 0: a da fonte
    QString texto;       // legenda, nome do campo, prefixo ou HTML do texto rico
    QString mascara;     // "##0.00", "#,##0.00", "R$ #,##0.00", "##0"
    Fonte fonte;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    bool esticar = false;  // quebra na largura e empurra para baixo o que está abaixo
    qreal espessura = 1;
    QImage imagem;
};

class Banda {
public:
    qreal altura = 0;
    QVector<Elemento> elementos;

    bool vazia() const { return altura <= 0 && elementos.isEmpty(); }
    Elemento &rotulo(qreal x, qreal y, const QString &texto, const Fonte &f = Fonte());
    Elemento &campo(qreal x, qreal y, qreal larg, const QString &campo, const Fonte &f = Fonte(),
                    const QString &mascara = QString());
    Elemento &soma(qreal x, qreal y, qreal larg, const QString &campo, const QString &mascara, const Fonte &f = Fonte());
    Elemento &dataHora(qreal x, qreal y, const QString &prefixo = QString(), const Fonte &f = Fonte());
    Elemento &numeroPagina(qreal x, qreal y, const QString &prefixo, const Fonte &f = Fonte());
    Elemento &linha(qreal x, qreal y, qreal larg, qreal espessura = 1);
    Elemento &retangulo(const QRectF &r, qreal espessura = 1);
    Elemento &elipse(const QRectF &r, qreal espessura = 1);
    Elemento &imagem(const QRectF &r, const QImage &img);  // esticada no retângulo
    Elemento &textoRico(const QRectF &r, const QString &html);

private:
    Elemento &novo(Tipo t, const QRectF &r);
};

struct Grupo {
    QString campo;  // nova faixa de grupo quando o valor muda
    Banda cabecalho;
    Banda rodape;   // somas do rodapé valem só para o grupo
};

enum class Papel { A4, Carta, Oficio, Personalizado };

struct Pagina {
    Papel papel = Papel::A4;
    QSizeF tamanhoMm;  // só para Personalizado
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    QMarginsF margensMm{10, 10, 10, 10};
    QPageLayout layout() const;
};

struct Relatorio {
    QString titulo;  // nome do documento (janela da prévia, título do PDF)
    Pagina pagina;
    Banda cabecalhoPagina;  // topo de toda página
    Banda titulo_;          // só na primeira página
    QVector<Grupo> grupos;
    Banda detalhe;          // uma vez por linha
    Banda sumario;          // depois da última linha
    Banda rodapePagina;     // pé de toda página
};

// Para onde vão as páginas: um dispositivo paginado (PDF, impressora) ou as
// folhas gravadas da prévia. Cada página sai assim que é virada; nada do
// desenho guarda as anteriores.
class Folhas {
public:
    virtual ~Folhas() = default;
    // O dispositivo das medidas (resolução, métricas das fontes).
    virtual QPaintDevice &dispositivo() = 0;
    virtual bool comecar(QPainter &p, const QPageLayout &layout) = 0;
    // Nova página; a transformação do pintor continua a mesma.
    virtual void virar(QPainter &p) = 0;
    virtual void terminar(QPainter &p) = 0;
};

// Desenha todas as páginas, lendo as linhas em fluxo desde o início.
// Devolve o número de páginas (0 se o destino não abriu).
// Valor que a máscara não consegue ler lança dados::ErroDados.
int desenhar(const Relatorio &r, saida::Linhas *linhas, Folhas &folhas, const QDateTime &momento);
// No dispositivo paginado (PDF ou impressora).
int desenhar(const Relatorio &r, saida::Linhas *linhas, QPagedPaintDevice &dispositivo, const QDateTime &momento);

}  // namespace grafico
