/*
 * Shows a tbusuario user record and its access flags, read only. The grupos table lists each
 * group's checkboxes as control name, label and the tbusuario field holding that permission. The
 * constructor turns this table into disabled checkboxes and keeps each box paired with its field
 * in m_flags. On each call, ativar reads the session user's record, fills in the name, masks the
 * passwords and ticks each box whose field reads True.
 */
#include "app/tarvelisco0015_0.h"

#include "common/barraferramentas.h"
#include "common/acessodados.h"
#include "data/bancodados.h"
#include "data/cursor.h"
#include "nucleo/relogio.h"
#include "common/sessao.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

struct Grupo {
    const char *titulo;
    QVector<std::array<const char *, 3>> caixas;  // controle, texto, permissão
};

// Built once, on the first call, and shared by every later call.
const QVector<Grupo> &grupos()
{
    static const QVector<Grupo> g = {
        {"    C A D A S T R O    ",
         {{{"Ed_Cd1", "Clientes", "Cadastro1"}}, {{"Ed_Cd2", "Motorista", "Cadastro2"}},
          {{"Ed_Cd3", "Despesa", "Cadastro3"}}, {{"Ed_Cd4", "Alt. Senha", "Cadastro4"}},
          {{"Ed_Cd5", "Min. Horas", "Cadastro5"}}, {{"Ed_Cd6", "Import. Dados", "Cadastro6"}},
          {{"Ed_Cd7", "Texto OS", "Cadastro7"}}, {{"Ed_Cd8", "Perm. Acesso", "Cadastro8"}}}},
        {"    E M I S S Ã O    ", {{{"Ed_Em1", "Ordem Serviço", "Emissao1"}}, {{"Ed_Em2", "Recibo", "Emissao2"}}}},
        {"    E N T R A D A    ", {{{"Ed_Dp1", "Desp. Motoboy", "Despesa1"}}}},
        {"    C O N T R O L E    ",
         {{{"Ed_Df1", "Emissão Dup./Fat.", "DupFat1"}}, {{"Ed_Df2", "Consultar Dup./Fat.", "DupFat2"}},
          {{"Ed_Df3", "Baixar Dup./Fat.", "DupFat3"}}}},
        {"    F L U X O    D E    C A I X A    ",
         {{{"Ed_Cx1", "Cad. Lançamento", "Caixa1"}}, {{"Ed_Cx2", "Contas à Receber", "Caixa2"}},
          {{"Ed_Cx3", "Contas à Pagar", "Caixa3"}}, {{"Ed_Cx4", "Consolid. Caixa", "Caixa4"}}}},
        {"    R E L A T Ó R I O S    ",
         {{{"Ed_Rl1", "Fec. Caixa por Período", "Relatorio1"}}, {{"Ed_Rl2", "Fec. Caixa por Cliente", "Relatorio2"}},
          {{"Ed_Rl3", "Fechamento Motoboy", "Relatorio3"}}, {{"Ed_Rl4", "Despesa Motoboy", "Relatorio4"}},
          {{"Ed_Rl5", "List. Horas Motoboy", "Relatorio5"}}, {{"Ed_Rl6", "List. OS Emitidas", "Relatorio6"}},
          {{"Ed_Rl7", "List. Desp. Mot. Autônomo", "Relatorio7"}},
          {{"Ed_Rl8", "Rel. Totalizador Serviço", "Relatorio8"}},
          {{"Ed_Rl9", "Dup./Fat. em Abert. por Per.", "Relatorio9"}},
          {{"Ed_Rl10", "Dup./Fat. em Abert. pro Cli.", "Relatorio10"}},
          {{"Ed_Rl11", "Dup./Fat. Pagas por Per.", "Relatorio11"}},
          {{"Ed_Rl12", "Dup./Fat. Pagas por Cli.", "Relatorio12"}},
          {{"Ed_Rl13", "Dup./Fat. Emit. por Per.", "Relatorio13"}},
          {{"Ed_Rl14", "Dup./Fat. Emit. por Cli.", "Relatorio14"}},
          {{"Ed_Rl15", "Contas à Receber", "Relatorio15"}}, {{"Ed_Rl16", "Contas à Pagar", "Relatorio16"}}}},
    };
    return g;
}

