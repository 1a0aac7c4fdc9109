/*
 * Screen for issuing invoices and duplicates. A client typed by code or chosen in a search fills
 * the header and two addresses. Gerar Vencimentos builds the parcels from the first due date and
 * the quantity, and Gravar inserts them or rewrites a saved invoice. Imprimir sends one page per
 * parcel. m_carregada, m_nova and m_codOriginal/m_numOriginal are shared by the buttons. They
 * record whether a saved invoice is shown, whether Gravar inserts, and which saved key a rewrite
 * replaces. limparTela resets all of them.
 */
#include "invoices/tarvelisco0051_0.h"

#include "common/campodata.h"
#include "common/campomascara.h"
#include "common/campos.h"
#include "common/acessodados.h"
#include "data/cursor.h"
#include "data/fontedados.h"
#include "data/dinheiro.h"
#include "invoices/documentofatura.h"
#include "data/errodados.h"
#include "common/largurascolunas.h"
#include "common/mensagens.h"
#include "common/pesquisa.h"
#include "nucleo/relogio.h"
#include "invoices/tarvelisco0051_3.h"
#include "common/leiaute.h"
#include "common/telas.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The constructor hands the client key to ligarCodigo and the invoice key to ligarPesquisa;
// Btn_ConsultarClick opens the invoice search with the same key.
const QString kChaveCliente = QStringLiteral("duplicata");
const QString kChaveFatura = QStringLiteral("duplicata_fatura");
// Shown by Gravar whenever a required field is empty or there are no parcels.
const QString kBranco = QStringLiteral("Impossível gravar este registro, pois existem campos em branco.");

using B = BarraFerramentas;

QString u(const char *s) { return QString::fromUtf8(s); }

// Só algarismos: a vírgula que a tecla de valor deixa passar não é quantidade.
bool inteiro(const QString &t)
{
    // Empty is not an integer, so callers test for blank separately: "12" passes, while "1,5" and
    // "" fail.
    if (t.isEmpty()) return false;
    for (const QChar c : t)
        if (!c.isDigit()) return false;
    return true;
}

}  // namespace

TTarvelisco0051_0::TTarvelisco0051_0(QWidget *parent)
    : TelaOperacao(QStringLiteral("TTarvelisco0051_0"), u("Emissão de Duplicatas e Faturas"), parent)
{
    // The widgets must exist before the bindings below refer to them.
    montar();
    // Código digitado e cliente escolhido na pesquisa preenchem igual.
    ligarCodigo(Edcod, Btn_Conscli,
                {QStringLiteral("tbclientes"), QStringLiteral("CODCLI"), QStringLiteral("TTarvelisco0011_1"),
                 kChaveCliente, u("Código do cliente inexistente.")},
                [this](const dados::Cursor &c) { preencherCliente(c); }, Edmat);
    ligarPesquisa(QStringLiteral("TTarvelisco0051_1"), kChaveFatura,
                  [this](const dados::Cursor &r) { carregarFatura(r); });
    campos::FormatarValor(Edvalor);
    campos::aoSair(Edqtd, [this] {
        // Quantidade vazia ou que vale zero vira 1; o que não é número fica
        // para o "Gerar Vencimentos" recusar.
        const QString t = Edqtd->text().trimmed();
        // "0" and "00" become "1", like a blank. "1,5" is left for Btn_GerarClick to refuse.
        if (t.isEmpty() || (inteiro(t) && t.toInt() == 0)) Edqtd->setText(QStringLiteral("1"));
    });
    campos::EnterComoTabNaTela(this);
    campos::AoClicar(Btn_Gerar, this, [this] { Btn_GerarClick(); });

    // Starts as an empty screen in consultation mode, with today's dates.
    limparTela();
    consulta();
}

TTarvelisco0051_0::~TTarvelisco0051_0() = default;

