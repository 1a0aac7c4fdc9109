// Gravar uma ordem pela tela deve custar uma gravação durável, como uma
// inclusão crua com post: os dois tempos por ordem ficam na mesma ordem de
// grandeza (cada post espera o disco).
#include "fumaca.h"
#include "data/cursor.h"
#include "common/acessodados.h"
#include "data/datamodule.h"
#include "common/mensagens.h"
#include "common/campomascara.h"
#include "service/tarvelisco0021_0.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class SemCaixas : public msg::Interceptador {
public:
    msg::Resposta responder(const msg::Mensagem &) override { return msg::Resposta::Ok; }
};

void GravarPelaTela(benchmark::State &st)
{
    QTemporaryDir d;
    TDataModule1 dm(d.path());
    acesso::Entrega entrega(dm);
    TTarvelisco0021_0 tela;
    qint64 n = 0;
    for (auto _ : st) {
        tela.Btn_NovoClick();
        tela.Edhora2->setText(QStringLiteral("17:00"));
        tela.Edhora3->setText(QStringLiteral("23:00"));
        tela.Edvalor->setText(QStringLiteral("30,00"));
        tela.Edsolicit->setText(QStringLiteral("MARIA"));
        tela.Btn_GravarClick();
        ++n;
    }
    st.SetItemsProcessed(n);
}

void InclusaoCrua(benchmark::State &st)
{
    QTemporaryDir d;
    TDataModule1 dm(d.path());
    dados::Cursor c(dm.banco(), QStringLiteral("tbordem"));
    c.abrir();
    qint64 n = 0;
    for (auto _ : st) {
        c.inserir();
        c.definirTexto(QStringLiteral("COMANDA"), QString::number(++n).rightJustified(10, QLatin1Char('0')));
        c.definirTexto(QStringLiteral("SOLICITANTE"), QStringLiteral("MARIA"));
        c.gravar();
    }
    st.SetItemsProcessed(n);
}

BENCHMARK(GravarPelaTela)->Unit(benchmark::kMillisecond);
BENCHMARK(InclusaoCrua)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SemCaixas caixas;
    msg::definirInterceptador(&caixas);
    fumaca::inicializar(&argc, argv);
    const int saida = fumaca::rodar();
    msg::definirInterceptador(nullptr);
    return saida;
}
