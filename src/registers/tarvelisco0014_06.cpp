#include "registers/tarvelisco0014_06.h"

#include "common/acessodados.h"
#include "common/mensagens.h"
#include "common/telas.h"
#include "registers/importacao.h"
#include "registers/migracao.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kSenha = QStringLiteral("TTarvelisco0014_06");
const QString kProgresso = QStringLiteral("TTarvelisco0014_061");
}  // namespace

TTarvelisco0014_06::TTarvelisco0014_06(QWidget *parent)
    : TelaSenhaAcesso(kSenha, QStringLiteral("Senha de Acesso"), parent)
{
}

void TTarvelisco0014_06::senhaCorreta()
{
    auto *janela = telas::buscar<TTarvelisco0014_061>(kProgresso);
    if (!janela) return;
    const QString pasta =
        msg::escolherPasta(this, QStringLiteral("Pasta de Dados da Versão Anterior"), importacao::pastaAntiga());
    if (pasta.isEmpty()) {
        hide();
        return;
    }
    dados::BancoDados &banco = acesso::banco();
    bool substituir = false;
    const QStringList ocupadas = migracao::ocupadas(banco);
    if (!ocupadas.isEmpty()) {
        if (!msg::confirmar(QStringLiteral("O banco de dados já tem %1.\nSubstituir os dados atuais pelos da "
                                           "versão anterior?")
                                .arg(ocupadas.join(QStringLiteral(", "))))) {
            hide();
            return;
        }
        substituir = true;
    }

    migracao::Progresso progresso;
    int passo = 1, fim = 0;
    progresso.inicio = [&](const migracao::Tabela &t, int total) {
        fim = total;
        // Um redesenho a cada centésimo basta para a barra andar sem atrasar a cópia.
        passo = qMax(1, total / 100);
        janela->Lb_Tabela->setText(t.legenda);
        janela->Ed_Bar->setMaximum(qMax(total, 1));
        janela->Ed_Bar->setValue(0);
        QCoreApplication::processEvents();
    };
    progresso.avanco = [&](int feitos) {
        if (feitos % passo != 0 && feitos != fim) return;
        janela->Ed_Bar->setValue(feitos);
        // A janela é modal: o único clique atendido aqui é o "Cancelar".
        QCoreApplication::processEvents();
    };
    progresso.cancelar = &janela->cancelar;
    janela->cancelar = false;
    janela->exibir();

    migracao::Resultado r;
    const bool semExcecao = msg::protegido([&] { r = migracao::migrar(banco, pasta, substituir, progresso); },
                                           [&] { janela->hide(); });
    janela->hide();
    hide();
    if (!semExcecao) return;
    const QString contas = migracao::quadro(r).join(QLatin1Char('\n'));
    if (!r.recusa.isEmpty())
        msg::erro(r.recusa);
    else if (r.cancelada)
        msg::aviso(QStringLiteral("Migração cancelada: a tabela em curso foi desfeita e as seguintes não foram "
                                  "migradas.\n\n") + contas);
    else if (r.ok())
        msg::informacao(QStringLiteral("Migração concluída com sucesso.\n\n") + contas);
    else
        msg::erro(QStringLiteral("A migração terminou com erros:\n") + r.erros().join(QLatin1Char('\n')) +
                  QStringLiteral("\n\n") + contas);
}

TTarvelisco0014_061::TTarvelisco0014_061(QWidget *parent)
    : Tela(kProgresso, QStringLiteral("Migração Completa"), parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Durante a cópia só esta janela recebe cliques.
    setWindowModality(Qt::ApplicationModal);
    Lb_Tabela = new QLabel(this);
    Lb_Tabela->setObjectName(QStringLiteral("Lb_Tabela"));
    Ed_Bar = new QProgressBar(this);
    Ed_Bar->setObjectName(QStringLiteral("Ed_Bar"));
    Ed_Bar->setMinimumWidth(360);
    Ed_Bar->setValue(0);
    Btn_Cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->setToolTip(QStringLiteral("Cancelar a migração"));
    connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { cancelar = true; });
    auto *l = new QVBoxLayout(this);
    l->addWidget(Lb_Tabela);
    l->addWidget(Ed_Bar);
    l->addWidget(Btn_Cancelar, 0, Qt::AlignRight);
    setFixedSize(sizeHint());
}

void TTarvelisco0014_061::closeEvent(QCloseEvent *e)
{
    e->ignore();
    cancelar = true;
}
