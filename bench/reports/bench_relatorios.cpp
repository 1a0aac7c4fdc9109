// Relatórios operacionais sobre 1 milhão de ordens, das quais 100 000 à
// vista em janeiro de 2008: cada relatório do mês, em texto e em HTML,
// contra o sqlite3 de linha de comando imprimindo as mesmas linhas e colunas,
// amostrado entre as execuções do relatório (contador razao_sqlite3), e a
// memória residente antes e depois (kb_a_mais). As consultas são as das telas.
#include "fumaca.h"
#include "geracao.h"
#include "gerador.h"
#include "intercalado.h"
#include "medicao.h"

#include "common/acessodados.h"
#include "data/consulta.h"
#include "data/datamodule.h"
#include "nucleo/consultas.h"
#include "nucleo/consultascaixa.h"
#include "output/imphtml.h"
#include "output/impmatricial.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

const int kOrdens = fumaca::tamanho(1000000, 2000);
const int kMes = kOrdens / 10;  // à vista em janeiro de 2008

using medicao::residenteKb;
using medicao::Silencio;

QString dinheiro(qint64 centavos)
{
    return QStringLiteral("%1,%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QLatin1Char('0'));
}

QString hora(int minutos)
{
    return QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

// As ordens: uma em dez à vista em janeiro de 2008 (o resto do mês fica
// vazio), as demais de 2005 a 2024.
geracao::Preencher ordens()
{
    const QString t = QStringLiteral("tbordem");
    auto c = [&](const char *n) { return geracao::campo(t, n); };
    const int cCom = c("COMANDA"), cData = c("DATA"), cCod = c("CODCLI"), cCli = c("CLIENTE"), cSol = c("SOLICITANTE"),
              cPag = c("PAGAMENTO"), cH1 = c("HORA1"), cTotN = c("TOTHORN"), cValN = c("VALORN"), cValor = c("VALOR"),
              cSeg = c("SEGURO"), cTaxa = c("TAXAPERIM"), cPorc = c("PORCTAXA"), cTot = c("TOTVAL"),
              cCodMot = c("CODMOT"), cMot = c("MOTOBOY"), cValMot = c("VALMOT");
    const qint64 jan0 = QDate(2008, 1, 1).toJulianDay();
    const qint64 dia0 = QDate(2005, 1, 1).toJulianDay(), dias = QDate(2024, 12, 31).toJulianDay() - dia0;
    return [=](int i, QVector<QVariant> &v) {
        const bool doMes = i % 10 == 0;
        qint64 dia = doMes ? jan0 + (i / 10) % 31 : dia0 + qint64(i) * dias / kOrdens;
        if (!doMes && dia >= jan0 && dia < jan0 + 31) dia += 31;  // o mês medido só tem as dele
        v[cCom] = QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'));
        v[cData] = QDate::fromJulianDay(dia).toString(Qt::ISODate);
        // As do mês são todas do cliente 1 e do motoboy 1: cada relatório
        // do mês (de todos, de um cliente, de um motoboy) lê as mesmas 100 000.
        const int cliente = doMes ? 1 : 1 + i % 5000;
        v[cCod] = QStringLiteral("%1").arg(cliente, 6, 10, QLatin1Char('0'));
        v[cCli] = QStringLiteral("CLIENTE NÚMERO %1 COMÉRCIO E SERVIÇOS LTDA").arg(cliente);
        v[cSol] = QStringLiteral("SOLICITANTE %1").arg(i % 97);
        v[cPag] = doMes || i % 2 ? QStringLiteral("À VISTA") : QStringLiteral("FATURADO");
        int m = 7 * 60 + i % 600;
        for (int k = 0; k < 4; ++k) {
            v[cH1 + k] = hora(m);
            m += 5 + i % 90;
        }
        v[cTotN] = QStringLiteral("0") + hora(m - 7 * 60 - i % 600);
        v[cValN] = dinheiro(1800 + i % 6000);
        v[cValor] = dinheiro(3000);
        v[cSeg] = QStringLiteral("0,00");
        v[cTaxa] = dinheiro(i % 1500);
        v[cPorc] = QStringLiteral("10");
        v[cTot] = dinheiro(1800 + i % 6000 + i % 1500);
        v[cCodMot] = QStringLiteral("%1").arg(doMes ? 1 : 1 + i % 120, 6, 10, QLatin1Char('0'));
        v[cMot] = QStringLiteral("MOTOBOY %1").arg(doMes ? 1 : 1 + i % 120);
        v[cValMot] = QStringLiteral("0,00");
    };
}

// Dia i de janeiro de 2008 (as do mês) ou de outro mês entre 2005 e 2024.
QString diaDoMes(int i, bool doMes)
{
    const QDate d = doMes ? QDate(2008, 1, 1 + i % 31) : QDate(2005 + i % 20, 2 + i % 11, 1 + i % 28);
    return d.toString(Qt::ISODate);
}

// Linhas de outra tabela: metade no mês medido, metade espalhada por outros meses.
geracao::Carga metadeNoMes(const char *tabela, std::function<void(int, bool, QVector<QVariant> &)> preencher)
{
    return {QString::fromLatin1(tabela), 2 * kMes, [preencher](int i, QVector<QVariant> &v) { preencher(i, i % 2 == 0, v); }};
}

// Despesas do motoboy 1, lançamentos a receber e duplicatas emitidas.
QVector<geracao::Carga> demaisTabelas()
{
    auto c = [](const char *t, const char *n) { return geracao::campo(QString::fromLatin1(t), n); };
    const int dNum = c("tbentrdesp", "NUMDESP"), dMot = c("tbentrdesp", "CODMOT"), dNome = c("tbentrdesp", "MOTOBOY"),
              dCod = c("tbentrdesp", "CODDESP"), dDesp = c("tbentrdesp", "DESPESA"), dValor = c("tbentrdesp", "VALOR"),
              dData = c("tbentrdesp", "DATA");
    const int lStatus = c("tblancamento", "Status"), lCod = c("tblancamento", "Codigo"),
              lDesc = c("tblancamento", "Descricao"), lCodDesp = c("tblancamento", "CodDesp"),
              lDescDesp = c("tblancamento", "DescDesp"), lEntrada = c("tblancamento", "Entrada"),
              lSaida = c("tblancamento", "Saida"), lVenc = c("tblancamento", "DtVenc"), lPag = c("tblancamento", "DtPag");
    const int fDup = c("tbdupfat", "DUPLICATA"), fParc = c("tbdupfat", "PARCELA"), fCod = c("tbdupfat", "CODCLI"),
              fCli = c("tbdupfat", "CLIENTE"), fValor = c("tbdupfat", "VALOR"), fEmissao = c("tbdupfat", "DTEMISSAO"),
              fVenc = c("tbdupfat", "DTVENC"), fStatus = c("tbdupfat", "STATUS");
    return {metadeNoMes("tbentrdesp",
                        [=](int i, bool doMes, QVector<QVariant> &v) {
                            v[dNum] = QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'));
                            v[dMot] = QStringLiteral("%1").arg(doMes ? 1 : 2 + i % 100, 6, 10, QLatin1Char('0'));
                            v[dNome] = QStringLiteral("MOTOBOY %1").arg(doMes ? 1 : 2 + i % 100);
                            v[dCod] = QStringLiteral("%1").arg(1 + i % 40, 6, 10, QLatin1Char('0'));
                            v[dDesp] = QStringLiteral("DESPESA %1 COMBUSTÍVEL E MANUTENÇÃO").arg(1 + i % 40);
                            v[dValor] = dinheiro(500 + i % 5000);
                            v[dData] = diaDoMes(i, doMes);
                        }),
            metadeNoMes("tblancamento",
                        [=](int i, bool doMes, QVector<QVariant> &v) {
                            const bool receber = doMes || i % 4 == 1;
                            v[lStatus] = receber ? QStringLiteral("RECEBER") : QStringLiteral("PAGAR");
                            v[lCod] = QStringLiteral("%1").arg(1 + i % 5000, 6, 10, QLatin1Char('0'));
                            v[lDesc] = QStringLiteral("CLIENTE NÚMERO %1 COMÉRCIO").arg(1 + i % 5000);
                            v[lCodDesp] = QStringLiteral("%1").arg(1 + i % 20, 6, 10, QLatin1Char('0'));
                            v[lDescDesp] = QStringLiteral("LANÇAMENTO %1").arg(1 + i % 20);
                            v[lEntrada] = receber ? dinheiro(1000 + i % 90000) : QStringLiteral("0,00");
                            v[lSaida] = receber ? QStringLiteral("0,00") : dinheiro(500 + i % 9000);
                            v[lVenc] = diaDoMes(i, doMes);
                            v[lPag] = diaDoMes(i + 1, doMes);
                        }),
            metadeNoMes("tbdupfat", [=](int i, bool doMes, QVector<QVariant> &v) {
                v[fDup] = QStringLiteral("%1").arg(1 + i / 3, 10, 10, QLatin1Char('0'));
                v[fParc] = QString::number(1 + i % 3);
                v[fCod] = QStringLiteral("%1").arg(1 + i % 5000, 6, 10, QLatin1Char('0'));
                v[fCli] = QStringLiteral("CLIENTE NÚMERO %1 COMÉRCIO E SERVIÇOS LTDA").arg(1 + i % 5000);
                v[fValor] = dinheiro(1000 + i % 90000);
                v[fEmissao] = diaDoMes(i, doMes);
                v[fVenc] = diaDoMes(i + 7, doMes);
                v[fStatus] = i % 3 ? QStringLiteral("NAO") : QStringLiteral("SIM");
            }),
            {QStringLiteral("tbclientes"), kMes, gerador::preencherClientes()}};
}

// Pasta de dados gerada uma vez e guardada entre execuções, pelo esquema do
// programa (geracao::gerar).
QString pastaGerada()
{
    const QString pasta = fumaca::pastaDados() + QStringLiteral("/relatorios-v3-%1").arg(kOrdens);
    const QString arquivo = pasta + QLatin1Char('/') + dados::arquivoBanco();
    if (QFile::exists(arquivo)) return pasta;
    QDir().mkpath(pasta);
    geracao::gerar(arquivo, QVector<geracao::Carga>{{QStringLiteral("tbordem"), kOrdens, ordens()}} + demaisTabelas());
    return pasta;
}

struct Base {
    std::unique_ptr<TDataModule1> dm;
    Silencio silencio;
    QString saida;

    Base()
    {
        dm = std::make_unique<TDataModule1>(pastaGerada());
        acesso::definirFonte(dm.get());
        msg::definirInterceptador(&silencio);
        // TARVELISCO_BENCH_SAIDA separa o custo do disco (gravação sincronizada) do resto.
        saida = qEnvironmentVariable("TARVELISCO_BENCH_SAIDA", QDir(dm->pastaDados()).filePath(QStringLiteral("Relatorios")));
        QDir().mkpath(saida);
    }

    // O sqlite3 imprimindo as mesmas linhas e colunas, na mesma ordem, num arquivo.
    intercalado::Referencia sqlite3(const QString &sql) const
    {
        const QString banco = dm->caminho(dados::arquivoBanco()), arquivo = QDir(saida).filePath(QStringLiteral("sqlite3.txt"));
        return [=] { return intercalado::sqlite3(banco, sql, arquivo); };
    }
};

Base &base()
{
    static Base b;
    return b;
}

using Motor = std::function<bool(const QString &, saida::Contexto &)>;

bool texto(const QString &chave, saida::Contexto &ctx) { return ImpMatricial::ImprimirRelatorio(chave, ctx); }
bool html(const QString &chave, saida::Contexto &ctx) { return ImpHtml::ImprimirRelatorio(chave, ctx); }

// Uma família de relatórios: a chave de um deles, a consulta da tela, os
// campos da tela que o cabeçalho lê e o SELECT do sqlite3 com as mesmas
// linhas e colunas.
struct Familia {
    QString chave;
    QString tabela;
    std::function<void(dados::Consulta &)> consultar;
    QHash<QString, QString> campos;
    QString sql;
    int linhas;
};

void medir(benchmark::State &state, const Familia &f, saida::TipoImpressao tipo, const Motor &motor)
{
    Base &b = base();
    dados::Consulta q(b.dm->banco(), f.tabela);
    f.consultar(q);
    saida::LinhasConsulta linhas(q);
    const long antes = residenteKb();
    intercalado::Razao razao(b.sqlite3(f.sql));
    for (auto _ : state) {
        razao.volta(state, [&] {
            saida::Contexto ctx;
            ctx.tipo = tipo;
            ctx.caminho = QDir(b.saida).filePath(QStringLiteral("Rel01"));
            ctx.linhas = &linhas;
            ctx.campos = f.campos;
            ctx.empresa = saida::Empresa::ler(acesso::banco());
            return motor(f.chave, ctx);
        });
    }
    state.counters["kb_a_mais"] = double(residenteKb() - antes);
    razao.publicar(state, "razao_sqlite3");
    state.SetItemsProcessed(state.iterations() * f.linhas);
}

const QString kDe = QStringLiteral("01/01/2008"), kAte = QStringLiteral("31/01/2008");
const QHash<QString, QString> kPeriodo{{QStringLiteral("Eddata1"), kDe}, {QStringLiteral("Eddata2"), kAte}};

// Fechamento do caixa por período (41_0) das ordens à vista do mês.
const Familia kCaixa{
    QStringLiteral("41_0"), QStringLiteral("tbordem"),
    [](dados::Consulta &q) { relatorios::consultas::caixa(q, QString(), QStringLiteral("À VISTA"), kDe, kAte, false); },
    kPeriodo,
    QStringLiteral("SELECT DATA, COMANDA, HORA1, HORA2, HORA3, HORA4, VALOR, TOTHORN, TOTHOR50, TOTHOR100, VALORN, "
                   "VALOR50, VALOR100, TOTVAL, PAGAMENTO, CLIENTE FROM tbordem WHERE PAGAMENTO = 'À VISTA' AND "
                   "DATA >= '2008-01-01' AND DATA <= '2008-01-31' ORDER BY DATA, COMANDA"),
    kMes};

const QHash<QString, QString> kPeriodoMotoboy{{QStringLiteral("Eddata1"), kDe},
                                              {QStringLiteral("Eddata2"), kAte},
                                              {QStringLiteral("CODIGO"), QStringLiteral("000001")},
                                              {QStringLiteral("NOME"), QStringLiteral("MOTOBOY 1")}};
const QString kMesSql = QStringLiteral("'2008-01-01' AND '2008-01-31'");

// Ordens de um motoboy (45_0; 43_0 e 47_0 leem a mesma consulta para as contas).
const Familia kMotoboy{
    QStringLiteral("45_0"), QStringLiteral("tbordem"),
    [](dados::Consulta &q) { relatorios::consultas::ordensMotoboy(q, QStringLiteral("000001"), kDe, kAte, false); },
    kPeriodoMotoboy,
    QStringLiteral("SELECT DATA, COMANDA, HORA1, HORA2, HORA3, HORA4, TOTHORN, TOTHOR50, TOTHOR100, TOTVALMOT, VALMOT "
                   "FROM tbordem WHERE CODMOT = '000001' AND DATA BETWEEN %1 ORDER BY DATA, COMANDA").arg(kMesSql),
    kMes};

// Despesas de um motoboy (44_0; 47_0 lista as mesmas).
const Familia kDespesas{
    QStringLiteral("44_0"), QStringLiteral("tbentrdesp"),
    [](dados::Consulta &q) { relatorios::consultas::despesasMotoboy(q, QStringLiteral("000001"), kDe, kAte); },
    kPeriodoMotoboy,
    QStringLiteral("SELECT DATA, NUMDESP, CODDESP, DESPESA, VALOR FROM tbentrdesp WHERE CODMOT = '000001' AND "
                   "DATA BETWEEN %1 ORDER BY DATA, NUMDESP").arg(kMesSql),
    kMes};

// Ordens do período de todas as formas de pagamento (46_0; 48_0 lê a mesma consulta).
const Familia kOrdensPeriodo{
    QStringLiteral("46_0"), QStringLiteral("tbordem"),
    [](dados::Consulta &q) { relatorios::consultas::ordensPeriodo(q, QString(), kDe, kAte); },
    kPeriodo,
    QStringLiteral("SELECT DATA, COMANDA, CODCLI, CLIENTE, CODMOT, MOTOBOY, SOLICITANTE, HORA1, HORA2, HORA3, HORA4, "
                   "VALOR, VALMOT, TOTTAXA, TotTaxaM, TOTVAL, TOTVALMOT, PAGAMENTO FROM tbordem WHERE DATA BETWEEN %1 "
                   "ORDER BY DATA, COMANDA").arg(kMesSql),
    kMes};

// Contas a receber pelo vencimento (4c_0; 4d_0 e a consolidação 64_0 têm a mesma forma).
const Familia kContas{
    QStringLiteral("4c_0"), QStringLiteral("tblancamento"),
    [](dados::Consulta &q) { caixa::consultas::contas(q, QStringLiteral("RECEBER"), QString(), kDe, kAte); },
    kPeriodo,
    QStringLiteral("SELECT NumLanc, Descricao, Entrada, DtVenc, DtPag FROM tblancamento WHERE Status = 'RECEBER' AND "
                   "DtVenc BETWEEN %1 ORDER BY DtVenc, NumLanc").arg(kMesSql),
    kMes};

// Duplicatas emitidas no período (4b_01; as de aberto e pagas, de todos ou de
// um cliente, mudam só a data e o filtro).
const Familia kDuplicatas{
    QStringLiteral("4b_01"), QStringLiteral("tbdupfat"),
    [](dados::Consulta &q) {
        relatorios::consultas::duplicatas(q, relatorios::consultas::Duplicatas::Emitidas, std::nullopt, kDe, kAte);
    },
    kPeriodo,
    QStringLiteral("SELECT DTEMISSAO, DUPLICATA, CODCLI, CLIENTE, VALOR, PARCELA FROM tbdupfat WHERE DTEMISSAO "
                   "BETWEEN %1 ORDER BY DTEMISSAO, CONT").arg(kMesSql),
    kMes};

// Listagem de cadastro: todos os clientes pelo código (11_0; motoboys 12_0,
// despesas 13_0 e tipos de lançamento 61_0 são a mesma listagem, só texto).
const Familia kCadastro{
    QStringLiteral("11_0"), QStringLiteral("tbclientes"),
    [](dados::Consulta &q) { q.ordenarPor(QStringLiteral("CodCli")); },
    {},
    QStringLiteral("SELECT * FROM tbclientes ORDER BY CODCLI"),
    kMes};

// Cada volta leva segundos: três voltas (relatório, sqlite3) e as medianas.
void voltas(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Apply(fumaca::umaVez);
}

#define FAMILIA(nome, familia)                                                                          \
    void BM_##nome##Texto(benchmark::State &s) { medir(s, familia, saida::TipoImpressao::Arquivo, texto); } \
    void BM_##nome##Html(benchmark::State &s) { medir(s, familia, saida::TipoImpressao::Html, html); }      \
    BENCHMARK(BM_##nome##Texto)->Apply(voltas);                                                         \
    BENCHMARK(BM_##nome##Html)->Apply(voltas);

FAMILIA(CaixaPeriodo, kCaixa)
FAMILIA(HorasMotoboy, kMotoboy)
FAMILIA(DespesasMotoboy, kDespesas)
FAMILIA(OrdensEmitidas, kOrdensPeriodo)
FAMILIA(ContasReceber, kContas)
FAMILIA(DuplicatasEmitidas, kDuplicatas)
#undef FAMILIA

// A listagem de cadastro só tem o motor de texto.
void BM_ListagemClientesTexto(benchmark::State &s) { medir(s, kCadastro, saida::TipoImpressao::Arquivo, texto); }
BENCHMARK(BM_ListagemClientesTexto)->Apply(voltas);

}  // namespace

int main(int argc, char **argv) { return medicao::rodar(argc, argv); }
