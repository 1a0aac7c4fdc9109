/*
 * Implements two screens: a password gate that opens the Users screen, and the Users screen
 * itself. The Users screen keeps the list read by usuarios::listar in m_lista and a grid that
 * mirrors it row by row. A form shows the current row, and entrarEm turns its editing on or off
 * according to m_modo. Novo and Alterar enter an edit mode. Gravar builds a Usuario from the form
 * with daTela and hands the result of usuarios to concluir, which reloads on success and otherwise
 * warns. Permission check boxes are built once from the menu entries and kept in m_permissoes as
 * box and field pairs, which mostrar, daTela and marcarTodas all walk.
 */
#include "app/tarvelisco0017_0.h"

#include "app/menuprincipal.h"
#include "app/tarvelisco000_0.h"
#include "common/acessodados.h"
#include "common/campos.h"
#include "common/leiaute.h"
#include "common/mensagens.h"
#include "common/senhaacesso.h"
#include "common/telas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Registered screen names: kUsuarios is both the name this screen registers under and the one
// senhaCorreta looks up to open it.
const QString kSenha = QStringLiteral("TTarvelisco0014_05");
const QString kUsuarios = QStringLiteral("TTarvelisco0017_0");

// May return null when no main screen is registered, so every caller checks the pointer.
TTarvelisco000_0 *principal() { return telas::buscar<TTarvelisco000_0>(QStringLiteral("TTarvelisco000_0")); }

void negrito(QWidget *w, bool sim)
{
    QFont f = w->font();
    f.setBold(sim);
    w->setFont(f);
}

}  // namespace

TTarvelisco0014_05::TTarvelisco0014_05(QWidget *parent)
    : TelaSenhaAcesso(kSenha, QStringLiteral("Senha de Acesso"), parent)
{
}

// Sem senha de acesso guardada nenhuma senha abriria a tela: em vez de
// contar tentativas que não podem acertar, diz onde cadastrá-la.
void TTarvelisco0014_05::confirmar()
{
    // Only a typed entry with no stored access password is stopped here; an empty entry goes to
    // the base confirmar unchanged.
    if (!Edsenha->text().isEmpty() && !senhaacesso::definida()) {
        Edsenha->clear();
        msg::aviso(QStringLiteral("Não há senha de acesso cadastrada. Cadastre-a em \"Parametros Iniciais\", "
                                  "\"Alteração de Senha\"."));
        return;
    }
    TelaSenhaAcesso::confirmar();
}

void TTarvelisco0014_05::senhaCorreta()
{
    // The gate hides first; if no screen named kUsuarios is found, it just closes and nothing else
    // opens.
    hide();
    if (auto *u = telas::buscar<Tela>(kUsuarios)) u->exibir();
}

