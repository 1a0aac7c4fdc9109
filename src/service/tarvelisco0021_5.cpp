#include "tarvelisco0021_5.h"

#include "campomascara.h"
#include "cursor.h"
#include "datamodule.h"
#include "mensagens.h"
#include "parametrosordem.h"
#include "tarvelisco0021_0.h"
#include "telas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
const saida::Membro kMembro{QStringLiteral("TTarvelisco0021_5"), QStringLiteral("21_0"), true,
                            QStringLiteral("Relatorios/OS"), false};

QString logico(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
}  // namespace

TTarvelisco0021_5::TTarvelisco0021_5(QWidget *parent) : saida::TDialogoImpressao(kMembro, parent)
{
    // O diálogo da família não é uma Tela; registrado, os roteiros o acham.
    telas::registrar(this);
    Ed2 = new QCheckBox(QStringLiteral("2 Vias ou Formulario Comum"), this);
    Ed2->setObjectName(QStringLiteral("Ed2"));
    Ed1 = new QCheckBox(QStringLiteral("1 Via ou Formulario Carbonado"), this);
    Ed1->setObjectName(QStringLiteral("Ed1"));
    Ed_Bar = new QCheckBox(QStringLiteral("Código de Barras (Somente para Impressão Jato de Tinta)"), this);
    Ed_Bar->setObjectName(QStringLiteral("Ed_Bar"));
    // Botões do tamanho da legenda: o clique só vale sobre ela.
    for (QAbstractButton *b : Edtip->findChildren<QAbstractButton *>()) b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto *vias = new QHBoxLayout;
    vias->addWidget(Ed2);
    vias->addWidget(Ed1);
    vias->addStretch();
    m_extras->addLayout(vias);
    m_extras->addWidget(Ed_Bar);
    // As duas formas de via se excluem; o código de barras é independente.
    connect(Ed1, &QCheckBox::clicked, this, [this](bool on) {
        if (on) Ed2->setChecked(false);
    });
    connect(Ed2, &QCheckBox::clicked, this, [this](bool on) {
        if (on) Ed1->setChecked(false);
    });
    LimparDialogo();
}

TTarvelisco0021_5::~TTarvelisco0021_5() { telas::esquecer(this); }

QString TTarvelisco0021_5::caminhoPadrao() const
{
    const auto *o = telas::buscar<TTarvelisco0021_0>(QStringLiteral("TTarvelisco0021_0"));
    return saida::TDialogoImpressao::caminhoPadrao() + (o ? o->Edcomanda->text() : QString());
}

void TTarvelisco0021_5::LimparDialogo()
{
    saida::TDialogoImpressao::LimparDialogo();
    if (Ed1) Ed1->setChecked(false);
    if (Ed2) Ed2->setChecked(false);
}

void TTarvelisco0021_5::mostrar(TTarvelisco0021_0 *ordem) { mostrarSobre(ordem); }

void TTarvelisco0021_5::Btn_ImprimirClick()
{
    if (tipoEscolhido() == saida::TipoImpressao::Nenhum || (!Ed1->isChecked() && !Ed2->isChecked())) {
        msg::aviso(QStringLiteral("Informe qual o tipo de impressão que deseja imprimir."));
        return;
    }
    DespacharImpressao();
}

QHash<QString, QString> TTarvelisco0021_5::camposDocumento(const TTarvelisco0021_0 &o, bool duasVias, bool codigoBarras)
{
    QHash<QString, QString> c;
    for (QLineEdit *e : {o.Edcomanda, o.Edcodcli, o.Edcliente, o.Edend, o.Edbairro, o.Edcid, o.Edddd, o.Edfone1,
                         o.Edfone2, o.Edsolicit, o.Edcodmot, o.Edmotoboy, o.Edmar, o.Edmod, o.Edatend})
        c.insert(e->objectName(), e->text());
    for (CampoMascara *e : {o.Eddata, o.Edcep, o.Edhora1, o.Edhora2, o.Edhora3, o.Edhora4, o.Edano, o.Edplac})
        c.insert(e->objectName(), e->texto());
    c.insert(QStringLiteral("Eduf"), o.Eduf->currentText());
    c.insert(QStringLiteral("Edobs"), o.Edobs->toPlainText());
    c.insert(QStringLiteral("Rbtel"), logico(o.Rbtel->isChecked()));
    c.insert(QStringLiteral("Ed2"), logico(duasVias));
    c.insert(QStringLiteral("Ed1"), logico(!duasVias));
    c.insert(QStringLiteral("Ed_Bar"), logico(codigoBarras));
    c.insert(QStringLiteral("TEXTO"), parametros::ler(QStringLiteral("TEXTO")));

    dados::BancoDados &b = TDataModule1::instancia()->banco();
    {
        // O telefone do motociclista de código exatamente igual ao da tela.
        dados::Cursor m(b, QStringLiteral("tbmotociclista"));
        m.abrir();
        const bool existe = !o.Edcodmot->text().isEmpty() && m.localizarChave({o.Edcodmot->text()});
        c.insert(QStringLiteral("MOTORISTA"), logico(existe));
        c.insert(QStringLiteral("FONEMOT"), existe ? m.texto(QStringLiteral("TELEFONE1")) : QString());
    }
    {
        // O gráfico imprime a observação gravada, não a que está na tela.
        dados::Cursor ord(b, QStringLiteral("tbordem"));
        ord.abrir();
        ord.localizarProximo({o.Edcomanda->text()});
        c.insert(QStringLiteral("OBSERVACAO"), ord.temRegistro() ? ord.texto(QStringLiteral("OBSERVACAO")) : QString());
    }
    return c;
}

void TTarvelisco0021_5::prepararContexto(saida::Contexto &ctx)
{
    const auto *o = telas::buscar<TTarvelisco0021_0>(QStringLiteral("TTarvelisco0021_0"));
    if (!o) return;
    ctx.campos = camposDocumento(*o, Ed2->isChecked(), Ed_Bar->isChecked());
}