void TTarvelisco0051_0::montar()
{
    // Every text field is built the same way; the second argument goes to MaiusculasForcadas.
    auto edit = [this](const char *nome, int tamanho) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        campos::MaiusculasForcadas(e, tamanho);
        return e;
    };
    auto cep = [this](const char *nome) {
        auto *e = new CampoMascara(QStringLiteral("!99999-999;1;_"), this);
        e->setObjectName(QLatin1String(nome));
        leiaute::largura(e, 9);
        return e;
    };
    Edcod = edit("Edcod", 6);
    Btn_Conscli = new QPushButton(QStringLiteral("&Consultar"), this);
    Btn_Conscli->setObjectName(QStringLiteral("Btn_Conscli"));
    Btn_Conscli->setToolTip(QStringLiteral("Consultar dados"));
    Btn_Conscli->setAutoDefault(false);
    Btn_Conscli->setFocusPolicy(Qt::NoFocus);
    Ednome = edit("Ednome", 0);
    Edcnpj = edit("Edcnpj", 0);
    Edinscest = edit("Edinscest", 0);
    Edemis = new CampoData(this);
    Edemis->setObjectName(QStringLiteral("Edemis"));
    Edvalor = edit("Edvalor", 8);
    Edvalor->setAlignment(Qt::AlignRight);
    campos::FiltrarTeclaValor(Edvalor);
    Edvenc = new CampoData(this);
    Edvenc->setObjectName(QStringLiteral("Edvenc"));
    Edqtd = edit("Edqtd", 2);
    campos::FiltrarTeclaValor(Edqtd);
    Edmat = edit("Edmat", 10);
    Btn_Gerar = new QPushButton(QStringLiteral("&Gerar Vencimentos"), this);
    Btn_Gerar->setObjectName(QStringLiteral("Btn_Gerar"));
    Btn_Gerar->setAutoDefault(false);
    Btn_Gerar->setFocusPolicy(Qt::NoFocus);

    // One row from the start, so the empty grid shows a blank line, as mostrarParcelas also keeps
    // it.
    StringGrid1 = new QTableWidget(1, 4, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({u("Nº Duplicata/Fatura"), u("Valor"), u("Vencimento"), u("Ordem")});
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(120);
    // Parcels cannot be edited in the grid. They change only through Gerar Vencimentos, loading a
    // saved invoice or clearing the screen.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    QFont fg = StringGrid1->font();
    fg.setBold(true);
    StringGrid1->setFont(fg);
    // A largura padrão de 120 corta o título "Nº Duplicata/Fatura" na nossa fonte.
    colunas::alargar(StringGrid1, {u("0000000000"), u("99999,99"), u("00/00/0000"), u("99/99")});

    Edend1 = edit("Edend1", 0);
    Edbai1 = edit("Edbai1", 0);
    Edcid1 = edit("Edcid1", 0);
    Eduf1 = edit("Eduf1", 0);
    Edcep1 = cep("Edcep1");
    Edfone1 = edit("Edfone1", 0);
    Edfone2 = edit("Edfone2", 0);
    Edend2 = edit("Edend2", 0);
    Edbai2 = edit("Edbai2", 0);
    Edcid2 = edit("Edcid2", 0);
    Eduf2 = edit("Eduf2", 0);
    Edcep2 = cep("Edcep2");
    Edfone3 = edit("Edfone3", 0);
    Edfone4 = edit("Edfone4", 0);

    for (QWidget *w : {static_cast<QWidget *>(Edcod), static_cast<QWidget *>(Edemis), static_cast<QWidget *>(Edvenc)})
        leiaute::largura(w, 10);
    leiaute::largura(Edvalor, 10);
    leiaute::largura(Edqtd, 3);
    leiaute::largura(Edmat, 12);
    leiaute::largura(Eduf1, 3);
    leiaute::largura(Eduf2, 3);
    leiaute::largura(Edcnpj, 18);

    using I = leiaute::Item;
    auto *cliente = new QGroupBox(u("Dados do Cliente :"), this);
    QGridLayout *g = leiaute::grade(cliente);
    g->setColumnStretch(3, 1);
    leiaute::linha(g, 0, {I{u("Cliente :"), Edcod}, I{QString(), Btn_Conscli}, I{QString(), Ednome, 1}});
    leiaute::linha(g, 1, {I{u("C.N.P.J. / C.P.F. :"), Edcnpj}, I{u("Inscrição Estadual / RG :"), Edinscest, 1}});
    leiaute::linha(g, 2, {I{u("Data de emissão :"), Edemis}});
    corpo()->addWidget(cliente);

    auto *fatura = new QGroupBox(u("Dados da Duplicata/Fatura :"), this);
    QGridLayout *f = leiaute::grade(fatura);
    leiaute::linha(f, 0, {I{u("Valor :"), Edvalor}, I{u("Data  do 1º Vencimento :"), Edvenc},
                               I{u("Quantidade :"), Edqtd}});
    leiaute::linha(f, 1, {I{u("Nº Duplicata/Fatura :"), Edmat}, I{QString(), Btn_Gerar}});
    f->addWidget(StringGrid1, 2, 0, 1, f->columnCount());
    corpo()->addWidget(fatura, 1);

    auto endereco = [this](const QString &titulo, QLineEdit *end, QLineEdit *bai, QLineEdit *cid, QLineEdit *uf,
                           CampoMascara *cepc, QLineEdit *fa, QLineEdit *fb) {
        auto *caixa = new QGroupBox(titulo, this);
        QGridLayout *e = leiaute::grade(caixa);
        leiaute::linha(e, 0, {I{u("Endereço :"), end, 1}, I{u("Bairro :"), bai, 1}});
        leiaute::linha(e, 1, {I{u("Cidade :"), cid, 1}, I{u("UF :"), uf}, I{u("CEP :"), cepc},
                                   I{u("Telefone(s) :"), fa}, I{u("/"), fb}});
        corpo()->addWidget(caixa);
    };
    endereco(u("Endereço para Faturamento :    "), Edend1, Edbai1, Edcid1, Eduf1, Edcep1, Edfone1, Edfone2);
    endereco(u("Endereço para Cobrança :    "), Edend2, Edbai2, Edcid2, Eduf2, Edcep2, Edfone3, Edfone4);

    definirCampos({Edcod, Ednome, Edcnpj, Edinscest, Edemis, Edvalor, Edvenc, Edqtd, Edmat, StringGrid1, Edend1,
                   Edbai1, Edcid1, Eduf1, Edcep1, Edfone1, Edfone2, Edend2, Edbai2, Edcid2, Eduf2, Edcep2, Edfone3,
                   Edfone4},
                  {Edcod, Edemis, Edvalor, Edvenc, Edqtd, Edmat, StringGrid1});
    resize(801, 595);
    move(0, 3);
}