TTarvelisco0017_0::TTarvelisco0017_0(QWidget *parent)
    : TelaBarra(kUsuarios, QStringLiteral("Usuários"), parent)
{
    using B = BarraFerramentas;
    // This screen has no search, clear or print, so those toolbar buttons are hidden rather than
    // disabled.
    for (B::Botao b : {B::Consultar, B::Limpar, B::Imprimir}) ToolBar1->ocultar(b);
    ToolBar1->definirDica(B::Novo, QStringLiteral("Incluir um usuário"));
    ToolBar1->definirDica(B::Alterar, QStringLiteral("Alterar permissões, situação ou senha do usuário"));
    ToolBar1->definirDica(B::Excluir, QStringLiteral("Excluir o usuário"));
    mostrarData();

    Grade = new QTableWidget(0, 2, this);
    Grade->setObjectName(QStringLiteral("Grade"));
    Grade->setHorizontalHeaderLabels({QStringLiteral("Usuário"), QStringLiteral("Situação")});
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    Grade->verticalHeader()->hide();
    Grade->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Grade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    Grade->setMinimumWidth(300);
    // Only the new row is taken from the signal, and it loads the form only in Consulta, so moving
    // rows never overwrites an edit in progress.
    connect(Grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (m_modo == Modo::Consulta) mostrar(linha);
    });

    Ed_Usuario = new QLineEdit(this);
    Ed_Usuario->setObjectName(QStringLiteral("Ed_Usuario"));
    // O tamanho do campo do login.
    campos::MaiusculasForcadas(Ed_Usuario, 60);
    // Sized for about 40 average characters.
    Ed_Usuario->setMinimumWidth(Ed_Usuario->fontMetrics().averageCharWidth() * 40);
    Cb_Situacao = new QComboBox(this);
    Cb_Situacao->setObjectName(QStringLiteral("Cb_Situacao"));
    // Index 0 is unblocked and 1 is blocked, matching mostrar, carregarLista and daTela.
    Cb_Situacao->addItems(campos::Situacoes());
    Ed_Senha1 = telapequena::campoSenha(this, QStringLiteral("Ed_Senha1"));
    Ed_Senha2 = telapequena::campoSenha(this, QStringLiteral("Ed_Senha2"));
    for (QLineEdit *e : {Ed_Senha1, Ed_Senha2}) {
        leiaute::largura(e, 12);
        e->setToolTip(QStringLiteral("Na alteração, em branco mantém a senha"));
    }

    auto *form = leiaute::grade();
    leiaute::linha(form, 0, {{QStringLiteral("Usuário :"), Ed_Usuario, 1}});
    leiaute::linha(form, 1, {{QStringLiteral("Situação :"), Cb_Situacao}});
    leiaute::linha(form, 2, {{QStringLiteral("Senha :"), Ed_Senha1}, {QStringLiteral("Conf. Senha :"), Ed_Senha2}});

    Btn_Todas = new QPushButton(QStringLiteral("Marcar &Todas"), this);
    Btn_Todas->setObjectName(QStringLiteral("Btn_Todas"));
    Btn_Nenhuma = new QPushButton(QStringLiteral("&Desmarcar Todas"), this);
    Btn_Nenhuma->setObjectName(QStringLiteral("Btn_Nenhuma"));
    connect(Btn_Todas, &QPushButton::clicked, this, [this] { marcarTodas(true); });
    connect(Btn_Nenhuma, &QPushButton::clicked, this, [this] { marcarTodas(false); });
    auto *marcar = new QHBoxLayout;
    marcar->addWidget(Btn_Todas);
    marcar->addWidget(Btn_Nenhuma);
    marcar->addStretch(1);

    auto *direita = new QVBoxLayout;
    direita->addLayout(form);
    direita->addLayout(marcar);
    // The permission boxes go below the mark-all buttons; the final stretch keeps everything
    // pinned to the top.
    criarPermissoes(direita);
    direita->addStretch(1);
    auto *corpo = new QHBoxLayout;
    corpo->addWidget(Grade);
    corpo->addLayout(direita, 1);
    raiz()->addLayout(corpo, 1);

    campos::EnterComoTabNaTela(this);
    // Starts with no current row, so only Novo and Retornar are enabled until ativar loads the
    // list.
    entrarEm(Modo::Consulta);
}

