// Relatório totalizador de serviços por período (48_0): as ordens do
// período vão para as tabelas de rascunho, agrupadas por cliente ou por
// motoboy, e os motores imprimem a partir delas.
#include "data/bancodados.h"
#include "data/consulta.h"
#include "nucleo/consultas.h"
#include "common/acessodados.h"
#include "common/tarefalonga.h"
#include "data/fontedados.h"
#include "data/errodados.h"
#include "nucleo/formatacao.h"
#include "data/inclusao.h"
#include "reports/rascunhototalizador.h"
#include "reports/telasrelatorios.h"
#include "data/textocampo.h"
#include "data/transacao.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QRadioButton>
#include <QSet>

namespace {

// Taxa do rascunho: vazia ou negativa vale "0,00".
QString taxaCopiada(const QString &t)
{
    // For example, "" and "  " give "0,00", a negative value such as "-5,00" gives "0,00", and
    // "3,50" is kept as it is.
    if (t.trimmed().isEmpty() || saida::lerValor(t) < 0) return QStringLiteral("0,00");
    return t;
}

}  // namespace

// This screen has no person row and no built-in payment group. Its sort keys are its own
// OrdemTotais, so ordemEscolhida returns PorCodigo, PorNome, PorData or -1.
TTarvelisco0048_0::TTarvelisco0048_0(QWidget *parent)
    : TelaRelatorio({QStringLiteral("TTarvelisco0048_0"), QStringLiteral("Relatório Totalizador de Serviços por Período"),
                     relatorios::membroRelatorio(48), relatorios::Pessoa::Nenhuma, QString(), false,
                     {{QStringLiteral("Código"), PorCodigo},
                      {QStringLiteral("Cliente ou Motoboy"), PorNome},
                      {QStringLiteral("Data"), PorData}}},
                    parent)
{
    // These radios choose whether the orders are grouped by client or by motoboy.
    Rbcli = new QRadioButton(QStringLiteral("Cliente"), this);
    Rbcli->setObjectName(QStringLiteral("Rbcli"));
    Rbmot = new QRadioButton(QStringLiteral("Motoboy"), this);
    Rbmot->setObjectName(QStringLiteral("Rbmot"));
    adicionarLinha({Rbcli, Rbmot});
    Edforma = new QGroupBox(QStringLiteral("  Forma de Pagamento :  "), this);
    Edforma->setObjectName(QStringLiteral("Edforma"));
    auto *h = new QHBoxLayout(Edforma);
    // The group keeps the three payment radios exclusive and gives each its index as id, matching
    // Forma: 0 is AVista, 1 is Outros and 2 is Total.
    m_formas = new QButtonGroup(Edforma);
    const QStringList formas{QStringLiteral("À Vista"), QStringLiteral("Outros"), QStringLiteral("Total")};
    for (int i = 0; i < formas.size(); ++i) {
        auto *rb = new QRadioButton(formas[i], Edforma);
        rb->setObjectName(QStringLiteral("Edforma_%1").arg(i));
        m_formas->addButton(rb, i);  // o id é a Forma
        h->addWidget(rb);
    }
    adicionarLinha({Edforma});
    Ed_Bar = new QProgressBar(this);
    Ed_Bar->setObjectName(QStringLiteral("Ed_Bar"));
    // The bar stays at a 0..1 range while idle; preparar sets the real range from the order count.
    Ed_Bar->setRange(0, 1);
    Ed_Bar->setValue(0);
    Ed_Bar->setMinimumWidth(400);
    adicionarLinha({Ed_Bar});
}

TTarvelisco0048_0::~TTarvelisco0048_0() = default;

void TTarvelisco0048_0::LimparTela()
{
    TelaRelatorio::LimparTela();
    // Only the base reset runs while Rbcli is still null.
    if (!Rbcli) return;
    desmarcar({Rbcli, Rbmot});
    // The payment radios are found as children of Edforma, since no field points to them.
    desmarcar(Edforma->findChildren<QRadioButton *>());
    Ed_Bar->setValue(0);
}

QString TTarvelisco0048_0::conferir()
{
    // Toda execução começa com o rascunho vazio, mesmo a que para aqui.
    relatorios::TabelasRascunho(acesso::fonte().pastaDados()).esvaziar();
    // The run is refused when a date is invalid, when neither grouping is chosen, or when no
    // payment form is checked (checkedId returns -1).
    if (!periodoValido() || (!Rbcli->isChecked() && !Rbmot->isChecked()) || m_formas->checkedId() < 0)
        return QStringLiteral("Intervalos inexistentes, tipo de relatório e qual a forma de pagamento.");
    return QString();
}