// ---------------------------------------------------------------- estados

void TTarvelisco0051_0::consulta()
{
    // Imprimir is offered only when a loaded or saved invoice with parcels is shown.
    if (m_carregada && temParcelas())
        modoConsulta({B::Novo, B::Alterar, B::Excluir, B::Consultar, B::Limpar, B::Imprimir, B::Retornar});
    else
        modoConsulta({B::Novo, B::Alterar, B::Excluir, B::Consultar, B::Limpar, B::Retornar});
    // Client search and parcel generation work only while editing.
    Btn_Conscli->setEnabled(false);
    Btn_Gerar->setEnabled(false);
}

void TTarvelisco0051_0::edicao()
{
    modoEdicao({B::Gravar, B::Cancelar});
    Btn_Conscli->setEnabled(true);
    Btn_Gerar->setEnabled(true);
}

void TTarvelisco0051_0::ativar()
{
    TelaOperacao::ativar();
    // As datas de uma fatura carregada são as gravadas e as de uma fatura em
    // digitação são as do usuário: só a tela vazia volta para hoje.
    if (!m_carregada && !emEdicao()) {
        Edemis->setData(relogio::hoje());
        Edvenc->setData(relogio::hoje());
    }
}

void TTarvelisco0051_0::limparTela()
{
    // Also forgets which saved invoice was shown, so ativar and consulta treat the screen as
    // empty.
    for (QLineEdit *e : {Edcod, Ednome, Edcnpj, Edinscest, Edmat}) e->clear();
    limparCliente();
    Edvalor->setText(QStringLiteral("0,00"));
    Edqtd->setText(QStringLiteral("1"));
    Edemis->setData(relogio::hoje());
    Edvenc->setData(relogio::hoje());
    m_parcelas.clear();
    m_carregada = false;
    m_nova = false;
    m_codOriginal.clear();
    m_numOriginal.clear();
    mostrarParcelas();
}

