/*
 * Builds and runs a SELECT over one declared table from field names, conditions and an order given
 * as text, and reads the rows back as text. onde, ondeAlgum, ordenarPor and selecionar only
 * validate and record. abrir assembles the SQL with positional parameters and runs it either as a
 * forward-only QSqlQuery on the server or as a direct SQLite statement through LeituraDireta.
 * proximo moves to the next row and releases the statement at the end. contar, somar and vazia run
 * separate aggregate queries with the same WHERE.
 */
#include "data/consulta.h"

#include "data/dinheiro.h"

#include "data/bancodados.h"
#include "data/errodados.h"
#include "data/leituradireta.h"
#include "data/textocampo.h"

namespace dados {

Consulta::Consulta(BancoDados &banco, const QString &tabela) : m_banco(&banco), m_def(&banco.tabela(tabela)) {}

Consulta::~Consulta() { fechar(); }

Consulta &Consulta::onde(const QString &campo, const QString &operador, const QString &valor)
{
    return ondeAlgum({Condicao{campo, operador, valor}});
}

// Each call adds one group of alternatives joined with OR, and the groups are joined with AND.
// Every condition is validated before the group is stored, so a bad one leaves the query
// unchanged. Only the field and operator are checked here; the value is converted when the SQL is
// built and can still throw then.
Consulta &Consulta::ondeAlgum(const QVector<Condicao> &alternativas)
{
    for (const Condicao &c : alternativas) {
        if (!m_def->campo(c.campo))
            throw ErroDados(QStringLiteral("Campo '%1' não encontrado na tabela %2.").arg(c.campo, m_def->nome));
        static const QStringList ops{QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"),
                                     QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                                     QStringLiteral("comeca")};
        if (!ops.contains(c.operador)) throw ErroDados(QStringLiteral("Operador '%1' inválido.").arg(c.operador));
    }
    m_condicoes.append(alternativas);
    return *this;
}

// Fields are separated by ';' with an optional " desc" suffix. For example, "valor desc; nome"
// with valor of type Decimal gives the numeric expression of valor with DESC, then nome. Decimal
// fields sort through numerica, so a text such as "12,50" orders as a number and not as text.
Consulta &Consulta::ordenarPor(const QString &campos)
{
    m_ordem.clear();
    for (const QString &parte : campos.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString nome = parte.trimmed();
        bool desc = false;
        if (nome.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive)) {
            desc = true;
            nome = nome.left(nome.size() - 5).trimmed();
        }
        const DefCampo *c = m_def->campo(nome);
        if (!c) throw ErroDados(QStringLiteral("Campo '%1' não encontrado na tabela %2.").arg(nome, m_def->nome));
        const QString col = c->tipo == TipoCampo::Decimal ? m_banco->numerica(citar(c->nome)) : citar(c->nome);
        m_ordem.append(col + (desc ? QStringLiteral(" DESC") : QString()));
    }
    return *this;
}

// m_coluna maps each table field index to its position in the SELECT list, -1 for a field not
// read. With fields a, b, c and "c;a;c", c gets 0 and a gets 1, and the repeated c keeps its first
// position.
Consulta &Consulta::selecionar(const QString &campos)
{
    QVector<int> coluna(m_def->campos.size(), -1);
    int n = 0;
    for (const QString &parte : campos.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int i = m_def->indiceCampo(parte.trimmed());
        if (i < 0) throw ErroDados(QStringLiteral("Campo '%1' não encontrado na tabela %2.").arg(parte.trimmed(), m_def->nome));
        if (coluna[i] < 0) coluna[i] = n++;
    }
    m_coluna = coluna;
    return *this;
}

void Consulta::limpar()
{
    fechar();
    m_condicoes.clear();
    m_ordem.clear();
    m_coluna.clear();
}

QString Consulta::condicaoSql(const Condicao &c, QVector<QVariant> &params) const
{
    const DefCampo &campo = *m_def->campo(c.campo);
    const QString col = citar(campo.nome);
    // The value's own backslash, % and _ are escaped so they match literally, then % is added to
    // accept any continuation. For example, "10%_" binds "10\%\_%".
    if (c.operador == QLatin1String("comeca")) {
        QString v = c.valor;
        v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        v.replace(QLatin1Char('%'), QLatin1String("\\%"));
        v.replace(QLatin1Char('_'), QLatin1String("\\_"));
        params.append(v + QLatin1Char('%'));
        return col + QLatin1Char(' ') + m_banco->operadorPrefixo() + QStringLiteral(" ? ESCAPE '\\'");
    }
    QString erro;
    // Decimal fields hold text such as "12,50", so the value is converted as a Numero and compared
    // against the numeric expression of the column, not the column itself.
    if (campo.tipo == TipoCampo::Decimal) {
        QVariant v = textoParaBanco(TipoCampo::Numero, c.valor, &erro);
        if (!erro.isEmpty()) throw ErroDados(erro);
        params.append(v);
        return m_banco->numerica(col) + QLatin1Char(' ') + c.operador + QStringLiteral(" ?");
    }
    const QVariant v = textoParaBanco(campo.tipo, c.valor, &erro);
    if (!erro.isEmpty()) throw ErroDados(erro);
    params.append(v);
    return col + QLatin1Char(' ') + c.operador + QStringLiteral(" ?");
}

