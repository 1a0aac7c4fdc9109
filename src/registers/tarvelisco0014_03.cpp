/*
 * After the access password is accepted, this copies the previous version's tables into the
 * current database. A progress window shows each table's caption in its title and fills its bar as
 * the table goes. senhaCorreta first checks that the old folder holds data. It then finds the
 * progress window by the kProgresso name and runs the import of each table inside one outer
 * transaction driven by a TarefaLonga. Once that ends, it refreshes the cursors and reports
 * success, cancellation or the error. The two screens share nothing but these names.
 */
#include "registers/tarvelisco0014_03.h"

#include "common/acessodados.h"
#include "data/bancodados.h"
#include "data/cursor.h"
#include "data/transacao.h"
#include "common/tarefalonga.h"
#include "registers/importacao.h"
#include "common/mensagens.h"
#include "common/telas.h"

#include <QLineEdit>
#include <QLabel>
#include <QProgressBar>

namespace {
const QString kSenha = QStringLiteral("TTarvelisco0014_03");
const QString kProgresso = QStringLiteral("TTarvelisco0014_031");
}  // namespace

TTarvelisco0014_03::TTarvelisco0014_03(QWidget *parent)
    : TelaSenhaAcesso(kSenha, QStringLiteral("Senha de Acesso"), parent)
{
}

void TTarvelisco0014_03::senhaCorreta()
{
    const QString pasta = importacao::pastaAntiga();
    if (!importacao::existemDadosAntigos(pasta)) {
        msg::aviso(QStringLiteral("Importação de dados não pode ser realizada, pois não existe nenhum dados para ser "
                                  "importado."));
        hide();
        return;
    }
    // If no window is found under kProgresso, the method returns without calling hide, so the
    // password screen stays open and nothing is imported.
    auto *janela = telas::buscar<TTarvelisco0014_031>(kProgresso);
    if (!janela) return;
    dados::BancoDados &banco = acesso::banco();

    QString erro;
    bool ok = true;
    bool cancelada = false;
    try {
        TarefaLonga tarefa(janela);
        dados::Andamento &andamento = tarefa.andamento();
        importacao::Progresso progresso;
        // Both callbacks capture andamento by reference, so they are only valid inside the try
        // block, where tarefa lives.
        progresso.inicio = [&](const importacao::TabelaAntiga &t, int total) { andamento.comecar(t.legenda, total); };
        progresso.avanco = [&](int) { andamento.avancar(); };
        // As tabelas numa transação só, cada uma dentro da sua: a falha numa
        // tabela desfaz só ela (as anteriores ficam), o "Cancelar" desfaz tudo.
        dados::Transacao todas(banco);
        for (const importacao::TabelaAntiga &t : importacao::tabelasAntigas()) {
            // A negative count is a failure, and erro then holds the text shown at the end. The
            // loop stops at the first failing table, so the later tables are never attempted.
            ok = importacao::importarTabela(banco, pasta, t, progresso, &erro) >= 0;
            // The bar is reset after each table so that the next one starts from zero.
            janela->Ed_Bar->setValue(0);
            if (!ok) break;
        }
        // This is reached after a break too, which is why the tables imported before a failure
        // stay written.
        todas.confirmar();
    } catch (const dados::OperacaoCancelada &) {
        // When the cancel exception escapes, confirmar is skipped. ok may still be true here, but
        // the report below checks cancelada first.
        cancelada = true;
    }
    // The cursors are refreshed after success, failure and cancel alike, so open screens read the
    // final state.
    banco.atualizarCursores();
    janela->Ed_Bar->setValue(0);
    // This restores the title that mostrarLegenda replaced with each table's caption.
    janela->setWindowTitle(QStringLiteral("Importação de Dados"));
    if (cancelada)
        msg::cancelada();
    else if (ok)
        msg::aviso(QStringLiteral("Importação concluída com sucesso."));
    else
        msg::erro(erro + QStringLiteral("\nA importação foi interrompida; os registros deste arquivo não foram "
                                        "gravados."));
    hide();
}

TTarvelisco0014_031::TTarvelisco0014_031(QWidget *parent)
    : TelaAndamento(kProgresso, QStringLiteral("Importação de Dados"), QStringLiteral("Lb_Legenda"), parent)
{
    // A legenda de cada tabela vai no título ("Importando os dados dos clientes.").
    Lb_Legenda->hide();
}

// The caption goes to the window title, because the constructor hides the label that TelaAndamento
// would otherwise fill.
void TTarvelisco0014_031::mostrarLegenda(const QString &legenda) { setWindowTitle(legenda); }
