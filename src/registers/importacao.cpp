/*
 * Copies records from the old Paradox tables into the current database tables. Origem opens one
 * old file, binds each destination field to the old column of the same name, and on each read
 * converts the raw text with paraCampo, so valores() lines up with campos(). importarTabela drives
 * an Origem through every record inside one transaction. The free functions locate the old folder,
 * its files and the list of tables to import. abrir must succeed before registros, ler or valor
 * return meaningful data.
 */
#include "registers/importacao.h"

#include "data/bancodados.h"
#include "data/cargaemlote.h"
#include "data/cursor.h"
#include "data/gravacaoporchave.h"
#include "data/dinheiro.h"
#include "data/errodados.h"
#include "data/registroalias.h"
#include "data/transacao.h"

#include <QDir>

#include <optional>

namespace importacao {

// Built once on first call. migracao::tabelas reads entries 0, 1 and 2 by index as clients,
// motorcyclists and expenses, so reordering this list changes that table too.
const QVector<TabelaAntiga> &tabelasAntigas()
{
    static const QVector<TabelaAntiga> t{
        {QStringLiteral("tbclientes.db"), QStringLiteral("tbclientes"), QStringLiteral("CODCLI"),
         QStringLiteral("Importando os dados dos clientes."), {QStringLiteral("EMAIL")}},
        {QStringLiteral("tbmotociclista.DB"), QStringLiteral("tbmotociclista"), QStringLiteral("COD"),
         QStringLiteral("Importando os dados dos motociclistas."), {QStringLiteral("DTNASC")}},
        {QStringLiteral("tbdespesa.DB"), QStringLiteral("tbdespesa"), QStringLiteral("COD"),
         QStringLiteral("Importando os dados das despesas."), {}},
    };
    return t;
}

QString pastaAntiga()
{
    // Falls back to the home folder when the alias registry cannot be loaded, has no "Tarvelisco"
    // alias, or that alias has an empty PATH.
    dados::RegistroAlias registro;
    if (registro.carregar()) {
        if (const auto a = registro.buscar(QStringLiteral("Tarvelisco"))) {
            const QString caminho = dados::parametroAlias(a->parametros, QStringLiteral("PATH"));
            if (!caminho.isEmpty()) return caminho;
        }
    }
    return QDir(QDir::homePath()).filePath(QStringLiteral("Tarvelisco"));
}

bool existemDadosAntigos(const QString &pasta)
{
    const QDir d(pasta);
    // Any file whose name starts with "tb" in any case and contains a dot counts, so "TBX.txt"
    // also answers true. Subfolders are not looked at.
    for (const QString &n : d.entryList(QDir::Files))
        if (n.startsWith(QLatin1String("tb"), Qt::CaseInsensitive) && n.contains(QLatin1Char('.'))) return true;
    return false;
}

QString acharArquivo(const QString &pasta, const QString &nome)
{
    const QDir d(pasta);
    // Returns the first case-insensitive match in listing order, joined to the folder path.
    for (const QString &n : d.entryList(QDir::Files))
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return d.filePath(n);
    return QString();
}

QString paraCampo(dados::TipoCampo tipo, const QString &lido)
{
    switch (tipo) {
    case dados::TipoCampo::Hora:
        // Hora do Paradox: "hh:mm:ss"; as telas só trabalham com "hh:mm".
        if (lido.size() == 8 && lido[2] == QLatin1Char(':') && lido[5] == QLatin1Char(':')) return lido.left(5);
        return lido;
    case dados::TipoCampo::Data:
        // Carimbo do Paradox: "dd/mm/aaaa hh:mm:ss".
        if (lido.size() == 19 && lido[10] == QLatin1Char(' ')) return lido.left(10);
        return lido;
    // Empty values and values dinheiro::Ler rejects pass through unchanged. Otherwise the trimmed
    // text is padded to two decimals: "7" becomes "7," and then "7,00". "12,5" has one digit after
    // the comma (size 4, minus index 2, minus 1), so it gets one zero.
    case dados::TipoCampo::Decimal: {
        double v = 0;
        if (lido.isEmpty() || !dinheiro::Ler(lido, &v)) return lido;
        QString t = lido.trimmed();
        const int virgula = t.indexOf(QLatin1Char(','));
        const int casas = virgula < 0 ? 0 : int(t.size()) - virgula - 1;
        if (casas > 2) return t;
        if (virgula < 0) t += QLatin1Char(',');
        t += QString(2 - casas, QLatin1Char('0'));
        // A comma with no integer part gets a leading zero, placed after the minus sign if there
        // is one: "-,5" becomes "-,50" and then "-0,50".
        const int inicio = t.startsWith(QLatin1Char('-')) ? 1 : 0;
        if (t[inicio] == QLatin1Char(',')) t.insert(inicio, QLatin1Char('0'));
        return t;
    }
    default:
        return lido;
    }
}

bool Origem::abrir(const QString &pasta, const QString &arquivo, const dados::DefTabela &destino,
                   const QStringList &novos, const QStringList &somente)
{
    m_campos.clear();
    m_colunas.clear();
    m_tipos.clear();
    m_valores.clear();
    m_erro.clear();
    m_caminho = acharArquivo(pasta, arquivo);
    if (m_caminho.isEmpty()) {
        // The requested path is kept so falha still names the file that was looked for.
        m_caminho = QDir(pasta).filePath(arquivo);
        m_erro = QStringLiteral("o arquivo não existe");
        return false;
    }
    if (!m_leitor.abrir(m_caminho)) {
        m_erro = m_leitor.erro();
        return false;
    }
    // Each kept field appends to the three parallel lists at the same index, so m_colunas[i] and
    // m_tipos[i] belong to m_campos[i]. Fields in novos, or outside a non-empty somente, are never
    // read.
    for (const dados::DefCampo &c : destino.campos) {
        if (novos.contains(c.nome, Qt::CaseInsensitive)) continue;
        if (!somente.isEmpty() && !somente.contains(c.nome, Qt::CaseInsensitive)) continue;
        const int coluna = m_leitor.indiceCampo(c.nome);
        // A destination field with no matching old column aborts the whole open and closes the
        // reader.
        if (coluna < 0) {
            m_erro = QStringLiteral("falta o campo %1").arg(c.nome);
            m_leitor.fechar();
            return false;
        }
        m_campos.append(c.nome);
        m_colunas.append(coluna);
        m_tipos.append(c.tipo);
    }
    return true;
}

bool Origem::ler(int n)
{
    if (!m_leitor.ler(n)) {
        // Values are cleared on failure so valores and valor cannot return a stale record.
        m_valores.clear();
        m_erro = m_leitor.erro();
        return false;
    }
    m_valores.resize(m_campos.size());
    for (int i = 0; i < m_campos.size(); ++i) m_valores[i] = paraCampo(m_tipos[i], m_leitor.texto(m_colunas[i]));
    return true;
}

QString Origem::valor(const QString &campo) const
{
    for (int i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].compare(campo, Qt::CaseInsensitive) == 0) return m_valores.value(i);
    return QString();
}

