/*
 * The screen shared by accounts receivable and accounts payable, set up by a caixa::TipoConta that
 * picks the Status written, the amount column filled, the search route and whether the client or
 * the invoice fields exist. montar builds only the widgets of that kind, so the other methods test
 * Edcodc or Ednota for null to tell the kinds apart. An alteration locks the row in
 * Btn_AlterarClick and keeps it in m_travado until Gravar or consulta releases it; an insert uses
 * a fresh cursor. Rows chosen in the search arrive through receberLancamento, which turns away
 * rows of the other Status.
 */
#include "cashflow/telaconta.h"

#include "common/campomascara.h"
#include "common/campos.h"
#include "data/cursor.h"
#include "common/acessodados.h"
#include "data/bancodados.h"
#include "data/dinheiro.h"
#include "common/leiaute.h"
#include "common/mensagens.h"
#include "common/pesquisa.h"
#include "common/pesquisarotas.h"
#include "nucleo/relogio.h"
#include "cashflow/tiposlancamento.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace caixa {

const TipoConta &contasReceber()
{
    // Built once on the first call, so the returned reference stays valid for the whole program.
    // Receivables write Status "RECEBER", put the amount in Entrada and zero Saida, and set
    // cliente to true, which gives the screen client code and name in place of the invoice number.
    static const TipoConta t{QStringLiteral("TTarvelisco0062_0"),
                             QStringLiteral("Contas à Receber"),
                             QStringLiteral("RECEBER"),
                             QStringLiteral("Entrada"),
                             QStringLiteral("Saida"),
                             QStringLiteral("Entrada nº :"),
                             QStringLiteral("TTarvelisco0062_1"),
                             QStringLiteral("entrada"),
                             QStringLiteral("lanc_entr"),
                             QStringLiteral("Deseja excluir esta entrada?"),
                             QStringLiteral("Este lançamento é uma conta à pagar: escolha uma conta à receber."),
                             true};
    return t;
}

const TipoConta &contasPagar()
{
    // The mirror of contasReceber: Status "PAGAR", the amount in Saida with Entrada zeroed, and
    // cliente false, so the invoice field replaces the client fields.
    static const TipoConta t{QStringLiteral("TTarvelisco0063_0"),
                             QStringLiteral("Contas à Pagar"),
                             QStringLiteral("PAGAR"),
                             QStringLiteral("Saida"),
                             QStringLiteral("Entrada"),
                             QStringLiteral("Saída nº :"),
                             QStringLiteral("TTarvelisco0063_1"),
                             QStringLiteral("saida"),
                             QStringLiteral("lanc_said"),
                             QStringLiteral("Deseja excluir esta saída?"),
                             QStringLiteral("Este lançamento é uma conta à receber: escolha uma conta à pagar."),
                             false};
    return t;
}

}  // namespace caixa

namespace {

using B = BarraFerramentas;

// Both screens write this one table, and rows are told apart only by their Status column.
const QString kTabela = QStringLiteral("tblancamento");

dados::BancoDados &banco() { return acesso::banco(); }

// Lançamento pelo número exato; nullptr quando não existe mais.
std::unique_ptr<dados::Cursor> lancamento(const QString &numero)
{
    // Blank or non-digit numbers are refused before any cursor is opened: " 12 " is trimmed and
    // searched as "12", while "12A" returns nullptr at once. A malformed number and a missing row
    // both come back as nullptr, and callers report both as deleted by another user.
    const QString n = numero.trimmed();
    if (n.isEmpty()) return nullptr;
    for (QChar c : n)
        if (!c.isDigit()) return nullptr;
    // Each call opens its own cursor and hands it to the caller, so Btn_AlterarClick can keep it
    // to hold the lock.
    auto c = std::make_unique<dados::Cursor>(banco(), kTabela);
    c->abrir();
    if (!c->localizarChave({n})) return nullptr;
    return c;
}

QString avisoExcluido() { return QStringLiteral("Este registro foi excluído por outro usuário."); }

}  // namespace