void TTarvelisco0051_0::limparCliente()
{
    for (QLineEdit *e : {Edend1, Edbai1, Edcid1, Eduf1, Edfone1, Edfone2, Edend2, Edbai2, Edcid2, Eduf2, Edfone3,
                         Edfone4})
        e->clear();
    Edcep1->clear();
    Edcep2->clear();
}

void TTarvelisco0051_0::preencherCliente(const dados::Cursor &c)
{
    auto t = [&](const char *campo) { return c.texto(QLatin1String(campo)); };
    Edcod->setText(t("CODCLI"));
    Ednome->setText(t("RAZAOSOCIAL"));
    Edcnpj->setText(t("CNPJ"));
    Edinscest->setText(t("INSCREST"));
    // Faturamento pelo endereço de cobrança do cadastro (2), cobrança pelo
    // administrativo (1): o mesmo, digitado ou escolhido na pesquisa.
    Edend1->setText(t("ENDERECO2"));
    Edbai1->setText(t("BAIRRO2"));
    Edcid1->setText(t("CIDADE2"));
    Eduf1->setText(t("UF2"));
    Edcep1->setTexto(t("CEP2"));
    Edfone1->setText(t("TELEFONE2_1"));
    Edfone2->setText(t("TELEFONE2_2"));
    Edend2->setText(t("ENDERECO1"));
    Edbai2->setText(t("BAIRRO1"));
    Edcid2->setText(t("CIDADE1"));
    Eduf2->setText(t("UF1"));
    Edcep2->setTexto(t("CEP1"));
    Edfone3->setText(t("TELEFONE1_1"));
    Edfone4->setText(t("TELEFONE1_2"));
}

void TTarvelisco0051_0::carregarFatura(const dados::Cursor &linha)
{
    // Client and number are taken from the chosen row before limparTela resets the screen.
    const QString codcli = linha.texto(QStringLiteral("CODCLI"));
    const QString numero = linha.texto(QStringLiteral("DUPLICATA"));
    limparTela();
    if (!emEdicao()) consulta();
    Edcod->setText(codcli);
    Ednome->setText(linha.texto(QStringLiteral("CLIENTE")));
    // Cliente que já não existe: endereços em branco.
    if (auto c = operacao::registroExato(QStringLiteral("tbclientes"), codcli)) {
        // The name from the invoice row wins over the one in the current client record.
        const QString nome = Ednome->text();
        preencherCliente(*c);
        Ednome->setText(nome);
    }
    // The stored value is reformatted into the screen's money format.
    Edvalor->setText(dinheiro::Reformatar(linha.texto(QStringLiteral("VALOR"))));
    Edmat->setText(numero);
    const auto linhas = faturas::carregar(operacao::banco(), codcli, numero);
    for (const faturas::LinhaFatura &l : linhas)
        m_parcelas.append({l.vencimento, l.parcela, l.data1, l.data2});
    // Emission and first due date come from the first saved line. With no lines, the dates stay as
    // limparTela set them.
    if (!linhas.isEmpty()) {
        Edemis->setTexto(linhas.first().emissao);
        Edvenc->setTexto(linhas.first().vencimento);
    }
    // The quantity shows how many parcels were loaded, not what was typed before.
    Edqtd->setText(QString::number(m_parcelas.size()));
    m_carregada = true;
    m_codOriginal = codcli;
    m_numOriginal = numero;
    mostrarParcelas();
    // Called again now that m_carregada is set, so Imprimir can appear.
    if (!emEdicao()) consulta();
}

void TTarvelisco0051_0::mostrarParcelas()
{
    // Sem parcelas a grade tem uma linha em branco.
    StringGrid1->clearContents();
    StringGrid1->setRowCount(std::max(1, int(m_parcelas.size())));
    for (int k = 0; k < m_parcelas.size(); ++k) {
        // Every row repeats the invoice number and the value from the fields; only the due date
        // and the label vary.
        const QString textos[] = {Edmat->text(), Edvalor->text(), m_parcelas[k].vencimento, m_parcelas[k].rotulo};
        for (int col = 0; col < 4; ++col) StringGrid1->setItem(k, col, new QTableWidgetItem(textos[col]));
    }
}

