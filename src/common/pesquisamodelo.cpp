#include "common/pesquisamodelo.h"

#include "data/bancodados.h"
#include "data/errodados.h"
#include "data/leitorordem.h"

#include <cstring>

namespace pesquisa {

namespace {

int classe(const QVariant &v)
{
    if (!v.isValid() || v.isNull()) return 0;
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool: return 1;
    case QMetaType::QByteArray: return 3;
    default: return 2;
    }
}

bool inteiro(const QVariant &v)
{
    const int id = v.metaType().id();
    return id == QMetaType::Int || id == QMetaType::UInt || id == QMetaType::LongLong || id == QMetaType::Bool;
}

int sinal(qint64 d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

int compararBytes(const QByteArray &a, const QByteArray &b)
{
    const int n = qMin(a.size(), b.size());
    const int c = n ? std::memcmp(a.constData(), b.constData(), size_t(n)) : 0;
    if (c) return c < 0 ? -1 : 1;
    return sinal(qint64(a.size()) - b.size());
}

}  // namespace

int compararValores(const QVariant &a, const QVariant &b)
{
    const int ca = classe(a), cb = classe(b);
    if (ca != cb) return ca < cb ? -1 : 1;
    switch (ca) {
    case 0: return 0;
    case 1:
        if (inteiro(a) && inteiro(b)) return sinal(a.toLongLong() - b.toLongLong());
        return a.toDouble() < b.toDouble() ? -1 : (a.toDouble() > b.toDouble() ? 1 : 0);
    case 3: return compararBytes(a.toByteArray(), b.toByteArray());
    default: return compararBytes(a.toString().toUtf8(), b.toString().toUtf8());
    }
}

int compararChaves(const QVector<QVariant> &a, const QVector<QVariant> &b)
{
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i)
        if (const int c = compararValores(a[i], b[i])) return c;
    return sinal(qint64(a.size()) - b.size());
}

ModeloPesquisa::ModeloPesquisa(dados::Cursor &cursor, QVector<Coluna> colunas, QObject *parent)
    : QAbstractTableModel(parent), m_cursor(cursor), m_colunas(std::move(colunas))
{
    for (const Coluna &c : std::as_const(m_colunas))
        Q_ASSERT_X(m_cursor.def().campo(c.campo), "ModeloPesquisa", qPrintable(c.campo));
    m_ordem = m_cursor.ordem();
    m_ocio.setSingleShot(true);
    connect(&m_ocio, &QTimer::timeout, this, &ModeloPesquisa::completarNoOcio);
}

int ModeloPesquisa::rowCount(const QModelIndex &pai) const
{
    if (pai.isValid() || !m_cursor.aberto() || m_total <= 0) return 0;
    return int(qMin<qint64>(m_visiveis, m_total - m_topo));
}

int ModeloPesquisa::columnCount(const QModelIndex &pai) const { return pai.isValid() ? 0 : m_colunas.size(); }

QVariant ModeloPesquisa::data(const QModelIndex &indice, int papel) const
{
    if (papel != Qt::DisplayRole || !indice.isValid() || indice.row() >= rowCount()) return {};
    const Linha *l = linha(m_topo + indice.row());
    return l ? QVariant(l->textos.value(indice.column())) : QVariant();
}

QVariant ModeloPesquisa::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (papel != Qt::DisplayRole || orientacao != Qt::Horizontal || secao < 0 || secao >= m_colunas.size())
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    return m_colunas[secao].titulo;
}

void ModeloPesquisa::definirLimites(int janela, int passoMinimo)
{
    m_janela = qMax(1, janela);
    m_passoMinimo = qMax(1, passoMinimo);
    m_indices.clear();
    recarregar();
}

// ---- versão e marcos ----------------------------------------------------

// Outra tela pode gravar pela mesma conexão, e outro programa pelo arquivo:
// a marca de alterações do banco muda nos dois casos e custa microssegundos.
bool ModeloPesquisa::versaoMudou()
{
    const dados::MarcaAlteracoes marca = m_cursor.banco().marcaAlteracoes();
    if (marca == m_marca) return false;
    m_marca = marca;
    m_indices.clear();
    m_contagem = -1;
    return true;
}

ModeloPesquisa::Indice &ModeloPesquisa::indice()
{
    const QString k = m_ordem.join(QLatin1Char(';'));
    auto it = m_indices.find(k);
    if (it == m_indices.end()) {
        it = m_indices.insert(k, Indice());
        montarIndice(it.value());
    }
    if (!it->completo) m_ocio.start(0);
    return it.value();
}

