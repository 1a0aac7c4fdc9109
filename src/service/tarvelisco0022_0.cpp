/*
 * Handles customer receipts: numbering, saving, editing, deleting, searching and printing them.
 * m_carregado holds the number of the receipt loaded from the table, and is empty for a new one.
 * That choice decides whether Gravar inserts or rewrites, and whether Imprimir is offered in
 * consult mode. m_trava keeps the record locked by Alterar open until Gravar, Cancel, Novo,
 * Alterar or Retornar releases it. A search choice reaches the screen through mostrarRecibo.
 * Printing opens TTarvelisco0022_4, which reads its fields straight from this screen's widgets.
 */
#include "service/tarvelisco0022_0.h"

#include "common/campomascara.h"
#include "common/campos.h"
#include "common/inclusaonumerada.h"
#include "data/dinheiro.h"
#include "data/errodados.h"
#include "nucleo/extenso.h"
#include "common/mensagens.h"
#include "common/pesquisa.h"
#include "nucleo/relogio.h"
#include "service/tarvelisco0022_4.h"
#include "common/leiaute.h"
#include "common/telas.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kChave = QStringLiteral("recibo");
const QString kTabela = QStringLiteral("tbrecibo");

using B = BarraFerramentas;

}  // namespace

TTarvelisco0022_0::TTarvelisco0022_0(QWidget *parent)
    : TelaOperacao(QStringLiteral("TTarvelisco0022_0"), QStringLiteral("Emissão de Recibo  dos Clientes"), parent)
{
    montar();

    // The client code is looked up in tbclientes under CODCLI. The callback copies code, company
    // name, CNPJ and state registration into the screen.
    ligarCodigo(Edcodcli, Btn_ConsCli,
                {QStringLiteral("tbclientes"), QStringLiteral("CODCLI"), QStringLiteral("TTarvelisco0011_1"), kChave,
                 QStringLiteral("Código do cliente inexistente.")},
                [this](const dados::Cursor &c) {
                    Edcodcli->setText(c.texto(QStringLiteral("CODCLI")));
                    Edcliente->setText(c.texto(QStringLiteral("RAZAOSOCIAL")));
                    Edcnpj->setText(c.texto(QStringLiteral("CNPJ")));
                    Edinscest->setText(c.texto(QStringLiteral("INSCREST")));
                },
                Edvalor);
    // A escolha na pesquisa de recibos mostra o recibo; o estado fica como estava.
    ligarPesquisa(QStringLiteral("TTarvelisco0022_1"), kChave, [this](const dados::Cursor &r) { mostrarRecibo(r); });
    // Leaving the value field formats it and rewrites the amount in words, so both stay in step
    // while the user types.
    campos::aoSair(Edvalor, [this] { sairValor(); });
    campos::ValidarData(Eddata);
    campos::EnterComoTabNaTela(this);

    // The screen starts in consult mode, already showing the next free receipt number.
    limparTela();
    consulta();
}

TTarvelisco0022_0::~TTarvelisco0022_0() = default;

