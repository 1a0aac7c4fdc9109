/*
 * Writes text reports to the dot-matrix printer or to a ".txt" file through a CanalTexto, and
 * implements the paging that every text section shares. A section calls cabecalho and regua, then
 * paginacao, then wraps each record in antesDoRegistro and depoisDoRegistro. depoisDoRegistro only
 * counts records and marks a break as pending. antesDoRegistro emits that pending form feed and
 * repeats the column titles, so a break never follows the last record. Counting happens only on
 * the printer and only with P1 above zero.
 */
#include "output/impmatricial.h"

#include "nucleo/formatacao.h"
#include "output/relatorios.h"

namespace saida {

RelatorioTexto::RelatorioTexto(CanalTexto &canal, bool impressora, const Empresa &empresa)
    : m_canal(canal), m_impressora(impressora), m_empresa(empresa)
{
}

void RelatorioTexto::linha(const QString &conteudo) { m_canal.linhaCondensada(conteudo); }
void RelatorioTexto::linhaCrua(const QString &conteudo) { m_canal.linha(conteudo); }
void RelatorioTexto::regua()
{
    // Metade das linhas de uma listagem é a régua: vai pronta em bytes.
    static const QByteArray r = "\x0f" + QByteArray(159, '-') + "\r\n";
    m_canal.bruto(r);
}
void RelatorioTexto::negrito(const QString &texto) { m_canal.linhaCondensada(texto, "\x1b" "G", "\x1b" "H"); }

void RelatorioTexto::cabecalho(const QString &titulo, int espacos)
{
    const Empresa &e = m_empresa;
    // ESC M goes through linhaCrua so no SI precedes it; the padded fields keep the address and
    // contact lines in fixed columns.
    linhaCrua(esc::M);
    linha(esc::G + esc::SO + e.nomeFan + esc::DC4 + esc::H);
    linha(QStringLiteral("Endereco: ") + esq(e.endereco1, 50) + QStringLiteral(" - Bairro: ") + esq(e.bairro1, 30) +
          QStringLiteral(" - Cidade: ") + esq(e.cidade1, 30) + QStringLiteral(" - Estado: ") + e.uf1);
    linha(QStringLiteral("CEP: ") + esq(e.cep1, 9) + QStringLiteral(" - Telefone: (") + esq(e.ddd1, 2) +
          QStringLiteral(") ") + esq(e.telefone1_1, 9) + QStringLiteral(" / ") + e.telefone1_2);
    linha(QStringLiteral("Site: ") + esq(e.site, 40) + QStringLiteral(" - e-mail: ") + e.email);
    linha();
    // espacos centres the title by hand: SO widens the characters and DC4 turns that off before
    // ESC H ends the bold.
    linha(esc::G + esc::SO + QString(espacos, QLatin1Char(' ')) + titulo + esc::DC4 + esc::H);
    m_cabecalhoImpresso = true;
}

void RelatorioTexto::periodo(const QString &de, const QString &ate)
{
    linha();
    linha(esc::G + esc::SO + QString(27, QLatin1Char(' ')) + QStringLiteral("DE: ") + de + QStringLiteral("    ATE: ") +
          ate + esc::DC4 + esc::H);
}

void RelatorioTexto::paginacao(int p1, int p2, std::function<void(RelatorioTexto &)> tituloColunas)
{
    m_p1 = p1;
    m_p2 = p2;
    m_contaPrimeiraPagina = 1;
    m_contaPaginas = 1;
    m_tituloColunasImpresso = false;
    m_quebraPendente = false;
    m_tituloColunas = std::move(tituloColunas);
}

void RelatorioTexto::antesDoRegistro()
{
    // A quebra de página só sai quando há mais um registro: um relatório que
    // enche a página exata termina nela, com régua e totais.
    if (m_quebraPendente) {
        formFeed();
        m_quebraPendente = false;
    }
    if (!m_tituloColunasImpresso && m_tituloColunas) {
        m_tituloColunas(*this);
        regua();
    }
    m_tituloColunasImpresso = true;
}

void RelatorioTexto::depoisDoRegistro()
{
    // Example with P1 = P2 = 3: records 1 and 2 only raise m_contaPrimeiraPagina to 3. After
    // record 3 the break becomes pending and m_contaPaginas goes to 2. Records 4 and 5 take it to
    // 3 and 4. After record 6 it equals P2 + 1, is reset and marks the next break.
    if (!m_impressora || m_p1 <= 0) return;
    if (m_contaPrimeiraPagina != m_p1) {
        ++m_contaPrimeiraPagina;
        return;
    }
    // m_contaPaginas is 1 only at the end of the first page; afterwards it is reset to 1 and
    // incremented at once, so this branch fires a single time.
    if (m_contaPaginas == 1) {
        m_quebraPendente = true;
        m_tituloColunasImpresso = false;
    }
    if (m_contaPaginas == m_p2 + 1) {
        m_contaPaginas = 1;
        m_tituloColunasImpresso = false;
        m_quebraPendente = true;
    }
    ++m_contaPaginas;
}

void RelatorioTexto::fimDosRegistros()
{
    // A pending break is dropped: the closing rule and the totals follow the last record on the
    // same page.
    m_quebraPendente = false;
    regua();
    contarLinhaTotal();
}

void RelatorioTexto::contarLinhaTotal()
{
    if (!m_impressora || m_p1 <= 0) return;
    if (m_contaPaginas == m_p2 + 1) {
        m_contaPaginas = 1;
        formFeed();
    } else {
        ++m_contaPaginas;
    }
}

void RelatorioTexto::total(const QString &rotulo, const QString &valor)
{
    linha(esc::G + esc::SO + rotulo + dir(valor, 10) + esc::DC4 + esc::H);
}

// Both the parsed value and the running sum pass through centavos, so the total follows the values
// as printed.
void RelatorioTexto::somar(const QString &valorTexto) { m_totalGeral = centavos(m_totalGeral + centavos(lerValor(valorTexto))); }

}  // namespace saida

namespace ImpMatricial {

bool ImprimirRelatorio(const QString &chave, saida::Contexto &ctx)
{
    using namespace saida;
    const Secoes *s = secoes(chave);
    if (!s || !s->texto) return false;
    const bool impressora = ctx.tipo == TipoImpressao::Matricial;
    // Any other ctx.tipo writes nothing and returns false.
    if (!impressora && ctx.tipo != TipoImpressao::Arquivo) return false;
    return executarMotor(chave, ctx, !impressora, [&] {
        std::unique_ptr<CanalTexto> canal = impressora ? CanalTexto::impressora(alvoMatricial(ctx.alvoMatricial))
                                                       : CanalTexto::arquivo(ctx.caminho + QStringLiteral(".txt"));
        RelatorioTexto r(*canal, impressora, ctx.empresa);
        // Rewinds the shared rows so the section reads them from the first record.
        if (ctx.linhas) ctx.linhas->reiniciar();
        s->texto(r, ctx);
        // The final form feed ejects the last page; concluir then delivers the channel's output.
        r.formFeed();
        canal->concluir();
    });
}

}  // namespace ImpMatricial
