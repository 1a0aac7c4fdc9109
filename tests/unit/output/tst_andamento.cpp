// Relatórios longos com a janela de andamento: "Cancelar" para o motor sem
// deixar arquivo (nem o temporário) e diz "Operação cancelada."; sem
// clique, o relatório termina sozinho; um relatório curto não mostra janela.
#include "fixturasaida.h"

#include "common/tarefalonga.h"
#include "common/telaandamento.h"
#include "common/telas.h"
#include "data/inclusao.h"
#include "data/transacao.h"
#include "nucleo/relogio.h"
#include "output/canal.h"
#include "output/dialogoimpressao.h"
#include "output/impdeskjet.h"
#include "output/impmatricial.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

using namespace saida;

namespace {

// Conta as vezes que a janela comum de andamento apareceu.
class Aparicoes : public QObject {
public:
    Aparicoes() { qApp->installEventFilter(this); }
    ~Aparicoes() override { qApp->removeEventFilter(this); }
    int vezes = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("TTarvelisco00Prog_0")) ++vezes;
        return false;
    }
};

class RelatorioLongo : public FixturaSaida {
protected:
    void SetUp() override
    {
        FixturaSaida::SetUp();
        relogio::fixarHoje(QDate(2007, 3, 20));
        saidas = pasta.filePath(QStringLiteral("saidas"));
        ASSERT_TRUE(QDir().mkpath(saidas));
        definirAlvoMatricial(QDir(saidas).filePath(QStringLiteral("LPT1")));
        definirPreviaEmPdf(QDir(saidas).filePath(QStringLiteral("Previas")));
        TarefaLonga::definirEspera(0);
    }
    void TearDown() override
    {
        TarefaLonga::definirEspera(500);
        definirAlvoMatricial(QString());
        definirPreviaEmPdf(QString());
        relogio::fixarHoje(QDate());
        FixturaSaida::TearDown();
    }

    // Ordens em lote: a listagem das OS emitidas lê só estes campos.
    void ordens(int quantas)
    {
        dados::Transacao t(dm->banco());
        dados::Inclusao inc(dm->banco(), QStringLiteral("tbordem"),
                            {QStringLiteral("COMANDA"), QStringLiteral("DATA"), QStringLiteral("CLIENTE"),
                             QStringLiteral("HORA4")});
        for (int i = 1; i <= quantas; ++i)
            inc.incluir({QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0')), QStringLiteral("05/03/2007"),
                         QStringLiteral("CLIENTE %1").arg(i), QStringLiteral("01:30")});
        t.confirmar();
    }

    Contexto contextoOrdens(TipoImpressao tipo)
    {
        Contexto c = contexto(QStringLiteral("tbordem"), QStringLiteral("Comanda"), tipo);
        c.caminho = QDir(saidas).filePath(QStringLiteral("Rel06"));
        return c;
    }

    // Na primeira vez que a tarefa processa eventos, a janela comum já está
    // à vista: anota a contagem e clica "Cancelar".
    void cancelarQuandoAparecer()
    {
        QTimer::singleShot(0, [this] {
            auto *j = telas::buscar<TelaAndamento>(QStringLiteral("TTarvelisco00Prog_0"));
            if (!j || !j->isVisible()) return;
            contagemNoClique = j->Lb_Contagem->text();
            j->Btn_Cancelar->click();
        });
    }

    // Tudo o que há na pasta das saídas, também os ocultos (temporários).
    QStringList arquivosDeSaida() const
    {
        QStringList r;
        QDirIterator it(saidas, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) r << QDir(saidas).relativeFilePath(it.next());
        return r;
    }

    QString saidas;
    QString contagemNoClique;
    Caixas caixas;
};

