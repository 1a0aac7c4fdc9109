/*
 * Supplies the row sources that reports read, fills a Contexto with the company record and the
 * data-module settings, and runs a report engine. The base Linhas maps positions to field names.
 * LinhasConsulta and LinhasCursor adapt a query and a cursor. LinhasAcompanhadas wraps any of them
 * to drive the progress window. executarMotor swaps ctx.linhas for that wrapper while gerar() runs
 * and restores the original pointer on every exit. It turns cancellation and data or output errors
 * into messages, and only after a normal return does it give the file notice and call
 * terminarRelatorio.
 */
#include "output/contexto.h"

#include "output/canal.h"
#include "data/consulta.h"
#include "data/cursor.h"
#include "data/configuracoes.h"
#include "data/fontedados.h"
#include "output/imphtml.h"
#include "data/errodados.h"
#include "common/mensagens.h"
#include "common/tarefalonga.h"

#include <QScopeGuard>
#include <optional>

namespace saida {

// Base version: every call appends the name and returns its index, so nothing is merged. For
// example, "NOME" gives 0 and a later "CEP" gives 1, and asking for "NOME" again gives 2.
int Linhas::posicao(const QString &campo)
{
    m_nomes.append(campo);
    return int(m_nomes.size() - 1);
}

// posicao must be a value returned earlier by posicao. The stored name is then read through
// texto(), so the name lookup still happens on every row.
QString Linhas::textoEm(int posicao) const { return texto(m_nomes.at(posicao)); }

// Each new pass reopens the query, so the rows are read again from the database.
void LinhasConsulta::reiniciar() { m_consulta->abrir(); }
bool LinhasConsulta::proximo() { return m_consulta->proximo(); }
QString LinhasConsulta::texto(const QString &campo) const { return m_consulta->texto(campo); }
int LinhasConsulta::posicao(const QString &campo) { return m_consulta->posicao(campo); }
QString LinhasConsulta::textoEm(int posicao) const { return m_consulta->texto(posicao); }
void LinhasConsulta::acrescentarEm(int posicao, QString &destino) const { m_consulta->acrescentar(posicao, destino); }
qint64 LinhasConsulta::total() { return m_consulta->contar(); }

// The first call after construction or reiniciar opens the cursor if needed, moves to the first
// record and reports whether one exists. Later calls only advance.
bool LinhasCursor::proximo()
{
    if (m_antesDoPrimeiro) {
        m_antesDoPrimeiro = false;
        if (!m_cursor->aberto()) m_cursor->abrir();
        m_cursor->primeiro();
        return m_cursor->temRegistro();
    }
    // A row counts only if the move succeeds and the cursor has not reached its end.
    return m_cursor->proximo() && !m_cursor->fim();
}

QString LinhasCursor::texto(const QString &campo) const { return m_cursor->texto(campo); }
qint64 LinhasCursor::total() { return m_cursor->contar(); }

namespace {

// As linhas do relatório contadas no andamento: cada passada (o texto e o
// HTML passam uma vez; a prévia, a cada redesenho) é uma etapa, e o
// cancelamento sai do próximo proximo().
class LinhasAcompanhadas : public Linhas {
public:
    // Holds references, so the wrapped Linhas and the Andamento must outlive this object.
    LinhasAcompanhadas(Linhas &linhas, dados::Andamento &andamento) : m_linhas(linhas), m_andamento(andamento) {}
    void reiniciar() override
    {
        // Ends any stage still running, so the next proximo() starts a new one.
        m_andamento.terminar();
        m_linhas.reiniciar();
    }
    bool proximo() override
    {
        if (!m_andamento.emCurso()) {
            // The stage starts lazily on the first proximo() of a pass. The total is handed over
            // as a callback rather than counted here.
            m_andamento.comecar(QStringLiteral("Gerando o relatório."), [this] { return m_linhas.total(); });
        }
        if (!m_linhas.proximo()) {
            m_andamento.terminar();
            return false;
        }
        m_andamento.avancar();
        return true;
    }
    QString texto(const QString &campo) const override { return m_linhas.texto(campo); }
    int posicao(const QString &campo) override { return m_linhas.posicao(campo); }
    QString textoEm(int posicao) const override { return m_linhas.textoEm(posicao); }
    void acrescentarEm(int posicao, QString &destino) const override { m_linhas.acrescentarEm(posicao, destino); }
    qint64 total() override { return m_linhas.total(); }

private:
    Linhas &m_linhas;
    dados::Andamento &m_andamento;
};

}  // namespace

Empresa Empresa::ler(dados::Cursor &t)
{
    Empresa e;
    t.abrir();
    // With no record, the default Empresa is returned with all fields empty. Columns are read by
    // their uppercase names.
    if (t.temRegistro()) {
        e.razaoSocial = t.texto(QStringLiteral("RAZAOSOCIAL"));
        e.nomeFan = t.texto(QStringLiteral("NOMEFAN"));
        e.endereco1 = t.texto(QStringLiteral("ENDERECO1"));
        e.bairro1 = t.texto(QStringLiteral("BAIRRO1"));
        e.cidade1 = t.texto(QStringLiteral("CIDADE1"));
        e.uf1 = t.texto(QStringLiteral("UF1"));
        e.cep1 = t.texto(QStringLiteral("CEP1"));
        e.ddd1 = t.texto(QStringLiteral("DDD1"));
        e.telefone1_1 = t.texto(QStringLiteral("TELEFONE1_1"));
        e.telefone1_2 = t.texto(QStringLiteral("TELEFONE1_2"));
        e.site = t.texto(QStringLiteral("SITE"));
        e.email = t.texto(QStringLiteral("EMAIL"));
        e.chavePix = t.texto(QStringLiteral("CHAVEPIX"));
    }
    t.fechar();
    return e;
}

Empresa Empresa::ler(dados::BancoDados &banco)
{
    // The cursor is local to this call and is destroyed when it returns.
    dados::Cursor c(banco, QStringLiteral("tbempresa"));
    return ler(c);
}

void lerDados(Contexto &ctx, dados::FonteDados &dm)
{
    // Only these four fields are filled; tipo, caminho, linhas, campos and both callbacks are left
    // to the caller.
    ctx.empresa = Empresa::ler(dm.banco());
    ctx.pastaDados = dm.pastaDados();
    ctx.alvoMatricial = dm.configuracoes().valor(QStringLiteral("impressora/matricial"));
    ctx.creditoFabricante = creditoFabricante(dm.configuracoes());
}

void terminarRelatorio(const QString &chave, Contexto &ctx)
{
    // Either callback may be empty, and each one runs only if it is set.
    if (ctx.fecharDados) ctx.fecharDados();
    // Keys of the three registry listings; for them the dialog stays open after printing.
    static const QStringList cadastros{QStringLiteral("11_0"), QStringLiteral("12_0"), QStringLiteral("13_0")};
    if (!cadastros.contains(chave) && ctx.fecharDialogo) ctx.fecharDialogo();
}

bool executarMotor(const QString &chave, Contexto &ctx, bool avisarArquivo, const std::function<void()> &gerar)
{
    try {
        // The TarefaLonga lives for the whole gerar() call, and its andamento feeds the wrapper
        // below.
        TarefaLonga tarefa;
        Linhas *original = ctx.linhas;
        std::optional<LinhasAcompanhadas> acompanhadas;
        // The wrapper is built in place only when there is a row source, and a null ctx.linhas
        // stays null.
        if (original) ctx.linhas = &acompanhadas.emplace(*original, tarefa.andamento());
        // The guard is declared after the optional, so it runs first on exit and ctx.linhas never
        // points at a destroyed wrapper.
        const auto restaurar = qScopeGuard([&] { ctx.linhas = original; });
        gerar();
    } catch (const dados::OperacaoCancelada &) {
        msg::cancelada();
        return false;
    } catch (const ErroSaida &e) {
        msg::erro(e.mensagem());
        return false;
    } catch (const dados::ErroDados &e) {
        msg::erro(e.mensagem());
        return false;
    }
    // Reached only when gerar() returned normally; every caught error has already returned false.
    if (avisarArquivo) msg::duvida(QStringLiteral("Arquivo gerado com sucesso."), msg::tituloArquivo());
    terminarRelatorio(chave, ctx);
    return true;
}

}  // namespace saida