TelaConta::TelaConta(const caixa::TipoConta &tipo, QWidget *parent)
    : TelaOperacao(tipo.classe, tipo.titulo, parent), m_tipo(tipo)
{
    // montar has to run first, because the lookup links, masks and filters below all take the
    // widget pointers it creates.
    montar();
    ToolBar1->definirDica(B::Novo, QStringLiteral("Inclusão de dados"));
    ToolBar1->definirDica(B::Cancelar, QStringLiteral("Cancelar operação"));

    // The client lookup exists only on receivables: a chosen client fills code and company name,
    // then the focus goes to Edcod.
    if (m_tipo.cliente) {
        ligarCodigo(Edcodc, Btn_ConsCli,
                    {QStringLiteral("tbclientes"), QStringLiteral("CODCLI"), QStringLiteral("TTarvelisco0011_1"),
                     m_tipo.chave, QStringLiteral("Código do cliente inexistente.")},
                    [this](const dados::Cursor &c) {
                        Edcodc->setText(c.texto(QStringLiteral("CODCLI")));
                        Edcli->setText(c.texto(QStringLiteral("RAZAOSOCIAL")));
                    },
                    Edcod);
    }
    // Both kinds get the type lookup; once a code is found, the focus moves on to the amount.
    caixa::ligarTipoLancamento(*this, Edcod, Eddesc, Btn_ConsLanc, m_tipo.chaveTipo, Edval);
    // Makes this screen the target of its search under the (pesquisa, chave) pair; the lambda's
    // bool tells the search whether the row was taken.
    pesquisa::registrarRota(m_tipo.pesquisa, m_tipo.chave, this,
                            [this](const dados::Cursor &c, pesquisa::DialogoPesquisa &) { return receberLancamento(c); });
    campos::FiltrarTeclaValor(Edval);
    campos::FormatarValor(Edval);
    campos::ValidarData(Eddata1);
    campos::ValidarData(Eddata2);
    campos::EnterComoTabNaTela(this);

    // Starts in consult mode with empty fields, today's due date and a zero amount.
    limparTela();
    consulta();
}

TelaConta::~TelaConta()
{
    const pesquisa::Rota *r = pesquisa::rota(m_tipo.pesquisa, m_tipo.chave);
    // The route is removed only while it still names this screen, so a later registration under
    // the same pair is left in place.
    if (r && r->tela == this) pesquisa::removerRota(m_tipo.pesquisa, m_tipo.chave);
}

void TelaConta::montar()
{
    auto edit = [this](const char *nome, int tamanho) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        campos::MaiusculasForcadas(e, tamanho);  // limite só da digitação
        return e;
    };
    auto botao = [this](const char *nome) {
        auto *b = new QPushButton(QStringLiteral("&Consultar"), this);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(QStringLiteral("Consultar dados"));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto data = [this](const char *nome) {
        auto *d = CampoMascara::data(QLatin1String(nome), this);
        leiaute::largura(d, 10);
        return d;
    };
    // Widgets of the other kind are never created and keep the nullptr from the header, which
    // every later null test relies on.
    Ednum = edit("Ednum", 10);
    leiaute::largura(Ednum, 10);
    if (m_tipo.cliente) {
        Edcodc = edit("Edcodc", 6);
        leiaute::largura(Edcodc, 6);
        Edcli = edit("Edcli", 40);
        Btn_ConsCli = botao("Btn_ConsCli");
    }
    Edcod = edit("Edcod", 6);
    leiaute::largura(Edcod, 6);
    Eddesc = edit("Eddesc", 40);
    Btn_ConsLanc = botao("Btn_ConsLanc");
    // Built directly rather than through edit, so no forced uppercase; the digit filter and money
    // format are added in the constructor.
    Edval = new QLineEdit(this);
    Edval->setObjectName(QStringLiteral("Edval"));
    campos::TamanhoMaximo(Edval, 6);
    Edval->setAlignment(Qt::AlignRight);
    leiaute::largura(Edval, 9);
    Eddata1 = data("Eddata1");
    Eddata2 = data("Eddata2");
    if (!m_tipo.cliente) {
        Ednota = edit("Ednota", 8);
        leiaute::largura(Ednota, 8);
    }

    auto *g = leiaute::grade();
    // Rows are numbered by r, so the optional client row moves the ones below it: receivables use
    // rows 0 to 3, payables 0 to 2.
    int r = 0;
    leiaute::linha(g, r++, {{m_tipo.rotuloNumero, Ednum}});
    if (m_tipo.cliente)
        leiaute::linha(g, r++, {{QStringLiteral("Cliente :"), Edcodc}, {QString(), Edcli, 1}, {QString(), Btn_ConsCli}});
    leiaute::linha(g, r++, {{QStringLiteral("Lançamento :"), Edcod}, {QString(), Eddesc, 1},
                                 {QString(), Btn_ConsLanc}, {QStringLiteral("Valor :"), Edval}});
    if (m_tipo.cliente)
        leiaute::linha(g, r++, {{QStringLiteral("Data de Vencimento :"), Eddata1},
                                     {QStringLiteral("Data do Pagamento :"), Eddata2}});
    else
        leiaute::linha(g, r++, {{QStringLiteral("Data de Vencimento :"), Eddata1},
                                     {QStringLiteral("Data do Pagamento :"), Eddata2},
                                     {QStringLiteral("Nº da Nota :"), Ednota}});
    corpo()->addLayout(g);
    corpo()->addStretch(1);

    // dados lists every widget the toolbar modes handle and editaveis the ones the user types
    // into; Ednum, Edcli and Eddesc sit only in dados because the record or a lookup fills them.
    QList<QWidget *> dados{Ednum};
    QList<QWidget *> editaveis;
    if (m_tipo.cliente) {
        dados += {Edcodc, Edcli, Btn_ConsCli};
        editaveis += {Edcodc, Btn_ConsCli};
    }
    dados += {Edcod, Eddesc, Btn_ConsLanc, Edval, Eddata1, Eddata2};
    editaveis += {Edcod, Btn_ConsLanc, Edval, Eddata1, Eddata2};
    if (Ednota) {
        dados.append(Ednota);
        editaveis.append(Ednota);
    }
    definirCampos(dados, editaveis);
    // Receivables are taller because of their extra client row.
    resize(745, m_tipo.cliente ? 211 : 179);
}

