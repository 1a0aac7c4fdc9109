/*
 * After the access password, the user picks the previous version's data folder. If the database
 * already holds data, the user must confirm replacing it. migracao::migrar then runs under a
 * TarefaLonga, and the progress window's Cancel button is wired to the migration's cancel signal.
 * The Resultado it returns selects one of four messages (refusal, cancellation, success or
 * errors), each followed by the per-table summary from migracao::quadro.
 */
#include "registers/tarvelisco0014_06.h"

#include "common/acessodados.h"
#include "common/mensagens.h"
#include "common/tarefalonga.h"
#include "common/telas.h"
#include "registers/importacao.h"
#include "registers/migracao.h"

#include <QPushButton>

namespace {
const QString kSenha = QStringLiteral("TTarvelisco0014_06");
const QString kProgresso = QStringLiteral("TTarvelisco0014_061");
}  // namespace

TTarvelisco0014_06::TTarvelisco0014_06(QWidget *parent)
    : TelaSenhaAcesso(kSenha, QStringLiteral("Senha de Acesso"), parent)
{
}

void TTarvelisco0014_06::senhaCorreta()
{
    // The window is looked up before anything else. Without one, the folder dialog never opens and
    // the password screen stays visible.
    auto *janela = telas::buscar<TTarvelisco0014_061>(kProgresso);
    if (!janela) return;
    const QString pasta =
        msg::escolherPasta(this, QStringLiteral("Pasta de Dados da Versão Anterior"), importacao::pastaAntiga());
    // An empty path means the folder dialog was dismissed. The screen hides without touching the
    // database.
    if (pasta.isEmpty()) {
        hide();
        return;
    }
    dados::BancoDados &banco = acesso::banco();
    bool substituir = false;
    // substituir becomes true only when the database already has the tables listed here and the
    // user confirms. With an empty database it stays false and no question is asked.
    const QStringList ocupadas = migracao::ocupadas(banco);
    if (!ocupadas.isEmpty()) {
        if (!msg::confirmar(QStringLiteral("O banco de dados já tem %1.\nSubstituir os dados atuais pelos da "
                                           "versão anterior?")
                                .arg(migracao::enumerar(ocupadas)))) {
            hide();
            return;
        }
        substituir = true;
    }

    migracao::Resultado r;
    bool semExcecao = false;
    {
        TarefaLonga tarefa(janela);
        dados::Andamento &andamento = tarefa.andamento();
        migracao::Progresso progresso;
        progresso.inicio = [&](const migracao::Tabela &t, int total) { andamento.comecar(t.legenda, total); };
        // Progress here is the absolute count of records done, set through definirFeitos, rather
        // than a step per call as in the import screen.
        progresso.avanco = [&](int feitos) { andamento.definirFeitos(feitos); };
        // A migração confere o pedido a cada registro e desfaz a tabela em curso.
        progresso.cancelar = &andamento.sinal();
        // A false result means the lambda did not finish normally. The screen still hides, but no
        // summary is shown, since r keeps its default state.
        semExcecao = msg::protegido([&] { r = migracao::migrar(banco, pasta, substituir, progresso); });
    }
    // The TarefaLonga ended with the block above, so the progress work is over before the screen
    // hides and the messages appear.
    hide();
    if (!semExcecao) return;
    const QString contas = migracao::quadro(r).join(QLatin1Char('\n'));
    // The order matters. A refusal wins over everything, then cancellation, then r.ok(); only if
    // none of these applies is the error list shown.
    if (!r.recusa.isEmpty())
        msg::erro(r.recusa);
    else if (r.cancelada)
        msg::aviso(QStringLiteral("Migração cancelada: a tabela em curso foi desfeita e as seguintes não foram "
                                  "migradas.\n\n") + contas);
    else if (r.ok())
        msg::informacao(QStringLiteral("Migração concluída com sucesso.\n\n") + contas);
    else
        msg::erro(QStringLiteral("A migração terminou com erros:\n") + r.erros().join(QLatin1Char('\n')) +
                  QStringLiteral("\n\n") + contas);
}

TTarvelisco0014_061::TTarvelisco0014_061(QWidget *parent)
    : TelaAndamento(kProgresso, QStringLiteral("Migração Completa"), QStringLiteral("Lb_Tabela"), parent)
{
    // Lb_Tabela is only a second pointer to the label the base builds under the name passed above.
    // No extra label exists.
    Lb_Tabela = Lb_Legenda;
    Btn_Cancelar->setToolTip(QStringLiteral("Cancelar a migração"));
}
