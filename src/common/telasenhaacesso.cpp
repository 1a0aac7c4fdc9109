#include "telasenhaacesso.h"

#include "campos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TelaSenha::TelaSenha(const QString &classe, const QString &titulo, const QString &rotulo, QWidget *parent)
    : Tela(classe, titulo, parent)
{
    auto *lbl = new QLabel(rotulo, this);
    lbl->setObjectName(QStringLiteral("Label1"));
    Edsenha = new QLineEdit(this);
    Edsenha->setObjectName(QStringLiteral("Edsenha"));
    Edsenha->setEchoMode(QLineEdit::Password);
    Edsenha->setMaxLength(10);
    campos::MaiusculasForcadas(Edsenha);

    auto criar = [this](const char *nome, const QString &texto, const QString &dica) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(dica);
        b->setAutoDefault(false);
        // Botões de barra não tomam o foco: clicar não dispara a saída do campo.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    Btn_Limpar = criar("Btn_Limpar", QStringLiteral("&Limpar"), QStringLiteral("Limpar campos"));
    Btn_Confirmar = criar("Btn_Confirmar", QStringLiteral("&Confirmar"), QStringLiteral("Confirmar senha"));
    Btn_Retornar = criar("Btn_Retornar", QStringLiteral("&Retornar"), QStringLiteral("Retornar ao menu"));

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(Btn_Limpar);
    botoes->addWidget(Btn_Confirmar);
    botoes->addWidget(Btn_Retornar);
    auto *l = new QGridLayout(this);
    l->addWidget(lbl, 0, 0);
    l->addWidget(Edsenha, 0, 1);
    l->addLayout(botoes, 1, 0, 1, 2);
    l->setSizeConstraint(QLayout::SetFixedSize);

    campos::EnterComoTab(Edsenha);
    connect(Btn_Confirmar, &QPushButton::clicked, this, [this] { confirmar(); });
    connect(Btn_Limpar, &QPushButton::clicked, this, [this] { limpar(); });
    connect(Btn_Retornar, &QPushButton::clicked, this, [this] { retornar(); });
}

void TelaSenha::limparEFocar()
{
    Edsenha->clear();
    Edsenha->setFocus();
}

void TelaSenha::limpar() { limparEFocar(); }

void TelaSenha::retornar()
{
    Edsenha->clear();
    close();
}

TelaSenhaAcesso::TelaSenhaAcesso(const QString &classe, const QString &titulo, QWidget *parent)
    : TelaSenha(classe, titulo, QStringLiteral("Digite a Senha"), parent)
{
    // Sair do campo confere a senha como o botão Confirmar.
    campos::aoSair(Edsenha, [this] {
        if (!Edsenha->text().isEmpty()) confirmar();
    });
}

void TelaSenhaAcesso::confirmar()
{
    const QString digitada = Edsenha->text();
    if (digitada.isEmpty()) return;
    const senhaacesso::Resultado r = senhaacesso::conferir(digitada);
    if (r == senhaacesso::Resultado::Correta || (r == senhaacesso::Resultado::SemSenha && semSenhaGuardada(digitada))) {
        Edsenha->clear();
        senhaCorreta();
        return;
    }
    Edsenha->clear();
    campos::DevolverFoco(Edsenha);
    m_falhas.registrarFalha();
}