void TTarvelisco0022_0::montar()
{
    // Fields that force uppercase also get the typing limit from that call. A field without
    // uppercase gets a limit only when tamanho is above zero, so Edcnpj has none.
    auto edit = [this](const char *nome, int tamanho, bool maiusculas = true) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        // Só a digitação tem limite: o texto posto pelo programa nunca é cortado.
        if (maiusculas) campos::MaiusculasForcadas(e, tamanho);
        else if (tamanho > 0) campos::TamanhoMaximo(e, tamanho);
        return e;
    };
    // Criados na ordem de tabulação da tela.
    Edrecibo = edit("Edrecibo", 10);
    Edcodcli = edit("Edcodcli", 6);
    Edcliente = edit("Edcliente", 0);
    Btn_ConsCli = new QPushButton(QStringLiteral("C&onsultar"), this);
    Btn_ConsCli->setObjectName(QStringLiteral("Btn_ConsCli"));
    Btn_ConsCli->setToolTip(QStringLiteral("Consultar dados"));
    Btn_ConsCli->setAutoDefault(false);
    Btn_ConsCli->setFocusPolicy(Qt::NoFocus);
    Edcnpj = edit("Edcnpj", 0, false);
    Edinscest = edit("Edinscest", 15);
    Edvalor = edit("Edvalor", 10);
    Edvalor->setAlignment(Qt::AlignRight);
    campos::FiltrarTeclaValor(Edvalor);
    Edextenso = edit("Edextenso", 0);
    Edref = edit("Edref", 80);
    Edlocal = edit("Edlocal", 60);
    Eddata = CampoMascara::data(QStringLiteral("Eddata"), this);

    leiaute::largura(Edrecibo, 10);
    leiaute::largura(Edcodcli, 6);
    leiaute::largura(Edvalor, 10);
    leiaute::largura(Eddata, 10);
    leiaute::largura(Edcnpj, 18);
    leiaute::largura(Edinscest, 15);

    auto *caixa = new QGroupBox(this);
    QGridLayout *g = leiaute::grade(caixa);
    g->setColumnStretch(1, 1);
    int r = 0;
    using I = leiaute::Item;
    leiaute::linha(g, r++, {I{QStringLiteral("Recibo Nº. :"), Edrecibo}});
    leiaute::linha(g, r++, {I{QStringLiteral("Cliente :"), Edcodcli}, I{QString(), Edcliente, 1},
                                 I{QString(), Btn_ConsCli}});
    leiaute::linha(g, r++, {I{QStringLiteral("C.N.P.J. / C.P.F. :"), Edcnpj},
                                 I{QStringLiteral("Inscrição Estadual / R.G. :"), Edinscest}});
    leiaute::linha(g, r++, {I{QStringLiteral("Valor :"), Edvalor}, I{QString(), Edextenso, 1}});
    leiaute::linha(g, r++, {I{QStringLiteral("Referente à :"), Edref, 1}});
    leiaute::linha(g, r++, {I{QStringLiteral("Local :"), Edlocal, 1}, I{QStringLiteral("Data :"), Eddata}});
    corpo()->addWidget(caixa);
    corpo()->addStretch();

    // The second list leaves out the number, the customer name and the amount in words. The code
    // fills these itself through proximoNumero, the client lookup and sairValor.
    definirCampos({Edrecibo, Edcodcli, Edcliente, Edcnpj, Edinscest, Edvalor, Edextenso, Edref, Edlocal, Eddata},
                  {Edcodcli, Eddata, Edcnpj, Edinscest, Edvalor, Edref, Edlocal});
    resize(760, 300);
}

// ---------------------------------------------------------------- estados

void TTarvelisco0022_0::consulta()
{
    // Um recibo gravado na tela pode ser impresso logo (também depois de Gravar).
    if (m_carregado.isEmpty())
        modoConsulta({B::Novo, B::Alterar, B::Excluir, B::Consultar, B::Limpar, B::Retornar});
    else
        modoConsulta({B::Novo, B::Alterar, B::Excluir, B::Consultar, B::Limpar, B::Imprimir, B::Retornar});
    // The client lookup button only works in edit mode. edicao enables it again.
    Btn_ConsCli->setEnabled(false);
}

void TTarvelisco0022_0::edicao()
{
    // Imprimir stays available while editing. Btn_ImprimirClick first refreshes the value and the
    // amount in words.
    modoEdicao({B::Gravar, B::Cancelar, B::Imprimir});
    Btn_ConsCli->setEnabled(true);
}

void TTarvelisco0022_0::limparTela()
{
    for (QLineEdit *e : {Edrecibo, Edcodcli, Edcliente, Edcnpj, Edinscest, Edextenso, Edref, Edlocal}) e->clear();
    Edvalor->setText(QStringLiteral("0,00"));
    Eddata->setText(relogio::hojeTexto());
    // m_carregado is cleared here, so any call to limparTela makes the next Gravar an insert.
    m_carregado.clear();
    QString erro;
    // When no number is free, Edrecibo ends up empty and the message is shown. Btn_NovoClick
    // relies on that empty field to stay out of edit mode.
    Edrecibo->setText(operacao::proximoNumero(kTabela, QStringLiteral("RECIBO"), &erro));
    if (!erro.isEmpty()) msg::aviso(erro);
}