QString Consulta::montarWhere(QVector<QVariant> &params) const
{
    if (m_condicoes.isEmpty()) return QString();
    QStringList e;
    // Parameters are appended in the order their placeholders appear, which the positional
    // bindValue calls rely on.
    for (const auto &alternativas : m_condicoes) {
        QStringList ou;
        for (const Condicao &c : alternativas) ou.append(condicaoSql(c, params));
        e.append(QLatin1Char('(') + ou.join(QLatin1String(" OR ")) + QLatin1Char(')'));
    }
    return QStringLiteral(" WHERE ") + e.join(QLatin1String(" AND "));
}

QString Consulta::montarSelect(QVector<QVariant> &params) const
{
    QStringList cols;
    // With no selection every field is read in table order, so an empty m_coluna means field index
    // and column position are the same in texto.
    if (m_coluna.isEmpty()) {
        for (const DefCampo &c : m_def->campos) cols.append(citar(c.nome));
    } else {
        QVector<QString> porColuna(m_def->campos.size());
        int n = 0;
        for (int i = 0; i < m_coluna.size(); ++i)
            if (m_coluna[i] >= 0) {
                porColuna[m_coluna[i]] = citar(m_def->campos[i].nome);
                n = qMax(n, m_coluna[i] + 1);
            }
        for (int k = 0; k < n; ++k) cols.append(porColuna[k]);
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(cols.join(QLatin1String(", ")), citar(m_def->nome));
    sql += montarWhere(params);
    if (!m_ordem.isEmpty()) sql += QStringLiteral(" ORDER BY ") + m_ordem.join(QLatin1String(", "));
    return sql;
}

QStringList Consulta::plano()
{
    QVector<QVariant> params;
    // The prefix differs per engine. On SQLite the plan's detail text is column 3 of each row of
    // EXPLAIN QUERY PLAN; on PostgreSQL each row holds one plan line in column 0.
    const QString sql = (m_banco->servidor() ? QStringLiteral("EXPLAIN ") : QStringLiteral("EXPLAIN QUERY PLAN ")) +
                        montarSelect(params);
    QSqlQuery q(m_banco->conexao());
    if (!q.prepare(sql)) throw ErroDados(QStringLiteral("Erro no banco de dados: %1").arg(sql));
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, params[i]);
    m_banco->executar(q);
    QStringList passos;
    while (q.next()) passos.append(q.value(m_banco->servidor() ? 0 : 3).toString());
    return passos;
}

void Consulta::abrir()
{
    fechar();
    QVector<QVariant> params;
    const QString sql = montarSelect(params);
    // The engine is chosen by whether a SQLite handle exists; on the server the query is
    // forward-only, so the rows already read are not kept.
    if (!m_banco->sqlite()) {
        m_servidor = std::make_unique<QSqlQuery>(m_banco->conexao());
        m_servidor->setForwardOnly(true);
        if (!m_servidor->prepare(sql)) throw ErroDados(QStringLiteral("Erro no banco de dados: %1").arg(sql));
        for (int i = 0; i < params.size(); ++i) m_servidor->bindValue(i, params[i]);
        m_banco->executar(*m_servidor);
    } else {
        m_instrucao = m_banco->leitura().abrirAvulsa(sql, params);
    }
    // No row is current until proximo() is called; until then texto gives empty text for any field
    // that is read.
    m_aberta = true;
    m_temLinha = false;
}

void Consulta::fechar()
{
    LeituraDireta::fecharAvulsa(m_instrucao);
    m_instrucao = nullptr;
    m_servidor.reset();
    m_aberta = false;
    m_temLinha = false;
}

bool Consulta::proximo()
{
    if (!m_aberta) throw ErroDados(QStringLiteral("A consulta de %1 não está aberta.").arg(m_def->nome));
    // No fim a instrução é finalizada já: a leitura não segura o banco.
    if (m_servidor) {
        m_temLinha = m_servidor->next();
        if (!m_temLinha) m_servidor.reset();
        return m_temLinha;
    }
    // A statement that is already gone counts as no row, so calling proximo again after the end
    // keeps returning false.
    m_temLinha = m_instrucao && m_banco->leitura().avancar(m_instrucao);
    if (!m_temLinha) {
        LeituraDireta::fecharAvulsa(m_instrucao);
        m_instrucao = nullptr;
    }
    return m_temLinha;
}