// Disabled, so the field takes no focus or input; bold keeps the value legible.
QLineEdit *campoSomenteLeitura(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setEnabled(false);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    return e;
}

}  // namespace

TTarvelisco0015_0::TTarvelisco0015_0(QWidget *parent)
    : Tela(QStringLiteral("TTarvelisco0015_0"), QStringLiteral("Permissão de Acesso"), parent)
{
    m_barra = new BarraFerramentas(this);
    m_barra->habilitarSomente({BarraFerramentas::Retornar});
    // Retornar is the only tool enabled, and it just closes the screen.
    connect(m_barra->botao(BarraFerramentas::Retornar), &QPushButton::clicked, this, &QWidget::close);

    m_data = new QLabel(this);
    m_data->setObjectName(QStringLiteral("Lbdata"));
    m_data->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_usuario = campoSomenteLeitura(this, "Ed_Usuario");
    m_senha1 = campoSomenteLeitura(this, "Ed_Senha1");
    m_senha2 = campoSomenteLeitura(this, "Ed_Senha2");
    // With password echo, the ten asterisks written by ativar show up as ten mask characters.
    for (QLineEdit *s : {m_senha1, m_senha2}) s->setEchoMode(QLineEdit::Password);

    auto *dados = new QFormLayout;
    dados->addRow(QStringLiteral("Usuário :"), m_usuario);
    dados->addRow(QStringLiteral("Senha :"), m_senha1);
    dados->addRow(QStringLiteral("Conf. Senha :"), m_senha2);

    // Cadastro à esquerda; emissão/entrada e controle/fluxo empilhados ao lado;
    // relatórios embaixo, na largura toda.
    static const int posicao[][3] = {{0, 0, 2}, {0, 1, 1}, {1, 1, 1}, {0, 2, 1}, {1, 2, 1}, {2, 0, 3}};
    auto *gradeGrupos = new QGridLayout;
    for (int gi = 0; gi < grupos().size(); ++gi) {
        const Grupo &g = grupos()[gi];
        auto *box = new QGroupBox(QString::fromUtf8(g.titulo), this);
        auto *gl = new QGridLayout(box);
        for (int i = 0; i < g.caixas.size(); ++i) {
            auto *c = new QCheckBox(QString::fromUtf8(g.caixas[i][1]), box);
            c->setObjectName(QString::fromLatin1(g.caixas[i][0]));
            c->setEnabled(false);
            // Eight boxes per column: in Relatórios, with sixteen boxes, the ninth (i = 8) goes to
            // row 0 of column 1 and the sixteenth (i = 15) to row 7 of column 1.
            gl->addWidget(c, i % 8, i / 8);
            // The field name is stored with its box so ativar can read each permission without
            // going back to grupos.
            m_flags.append({c, QString::fromLatin1(g.caixas[i][2])});
        }
        const int *p = posicao[gi];
        if (gi == 0) gradeGrupos->addWidget(box, 0, 0, 2, 1);
        else gradeGrupos->addWidget(box, p[0], p[1], 1, p[2]);
    }

    auto *l = new QVBoxLayout(this);
    l->addWidget(m_barra);
    l->addWidget(m_data);
    l->addLayout(dados);
    l->addLayout(gradeGrupos);
}

void TTarvelisco0015_0::ativar()
{
    m_data->setText(relogio::hojeTexto());
    dados::Cursor u(acesso::banco(), QStringLiteral("tbusuario"));
    u.abrir();
    // Com mais de um usuário, as permissões mostradas são as de quem entrou;
    // sem ele na tabela fica o primeiro registro.
    const QString atual = sessao::usuario();
    // An empty session user skips the lookup and leaves the cursor on the record it opened on.
    if (!atual.isEmpty()) u.localizarChave({atual});
    m_usuario->setText(u.texto(QStringLiteral("Usuario")));
    // Nunca o valor guardado: só asteriscos de tamanho fixo quando há senha.
    const QString mascara(10, QLatin1Char('*'));
    m_senha1->setText(u.texto(QStringLiteral("Login1")).isEmpty() ? QString() : mascara);
    m_senha2->setText(u.texto(QStringLiteral("Login2")).isEmpty() ? QString() : mascara);
    // Only the exact text True ticks a box; an empty field or any other value leaves it unticked.
    for (const auto &f : std::as_const(m_flags)) f.first->setChecked(u.texto(f.second) == QLatin1String("True"));
}