// ---------------------------------------------------------------- botões

void TTarvelisco0051_0::Btn_GerarClick()
{
    if (Edcod->text().isEmpty()) {
        msg::duvida(u("Selecione o cliente para gerar os vencimentos."));
        return;
    }
    const QString qtd = Edqtd->text().trimmed();
    // toInt gives 0 for a blank, so a blank quantity ends up as 1 below.
    int n = qtd.toInt();
    // Anything but digits is refused: "1,5" gives the integer error.
    if (!qtd.isEmpty() && !inteiro(qtd)) {
        msg::erro(u("'%1' não é um número inteiro válido.").arg(Edqtd->text()));
        return;
    }
    if (n <= 0) {
        n = 1;
        Edqtd->setText(QStringLiteral("1"));
    }
    const QDate primeiro = Edvenc->data();
    if (!primeiro.isValid()) {
        msg::erro(campos::mensagemDataInvalida(Edvenc->texto()));
        return;
    }
    // Stops without generating when the value cannot be formatted.
    if (!campos::FormatarValorAgora(Edvalor)) return;
    // Replaces any earlier parcels: with n = 3, the grid shows three rows, starting at the first
    // due date.
    m_parcelas = faturas::gerarVencimentos(primeiro, n);
    mostrarParcelas();
}

void TTarvelisco0051_0::Btn_NovoClick()
{
    limparTela();
    // Makes the next Gravar insert rather than rewrite.
    m_nova = true;
    edicao();
    Edcod->setFocus();
}

void TTarvelisco0051_0::Btn_AlterarClick()
{
    if (!exigirSelecao(Edcod, u("Selecione o registro que será alterado."))) return;
    // Só altera a fatura gravada que a tela mostra.
    const auto linhas = faturas::carregar(operacao::banco(), Edcod->text(), Edmat->text().trimmed());
    if (linhas.isEmpty()) {
        msg::aviso(u("Selecione o registro que será alterado."));
        return;
    }
    // Só testa a trava: a fatura muda de verdade no Gravar.
    dados::Cursor c(operacao::banco(), QString::fromLatin1(faturas::kTabela));
    c.definirOrdem(QStringLiteral("CONT"));
    c.abrir();
    // Tests the lock on the invoice's first line, found by its CONT value. If that line is not
    // found, the test is skipped and editing goes on.
    if (c.localizarChave({QString::number(linhas.first().cont)})) {
        if (!c.editar()) {
            msg::aviso(u("Este registro está sendo alterado por outro usuário."));
            return;
        }
        // The edit is cancelled at once, which frees the record again: only availability is tested
        // here.
        c.cancelar();
    }
    m_nova = false;
    // The key as it was when editing began. Gravar uses it to find the saved invoice even if the
    // code or number is changed.
    m_codOriginal = Edcod->text();
    m_numOriginal = Edmat->text().trimmed();
    edicao();
    Edcod->setFocus();
}

void TTarvelisco0051_0::Btn_GravarClick()
{
    // Tudo conferido antes de tocar na tabela: uma recusa não apaga nada.
    const bool valorOk = campos::FormatarValorAgora(Edvalor);
    if (!valorOk) return;
    if (Edcod->text().isEmpty() || Edvalor->text() == QLatin1String("0,00") || Edqtd->text().isEmpty() ||
        Edmat->text().trimmed().isEmpty() || !temParcelas()) {
        msg::aviso(kBranco);
        Edcod->setFocus();
        return;
    }
    if (!campos::ValidarDataAgora(Edemis)) return;
    // The number is trimmed the same way Alterar and Excluir trim it when they look it up.
    faturas::Fatura f{Edcod->text(), Ednome->text(), Edmat->text().trimmed(), Edvalor->text(), Edemis->texto(),
                      m_parcelas};
    // "&Novo" só inclui; "&Alterar" só regrava a fatura carregada e não a
    // junta com outra que já tenha o novo cliente e número.
    bool gravada = false;
    try {
        // false from either call means the client already has an invoice with that number. An
        // ErroDados means the database refused, and the screen stays as it was.
        gravada = m_nova ? faturas::incluir(operacao::banco(), f)
                         : faturas::gravar(operacao::banco(), f, m_codOriginal, m_numOriginal);
    } catch (const dados::ErroDados &e) {
        msg::erro(e.mensagem());
        return;
    }
    if (!gravada) {
        msg::aviso(u("Duplicata/fatura já existente para este cliente."));
        Edmat->setFocus();
        return;
    }
    m_carregada = true;
    m_nova = false;
    // The saved key becomes the original one, so a following Alterar rewrites this invoice.
    m_codOriginal = f.codcli;
    m_numOriginal = f.duplicata;
    mostrarParcelas();
    consulta();
}