// The cache is keyed by the exact spelling passed in, so two spellings of the same field are
// looked up once each.
int Consulta::posicao(const QString &campo) const
{
    // Lido a cada linha de um relatório: guardar a posição poupa a procura
    // sem diferenciar maiúsculas entre todos os campos.
    const auto it = m_posicoes.constFind(campo);
    if (it != m_posicoes.cend()) return it.value();
    const int i = m_def->indiceCampo(campo);
    if (i < 0) throw ErroDados(QStringLiteral("Campo '%1' não encontrado na tabela %2.").arg(campo, m_def->nome));
    m_posicoes.insert(campo, i);
    return i;
}

QString Consulta::texto(const QString &campo) const { return texto(posicao(campo), campo); }

QString Consulta::texto(int posicao) const { return texto(posicao, m_def->campos[posicao].nome); }

QString Consulta::texto(int i, const QString &campo) const
{
    // i is the table field index and col its position in the result. A field not selected throws
    // even when there is no current row; a selected field without a row gives empty text.
    const int col = m_coluna.isEmpty() ? i : m_coluna[i];
    if (col < 0) throw ErroDados(QStringLiteral("Campo '%1' não lido pela consulta de %2.").arg(campo, m_def->nome));
    if (!m_temLinha) return QString(QLatin1String(""));
    const TipoCampo tipo = m_def->campos[i].tipo;
    // Texto guardado como texto sai como está (a data, convertida), sem passar
    // pelo QVariant; número e contador seguem a conversão geral.
    QString t;
    if (!m_servidor && tipo != TipoCampo::Numero && tipo != TipoCampo::Auto &&
        LeituraDireta::acrescentarTexto(m_instrucao, col, t))
        return tipo == TipoCampo::Data ? isoParaData(t) : t;
    return bancoParaTexto(tipo,
                          m_servidor ? m_servidor->value(col) : LeituraDireta::valor(m_instrucao, col));
}

void Consulta::acrescentar(int i, QString &destino) const
{
    const TipoCampo tipo = m_def->campos[i].tipo;
    const int col = m_coluna.isEmpty() ? i : m_coluna[i];
    // This is the same direct-text path as texto, but it appends into destino without building a
    // temporary. Dates are left out because they still need converting, and together with
    // unselected fields and missing rows they go through texto.
    if (col >= 0 && m_temLinha && !m_servidor && tipo != TipoCampo::Numero && tipo != TipoCampo::Auto &&
        tipo != TipoCampo::Data && LeituraDireta::acrescentarTexto(m_instrucao, col, destino))
        return;
    destino += texto(i);
}

// The text goes through dinheiro::Ler, so a value that is not a valid amount throws ErroDados
// instead of giving 0.
double Consulta::numero(const QString &campo) const
{
    const QString t = texto(campo);
    double v = 0.0;
    QString erro;
    if (!dinheiro::Ler(t, &v, &erro)) throw ErroDados(erro);
    return v;
}

// Only the conditions are used: the selection and order are ignored. The query is moved to its
// first row before returning, so the caller reads value(0) directly.
QSqlQuery Consulta::executarAgregado(const QString &expressao, const QString &sufixo)
{
    QVector<QVariant> params;
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2").arg(expressao, citar(m_def->nome)) + montarWhere(params) + sufixo;
    QSqlQuery q(m_banco->conexao());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw ErroDados(QStringLiteral("Erro no banco de dados: %1").arg(sql));
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, params[i]);
    m_banco->executar(q);
    q.next();
    return q;
}

// With LIMIT 1 any matching row leaves the query on a valid row; no row leaves it invalid, which
// means empty.
bool Consulta::vazia() { return !executarAgregado(QStringLiteral("1"), QStringLiteral(" LIMIT 1")).isValid(); }

qint64 Consulta::contar() { return executarAgregado(QStringLiteral("COUNT(*)")).value(0).toLongLong(); }

// Numero fields are summed as stored and the others through numerica; COALESCE gives 0 instead of
// NULL when no row matches.
double Consulta::somar(const QString &campo)
{
    const DefCampo *c = m_def->campo(campo);
    if (!c) throw ErroDados(QStringLiteral("Campo '%1' não encontrado na tabela %2.").arg(campo, m_def->nome));
    const QString col = citar(c->nome);
    const QString expr = c->tipo == TipoCampo::Numero ? col : m_banco->numerica(col);
    return executarAgregado(QStringLiteral("COALESCE(SUM(%1), 0)").arg(expr)).value(0).toDouble();
}

}  // namespace dados