bool TTarvelisco0048_0::preparar()
{
    const bool porCliente = Rbcli->isChecked();
    // The pointer is shared so that the aoFechar callback at the end can keep the scratch files
    // open after preparar returns.
    auto rascunho = std::make_shared<relatorios::TabelasRascunho>(acesso::fonte().pastaDados());

    dados::Consulta ordens(banco(), QStringLiteral("tbordem"));
    const int f = m_formas->checkedId();
    const QString cod = porCliente ? QStringLiteral("CodCli") : QStringLiteral("CodMot");
    const QString nome = porCliente ? QStringLiteral("Cliente") : QStringLiteral("Motoboy");
    const int o = ordemEscolhida();
    // The payment filter is empty for Total, "À VISTA" for AVista and "FATURADO" for Outros. The
    // sort field is CodCli or CodMot for PorCodigo, Cliente or Motoboy for PorNome, and empty for
    // PorData or when nothing is chosen.
    relatorios::consultas::ordensPeriodo(
        ordens, f == Total ? QString() : f == AVista ? QStringLiteral("À VISTA") : QStringLiteral("FATURADO"), de(),
        ate(), o == PorCodigo ? cod : o == PorNome ? nome : QString());
    const qint64 total = ordens.contar();
    // With zero orders the scratch tables stay empty, and the base screen shows the no-rows
    // warning.
    if (total == 0) return false;

    // The count is clamped so that more than INT_MAX orders still fits the bar's int range.
    Ed_Bar->setRange(0, int(qMin<qint64>(total, INT_MAX)));
    Ed_Bar->setValue(0);
    {
        // This block ends the task, the transactions and the inserters before the scratch table is
        // queried below.
        TarefaLonga tarefa;
        tarefa.andamento().comecar(QStringLiteral("Separando as ordens do período."), total);
        // Uma transação por arquivo: ou as linhas todas, ou nenhuma.
        dados::Transacao tg(rascunho->grupos());
        dados::Transacao to(rascunho->ordens());
        dados::Inclusao grupo(rascunho->grupos(), QStringLiteral("tbrelatorio8_1"),
                       {QStringLiteral("Codigo"), QStringLiteral("Cliente"), QStringLiteral("Cont")});
        dados::Inclusao linha(rascunho->ordens(), QStringLiteral("tbrelatorio8_2"),
                       {QStringLiteral("Codigo"), QStringLiteral("Cliente"), QStringLiteral("Comanda"),
                        QStringLiteral("Solicitante"), QStringLiteral("Hora1"), QStringLiteral("Hora2"),
                        QStringLiteral("Hora3"), QStringLiteral("Hora4"), QStringLiteral("Valor"), QStringLiteral("Taxa"),
                        QStringLiteral("TotVal"), QStringLiteral("Pagamento"), QStringLiteral("Data"),
                        QStringLiteral("Cont")});
        // vistos holds the codes already grouped, and Cont numbers the groups by first appearance:
        // codes A, B, A give A=1 and B=2.
        QSet<QString> vistos;
        // n numbers the orders from 1 to total and is stored as Cont, so that "Codigo;Cont" later
        // restores the order in which they were read.
        qint64 n = 0;
        ordens.abrir();
        while (ordens.proximo()) {
            auto t = [&](const QString &c) { return ordens.texto(c); };
            const QString codigo = t(cod);
            ++n;
            // Motoboy grouping copies ValMot, TotTaxaM and TotValMot into Valor, Taxa and TotVal
            // instead of the client's columns.
            linha.incluir({codigo, t(nome), t(QStringLiteral("Comanda")), t(QStringLiteral("Solicitante")),
                           t(QStringLiteral("Hora1")), t(QStringLiteral("Hora2")), t(QStringLiteral("Hora3")),
                           t(QStringLiteral("Hora4")),
                           porCliente ? t(QStringLiteral("Valor")) : t(QStringLiteral("ValMot")),
                           taxaCopiada(porCliente ? t(QStringLiteral("TotTaxa")) : t(QStringLiteral("TotTaxaM"))),
                           porCliente ? t(QStringLiteral("TotVal")) : t(QStringLiteral("TotValMot")),
                           t(QStringLiteral("Pagamento")), t(QStringLiteral("Data")), QString::number(n)});
            if (!vistos.contains(codigo)) {
                vistos.insert(codigo);
                grupo.incluir({codigo, t(nome), QString::number(vistos.size())});
            }
            // The bar is updated every 512 rows and on the last one: with 1000 orders, at 512 and
            // at 1000.
            if (n % 512 == 0 || n == total) Ed_Bar->setValue(int(qMin<qint64>(n, INT_MAX)));
            // "Cancelar" desfaz as duas transações: o rascunho fica vazio.
            tarefa.andamento().avancar();
        }
        ordens.fechar();
        // Both commits happen only after the loop has processed every order.
        tg.confirmar();
        to.confirmar();
    }
    Ed_Bar->setValue(0);

    // Linhas: as ordens pelo código e na ordem em que entraram; o
    // subtotal de cada linha é o mesmo nos três motores.
    dados::Consulta &q = novaConsulta(QStringLiteral("tbrelatorio8_2"), &rascunho->ordens());
    // Rows are sorted by code, then by entry number within each code.
    q.ordenarPor(QStringLiteral("Codigo;Cont"));
    QHash<QString, relatorios::LinhasCalculadas::Calculo> calc;
    // For example, grouped by client, a TotVal of 12,00 gives a SUBTOTAL of 12,00. Grouped by
    // motoboy, TotVal holds TotValMot and Valor holds ValMot, so 12,00 plus 3,00 gives 15,00.
    calc.insert(QStringLiteral("SUBTOTAL"), [porCliente](const saida::Linhas &l) {
        double v = saida::lerValor(l.texto(QStringLiteral("TotVal")));
        if (!porCliente) v += saida::lerValor(l.texto(QStringLiteral("Valor")));
        return saida::dinheiro(v);
    });
    // This replaces the plain row source that novaConsulta set with computed rows over the same
    // query.
    definirLinhas(std::make_unique<relatorios::LinhasCalculadas>(q, calc));
    // agrupamento carries the label for the grouping, Cliente or Motoboy, into the printed fields.
    campos().insert(QStringLiteral("agrupamento"), porCliente ? QStringLiteral("Cliente") : QStringLiteral("Motoboy"));
    // The capture keeps a shared owner alive until fecharDados runs the callback and drops it.
    aoFechar([rascunho] {});  // o rascunho fica aberto até o relatório terminar
    return true;
}