// Um marco a cada "passo" registros. Cada marco sai de uma busca que pula
// "passo" entradas do índice a partir do anterior, então montar todos percorre
// o índice uma vez. Aqui só o primeiro: os outros vêm quando uma posição
// precisa deles ou no ócio (completarNoOcio). O total é o mesmo em qualquer
// ordem: contado uma vez enquanto o banco não mudar.
void ModeloPesquisa::montarIndice(Indice &ind)
{
    const dados::LeitorOrdem leitor(m_cursor, m_ordem);
    if (m_contagem < 0) m_contagem = leitor.contar();
    ind.total = m_contagem;
    ind.passo = qMax<qint64>(m_passoMinimo, (ind.total + kMarcosMaximo - 1) / kMarcosMaximo);
    ind.marcos.clear();
    ind.completo = ind.total == 0;
    if (ind.completo) return;

    const dados::ChaveOrdem primeira = leitor.primeira();
    ++m_linhasLidas;
    if (primeira.isEmpty()) {
        ind.completo = true;
        return;
    }
    ind.marcos.append({0, primeira});
    ind.completo = ind.passo >= ind.total;
}

bool ModeloPesquisa::estenderMarcos(Indice &ind, int quantos) const
{
    const dados::LeitorOrdem leitor(m_cursor, m_ordem);
    for (int i = 0; i < quantos && !ind.completo; ++i) {
        const dados::ChaveOrdem k = leitor.seguinte(ind.marcos.last().chave, ind.passo - 1);
        ++m_linhasLidas;
        if (k.isEmpty()) {
            ind.completo = true;
            break;
        }
        ind.marcos.append({ind.marcos.last().posicao + ind.passo, k});
        ind.completo = ind.marcos.last().posicao + ind.passo >= ind.total;
    }
    return !ind.completo;
}

// Poucos marcos por vez, para a tela continuar respondendo; para quando a
// tabela muda (a próxima busca refaz tudo) ou o cursor fecha.
void ModeloPesquisa::completarNoOcio()
{
    if (!m_cursor.aberto() || m_cursor.ordem() != m_ordem) return;
    try {
        // A mudança fica para a próxima busca notar (e refazer total e janela).
        if (m_cursor.banco().marcaAlteracoes() != m_marca) return;
        const auto it = m_indices.find(m_ordem.join(QLatin1Char(';')));
        if (it == m_indices.end() || it->marcos.isEmpty()) return;
        if (estenderMarcos(it.value(), 8)) m_ocio.start(0);
    } catch (const dados::ErroDados &) {
        // Sem marcos adiantados: a próxima posição pedida os monta e mostra a falha.
    }
}

bool ModeloPesquisa::marcosCompletos() const
{
    const auto it = m_indices.constFind(m_ordem.join(QLatin1Char(';')));
    return it != m_indices.constEnd() && it->completo;
}

// Posição de uma chave na ordem: o marco anterior a ela mais uma contagem
// indexada entre os dois, nunca maior que um passo.
qint64 ModeloPesquisa::posicaoDe(const QVector<QVariant> &chave)
{
    Indice &ind = indice();
    if (ind.marcos.isEmpty()) return -1;
    // O último marco que não passa da chave.
    auto anterior = [&] {
        int lo = 0, hi = ind.marcos.size() - 1, j = 0;
        while (lo <= hi) {
            const int m = (lo + hi) / 2;
            if (compararChaves(ind.marcos[m].chave, chave) <= 0) {
                j = m;
                lo = m + 1;
            } else {
                hi = m - 1;
            }
        }
        return j;
    };
    // A chave de um marco já tem a posição (a ordem escolhida abre no primeiro).
    int j = anterior();
    if (compararChaves(ind.marcos[j].chave, chave) == 0) return ind.marcos[j].posicao;
    // O marco seguinte à chave precisa existir (ou a chave está no último trecho).
    if (!ind.completo && compararChaves(ind.marcos.last().chave, chave) <= 0) {
        while (!ind.completo && compararChaves(ind.marcos.last().chave, chave) <= 0) estenderMarcos(ind, 1);
        j = anterior();
    }
    const qint64 n = dados::LeitorOrdem(m_cursor, m_ordem).contarEntre(ind.marcos[j].chave, chave);
    return qMin(ind.marcos[j].posicao + n, ind.total - 1);
}

// ---- janela de linhas ---------------------------------------------------

const ModeloPesquisa::Linha *ModeloPesquisa::linha(qint64 posicao) const
{
    if (posicao < 0 || posicao >= m_total) return nullptr;
    if (posicao < m_inicioCache || posicao >= m_inicioCache + m_cache.size()) carregarJanela(posicao);
    const qint64 i = posicao - m_inicioCache;
    return i >= 0 && i < m_cache.size() ? &m_cache[int(i)] : nullptr;
}