QWidget *TelaConta::primeiroCampo() const { return m_tipo.cliente ? static_cast<QWidget *>(Edcodc) : Edcod; }

void TelaConta::limparTela()
{
    Ednum->clear();
    if (Edcodc) {
        Edcodc->clear();
        Edcli->clear();
    }
    Edcod->clear();
    Eddesc->clear();
    // This "0,00" and today's date are the defaults that conferirGravacao compares against to spot
    // an untouched form.
    Edval->setText(QStringLiteral("0,00"));
    Eddata1->setText(relogio::hojeTexto());
    Eddata2->clear();
    if (Ednota) Ednota->clear();
}

void TelaConta::consulta()
{
    m_travado.reset();  // solta a trava da alteração
    modoConsulta({B::Novo, B::Alterar, B::Excluir, B::Consultar, B::Limpar, B::Retornar});
}

void TelaConta::edicao() { modoEdicao({B::Gravar, B::Cancelar}); }

void TelaConta::Btn_NovoClick()
{
    // consulta comes first so that Novo pressed during an alteration releases the lock; with
    // m_travado empty, the next Gravar inserts.
    consulta();
    limparTela();
    edicao();
    primeiroCampo()->setFocus();
}

void TelaConta::Btn_AlterarClick()
{
    if (!exigirSelecao(Ednum, QStringLiteral("Selecione o registro que será alterado."))) return;
    // The row is read again by number instead of trusting the fields, so a row deleted meanwhile
    // is reported and the screen is cleared.
    auto c = lancamento(Ednum->text());
    if (!c) {
        msg::aviso(avisoExcluido());
        limparTela();
        return;
    }
    // A failed editar means the row is locked elsewhere; the local cursor is dropped on return and
    // the screen stays in consult mode.
    if (!c->editar()) {
        msg::aviso(QStringLiteral("Este registro está sendo alterado por outro usuário."));
        return;
    }
    // From here the lock lives in m_travado until consulta resets it after Gravar, Cancelar,
    // Limpar, Retornar, Novo or a search pick during editing.
    m_travado = std::move(c);
    edicao();
    primeiroCampo()->setFocus();
}

// A data digitada e o valor são conferidos aqui também: o clique na barra
// pode vir sem a saída do campo, e nada impossível chega à tabela.
bool TelaConta::conferirGravacao()
{
    // Checks run in order: amount format, any filled date, the all-empty form, then required
    // fields. For example, a code "3" with the due date cleared gives the second message, and the
    // first one shows only when the default due date was also cleared.
    if (!campos::FormatarValorAgora(Edval)) return false;
    for (CampoMascara *d : {Eddata1, Eddata2})
        if (!d->vazio() && !campos::ValidarDataAgora(d)) return false;
    if (Edcod->text().isEmpty() && Edval->text() == QLatin1String("0,00") && Eddata1->vazio() && Eddata2->vazio()) {
        msg::aviso(QStringLiteral("Todos os campos devem ser preenchidos."));
        Edcod->setFocus();
        return false;
    }
    // On payables Edcodc is null, so the client requirement always holds.
    const bool clienteOk = !Edcodc || !Edcodc->text().isEmpty();
    if (!clienteOk || Edcod->text().isEmpty() || Eddata1->vazio()) {
        msg::aviso(QStringLiteral("O código do lançamento e a data devem ser preenchidos."));
        Edcod->setFocus();
        return false;
    }
    // O código pode ter sido posto sem a saída do campo: confere de novo.
    return caixa::conferirTipoLancamento(Edcod, Eddesc);
}