// Uma caixa de grupo por menu do topo, uma caixa de marcar por entrada
// governada; a entrada de um submenu leva o nome dele antes.
void TTarvelisco0017_0::criarPermissoes(QBoxLayout *onde)
{
    // Maps each governed menu entry name to its permission field; entries not in this map get no
    // check box.
    QHash<QString, QString> permissaoDa;
    for (const Permissao &p : permissoesMenu())
        permissaoDa.insert(QString::fromLatin1(p.entrada), QString::fromLatin1(p.flag));
    struct Grupo {
        QString menu;
        QVector<QPair<QString, QString>> caixas;  // texto e campo
    };
    QVector<Grupo> grupos;
    QString submenu;
    // Entries are walked in menu order: level 0 opens a group, level 1 becomes the current submenu
    // name and can itself be a box, and level 2 is labelled "submenu - text". The first entry must
    // be level 0, since grupos.last() needs a group to exist.
    for (const EntradaMenu &e : entradasMenu()) {
        const QString texto = QString::fromUtf8(e.texto);
        if (e.nivel == 0) {
            grupos.append({texto, {}});
            continue;
        }
        if (e.nivel == 1) submenu = texto;
        // value() returns an empty string for an entry that has no permission, so that entry is
        // skipped.
        const QString campo = permissaoDa.value(QString::fromLatin1(e.nome));
        if (!campo.isEmpty())
            grupos.last().caixas.append({e.nivel == 2 ? submenu + QStringLiteral(" - ") + texto : texto, campo});
    }

    // Duas colunas de grupos, cada grupo na mais curta até ali; o de mais de
    // uma coluna de caixas vai embaixo, na largura toda.
    const int porColuna = 8;
    // altura counts rows per column so each group goes to the shorter one.
    QVBoxLayout *colunas[2] = {new QVBoxLayout, new QVBoxLayout};
    int altura[2] = {0, 0};
    auto *largos = new QVBoxLayout;
    for (const Grupo &g : std::as_const(grupos)) {
        if (g.caixas.isEmpty()) continue;
        auto *caixa = new QGroupBox(g.menu, this);
        auto *gl = new QGridLayout(caixa);
        gl->setVerticalSpacing(2);
        for (int i = 0; i < g.caixas.size(); ++i) {
            auto *c = new QCheckBox(g.caixas[i].first, caixa);
            c->setObjectName(QStringLiteral("Ck_") + g.caixas[i].second);
            // Boxes fill column by column, for example the ninth box (i = 8) lands at row 0,
            // column 1.
            gl->addWidget(c, i % porColuna, i / porColuna);
            m_permissoes.append({c, g.caixas[i].second});
        }
        // Such a group would need more than one column of boxes, so it goes to the full-width area
        // below.
        if (g.caixas.size() > porColuna) {
            largos->addWidget(caixa);
            continue;
        }
        // Ties go to column 0: with heights 0 and 0 a five-box group goes left and makes it 7, so
        // the next group goes right.
        const int k = altura[1] < altura[0] ? 1 : 0;
        colunas[k]->addWidget(caixa);
        altura[k] += g.caixas.size() + 2;  // o título conta como duas linhas
    }
    auto *lado = new QHBoxLayout;
    for (QVBoxLayout *c : colunas) {
        // The stretch keeps each column's boxes at the top when the other column is taller.
        c->addStretch(1);
        lado->addLayout(c, 1);
    }
    onde->addLayout(lado);
    onde->addLayout(largos);
}

void TTarvelisco0017_0::ativar()
{
    TelaBarra::ativar();
    entrarEm(Modo::Consulta);
    // Reloading with the name already shown keeps the same user selected across activations.
    carregarLista(Ed_Usuario->text());
}

void TTarvelisco0017_0::carregarLista(const QString &mostrarNome)
{
    m_lista = usuarios::listar(acesso::banco());
    // Signals are blocked so setCurrentCell does not call mostrar a second time; mostrar is called
    // directly below.
    const QSignalBlocker quieto(Grade);
    Grade->setRowCount(m_lista.size());
    // Defaults to the first row, or -1 for an empty list; a row whose name matches mostrarNome
    // overrides it.
    int linha = m_lista.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_lista.size(); ++i) {
        const usuarios::Usuario &u = m_lista[i];
        Grade->setItem(i, 0, new QTableWidgetItem(u.nome));
        Grade->setItem(i, 1, new QTableWidgetItem(campos::Situacoes().value(u.bloqueado ? 1 : 0)));
        if (u.nome == mostrarNome) linha = i;
    }
    Grade->setCurrentCell(linha, 0);
    mostrar(linha);
}

