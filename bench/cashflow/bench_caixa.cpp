// Consolidação do caixa de um mês sobre 1 000 000 de lançamentos espalhados
// por 100 meses (~10 000 por mês): a consulta da tela lê só o mês, pelo
// índice de DtPag. O contador linhas_lidas mostra as linhas que o relatório
// percorre; a varredura da tabela inteira (sem índice) fica ao lado para a
// razão entre as duas.
#include "fumaca.h"
#include "data/consulta.h"
#include "nucleo/consultascaixa.h"
#include "common/acessodados.h"
#include "data/datamodule.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const int kLinhas = fumaca::tamanho(1000000, 1000);
constexpr int kMeses = 100;

struct Base {
    QTemporaryDir pasta;
    std::unique_ptr<TDataModule1> dm;

    Base()
    {
        dm = std::make_unique<TDataModule1>(pasta.filePath(QStringLiteral("dados")));
        acesso::definirFonte(dm.get());
        QSqlDatabase db = dm->banco().conexao();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO tblancamento (Status, CodDesp, DescDesp, Entrada, Saida, DtVenc, DtPag) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < kLinhas; ++i) {
            const int mes = i % kMeses;  // meses intercalados: o mês não é um bloco contíguo de linhas
            const QString data = QStringLiteral("%1-%2-%3")
                                     .arg(2000 + mes / 12)
                                     .arg(1 + mes % 12, 2, 10, QLatin1Char('0'))
                                     .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
            const bool receber = i % 3 != 0;
            q.bindValue(0, receber ? QStringLiteral("RECEBER") : QStringLiteral("PAGAR"));
            q.bindValue(1, QString::number(1 + i % 20));
            q.bindValue(2, QStringLiteral("LANCAMENTO %1").arg(i % 20));
            // Dinheiro guardado como as telas escrevem: texto com vírgula.
            q.bindValue(3, receber ? QStringLiteral("%1,50").arg(10 + i % 100) : QStringLiteral("0,00"));
            q.bindValue(4, receber ? QStringLiteral("0,00") : QStringLiteral("%1,25").arg(5 + i % 50));
            q.bindValue(5, data);
            q.bindValue(6, i % 7 == 0 ? QStringLiteral("") : data);  // um em sete em aberto
            if (!q.exec()) qFatal("%s", qPrintable(q.lastError().text()));
        }
        db.commit();
    }
};

Base &base()
{
    static Base b;
    return b;
}

void BM_ConsolidacaoUmMes(benchmark::State &st)
{
    Base &b = base();
    qint64 linhas = 0;
    for (auto _ : st) {
        dados::Consulta q(b.dm->banco(), QStringLiteral("tblancamento"));
        caixa::consultas::consolidacao(q, QStringLiteral("01/03/2004"), QStringLiteral("31/03/2004"));
        linhas = 0;
        double total = 0;
        q.abrir();
        while (q.proximo()) {
            ++linhas;
            total += q.numero(QStringLiteral("Entrada")) - q.numero(QStringLiteral("Saida"));
        }
        q.fechar();
        benchmark::DoNotOptimize(total);
    }
    st.counters["linhas_lidas"] = double(linhas);
    st.counters["linhas_tabela"] = double(kLinhas);
}
BENCHMARK(BM_ConsolidacaoUmMes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Referência: as mesmas contas varrendo a tabela inteira.
void BM_VarreduraTabelaInteira(benchmark::State &st)
{
    Base &b = base();
    for (auto _ : st) {
        QSqlQuery q(b.dm->banco().conexao());
        q.exec(QStringLiteral("SELECT TOTAL(Entrada) - TOTAL(Saida) FROM tblancamento NOT INDEXED "
                              "WHERE DtPag >= '2004-03-01' AND DtPag <= '2004-03-31'"));
        q.next();
        benchmark::DoNotOptimize(q.value(0).toDouble());
    }
}
BENCHMARK(BM_VarreduraTabelaInteira)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fumaca::inicializar(&argc, argv);
    const int saida = fumaca::rodar();
    return saida;
}
