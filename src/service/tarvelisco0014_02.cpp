#include "tarvelisco0014_02.h"

#include "campomascara.h"
#include "campos.h"
#include "parametrosordem.h"
#include "telas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kSenha = QStringLiteral("TTarvelisco0014_02");
const QString kMinimo = QStringLiteral("TTarvelisco0014_021");

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto, const QString &dica)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);  // clicar não dispara a saída do campo
    return b;
}
}  // namespace

TTarvelisco0014_02::TTarvelisco0014_02(QWidget *parent)
    : TelaSenhaAcesso(kSenha, QStringLiteral("Senha de Acesso"), parent)
{
}

void TTarvelisco0014_02::senhaCorreta()
{
    auto *min = telas::buscar<TTarvelisco0014_021>(kMinimo);
    if (!min) return;
    min->Edmin->setText(parametros::ler(QStringLiteral("MINIMOH")));
    min->exibir();
    min->Edmin->setFocus();
}

TTarvelisco0014_021::TTarvelisco0014_021(QWidget *parent)
    : Tela(kMinimo, QStringLiteral("Minímo de Horas"), parent)
{
    auto *lbl = new QLabel(QStringLiteral("Digite o Mínimo de Horas para a Ord. Serviço"), this);
    lbl->setObjectName(QStringLiteral("Label1"));
    Edmin = new CampoMascara(QStringLiteral("!99:99;1;_"), this);
    Edmin->setObjectName(QStringLiteral("Edmin"));
    Edmin->setMaxLength(5);
    Edmin->setMaximumWidth(70);
    Btn_Limpar = botao(this, "Btn_Limpar", QStringLiteral("&Limpar"), QStringLiteral("Limpar campos"));
    Btn_Confirmar = botao(this, "Btn_Confirmar", QStringLiteral("&Confirmar"), QStringLiteral("Confirmar senha"));
    Btn_Retornar = botao(this, "Btn_Retornar", QStringLiteral("&Retornar"), QStringLiteral("Retornar ao menu"));

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(Btn_Limpar);
    botoes->addWidget(Btn_Confirmar);
    botoes->addWidget(Btn_Retornar);
    auto *l = new QGridLayout(this);
    l->addWidget(lbl, 0, 0);
    l->addWidget(Edmin, 0, 1);
    l->addLayout(botoes, 1, 0, 1, 2);
    l->setSizeConstraint(QLayout::SetFixedSize);

    campos::EnterComoTab(Edmin);
    connect(Btn_Limpar, &QPushButton::clicked, this, &TTarvelisco0014_021::Btn_LimparClick);
    connect(Btn_Confirmar, &QPushButton::clicked, this, &TTarvelisco0014_021::Btn_ConfirmarClick);
    connect(Btn_Retornar, &QPushButton::clicked, this, &TTarvelisco0014_021::Btn_RetornarClick);
}

void TTarvelisco0014_021::fecharAmbas()
{
    Edmin->clear();
    if (auto *s = telas::buscar<TelaSenha>(kSenha)) {
        s->Edsenha->clear();
        s->hide();
    }
    hide();
}

void TTarvelisco0014_021::Btn_LimparClick()
{
    Edmin->clear();
    if (auto *s = telas::buscar<TelaSenha>(kSenha)) s->Edsenha->clear();
    Edmin->setFocus();
}

// A duração não é conferida: a máscara em branco gravada volta ao padrão 02:00.
void TTarvelisco0014_021::Btn_ConfirmarClick()
{
    if (!parametros::gravar({{QStringLiteral("MINIMOH"), Edmin->texto()}})) return;
    fecharAmbas();
}

void TTarvelisco0014_021::Btn_RetornarClick() { fecharAmbas(); }