void TTarvelisco0017_0::mostrar(int linha)
{
    // value(-1) yields a default Usuario, so an invalid row clears the form: empty name,
    // unblocked, and every box unchecked.
    const usuarios::Usuario u = m_lista.value(linha);
    Ed_Usuario->setText(u.nome);
    Cb_Situacao->setCurrentIndex(u.bloqueado ? 1 : 0);
    Ed_Senha1->clear();
    Ed_Senha2->clear();
    for (const auto &p : std::as_const(m_permissoes)) p.first->setChecked(u.permissoes.value(p.second));
    // Recomputing the toolbar here also enables or disables Alterar and Excluir according to
    // whether a row is now current.
    if (m_modo == Modo::Consulta) entrarEm(Modo::Consulta);  // Alterar e Excluir pedem um usuário
}

void TTarvelisco0017_0::entrarEm(Modo modo)
{
    m_modo = modo;
    using B = BarraFerramentas;
    const bool edicao = modo != Modo::Consulta;
    if (!edicao) {
        // Alterar and Excluir need a current row; without one only Novo and Retornar stay
        // available.
        if (Grade->currentRow() >= 0) ToolBar1->habilitarSomente({B::Novo, B::Alterar, B::Excluir, B::Retornar});
        else ToolBar1->habilitarSomente({B::Novo, B::Retornar});
    } else {
        ToolBar1->habilitarSomente({B::Gravar, B::Cancelar});
    }
    // The grid is disabled during editing so the selection cannot move away from the user being
    // edited.
    Grade->setEnabled(!edicao);
    // O nome é a chave (e o atendente das ordens): só se digita na inclusão.
    Ed_Usuario->setEnabled(modo == Modo::Inclusao);
    // The name shows in bold whenever it is read-only, which includes Alteracao.
    negrito(Ed_Usuario, modo != Modo::Inclusao);
    for (QWidget *w : {static_cast<QWidget *>(Cb_Situacao), static_cast<QWidget *>(Ed_Senha1),
                       static_cast<QWidget *>(Ed_Senha2)}) {
        w->setEnabled(edicao);
        // Read-only fields are shown in bold, editable ones in a normal font.
        negrito(w, !edicao);
    }
    for (QPushButton *b : {Btn_Todas, Btn_Nenhuma}) b->setEnabled(edicao);
    for (const auto &p : std::as_const(m_permissoes)) p.first->setEnabled(edicao);
}

void TTarvelisco0017_0::marcarTodas(bool sim)
{
    for (const auto &p : std::as_const(m_permissoes)) p.first->setChecked(sim);
}

usuarios::Usuario TTarvelisco0017_0::daTela() const
{
    usuarios::Usuario u;
    // Na alteração, o nome exato da lista (a chave que será procurada).
    u.nome = m_modo == Modo::Alteracao ? m_lista.value(Grade->currentRow()).nome : Ed_Usuario->text().trimmed();
    // Index 1 of Situacoes means blocked.
    u.bloqueado = Cb_Situacao->currentIndex() == 1;
    // Every permission field is written, checked or not, so the saved set is always complete.
    for (const auto &p : m_permissoes) u.permissoes.insert(p.second, p.first->isChecked());
    return u;
}

bool TTarvelisco0017_0::senhasConferem()
{
    // Two empty fields match, so Alteracao with both blank passes; Inclusao has already rejected
    // an empty password before this.
    if (Ed_Senha1->text() == Ed_Senha2->text()) return true;
    msg::aviso(QStringLiteral("A confirmação não confere com a senha!"));
    Ed_Senha1->clear();
    Ed_Senha2->clear();
    Ed_Senha1->setFocus();
    return false;
}

void TTarvelisco0017_0::Btn_NovoClick()
{
    // Saved so Cancelar can reselect the user that was showing.
    m_nomeAntes = Ed_Usuario->text();
    // With signals blocked, clearing the current cell does not reach mostrar; mostrar(-1) is
    // called directly to clear the form.
    const QSignalBlocker quieto(Grade);
    Grade->clearSelection();
    Grade->setCurrentCell(-1, 0);
    mostrar(-1);
    entrarEm(Modo::Inclusao);
    Ed_Usuario->setFocus();
}

void TTarvelisco0017_0::Btn_AlterarClick()
{
    // Without a current row there is nothing to alter.
    if (Grade->currentRow() < 0) return;
    m_nomeAntes = Ed_Usuario->text();
    entrarEm(Modo::Alteracao);
    Cb_Situacao->setFocus();
}

