/*
 * Migrates the whole old database from a fixed, ordered list of tables, each with a mode that
 * decides how its rows are written. migrar first refuses if any movement table already has rows
 * when substituir is false. It then opens every source file before writing anything, and copies
 * the tables in list order, each in its own transaction, recording in a Resultado what was read,
 * what was written and how each table ended. A cancel stops before the next table, while a failure
 * is recorded and the loop goes on. quadro turns the Resultado into aligned text lines.
 */
#include "registers/migracao.h"

#include "data/bancodados.h"
#include "data/cargaemlote.h"
#include "data/gravacaoporchave.h"
#include "data/cursor.h"
#include "data/errodados.h"
#include "data/inclusao.h"
#include "data/transacao.h"
#include "registers/importacao.h"

#include <memory>

namespace migracao {

// Built once. The first three entries take file, table and new fields from
// importacao::tabelasAntigas by index. Contagem keeps pointers into this static vector, which
// stays valid because it is never modified.
const QVector<Tabela> &tabelas()
{
    static const QVector<Tabela> t = [] {
        // Os cadastros com os nomes e os campos novos da importação.
        const auto &cad = importacao::tabelasAntigas();
        auto cadastro = [&](int i, const char *legenda) {
            return Tabela{cad[i].arquivo, cad[i].tabela, QString::fromUtf8(legenda), Modo::Cadastro, cad[i].novos, {}};
        };
        auto tabela = [](const char *arquivo, const char *nome, const char *legenda, Modo modo) {
            return Tabela{QString::fromUtf8(arquivo), QString::fromUtf8(nome), QString::fromUtf8(legenda), modo, {}, {}};
        };
        // A chave PIX da empresa não existia na versão anterior.
        Tabela empresa = tabela("tbempresa.DB", "tbempresa", "Dados da empresa", Modo::Unico);
        empresa.novos = QStringList{QStringLiteral("CHAVEPIX")};
        Tabela parametros = tabela("tbsenha.db", "tbsenha", "Parâmetros", Modo::Parametros);
        // A senha de acesso nunca vem: fica a do banco atual.
        parametros.somente = QStringList{QStringLiteral("MINIMOH"), QStringLiteral("TEXTO")};
        return QVector<Tabela>{
            cadastro(0, "Clientes"),
            cadastro(1, "Motociclistas"),
            cadastro(2, "Despesas"),
            empresa,
            parametros,
            tabela("tbordem.db", "tbordem", "Ordens de serviço", Modo::Movimento),
            tabela("tbrecibo.db", "tbrecibo", "Recibos", Modo::Movimento),
            tabela("tbentrdesp.db", "tbentrdesp", "Despesas dos motociclistas", Modo::Movimento),
            tabela("tbdupfat.DB", "tbdupfat", "Duplicatas/faturas", Modo::Movimento),
            tabela("tbcadlanc.DB", "tbcadlanc", "Tipos de lançamento", Modo::Movimento),
            tabela("tblancamento.DB", "tblancamento", "Lançamentos do caixa", Modo::Movimento),
        };
    }();
    return t;
}

bool Resultado::ok() const
{
    // A table left NaoMigrada after a cancel, or one whose lidos and gravados differ, also makes
    // the run not ok.
    if (!recusa.isEmpty() || cancelada) return false;
    for (const Contagem &c : contagens)
        if (c.situacao != Situacao::Migrada || c.lidos != c.gravados) return false;
    return true;
}

QStringList Resultado::erros() const
{
    QStringList r;
    for (const Contagem &c : contagens)
        if (!c.erro.isEmpty()) r.append(c.erro);
    return r;
}

QStringList ocupadas(dados::BancoDados &banco)
{
    QStringList r;
    for (const Tabela &t : tabelas()) {
        // Only movement tables are checked: cadastros are merged by key, and the single-record and
        // parameter tables are emptied or edited in place.
        if (t.modo != Modo::Movimento) continue;
        dados::Cursor c(banco, t.tabela);
        c.abrir();
        // The legend is lowercased for the refusal sentence, e.g. "ordens de serviço".
        if (c.temRegistro()) r.append(t.legenda.toLower());
    }
    return r;
}

QString enumerar(const QStringList &itens)
{
    // An empty list gives an empty string and one item gives itself; ["a", "b", "c"] gives "a, b e
    // c".
    if (itens.size() < 2) return itens.value(0);
    return itens.mid(0, itens.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + itens.last();
}

namespace {

bool cancelado(const Progresso &p) { return p.cancelar && p.cancelar->load(); }


// Copia uma tabela aberta numa transação; deixa em c o fim e as contagens.
void copiar(dados::BancoDados &banco, importacao::Origem &origem, const Tabela &t, bool substituir,
            const Progresso &p, Contagem &c)
{
    const int total = origem.registros();
    if (p.inicio) p.inicio(t, total);
    int feitos = 0;
    int atual = 0;  // registro em cópia (de 1); 0 fora do laço
    // Passa pelos registros; false quando cancelada ou numa falha de leitura.
    auto percorrer = [&](int ate, const std::function<void()> &gravar) {
        for (int n = 0; n < ate; ++n) {
            if (cancelado(p)) {
                c.situacao = Situacao::Cancelada;
                return false;
            }
            atual = n + 1;
            if (!origem.ler(n)) {
                c.situacao = Situacao::Falhou;
                c.erro = origem.falha(origem.erro());
                return false;
            }
            gravar();
            ++feitos;
            if (p.avanco) p.avanco(feitos);
        }
        atual = 0;
        return true;
    };
    try {
        dados::Transacao transacao(banco);
        // Os parâmetros guardam a senha de acesso: só os campos copiados mudam.
        const bool trocar = t.modo != Modo::Parametros && (substituir || (t.modo == Modo::Unico && total > 0));
        if (trocar) banco.esvaziar(t.tabela, transacao);
        bool completa = false;
        if (t.modo == Modo::Parametros) {
            dados::Cursor cursor(banco, t.tabela);
            cursor.abrir();
            completa = percorrer(qMin(total, 1), [&] {
                // With no current row, a new one is inserted and its first key field set to "1".
                // If editing the existing row is refused, the exception aborts this table through
                // the catch below.
                if (!cursor.temRegistro()) {
                    cursor.inserir();
                    // A marca do registro entregue, que as telas de parâmetros procuram.
                    cursor.definirTexto(cursor.def().chave.first(), QStringLiteral("1"));
                } else if (!cursor.editar()) {
                    throw dados::ErroDados(QStringLiteral("os parâmetros estão sendo alterados por outro usuário"));
                }
                for (int i = 0; i < origem.campos().size(); ++i)
                    cursor.definirTexto(origem.campos()[i], origem.valores()[i]);
                cursor.gravar();
            });
        } else if (t.modo == Modo::Cadastro && !trocar) {
            // Cadastros not being replaced keep their rows: existing codes are altered and new
            // codes are included by key.
            dados::GravacaoPorChave gravacao(banco, t.tabela, origem.campos());
            completa = percorrer(total, [&] { gravacao.gravar(origem.valores()); });
        } else {
            // Tabela vazia: inclusões com os números de origem, sem busca, numa
            // carga em lote (índices das ordens montados uma vez no fim).
            dados::CargaEmLote carga(banco, t.tabela, transacao);
            {
                // Reached by movement tables, which are empty here because migrar refused
                // otherwise or substituir just emptied them, and by emptied tables. The inclusion
                // writer is scoped to end before the load is finished, and the load is finished
                // only when every record went in.
                dados::Inclusao inclusao(banco, t.tabela, origem.campos());
                completa = percorrer(total, [&] { inclusao.incluir(origem.valores()); });
            }
            if (completa) carga.concluir();
        }
        if (!completa) return;  // a transação é desfeita aqui
        transacao.confirmar();
    } catch (const dados::ErroDados &e) {
        c.situacao = Situacao::Falhou;
        // The record number appears only when the error arose inside the record loop.
        c.erro = origem.falha(atual > 0 ? QStringLiteral("registro %1: %2").arg(atual).arg(e.mensagem())
                                        : e.mensagem());
        return;
    }
    c.situacao = Situacao::Migrada;
    c.gravados = feitos;
}

}  // namespace

Resultado migrar(dados::BancoDados &banco, const QString &pasta, bool substituir, const Progresso &progresso)
{
    Resultado r;
    // One Contagem per table, in list order, each pointing at its own entry of the static list.
    for (const Tabela &t : tabelas()) r.contagens.append(Contagem{&t});

    // Movement rows are inserted with their original numbers and no lookup, so existing rows stop
    // the run before any file is opened.
    if (!substituir) {
        const QStringList ocup = ocupadas(banco);
        if (!ocup.isEmpty()) {
            r.recusa = QStringLiteral("O banco de dados já tem %1; nada foi alterado.").arg(enumerar(ocup));
            return r;
        }
    }

    // Todos os arquivos abertos antes da primeira gravação: um arquivo
    // ausente ou estragado recusa a migração inteira, sem meio caminho.
    std::vector<std::unique_ptr<importacao::Origem>> origens;
    QStringList falhas;
    for (Contagem &c : r.contagens) {
        const Tabela &t = *c.tabela;
        auto o = std::make_unique<importacao::Origem>();
        // Each source stays open behind a unique_ptr until its table is copied. somente is
        // non-empty only for the parameter table.
        if (o->abrir(pasta, t.arquivo, banco.tabela(t.tabela), t.novos, t.somente)) {
            c.lidos = o->registros();
        } else {
            c.situacao = Situacao::Falhou;
            c.erro = o->falha(o->erro());
            falhas.append(c.erro);
        }
        origens.push_back(std::move(o));
    }
    if (!falhas.isEmpty()) {
        // Every failing file is listed, not just the first.
        r.recusa = QStringLiteral("A migração não foi feita; nada foi alterado.\n") + falhas.join(QLatin1Char('\n'));
        return r;
    }

    for (int i = 0; i < r.contagens.size(); ++i) {
        Contagem &c = r.contagens[i];
        copiar(banco, *origens[size_t(i)], *c.tabela, substituir, progresso, c);
        origens[size_t(i)].reset();
        // A cancel stops the loop, leaving later tables in their initial situation while earlier
        // ones remain committed. A failed table does not stop the loop.
        if (c.situacao == Situacao::Cancelada) {
            r.cancelada = true;
            break;
        }
    }
    // Contadores do servidor depois dos números copiados; cursores abertos
    // (as telas do programa) releem o que mudou.
    banco.ajustarContadores();
    banco.atualizarCursores();
    return r;
}

QStringList quadro(const Resultado &r)
{
    auto situacao = [](const Contagem &c) {
        switch (c.situacao) {
        // A Migrada table whose written count differs from its read count shows "diferente".
        case Situacao::Migrada: return c.lidos == c.gravados ? QStringLiteral("ok") : QStringLiteral("diferente");
        case Situacao::Falhou: return QStringLiteral("erro");
        case Situacao::Cancelada: return QStringLiteral("cancelada");
        case Situacao::NaoMigrada: break;
        }
        return QStringLiteral("não migrada");
    };
    QVector<QStringList> linhas{{QStringLiteral("Tabela"), QStringLiteral("Arquivo"), QStringLiteral("Lidos"),
                                 QStringLiteral("Gravados"), QStringLiteral("Situação")}};
    for (const Contagem &c : r.contagens)
        linhas.append({c.tabela->legenda, c.tabela->arquivo,
                       c.lidos < 0 ? QStringLiteral("-") : QString::number(c.lidos),
                       c.situacao == Situacao::Migrada ? QString::number(c.gravados) : QStringLiteral("0"),
                       situacao(c)});
    // Each width is the longest cell in its column, header included: "Tabela" (6) against "Ordens
    // de serviço" (17) gives 17. Counts are right-aligned, the last column is not padded, and
    // columns are separated by two spaces.
    QVector<int> largura(5, 0);
    for (const QStringList &l : linhas)
        for (int i = 0; i < l.size(); ++i) largura[i] = qMax(largura[i], int(l[i].size()));
    QStringList texto;
    for (const QStringList &l : linhas)
        texto.append(l[0].leftJustified(largura[0]) + QStringLiteral("  ") + l[1].leftJustified(largura[1]) +
                     QStringLiteral("  ") + l[2].rightJustified(largura[2]) + QStringLiteral("  ") +
                     l[3].rightJustified(largura[3]) + QStringLiteral("  ") + l[4]);
    return texto;
}

}  // namespace migracao