void ModeloPesquisa::carregarJanela(qint64 posicao) const
{
    const auto it = m_indices.find(m_ordem.join(QLatin1Char(';')));
    if (it == m_indices.end() || it->marcos.isEmpty()) return;
    Indice &ind = it.value();

    // Margem igual acima e abaixo da área visível, para rolar sem nova leitura.
    const int n = janela();
    qint64 inicio = m_topo - (n - m_visiveis) / 2;
    if (posicao < inicio || posicao >= inicio + n) inicio = posicao - n / 2;
    inicio = qMax<qint64>(0, qMin<qint64>(inicio, m_total - n));
    const int quantas = int(qMin<qint64>(n, m_total - inicio));

    // Ponto de partida: o marco ou a linha já lida mais próxima antes do início.
    while (!ind.completo && ind.marcos.size() <= inicio / ind.passo) estenderMarcos(ind, 1);
    const int j = int(qMin<qint64>(inicio / ind.passo, ind.marcos.size() - 1));
    dados::ChaveOrdem base = ind.marcos[j].chave;
    qint64 pulo = inicio - ind.marcos[j].posicao;
    if (!m_cache.isEmpty()) {
        const qint64 ultima = m_inicioCache + m_cache.size() - 1;
        const qint64 perto = qMin(ultima, inicio);
        if (perto >= m_inicioCache && inicio - perto < pulo) {
            base = m_cache[int(perto - m_inicioCache)].chave;
            pulo = inicio - perto;
        }
    }

    QStringList campos;
    for (const Coluna &c : m_colunas) campos.append(c.campo);
    QVector<dados::LinhaOrdem> novas = dados::LeitorOrdem(m_cursor, m_ordem).ler(base, pulo, quantas, campos);
    m_cache = std::move(novas);
    m_inicioCache = inicio;
    m_linhasLidas += m_cache.size();
    m_maiorLeitura = qMax(m_maiorLeitura, int(m_cache.size()));
}

// ---- navegação ----------------------------------------------------------

void ModeloPesquisa::ajustarTopo()
{
    if (m_atual >= 0) {
        if (m_atual < m_topo) m_topo = m_atual;
        else if (m_atual >= m_topo + m_visiveis) m_topo = m_atual - m_visiveis + 1;
    }
    m_topo = qMax<qint64>(0, qMin<qint64>(m_topo, m_total - m_visiveis));
}

void ModeloPesquisa::publicar(qint64 topoAntes, int linhasAntes)
{
    if (m_topo != topoAntes || rowCount() != linhasAntes) {
        beginResetModel();
        endResetModel();
    }
    emit posicaoMudou();
}

void ModeloPesquisa::recarregar()
{
    beginResetModel();
    m_ordem = m_cursor.ordem();
    m_cache.clear();
    m_inicioCache = 0;
    m_atual = -1;
    m_total = 0;
    if (m_cursor.aberto()) {
        versaoMudou();
        m_total = indice().total;
        if (m_cursor.temRegistro()) m_atual = posicaoDe(m_cursor.marcador().chave);
    }
    ajustarTopo();
    endResetModel();
    emit posicaoMudou();
}

void ModeloPesquisa::acompanharCursor()
{
    if (!m_cursor.aberto() || m_cursor.ordem() != m_ordem || versaoMudou()) {
        recarregar();
        return;
    }
    const qint64 topoAntes = m_topo;
    const int linhasAntes = rowCount();
    m_atual = m_cursor.temRegistro() ? posicaoDe(m_cursor.marcador().chave) : -1;
    ajustarTopo();
    publicar(topoAntes, linhasAntes);
}

void ModeloPesquisa::irPara(qint64 posicao)
{
    if (!m_cursor.aberto()) return;
    if (m_cursor.ordem() != m_ordem || versaoMudou()) recarregar();
    if (m_total <= 0) return;
    const qint64 topoAntes = m_topo;
    const int linhasAntes = rowCount();
    m_atual = qBound<qint64>(0, posicao, m_total - 1);
    ajustarTopo();
    if (const Linha *l = linha(m_atual)) {
        dados::Marcador m;
        m.id = l->chave.last().toLongLong();
        m.chave = l->chave;
        m_cursor.irPara(m);
    }
    publicar(topoAntes, linhasAntes);
}

void ModeloPesquisa::definirVisiveis(int n)
{
    n = qMax(1, n);
    if (n == m_visiveis) return;
    const qint64 topoAntes = m_topo;
    const int linhasAntes = rowCount();
    m_visiveis = n;
    ajustarTopo();
    publicar(topoAntes, linhasAntes);
}

}  // namespace pesquisa
