/*
 * Writes a report as HTML through a CanalTexto, one call per piece. inicio opens the document;
 * empresa, titulo and periodo write the heading; abrirTabela sets the columns that linhaTabela
 * then uses for each row; fim adds the credit and the closing tags. Rows are built directly as
 * Windows-1252 bytes with their values escaped. anexo writes side files next to the page, and
 * concluir commits them together with the page. ImpHtml::ImprimirRelatorio links this to a report
 * key and rewinds the rows before the section writes.
 */
#include "output/imphtml.h"

#include "data/configuracoes.h"
#include "nucleo/formatacao.h"
#include "output/relatorios.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace saida {

RelatorioHtml::RelatorioHtml(CanalTexto &canal, const Empresa &empresa, const QString &credito)
    : m_canal(canal), m_empresa(empresa), m_credito(credito)
{
}

void RelatorioHtml::linha(const QString &texto) { m_canal.linha(texto); }

void RelatorioHtml::inicio(const QString &titulo)
{
    linha(QStringLiteral("<html>"));
    linha(QStringLiteral("<head><title>") + titulo + QStringLiteral("</title></head>"));
    linha(QStringLiteral("<body>"));
}

// The first two lines are always written; the third joins postal code and phone, then site and
// e-mail only when each is present.
void RelatorioHtml::empresa(bool semContatoSemLinha)
{
    const Empresa &e = m_empresa;
    const auto x = escaparHtml;
    linha(x(e.nomeFan) + QStringLiteral(" <br>"));
    linha(x(e.endereco1) + QStringLiteral(" - ") + x(e.bairro1) + QStringLiteral(" - ") + x(e.cidade1) +
          QStringLiteral(" - ") + x(e.uf1) + QStringLiteral(" <br>"));
    // A ordem de serviço deixa de fora a terceira linha quando não há site nem e-mail.
    if (semContatoSemLinha && e.site.isEmpty() && e.email.isEmpty()) return;
    QString l = x(e.cep1) + QStringLiteral(" Telefone : (") + x(e.ddd1) + QStringLiteral(") ") + x(e.telefone1_1) +
                QStringLiteral(" / ") + x(e.telefone1_2);
    if (!e.site.isEmpty()) l += QStringLiteral(" Site : ") + x(e.site);
    // The dash appears only after a site: with an empty site and e-mail x, the tail is " e-mail :
    // x".
    if (!e.email.isEmpty())
        l += (e.site.isEmpty() ? QStringLiteral(" e-mail : ") : QStringLiteral(" - e-mail : ")) + x(e.email);
    linha(l + QStringLiteral(" <br>"));
}

void RelatorioHtml::titulo(const QString &cabecalho, bool regua)
{
    linha(QStringLiteral("<h1 align=\"center\">") + cabecalho + QStringLiteral("</h1>"));
    if (regua) linha(QStringLiteral("<hr size=3></hr>"));
}

void RelatorioHtml::periodo(const QString &de, const QString &ate)
{
    linha(QStringLiteral("<div align=\"center\">Periodo de ") + escaparHtml(de) + QStringLiteral(" ate ") +
          escaparHtml(ate) + QStringLiteral("</div><br>"));
}

void RelatorioHtml::abrirTabela(int largura, const QVector<Coluna> &colunas)
{
    m_colunas = colunas;
    // Clearing the cached cell openings makes linhaTabela rebuild them from the new columns.
    m_aberturas.clear();
    linha(QStringLiteral("<table align=\"center\" width=\"%1\" Border=\"1\">").arg(largura));
    linha(QStringLiteral("<Font size=\"0\">"));
    for (int i = 0; i < colunas.size(); ++i) {
        QString c = QStringLiteral("<td align=\"center\" width=\"%1\">").arg(colunas[i].largura) + colunas[i].titulo +
                    QStringLiteral("</td>");
        // The header row tags go on the first and last cells. A single column gets both tags, and
        // with no columns no header row is written.
        if (i == 0) c.prepend(QStringLiteral("<tr>"));
        if (i == colunas.size() - 1) c += QStringLiteral("</tr>");
        linha(c);
    }
}

namespace {

// O valor escapado (&, <, >, aspas) direto nos bytes da página, sem montar
// outro texto: os trechos sem o que escapar vão inteiros para o Windows-1252.
void acrescentarEscapado(QByteArray &destino, QStringView valor)
{
    qsizetype inicio = 0;
    // Only &, <, > and the double quote are replaced, and the text before each is flushed first.
    // For a<b this writes "a", then "&lt;", then "b" in the final flush.
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const char *troca = nullptr;
        switch (valor[i].unicode()) {
        case '&': troca = "&amp;"; break;
        case '<': troca = "&lt;"; break;
        case '>': troca = "&gt;"; break;
        case '"': troca = "&quot;"; break;
        default: continue;
        }
        acrescentar1252(destino, valor.mid(inicio, i - inicio));
        destino += troca;
        inicio = i + 1;
    }
    acrescentar1252(destino, valor.mid(inicio));
}

}  // namespace

