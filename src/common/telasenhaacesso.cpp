#include "common/telasenhaacesso.h"

#include "common/campos.h"
#include "common/mensagens.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace telapequena {

Botoes botoes(QWidget *tela, const std::function<void()> &limpar, const std::function<void()> &confirmar,
              const std::function<void()> &retornar)
{
    // Os botões não concluem antes a saída da senha: a saída é a própria
    // conferência do "&Confirmar" (rodaria duas vezes), e "&Limpar" e
    // "&Retornar" descartam o digitado (contaria uma tentativa errada que o
    // usuário não fez). As falhas de dados são pegas aqui.
    auto criar = [tela](const char *nome, const QString &texto, const QString &dica,
                        const std::function<void()> &acao) {
        auto *b = new QPushButton(texto, tela);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(dica);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QPushButton::clicked, tela, [acao] { msg::protegido(acao); });
        return b;
    };
    Botoes r;
    r.limpar = criar("Btn_Limpar", QStringLiteral("&Limpar"), QStringLiteral("Limpar campos"), limpar);
    r.confirmar = criar("Btn_Confirmar", QStringLiteral("&Confirmar"), QStringLiteral("Confirmar senha"), confirmar);
    r.retornar = criar("Btn_Retornar", QStringLiteral("&Retornar"), QStringLiteral("Retornar ao menu"), retornar);
    r.fila = new QHBoxLayout;
    r.fila->addWidget(r.limpar);
    r.fila->addWidget(r.confirmar);
    r.fila->addWidget(r.retornar);
    return r;
}

void montar(QWidget *tela, const QString &rotulo, QWidget *campo, QHBoxLayout *botoes)
{
    auto *lbl = new QLabel(rotulo, tela);
    lbl->setObjectName(QStringLiteral("Label1"));
    auto *l = new QGridLayout(tela);
    l->addWidget(lbl, 0, 0);
    l->addWidget(campo, 0, 1);
    l->addLayout(botoes, 1, 0, 1, 2);
    l->setSizeConstraint(QLayout::SetFixedSize);
}

QLineEdit *campoSenha(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setEchoMode(QLineEdit::Password);
    campos::TamanhoMaximo(e, 10);
    campos::MaiusculasForcadas(e);
    return e;
}

}  // namespace telapequena

TelaSenha::TelaSenha(const QString &classe, const QString &titulo, const QString &rotulo, QWidget *parent)
    : Tela(classe, titulo, parent)
{
    Edsenha = telapequena::campoSenha(this, QStringLiteral("Edsenha"));

    const telapequena::Botoes b =
        telapequena::botoes(this, [this] { limpar(); }, [this] { confirmar(); }, [this] { retornar(); });
    Btn_Limpar = b.limpar;
    Btn_Confirmar = b.confirmar;
    Btn_Retornar = b.retornar;
    telapequena::montar(this, rotulo, Edsenha, b.fila);
    campos::EnterComoTab(Edsenha);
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
    // Sem outro campo para onde ir, o Enter não tira o foco da senha; então
    // ele mesmo confere, como a saída faria.
    campos::EnterComoTab(Edsenha, [this] {
        if (!campos::ProximoCampo(Edsenha) && !Edsenha->text().isEmpty()) confirmar();
    });
}

void TelaSenhaAcesso::confirmar()
{
    const QString digitada = Edsenha->text();
    if (digitada.isEmpty()) return;
    const senhaacesso::Resultado r = senhaacesso::conferir(digitada);
    if (r == senhaacesso::Resultado::Correta || (r == senhaacesso::Resultado::SemSenha && semSenhaGuardada(digitada))) {
        if (!m_manterCorreta) Edsenha->clear();
        senhaCorreta();
        return;
    }
    Edsenha->clear();
    campos::DevolverFoco(Edsenha);
    m_falhas.registrarFalha();
}