void TTarvelisco0022_0::mostrarRecibo(const dados::Cursor &r)
{
    auto t = [&](const char *campo) { return r.texto(QLatin1String(campo)); };
    Edrecibo->setText(t("RECIBO"));
    Edcodcli->setText(t("COD"));
    Edcliente->setText(t("CLIENTE"));
    Edcnpj->setText(t("CNPJ"));
    Edinscest->setText(t("INSCEST"));
    // The stored value is reformatted for display, so it looks the same as a value typed and
    // formatted on exit.
    Edvalor->setText(dinheiro::Reformatar(t("VALOR")));
    Edextenso->setText(t("EXTENSO"));
    Edref->setText(t("REFERENTE"));
    Edlocal->setText(t("LOCAL"));
    Eddata->setText(t("DATA"));
    m_carregado = t("RECIBO");
    // A choice made during editing fills the fields but keeps the edit-mode buttons. In consult
    // mode, consulta runs again so Imprimir appears for the loaded receipt.
    if (!emEdicao()) consulta();
}

bool TTarvelisco0022_0::sairValor()
{
    // The amount in words comes from the text after formatting, never from the raw input. If
    // formatting fails, the old amount in words stays and the caller stops.
    if (!campos::FormatarValorAgora(Edvalor)) return false;
    Edextenso->setText(ValorPorExtenso(Edvalor->text()));
    return true;
}

void TTarvelisco0022_0::liberarTrava()
{
    // cancelar ends the edit that holds the lock. reset then closes the cursor, so calling this
    // with no lock does nothing.
    if (!m_trava) return;
    m_trava->cancelar();
    m_trava.reset();
}

// ---------------------------------------------------------------- botões

void TTarvelisco0022_0::Btn_NovoClick()
{
    liberarTrava();
    limparTela();
    if (Edrecibo->text().isEmpty()) return;  // sem número livre: já avisado
    edicao();
    Edcodcli->setFocus();
}

void TTarvelisco0022_0::Btn_AlterarClick()
{
    // exigirSelecao is checked first, so an empty number never reaches the lock already held.
    if (!exigirSelecao(Edrecibo, QStringLiteral("Selecione o registro que será alterado."))) return;
    liberarTrava();
    // Só o recibo de número exatamente igual: o mais próximo seria outro.
    auto r = operacao::registroExato(kTabela, Edrecibo->text().trimmed());
    if (!r) {
        // O número da tela é o próximo, ainda não gravado: nada selecionado.
        msg::aviso(QStringLiteral("Selecione o registro que será alterado."));
        return;
    }
    // editar failing means another user holds the record. The old lock was already released and
    // nothing new is kept.
    if (!r->editar()) {
        msg::aviso(QStringLiteral("Este registro está sendo alterado por outro usuário."));
        return;
    }
    // The cursor stays open in edit state, keeping the lock until Gravar or liberarTrava.
    m_trava = std::move(r);
    m_carregado = Edrecibo->text().trimmed();
    edicao();
    Edcodcli->setFocus();
}