// Cada linha da tabela é montada em bytes e entregue ao canal de uma vez:
// as aberturas das células já estão codificadas, e os valores não passam
// por textos intermediários.
void RelatorioHtml::linhaTabela(const QStringList &valores, const QString &depoisDasCelulas)
{
    QByteArray &b = m_bytesLinha;
    b.resize(0);  // guarda a capacidade de uma linha para a outra
    b += "<tr>\r\n";
    for (int i = 0; i < valores.size(); ++i) {
        // Openings are built on first need and cached by column index, with the data width used
        // over the header width when it is positive. Cells beyond the defined columns get a
        // default Coluna.
        while (m_aberturas.size() <= i) {
            const int k = int(m_aberturas.size());
            const Coluna c = k < m_colunas.size() ? m_colunas[k] : Coluna();
            m_aberturas.append(paraWindows1252(QStringLiteral("<td align=\"%1\" width=\"%2\"><!-- @ -->")
                                                   .arg(c.direita ? QStringLiteral("right") : QStringLiteral("left"))
                                                   .arg(c.larguraDados > 0 ? c.larguraDados : c.largura)));
        }
        b += m_aberturas[i];
        acrescentarEscapado(b, valores[i]);
        b += "</td>\r\n";
    }
    // Trailing raw text after the cells is encoded but not escaped.
    if (!depoisDasCelulas.isEmpty()) {
        acrescentar1252(b, depoisDasCelulas);
        b += "\r\n";
    }
    b += "</tr>\r\n\r\n";
    // Por cópia: o canal não divide o bloco desta linha, que é reaproveitado.
    m_canal.bruto(QByteArray::fromRawData(b.constData(), b.size()));
}

void RelatorioHtml::fecharTabela() { linha(QStringLiteral("</font></table>")); }

void RelatorioHtml::total(const QString &rotulo, const QString &valor)
{
    linha(QStringLiteral("<div align=\"left\">") + rotulo + QStringLiteral(" : ") + escaparHtml(valor) +
          QStringLiteral("</div><br>"));
}

void RelatorioHtml::separador() { linha(QStringLiteral(" <br>")); }

void RelatorioHtml::credito()
{
    linha(QStringLiteral(" <br>"));
    linha(QStringLiteral(" <br>"));
    linha(QStringLiteral("TarveliscoNT - ") + escaparHtml(m_credito) + QStringLiteral("<br>"));
    linha(QStringLiteral("<hr size=3></hr>"));
}

void RelatorioHtml::fim(bool fechoNumaLinha)
{
    credito();
    if (fechoNumaLinha) {
        linha(QStringLiteral("</body></html>"));
    } else {
        linha(QStringLiteral("</body>"));
        linha(QStringLiteral("</html>"));
    }
}

QString RelatorioHtml::anexo(const QString &sufixo, const QByteArray &conteudo)
{
    // A suffix already used returns its earlier name; the new content is ignored and nothing is
    // written again.
    for (const Anexo &a : m_anexos)
        if (a.sufixo == sufixo) return a.nome;
    QString base = m_canal.destino();
    // With destination rel.html and suffix _g.png, the file is rel_g.png beside the page. The
    // returned name is only the file name, percent-encoded, for relative links.
    if (base.endsWith(QLatin1String(".html"))) base.chop(5);
    Anexo a{sufixo, QString(), std::make_unique<ArquivoSaida>(base + sufixo)};
    a.arquivo->gravar(conteudo);
    a.nome = QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(base + sufixo).fileName()));
    m_anexos.push_back(std::move(a));
    return m_anexos.back().nome;
}

void RelatorioHtml::concluir()
{
    QStringList entregues;
    // Attachments are committed before the page. If any commit, the page's included, throws
    // ErroSaida, the attachments already committed are removed and the error is rethrown.
    try {
        for (Anexo &a : m_anexos) {
            a.arquivo->concluir();
            entregues.append(a.arquivo->caminho());
        }
        m_canal.concluir();
    } catch (const ErroSaida &) {
        for (const QString &c : std::as_const(entregues)) QFile::remove(c);
        throw;
    }
}

QString creditoFabricante(const dados::Configuracoes &config)
{
    // An empty credit setting falls back to the manufacturer site.
    const QString c = config.valor(QStringLiteral("fabricante/credito"));
    return c.isEmpty() ? config.valor(QStringLiteral("fabricante/site")) : c;
}

}  // namespace saida

namespace ImpHtml {

bool ImprimirRelatorio(const QString &chave, saida::Contexto &ctx)
{
    using namespace saida;
    const Secoes *s = secoes(chave);
    if (!s || !s->html) return false;
    return executarMotor(chave, ctx, ctx.tipo == TipoImpressao::Html, [&] {
        auto canal = CanalTexto::arquivo(ctx.caminho + QStringLiteral(".html"));
        RelatorioHtml r(*canal, ctx.empresa, ctx.creditoFabricante);
        // Rewinds the rows so the section reads them from the first one.
        if (ctx.linhas) ctx.linhas->reiniciar();
        s->html(r, ctx);
        // Commits the attachments and the page once the section has written everything.
        r.concluir();
    });
}

}  // namespace ImpHtml
