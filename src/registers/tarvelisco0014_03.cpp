#include "registers/tarvelisco0014_03.h"

#include "common/acessodados.h"
#include "data/bancodados.h"
#include "data/cursor.h"
#include "registers/importacao.h"
#include "common/mensagens.h"
#include "common/telas.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
const QString kSenha = QStringLiteral("TTarvelisco0014_03");
const QString kProgresso = QStringLiteral("TTarvelisco0014_031");
}  // namespace

TTarvelisco0014_03::TTarvelisco0014_03(QWidget *parent)
    : TelaSenhaAcesso(kSenha, QStringLiteral("Senha de Acesso"), parent)
{
}

void TTarvelisco0014_03::senhaCorreta()
{
    const QString pasta = importacao::pastaAntiga();
    if (!importacao::existemDadosAntigos(pasta)) {
        msg::aviso(QStringLiteral("Importação de dados não pode ser realizada, pois não existe nenhum dados para ser "
                                  "importado."));
        hide();
        return;
    }
    auto *janela = telas::buscar<TTarvelisco0014_031>(kProgresso);
    if (!janela) return;
    dados::BancoDados &banco = acesso::banco();

    importacao::Progresso progresso;
    int passo = 1, fim = 0;
    progresso.inicio = [&](const importacao::TabelaAntiga &t, int total) {
        fim = total;
        janela->setWindowTitle(t.legenda);
        janela->Ed_Bar->setValue(0);
        janela->Ed_Bar->setMaximum(qMax(total, 1));
        janela->exibir();
        // Um redesenho a cada centésimo basta para a barra andar sem atrasar a cópia.
        passo = qMax(1, total / 100);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    progresso.avanco = [&](int feitos) {
        if (feitos % passo != 0 && feitos != fim) return;
        janela->Ed_Bar->setValue(feitos);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };

    QString erro;
    bool ok = true;
    for (const importacao::TabelaAntiga &t : importacao::tabelasAntigas()) {
        ok = importacao::importarTabela(banco, pasta, t, progresso, &erro) >= 0;
        janela->Ed_Bar->setValue(0);
        if (!ok) break;
    }
    banco.atualizarCursores();
    janela->hide();
    janela->setWindowTitle(QStringLiteral("Importação de Dados"));
    if (ok)
        msg::aviso(QStringLiteral("Importação concluída com sucesso."));
    else
        msg::erro(erro + QStringLiteral("\nA importação foi interrompida; os registros deste arquivo não foram "
                                        "gravados."));
    hide();
}

TTarvelisco0014_031::TTarvelisco0014_031(QWidget *parent)
    : Tela(kProgresso, QStringLiteral("Importação de Dados"), parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    Ed_Bar = new QProgressBar(this);
    Ed_Bar->setObjectName(QStringLiteral("Ed_Bar"));
    Ed_Bar->setMinimumWidth(360);
    Ed_Bar->setValue(0);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Ed_Bar);
    setFixedSize(sizeHint());
}
