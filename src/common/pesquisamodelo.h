#pragma once

#include "data/bancodados.h"
#include "data/cursor.h"
#include "data/leitorordem.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QTimer>
#include <QVector>

namespace pesquisa {

struct Coluna {
    QString campo;
    QString titulo;
};

// Modelo da grade das pesquisas: expõe só as linhas que cabem na tela, a
// partir do registro do topo. A tabela pode ter milhões de linhas, então nada
// aqui depende do tamanho dela: a posição de um registro na ordem é achada por
// marcos (uma chave a cada "passo" registros, no máximo kMarcosMaximo) e uma
// contagem indexada curta; as linhas vêm em janelas pequenas a partir do marco
// mais próximo. Os marcos de uma ordem são montados aos poucos: só até onde a
// posição pedida precisa, e o resto nos intervalos ociosos do programa (uma
// ordem escolhida abre no primeiro registro sem percorrer o índice). O total
// vale para todas as ordens. O registro corrente do modelo é o do cursor do
// diálogo.
class ModeloPesquisa : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kMarcosMaximo = 256;

    ModeloPesquisa(dados::Cursor &cursor, QVector<Coluna> colunas, QObject *parent = nullptr);

    int rowCount(const QModelIndex &pai = QModelIndex()) const override;
    int columnCount(const QModelIndex &pai = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    const QVector<Coluna> &colunas() const { return m_colunas; }

    // Relê total e marcos da ordem corrente do cursor e vai ao registro dele.
    void recarregar();
    // O cursor foi posicionado por fora (busca): a grade passa a mostrá-lo.
    void acompanharCursor();
    // Torna corrente o registro da posição dada (0 = primeiro) e leva o cursor até ele.
    void irPara(qint64 posicao);
    void mover(qint64 delta) { irPara(m_atual < 0 ? 0 : m_atual + delta); }
    // Quantas linhas cabem na grade.
    void definirVisiveis(int n);

    qint64 total() const { return m_total; }
    qint64 atual() const { return m_atual; }
    qint64 topo() const { return m_topo; }
    int visiveis() const { return m_visiveis; }
    int linhaAtual() const { return m_atual < 0 ? -1 : int(m_atual - m_topo); }

    // Tamanho da janela de leitura e passo mínimo entre marcos (os testes usam
    // valores pequenos para exercitar as bordas com poucas linhas).
    void definirLimites(int janela, int passoMinimo);
    int janela() const { return qMax(m_janela, m_visiveis); }

    // Medidas de leitura, para provar que a tabela nunca é lida inteira.
    qint64 linhasLidas() const { return m_linhasLidas; }
    int maiorLeitura() const { return m_maiorLeitura; }
    int linhasGuardadas() const { return m_cache.size(); }
    // Os marcos da ordem corrente já cobrem a tabela inteira.
    bool marcosCompletos() const;
    void zerarMedidas() { m_linhasLidas = 0; m_maiorLeitura = 0; }

signals:
    // O registro corrente ou o topo mudou; a grade ajusta seleção e barra.
    void posicaoMudou();

private:
    using Linha = dados::LinhaOrdem;
    struct Marco {
        qint64 posicao = 0;
        QVector<QVariant> chave;
    };
    struct Indice {
        qint64 total = 0;
        qint64 passo = 1;
        QVector<Marco> marcos;
        bool completo = false;
    };

    bool versaoMudou();
    Indice &indice();
    void montarIndice(Indice &ind);
    // Acrescenta até "quantos" marcos; false quando já estão todos.
    bool estenderMarcos(Indice &ind, int quantos) const;
    void completarNoOcio();
    qint64 posicaoDe(const QVector<QVariant> &chave);
    const Linha *linha(qint64 posicao) const;
    void carregarJanela(qint64 posicao) const;
    void ajustarTopo();
    void publicar(qint64 topoAntes, int linhasAntes);

    dados::Cursor &m_cursor;
    QVector<Coluna> m_colunas;
    QStringList m_ordem;

    // Marcos por ordem e o total, válidos enquanto o banco não mudar.
    mutable QHash<QString, Indice> m_indices;
    qint64 m_contagem = -1;
    dados::MarcaAlteracoes m_marca;
    QTimer m_ocio;

    qint64 m_total = 0;
    qint64 m_atual = -1;
    qint64 m_topo = 0;
    int m_visiveis = 20;
    int m_janela = 64;
    int m_passoMinimo = 512;

    mutable qint64 m_inicioCache = 0;
    mutable QVector<Linha> m_cache;
    mutable qint64 m_linhasLidas = 0;
    mutable int m_maiorLeitura = 0;
};

// Ordem dos valores como o SQLite os compara (nulo < número < texto < blob;
// texto byte a byte em UTF-8), para situar uma chave entre os marcos.
int compararValores(const QVariant &a, const QVariant &b);
int compararChaves(const QVector<QVariant> &a, const QVector<QVariant> &b);

}  // namespace pesquisa