QString Origem::falha(const QString &motivo) const
{
    // Os motivos do banco já terminam em ponto.
    const QString fim = motivo.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
    return QStringLiteral("Erro ao importar o arquivo \"%1\": %2%3").arg(m_caminho, motivo, fim);
}

namespace {

bool vazia(dados::BancoDados &banco, const QString &tabela)
{
    dados::Cursor c(banco, tabela);
    c.abrir();
    return !c.temRegistro();
}

}  // namespace

int importarTabela(dados::BancoDados &banco, const QString &pasta, const TabelaAntiga &t,
                   const Progresso &progresso, QString *erro)
{
    Origem origem;
    // Every failure path returns -1 and, when erro is given, stores the message prefixed with the
    // file path.
    auto falha = [&](const QString &motivo) {
        if (erro) *erro = origem.falha(motivo);
        return -1;
    };
    // No somente list is passed here, so every destination field except t.novos must exist in the
    // old file.
    if (!origem.abrir(pasta, t.arquivo, banco.tabela(t.tabela), t.novos)) return falha(origem.erro());

    const int total = origem.registros();
    // inicio runs before the empty check, so the caller is told about every opened table, even one
    // with zero records.
    if (progresso.inicio) progresso.inicio(t, total);
    if (total == 0) return 0;
    if (!origem.ler(0)) return falha(origem.erro());
    // Record 0 is read once here and reused by the first loop pass, since the loop calls ler only
    // for n > 0. An empty code in it skips the whole table with 0 and writes nothing.
    if (origem.valor(t.codigo).isEmpty()) return 0;

    int feitos = 0;
    try {
        dados::Transacao transacao(banco);
        // Numa tabela vazia os índices das ordens são montados uma vez no fim.
        std::optional<dados::CargaEmLote> carga;
        // Batch loading is used only when the table had no rows before the copy; otherwise every
        // row goes through key-based writing alone.
        if (vazia(banco, t.tabela)) carga.emplace(banco, t.tabela, transacao);
        {
            // The enclosing scope destroys the writer before the batch load is finished and the
            // transaction confirmed.
            dados::GravacaoPorChave gravacao(banco, t.tabela, origem.campos());
            for (int n = 0; n < total; ++n) {
                // Returning here skips confirmar, which is how a failure leaves nothing from this
                // table written.
                if (n > 0 && !origem.ler(n)) return falha(origem.erro());
                gravacao.gravar(origem.valores());
                ++feitos;
                if (progresso.avanco) progresso.avanco(feitos);
            }
        }
        if (carga) carga->concluir();
        transacao.confirmar();
    } catch (const dados::ErroDados &e) {
        // feitos + 1 is the 1-based number of the record being written: a failure on the third
        // record, with feitos at 2, reports "registro 3".
        return falha(QStringLiteral("registro %1: %2").arg(feitos + 1).arg(e.mensagem()));
    }
    return feitos;
}

}  // namespace importacao