void TTarvelisco0022_0::Btn_GravarClick()
{
    // Both number and client code must be filled before any check on value or date.
    if (Edrecibo->text().isEmpty() || Edcodcli->text().isEmpty()) {
        msg::aviso(QStringLiteral("Número da comanda e cliente deve ser preenchido."));
        Edcodcli->setFocus();
        return;
    }
    // Valor, extenso e data conferidos aqui também, onde quer que esteja o foco:
    // o que se grava é o que o documento imprime.
    if (!sairValor()) return;
    if (!campos::ValidarDataAgora(Eddata)) return;

    const std::pair<const char *, QString> valores[] = {
        {"COD", Edcodcli->text()}, {"CLIENTE", Edcliente->text()}, {"CNPJ", Edcnpj->text()},
        {"INSCEST", Edinscest->text()}, {"VALOR", Edvalor->text()}, {"EXTENSO", Edextenso->text()},
        {"REFERENTE", Edref->text()}, {"LOCAL", Edlocal->text()}, {"DATA", Eddata->texto()},
    };
    // Every field is written, then the record is saved. A database error cancels the pending edit
    // on this cursor and passes the error on to the catch below. Null texts are written as "".
    auto escrever = [&valores](dados::Cursor &c, const QString &numero) {
        try {
            c.definirTexto(QStringLiteral("RECIBO"), numero);
            for (const auto &v : valores)
                c.definirTexto(QLatin1String(v.first), v.second.isNull() ? QStringLiteral("") : v.second);
            c.gravar();
        } catch (const dados::ErroDados &) {
            c.cancelar();
            throw;
        }
    };
    const QString pedido = Edrecibo->text().trimmed();
    QString gravado = pedido;
    try {
        // An empty m_carregado means a receipt started by Novo or after clearing. incluirNumerado
        // runs the callback with the number it actually uses and returns that number.
        if (m_carregado.isEmpty()) {
            // "&Novo" só inclui: o número que outra estação tomou nesse meio
            // tempo dá lugar ao próximo livre.
            gravado = operacao::incluirNumerado(kTabela, QStringLiteral("RECIBO"), pedido, true,
                                                [&escrever](const QString &n) {
                                                    dados::Cursor c(operacao::banco(), kTabela);
                                                    c.abrir();
                                                    c.inserir();
                                                    escrever(c, n);
                                                });
        } else {
            // "&Alterar" só regrava o recibo que carregou e travou.
            const std::unique_ptr<dados::Cursor> c = std::move(m_trava);
            // The cursor must still point to the receipt that Alterar loaded. Otherwise nothing is
            // written.
            if (!c || c->texto(QStringLiteral("RECIBO")) != m_carregado) {
                msg::aviso(QStringLiteral("Recibo inexistente."));
                return;
            }
            escrever(*c, m_carregado);
        }
    } catch (const dados::ErroDados &e) {
        msg::erro(e.mensagem());
        return;
    }
    // The saved number goes back to the screen and becomes m_carregado, so consulta now offers
    // Imprimir. avisarNumeroTrocado tells the user if the number differs from the one first shown.
    Edrecibo->setText(gravado);
    m_carregado = gravado;
    consulta();
    operacao::avisarNumeroTrocado(pedido, gravado, QStringLiteral("este recibo foi gravado"));
}

void TTarvelisco0022_0::Btn_CancelClick()
{
    liberarTrava();
    // m_carregado is cleared before consulta so Imprimir is not offered. limparTela then brings a
    // fresh number.
    m_carregado.clear();
    consulta();
    limparTela();
}

void TTarvelisco0022_0::Btn_LimparClick() { Btn_CancelClick(); }

void TTarvelisco0022_0::Btn_ExcluirClick()
{
    // Só o recibo de número igual ao da tela; o próximo número, ainda não
    // gravado, não seleciona nada.
    auto r = operacao::registroExato(kTabela, Edrecibo->text().trimmed());
    if (!r) {
        msg::aviso(QStringLiteral("Selecione o registro que será excluído"));
        return;
    }
    // The confirmation comes after the lookup, so the question is only asked about a receipt that
    // exists.
    if (!msg::confirmar(QStringLiteral("Deseja excluir este recibo?"))) return;
    try {
        r->excluir();
    } catch (const dados::ErroDados &e) {
        msg::erro(e.mensagem());
        return;
    }
    limparTela();
    // During editing the mode is left as it is. Only consult mode refreshes its buttons, which now
    // drop Imprimir because m_carregado was cleared.
    if (!emEdicao()) consulta();
}

void TTarvelisco0022_0::Btn_ConsultarClick()
{
    limparTela();
    if (!emEdicao()) consulta();
    // The screen is cleared first. The chosen receipt then arrives through the callback set up in
    // the constructor.
    pesquisa::AbrirPesquisa(QStringLiteral("TTarvelisco0022_1"), kChave);
}

void TTarvelisco0022_0::Btn_ImprimirClick()
{
    if (Edrecibo->text().isEmpty()) {
        msg::aviso(QStringLiteral("Recibo inexistente."));
        return;
    }
    // Em edição o documento sai com o valor e o extenso já acertados.
    if (emEdicao() && !sairValor()) return;
    // The print dialog reads number, fields and client data from this screen when it prepares its
    // context, so what is on screen now is what prints.
    if (auto *d = telas::buscar<TTarvelisco0022_4>(QStringLiteral("TTarvelisco0022_4"))) d->mostrar(this);
}

void TTarvelisco0022_0::Btn_RetornarClick()
{
    // The lock is released before closing so the record is not left locked.
    liberarTrava();
    limparTela();
    consulta();
    close();
}
