#include "service/dialogodocumento.h"

#include "common/mensagens.h"
#include "common/telas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

DialogoDocumento::DialogoDocumento(const saida::Membro &membro, QWidget *parent)
    : saida::TDialogoImpressao(membro, parent)
{
    // O diálogo da família não é uma Tela; registrado, os roteiros o acham.
    telas::registrar(this);
    Ed2 = new QCheckBox(QStringLiteral("2 Vias ou Formulario Comum"), this);
    Ed2->setObjectName(QStringLiteral("Ed2"));
    Ed1 = new QCheckBox(QStringLiteral("1 Via ou Formulario Carbonado"), this);
    Ed1->setObjectName(QStringLiteral("Ed1"));
    // Botões do tamanho da legenda: o clique só vale sobre ela.
    for (QAbstractButton *b : Edtip->findChildren<QAbstractButton *>())
        b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto *vias = new QHBoxLayout;
    vias->addWidget(Ed2);
    vias->addWidget(Ed1);
    vias->addStretch();
    m_extras->addLayout(vias);
    connect(Ed1, &QCheckBox::clicked, this, [this](bool on) {
        if (on) Ed2->setChecked(false);
    });
    connect(Ed2, &QCheckBox::clicked, this, [this](bool on) {
        if (on) Ed1->setChecked(false);
    });
}

DialogoDocumento::~DialogoDocumento() { telas::esquecer(this); }

QString DialogoDocumento::caminhoPadrao() const
{
    return saida::TDialogoImpressao::caminhoPadrao() + numeroDocumento();
}

void DialogoDocumento::LimparDialogo()
{
    saida::TDialogoImpressao::LimparDialogo();
    if (Ed1) Ed1->setChecked(false);
    if (Ed2) Ed2->setChecked(false);
}

// O caminho proposto é o do documento mostrado agora (LimparDialogo dentro
// de mostrarSobre), não o da abertura anterior.
void DialogoDocumento::mostrar(QWidget *tela) { mostrarSobre(tela); }

void DialogoDocumento::Btn_ImprimirClick()
{
    if (tipoEscolhido() == saida::TipoImpressao::Nenhum || (!Ed1->isChecked() && !Ed2->isChecked())) {
        msg::aviso(QStringLiteral("Informe qual o tipo de impressão que deseja imprimir."));
        return;
    }
    DespacharImpressao();
}
