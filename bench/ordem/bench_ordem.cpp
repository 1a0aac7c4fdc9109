// Gravar um documento (uma ordem e um recibo pelas telas, uma fatura de três
// parcelas) deve custar uma gravação durável: cada medida vem intercalada com
// a referência, que grava os mesmos bytes num arquivo da mesma pasta e
// sincroniza (fdatasync), e o contador "razao" é a mediana de uma sobre a da
// outra na mesma execução.
#include "fumaca.h"
#include "common/acessodados.h"
#include "common/campomascara.h"
#include "common/mensagens.h"
#include "data/bancodados.h"
#include "data/cursor.h"
#include "data/datamodule.h"
#include "nucleo/duplicatas.h"
#include "nucleo/vencimentos.h"
#include "service/tarvelisco0021_0.h"
#include "service/tarvelisco0022_0.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace {

class SemCaixas : public msg::Interceptador {
public:
    msg::Resposta responder(const msg::Mensagem &) override { return msg::Resposta::Ok; }
};

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Referência: reescreve "bytes" no começo de um arquivo da mesma pasta, já do
// tamanho final (como o diário WAL depois da primeira volta), e sincroniza.
class Referencia {
public:
    Referencia(const QString &pasta, qint64 bytes)
        : m_nome(QFile::encodeName(pasta + QStringLiteral("/referencia.bin"))), m_dados(size_t(bytes), 'x')
    {
        m_fd = ::open(m_nome.constData(), O_CREAT | O_RDWR | O_TRUNC, 0600);
        if (m_fd < 0 || ::pwrite(m_fd, m_dados.data(), m_dados.size(), 0) != ssize_t(m_dados.size()) ||
            ::fsync(m_fd) != 0)
            std::abort();
    }
    ~Referencia()
    {
        ::close(m_fd);
        ::unlink(m_nome.constData());
    }
    double medir()
    {
        QElapsedTimer t;
        t.start();
        if (::pwrite(m_fd, m_dados.data(), m_dados.size(), 0) != ssize_t(m_dados.size()) || ::fdatasync(m_fd) != 0)
            std::abort();
        return t.nsecsElapsed() / 1e6;
    }

private:
    QByteArray m_nome;
    std::vector<char> m_dados;
    int m_fd = -1;
};

qint64 tamanhoWal(const QString &arquivo) { return QFileInfo(arquivo + QStringLiteral("-wal")).size(); }

// Mede gravar() intercalado com a referência; preparar() (o "&Novo" e a
// digitação) roda antes, fora da medição. Os bytes da referência são os que
// uma gravação acrescenta ao diário WAL (medidos nas primeiras, antes de
// qualquer volta do diário).
void medirIntercalado(benchmark::State &st, TDataModule1 &dm, const std::function<void()> &preparar,
                      const std::function<void()> &gravar)
{
    const QString arquivo = dm.banco().arquivo();
    constexpr int kAquecimento = 4;
    const qint64 antes = tamanhoWal(arquivo);
    for (int i = 0; i < kAquecimento; ++i) {
        preparar();
        gravar();
    }
    const qint64 bytes = qMax<qint64>(4096, (tamanhoWal(arquivo) - antes) / kAquecimento);
    Referencia ref(QFileInfo(arquivo).absolutePath(), bytes);
    std::vector<double> doc, refs;
    for (auto _ : st) {
        st.PauseTiming();
        preparar();
        st.ResumeTiming();
        QElapsedTimer t;
        t.start();
        gravar();
        doc.push_back(t.nsecsElapsed() / 1e6);
        refs.push_back(ref.medir());
    }
    st.counters["bytes_wal"] = double(bytes);
    st.counters["mediana_ms"] = mediana(doc);
    st.counters["referencia_ms"] = mediana(refs);
    st.counters["razao"] = mediana(refs) > 0 ? mediana(doc) / mediana(refs) : 0;
    // As médias contam as voltas do diário (a cada ~1000 páginas o SQLite
    // copia o diário para o banco e sincroniza os dois), que a mediana não vê.
    st.counters["media_ms"] = std::accumulate(doc.begin(), doc.end(), 0.0) / double(doc.size());
    st.counters["media_referencia_ms"] = std::accumulate(refs.begin(), refs.end(), 0.0) / double(refs.size());
    st.SetItemsProcessed(st.iterations());
}

// Uma tela de operação sobre um banco novo: "&Novo" e a digitação antes de
// cada medida, só o "&Gravar" medido.
template <class Tela>
void gravarPelaTela(benchmark::State &st, const std::function<void(Tela &)> &digitar)
{
    QTemporaryDir d;
    TDataModule1 dm(d.path());
    acesso::Entrega entrega(dm);
    Tela tela;
    medirIntercalado(
        st, dm,
        [&] {
            tela.Btn_NovoClick();
            digitar(tela);
        },
        [&] { tela.Btn_GravarClick(); });
}

void BM_GravarOrdem(benchmark::State &st)
{
    gravarPelaTela<TTarvelisco0021_0>(st, [](TTarvelisco0021_0 &tela) {
        tela.Edhora2->setText(QStringLiteral("17:00"));
        tela.Edhora3->setText(QStringLiteral("23:00"));
        tela.Edvalor->setText(QStringLiteral("30,00"));
        tela.Edsolicit->setText(QStringLiteral("MARIA"));
    });
}

void BM_GravarRecibo(benchmark::State &st)
{
    gravarPelaTela<TTarvelisco0022_0>(st, [](TTarvelisco0022_0 &tela) {
        tela.Edcodcli->setText(QStringLiteral("000007"));
        tela.Edvalor->setText(QStringLiteral("1445,50"));
    });
}

void BM_GravarFatura3(benchmark::State &st)
{
    QTemporaryDir d;
    TDataModule1 dm(d.path());
    int n = 0;
    faturas::Fatura f;
    medirIntercalado(
        st, dm,
        [&] {
            f = {QStringLiteral("000007"), QStringLiteral("SILVA ENTREGAS"), QString::number(++n),
                 QStringLiteral("150,00"), QStringLiteral("10/01/2008"), faturas::gerarVencimentos(QDate(2008, 1, 31), 3)};
        },
        [&] {
            if (!faturas::incluir(dm.banco(), f)) std::abort();
        });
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

BENCHMARK(BM_GravarOrdem)->Unit(benchmark::kMillisecond)->Iterations(200)->Apply(fumaca::umaVez)->UseRealTime();
BENCHMARK(BM_GravarRecibo)->Unit(benchmark::kMillisecond)->Iterations(200)->Apply(fumaca::umaVez)->UseRealTime();
BENCHMARK(BM_GravarFatura3)->Unit(benchmark::kMillisecond)->Iterations(200)->Apply(fumaca::umaVez)->UseRealTime();
BENCHMARK(InclusaoCrua)->Unit(benchmark::kMillisecond)->UseRealTime();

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