void TTarvelisco0017_0::Btn_GravarClick()
{
    // The form is read before any check; only Inclusao validates the name and password.
    const usuarios::Usuario u = daTela();
    dados::BancoDados &banco = acesso::banco();
    if (m_modo == Modo::Inclusao) {
        if (u.nome.isEmpty()) {
            msg::aviso(QStringLiteral("Digite o nome do usuário!"));
            Ed_Usuario->setFocus();
            return;
        }
        if (Ed_Senha1->text().isEmpty()) {
            msg::aviso(QStringLiteral("Digite a senha do usuário!"));
            Ed_Senha1->setFocus();
            return;
        }
        if (!senhasConferem()) return;
        // The password goes to usuarios apart from the Usuario record.
        concluir(usuarios::incluir(banco, u, Ed_Senha1->text()), u.nome);
    } else if (m_modo == Modo::Alteracao) {
        if (!senhasConferem()) return;
        // Ed_Senha1 may be empty here and is passed as it is.
        concluir(usuarios::alterar(banco, u, Ed_Senha1->text()), u.nome);
    }
}

void TTarvelisco0017_0::concluir(usuarios::Resultado r, const QString &mostrarDepois)
{
    using R = usuarios::Resultado;
    switch (r) {
    case R::Feito:
        // carregarLista runs while m_modo is still an edit mode, so its mostrar skips entrarEm;
        // the explicit entrarEm afterwards restores Consulta and the toolbar.
        carregarLista(mostrarDepois);
        entrarEm(Modo::Consulta);
        // A lista do login mostra a mudança já.
        if (TTarvelisco000_0 *p = principal()) p->recarregarUsuarios();
        break;
    // The screen stays in edit mode with the form intact so the user can correct the name.
    case R::Duplicado:
        msg::aviso(QStringLiteral("Usuário já cadastrado!"));
        Ed_Usuario->setFocus();
        break;
    case R::SemAdministrador:
        msg::aviso(QStringLiteral("Deve restar ao menos um usuário desbloqueado com todas as permissões!"));
        break;
    case R::EmUso:
        msg::aviso(QStringLiteral("Este registro está sendo alterado por outro usuário."));
        break;
    // Any other result is taken as the record being gone, and the list reloads with its first row.
    default:
        msg::aviso(QStringLiteral("O registro foi excluído por outro usuário."));
        carregarLista(QString());
        entrarEm(Modo::Consulta);
        break;
    }
}

void TTarvelisco0017_0::Btn_CancelClick()
{
    // Switching mode first lets mostrar, during the reload, run entrarEm again with the reselected
    // row current.
    entrarEm(Modo::Consulta);
    carregarLista(m_nomeAntes);
}

void TTarvelisco0017_0::Btn_ExcluirClick()
{
    // With no current row, value(-1) gives an empty name and the method returns.
    const QString nome = m_lista.value(Grade->currentRow()).nome;
    if (nome.isEmpty()) return;
    // A sessão aberta depende do registro (troca de senha, atendente).
    const TTarvelisco000_0 *p = principal();
    // Deletion is refused only when a session is open and belongs to this very name.
    if (p && p->logado() && p->usuarioAtual() == nome) {
        msg::aviso(QStringLiteral("O usuário que está usando o sistema não pode ser excluído!"));
        return;
    }
    if (!msg::confirmar(QStringLiteral("Deseja excluir este usuário?"))) return;
    // An empty name for concluir makes a successful reload select the first row.
    concluir(usuarios::excluir(acesso::banco(), nome), QString());
}

void TTarvelisco0017_0::Btn_RetornarClick() { close(); }

void TTarvelisco0017_0::recuperarDeFalha()
{
    entrarEm(Modo::Consulta);
    // Returns to Consulta before reloading, and the reload runs inside msg::protegido.
    msg::protegido([this] { carregarLista(Ed_Usuario->text()); });
}