void TTarvelisco0051_0::Btn_CancelClick()
{
    limparTela();
    consulta();
}

// Limpar behaves exactly like Cancelar.
void TTarvelisco0051_0::Btn_LimparClick() { Btn_CancelClick(); }

void TTarvelisco0051_0::Btn_ExcluirClick()
{
    if (Edcod->text().isEmpty() || !temParcelas()) {
        msg::aviso(u("Selecione o registro que será excluído"));
        return;
    }
    // Deletion is not done here: the TTarvelisco0051_3 screen is shown and focused. If it is not
    // found, nothing happens.
    if (auto *s = telas::buscar<TTarvelisco0051_3>(QStringLiteral("TTarvelisco0051_3"))) {
        s->exibir();
        s->limparEFocar();
    }
}

// Asks for confirmation, then deletes by the screen's client and trimmed number. Returns true only
// after a successful delete, which also clears the screen.
bool TTarvelisco0051_0::excluirFatura()
{
    if (!msg::confirmar(u("Deseja excluir esta(s) duplicata(s)/fatura(s) emitidas?"))) return false;
    try {
        faturas::excluir(operacao::banco(), Edcod->text(), Edmat->text().trimmed());
    } catch (const dados::ErroDados &e) {
        msg::erro(e.mensagem());
        return false;
    }
    limparTela();
    consulta();
    return true;
}

void TTarvelisco0051_0::Btn_ConsultarClick()
{
    limparTela();
    if (!emEdicao()) consulta();
    // The choice made in the search comes back through carregarFatura, which the constructor bound
    // to the same key.
    pesquisa::AbrirPesquisa(QStringLiteral("TTarvelisco0051_1"), kChaveFatura);
}

void TTarvelisco0051_0::Btn_ImprimirClick()
{
    if (!temParcelas()) {
        msg::duvida(u("Não existe nenhuma duplicata/fatura para ser impressa."));
        return;
    }
    // A CEP field reporting vazio goes as an empty string instead of its mask text.
    auto cep = [](const CampoMascara *c) { return c->vazio() ? QString() : c->texto(); };
    faturas::DadosDocumento d;
    d.emissao = Edemis->texto();
    d.valor = Edvalor->text();
    d.numero = Edmat->text();
    d.nome = Ednome->text();
    d.cnpj = Edcnpj->text();
    d.inscest = Edinscest->text();
    d.faturamento = {Edend1->text(), Edbai1->text(), Edcid1->text(), Eduf1->text(), cep(Edcep1),
                     Edfone1->text(), Edfone2->text()};
    d.cobranca = {Edend2->text(), Edbai2->text(), Edcid2->text(), Eduf2->text(), cep(Edcep2), Edfone3->text(),
                  Edfone4->text()};
    // As páginas são as parcelas geradas, não o número digitado em Quantidade.
    for (const faturas::Parcela &p : m_parcelas) d.vencimentos << p.vencimento;
    try {
        // Inside the try, so an ErroDados from reading the data folder, reading the company or
        // printing keeps the screen unchanged.
        d.pastaDados = acesso::fonte().pastaDados();
        faturas::imprimir(d, faturas::DadosEmpresa::ler(operacao::banco()));
    } catch (const dados::ErroDados &e) {
        // A tela fica como estava para tentar de novo.
        msg::erro(e.mensagem());
        return;
    }
    // After a successful print, the screen is cleared and returns to consultation mode.
    limparTela();
    consulta();
}

void TTarvelisco0051_0::Btn_RetornarClick()
{
    // Cleared before closing, so the screen does not keep the invoice when shown again.
    limparTela();
    consulta();
    close();
}