void TelaConta::escrever(dados::Cursor &c)
{
    // Null texts become empty strings and empty masked dates become "", so these columns receive
    // "" rather than a null value.
    auto texto = [](const QString &t) { return t.isNull() ? QString(QLatin1String("")) : t; };
    auto data = [](const CampoMascara *d) { return d->vazio() ? QString(QLatin1String("")) : d->text(); };
    c.definirTexto(QStringLiteral("Status"), m_tipo.status);
    if (Edcodc) {
        c.definirTexto(QStringLiteral("Codigo"), texto(Edcodc->text()));
        c.definirTexto(QStringLiteral("Descricao"), texto(Edcli->text()));
    }
    if (Ednota) c.definirTexto(QStringLiteral("Nota"), texto(Ednota->text()));
    c.definirTexto(QStringLiteral("CodDesp"), texto(Edcod->text()));
    c.definirTexto(QStringLiteral("DescDesp"), texto(Eddesc->text()));
    // The amount goes into this kind's column and the other one is forced to "0,00": a receivable
    // of "150,00" stores Entrada "150,00" and Saida "0,00".
    c.definirTexto(m_tipo.campoValor, Edval->text());
    c.definirTexto(m_tipo.campoOutroValor, QStringLiteral("0,00"));
    c.definirTexto(QStringLiteral("DtVenc"), data(Eddata1));
    c.definirTexto(QStringLiteral("DtPag"), data(Eddata2));
}

void TelaConta::Btn_GravarClick()
{
    if (!conferirGravacao()) return;
    // With a locked row the same cursor is rewritten; otherwise a new row is inserted, and NumLanc
    // is not written here.
    if (m_travado) {
        // Alteração: o lançamento travado pelo "&Alterar", pelo número.
        escrever(*m_travado);
        m_travado->gravar();
    } else {
        dados::Cursor c(banco(), kTabela);
        c.abrir();
        c.inserir();
        escrever(c);
        c.gravar();
    }
    // Refreshes the database's open cursors so other views see the change before the screen
    // returns to consult mode.
    acesso::banco().atualizarCursores();
    consulta();
    limparTela();
}

void TelaConta::Btn_CancelClick()
{
    consulta();
    limparTela();
}

void TelaConta::Btn_LimparClick()
{
    consulta();
    limparTela();
}

void TelaConta::Btn_ExcluirClick()
{
    // Pelo número mostrado: sem número não há o que excluir.
    if (!exigirSelecao(Ednum, QStringLiteral("Selecione o registro que será excluído"))) return;
    // The user confirms first; the row is read only afterwards.
    if (!msg::confirmar(m_tipo.perguntaExcluir)) return;
    auto c = lancamento(Ednum->text());
    // A missing row and a row whose Status belongs to the other screen get the same warning, and
    // nothing is deleted.
    if (!c || c->texto(QStringLiteral("Status")) != m_tipo.status) {
        msg::aviso(avisoExcluido());
    } else {
        c->excluir();
        acesso::banco().atualizarCursores();
    }
    limparTela();
}

void TelaConta::Btn_ConsultarClick()
{
    // The fields are cleared first; the chosen row comes back through receberLancamento.
    limparTela();
    pesquisa::AbrirPesquisa(m_tipo.pesquisa, m_tipo.chave);
}

void TelaConta::Btn_RetornarClick()
{
    consulta();
    limparTela();
    close();
}

bool TelaConta::receberLancamento(const dados::Cursor &c)
{
    // A pesquisa lista a tabela toda: um lançamento da outra tela não entra,
    // senão gravá-lo aqui o trocaria de tipo com valor zero.
    if (c.texto(QStringLiteral("Status")).trimmed() != m_tipo.status) {
        msg::aviso(m_tipo.outroTipo);
        return false;
    }
    // Leaving edit mode first releases any pending lock before the fields are overwritten.
    if (emEdicao()) consulta();
    Ednum->setText(c.texto(QStringLiteral("NumLanc")));
    if (Edcodc) {
        Edcodc->setText(c.texto(QStringLiteral("Codigo")));
        Edcli->setText(c.texto(QStringLiteral("Descricao")));
    }
    if (Ednota) Ednota->setText(c.texto(QStringLiteral("Nota")));
    Edcod->setText(c.texto(QStringLiteral("CodDesp")));
    Eddesc->setText(c.texto(QStringLiteral("DescDesp")));
    // Only this kind's amount column is shown, reformatted as money.
    Edval->setText(dinheiro::Reformatar(c.texto(m_tipo.campoValor)));
    Eddata1->setText(c.texto(QStringLiteral("DtVenc")));
    Eddata2->setText(c.texto(QStringLiteral("DtPag")));
    return true;
}