TEST_F(RelatorioLongo, CancelarEmCadaMotorNaoDeixaArquivoEAvisa)
{
    ordens(3000);
    const struct {
        TipoImpressao tipo;
        bool (*motor)(const QString &, Contexto &);
    } casos[] = {{TipoImpressao::Arquivo, ImpMatricial::ImprimirRelatorio},
                 {TipoImpressao::Matricial, ImpMatricial::ImprimirRelatorio},
                 {TipoImpressao::Html, ImpHtml::ImprimirRelatorio},
                 {TipoImpressao::Grafico, ImpDeskJet::ImprimirRelatorio}};
    for (const auto &c : casos) {
        SCOPED_TRACE(int(c.tipo));
        caixas.vistas.clear();
        contagemNoClique.clear();
        bool fechou = false;
        Contexto ctx = contextoOrdens(c.tipo);
        ctx.fecharDialogo = [&] { fechou = true; };
        cancelarQuandoAparecer();
        EXPECT_FALSE(c.motor(QStringLiteral("46_0"), ctx));
        // Parou na primeira linha, com o total contado para a janela.
        EXPECT_TRUE(contagemNoClique.startsWith(QStringLiteral("0 de ")) &&
                    contagemNoClique.endsWith(QStringLiteral(" registros")))
            << contagemNoClique.toStdString();
        EXPECT_EQ(caixas.textos(), QStringList{U("Operação cancelada.")});
        EXPECT_EQ(caixas.vistas.value(0).icone, msg::Icone::Aviso);
        EXPECT_EQ(arquivosDeSaida(), QStringList{});
        EXPECT_FALSE(fechou);  // o diálogo fica para outra tentativa
        EXPECT_FALSE(telas::buscar(QStringLiteral("TTarvelisco00Prog_0")));  // a janela da tarefa se foi com ela
        EXPECT_EQ(ctx.linhas, linhas.get());
    }
}

TEST_F(RelatorioLongo, SemCliqueOTrabalhoLongoTerminaSozinho)
{
    ordens(3000);
    Aparicoes aparicoes;
    Contexto ctx = contextoOrdens(TipoImpressao::Arquivo);
    EXPECT_TRUE(ImpMatricial::ImprimirRelatorio(QStringLiteral("46_0"), ctx));
    EXPECT_GE(aparicoes.vezes, 1);
    EXPECT_EQ(caixas.textos(), QStringList{U("Arquivo gerado com sucesso.")});
    EXPECT_EQ(arquivosDeSaida(), QStringList{QStringLiteral("Rel06.txt")});
    EXPECT_TRUE(lerArquivo(QDir(saidas).filePath(QStringLiteral("Rel06.txt"))).contains("0000003000"));
}

TEST_F(RelatorioLongo, TrabalhoCurtoNaoMostraJanela)
{
    TarefaLonga::definirEspera(500);
    ordens(20);
    Aparicoes aparicoes;
    Contexto ctx = contextoOrdens(TipoImpressao::Arquivo);
    EXPECT_TRUE(ImpMatricial::ImprimirRelatorio(QStringLiteral("46_0"), ctx));
    EXPECT_EQ(aparicoes.vezes, 0);
    EXPECT_EQ(arquivosDeSaida(), QStringList{QStringLiteral("Rel06.txt")});
}

// A listagem de cadastro pelo diálogo: cancelada, o diálogo continua aberto
// e nenhum arquivo aparece.
TEST_F(RelatorioLongo, ListagemDeCadastroCanceladaPeloDialogo)
{
    {
        dados::Transacao t(dm->banco());
        dados::Inclusao inc(dm->banco(), QStringLiteral("tbdespesa"),
                            {QStringLiteral("COD"), QStringLiteral("DESPESA"), QStringLiteral("DATA")});
        for (int i = 1; i <= 2000; ++i)
            inc.incluir({QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("DESPESA %1").arg(i),
                         QStringLiteral("03/03/2007")});
        t.confirmar();
    }
    TTarvelisco0013_2 d;
    d.show();
    d.Ed1->click();
    d.escolherTipo(TipoImpressao::Arquivo);
    d.Edcam->setText(QDir(saidas).filePath(QStringLiteral("caddesp")));
    cancelarQuandoAparecer();
    d.Btn_Imprimir->click();
    EXPECT_FALSE(contagemNoClique.isEmpty());
    EXPECT_EQ(caixas.textos(), QStringList{U("Operação cancelada.")});
    EXPECT_EQ(arquivosDeSaida(), QStringList{});
    EXPECT_TRUE(d.isVisible());
}

}  // namespace
