// O modelo da grade: posições exatas na ordem, leitura só em janelas, no
// arquivo e no servidor.
#include "apoio.h"
#include "clusterpgteste.h"
#include "common/pesquisamodelo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

using pesquisa::ModeloPesquisa;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }
QString codigo(int i) { return QString::number(i).rightJustified(6, QLatin1Char('0')); }

}  // namespace

enum class Motor { Sqlite, Pg };

class ModeloGrade : public AmbientePesquisa, public ::testing::WithParamInterface<Motor> {
protected:
    // No servidor as mesmas leituras saem de comparações de tuplas e saltos
    // pelo índice que leva o rowid.
    void SetUp() override
    {
        if (GetParam() == Motor::Sqlite) {
            AmbientePesquisa::SetUp();
            return;
        }
        testes::ClusterPg *pg = testes::exigirClusterPg();
        if (!pg) return;
        const QString conexao = pg->novoBanco();
        ASSERT_FALSE(conexao.isEmpty()) << pg->erro().toStdString();
        dm = std::make_unique<TDataModule1>(pasta.path(), dados::Servidor{conexao});
        acesso::definirFonte(dm.get());
    }

    // n clientes com poucas razões sociais repetidas: a ordem desempata pela
    // linha, e é aí que uma posição errada apareceria.
    void povoar(int n)
    {
        static const char *nomes[] = {"ALFA", "BETA", "", "DELTA", "EPSILON", "ÉDEN", "ZETA"};
        QList<QList<QPair<QString, QString>>> regs;
        QRandomGenerator g(7);
        for (int i = 1; i <= n; ++i)
            regs.append({{u("CODCLI"), codigo(i)}, {u("RAZAOSOCIAL"), u(nomes[g.bounded(7)])}});
        incluir(u("tbclientes"), regs);
    }

    // Os códigos na ordem pelo percurso completo de um cursor: a referência.
    QStringList percurso(const QString &indice)
    {
        dados::Cursor c(dm->banco(), u("tbclientes"));
        c.definirIndice(indice);
        c.abrir();
        QStringList r;
        for (bool ok = c.temRegistro(); ok; ok = c.proximo()) r.append(c.texto(u("CODCLI")));
        return r;
    }

    QString naLinha(ModeloPesquisa &m, int linha) { return m.index(linha, 0).data().toString(); }
};

// Com marcos a cada 5 registros e janela de 8 linhas, a posição de qualquer
// registro e o registro de qualquer posição batem com o percurso completo.
TEST_P(ModeloGrade, PosicoesBatemComOPercursoCompleto)
{
    povoar(157);
    for (const char *indice : {"RAZAOSOCIAL", "CODCLI"}) {
        SCOPED_TRACE(indice);
        const QStringList ordem = percurso(u(indice));
        ASSERT_EQ(ordem.size(), 157);
        dados::Cursor c(dm->banco(), u("tbclientes"));
        c.definirIndice(u(indice));
        c.abrir();
        ModeloPesquisa m(c, {{u("CODCLI"), u("Código")}, {u("RAZAOSOCIAL"), u("Razão")}});
        m.definirVisiveis(4);
        m.definirLimites(8, 5);
        EXPECT_EQ(m.total(), 157);

        // Posição -> registro, saltando em qualquer direção.
        QRandomGenerator g(11);
        for (int k = 0; k < 120; ++k) {
            const int p = k < 3 ? std::array{0, 156, 78}[k] : g.bounded(157);
            m.irPara(p);
            ASSERT_EQ(m.atual(), p);
            ASSERT_EQ(c.texto(u("CODCLI")), ordem[p]) << "posição " << p;
            for (int l = 0; l < m.rowCount(); ++l) ASSERT_EQ(naLinha(m, l), ordem[m.topo() + l]);
        }
        // Registro -> posição: cada registro achado pelo cursor.
        dados::Cursor busca(dm->banco(), u("tbclientes"));  // ordem do código
        busca.abrir();
        for (int p = 0; p < ordem.size(); ++p) {
            ASSERT_TRUE(busca.localizarChave({ordem[p]}));
            dados::Marcador so;
            so.id = busca.marcador().id;
            ASSERT_TRUE(c.irPara(so));
            m.acompanharCursor();
            ASSERT_EQ(m.atual(), p) << ordem[p].toStdString();
            ASSERT_EQ(naLinha(m, m.linhaAtual()), ordem[p]);
        }
    }
}

// Buscas, páginas e ida ao fim leem janelas pequenas: nunca mais que uma
// janela por vez, nunca a tabela toda, e só uma janela fica guardada.
TEST_P(ModeloGrade, NuncaLeMaisQueUmaJanela)
{
    povoar(3000);
    dados::Cursor c(dm->banco(), u("tbclientes"));
    c.definirIndice(u("RAZAOSOCIAL"));
    c.abrir();
    ModeloPesquisa m(c, {{u("CODCLI"), u("Código")}});
    m.definirVisiveis(10);
    m.definirLimites(32, 64);
    m.zerarMedidas();

    auto pintar = [&] {
        for (int l = 0; l < m.rowCount(); ++l) ASSERT_FALSE(naLinha(m, l).isEmpty());
    };
    for (const char *texto : {"B", "D", "Z", "E", "A", "ZZ"}) {
        c.localizarProximo({u(texto)});
        m.acompanharCursor();
        pintar();
    }
    for (int i = 0; i < 5; ++i) {
        m.mover(m.visiveis());
        pintar();
    }
    m.irPara(m.total() - 1);
    pintar();
    m.irPara(1500);
    pintar();

    EXPECT_LE(m.maiorLeitura(), m.janela());
    EXPECT_LE(m.linhasGuardadas(), m.janela());
    EXPECT_LT(m.linhasLidas(), 20 * m.janela()) << "leu " << m.linhasLidas() << " de 3000";
    EXPECT_EQ(m.rowCount(), 10);
    EXPECT_EQ(c.texto(u("CODCLI")), percurso(u("RAZAOSOCIAL"))[1500]);
}

// Uma ordem escolhida abre no primeiro registro sem percorrer o índice: só
// o primeiro marco e o seguinte são lidos; os demais vêm no ócio, e as
// posições continuam exatas antes e depois de completos.
TEST_P(ModeloGrade, OrdemNovaAbreSemPercorrerOIndiceECompletaNoOcio)
{
    povoar(3000);
    const QStringList ordem = percurso(u("RAZAOSOCIAL"));
    dados::Cursor c(dm->banco(), u("tbclientes"));
    c.definirIndice(u("RAZAOSOCIAL"));
    c.abrir();
    ModeloPesquisa m(c, {{u("CODCLI"), u("Código")}});
    m.definirVisiveis(10);
    m.definirLimites(32, 64);  // 47 marcos
    EXPECT_FALSE(m.marcosCompletos());
    ASSERT_EQ(m.total(), 3000);
    EXPECT_EQ(m.atual(), 0);
    for (int l = 0; l < m.rowCount(); ++l) ASSERT_EQ(naLinha(m, l), ordem[l]);
    EXPECT_LE(m.linhasLidas(), 2 + m.janela());

    // Uma posição adiante monta só os marcos até ela.
    m.irPara(700);
    EXPECT_EQ(c.texto(u("CODCLI")), ordem[700]);
    EXPECT_FALSE(m.marcosCompletos());

    QElapsedTimer prazo;
    prazo.start();
    while (!m.marcosCompletos() && prazo.elapsed() < 10000) QCoreApplication::processEvents();
    ASSERT_TRUE(m.marcosCompletos());
    for (int p : {2999, 1500, 0}) {
        m.irPara(p);
        ASSERT_EQ(c.texto(u("CODCLI")), ordem[p]) << p;
    }
    c.localizarProximo({u("DELTA")});
    m.acompanharCursor();
    EXPECT_EQ(naLinha(m, m.linhaAtual()), ordem[m.atual()]);
    EXPECT_EQ(m.atual(), ordem.indexOf(c.texto(u("CODCLI"))));
}

// Uma gravação feita por outro cursor (outra tela) aparece na próxima busca,
// com o total e as posições refeitos.
TEST_P(ModeloGrade, GravacaoDeOutraTelaApareceNaProximaBusca)
{
    povoar(40);
    dados::Cursor c(dm->banco(), u("tbclientes"));
    c.definirIndice(u("RAZAOSOCIAL"));
    c.abrir();
    ModeloPesquisa m(c, {{u("CODCLI"), u("Código")}, {u("RAZAOSOCIAL"), u("Razão")}});
    m.definirLimites(8, 3);
    ASSERT_EQ(m.total(), 40);

    incluir(u("tbclientes"), {{{u("CODCLI"), u("000041")}, {u("RAZAOSOCIAL"), u("AAA PRIMEIRO")}}});
    c.localizarProximo({u("AAA")});
    m.acompanharCursor();
    EXPECT_EQ(m.total(), 41);
    EXPECT_EQ(m.atual(), percurso(u("RAZAOSOCIAL")).indexOf(u("000041")));  // depois das razões vazias
    EXPECT_EQ(naLinha(m, m.linhaAtual()), u("000041"));
    m.irPara(40);
    EXPECT_EQ(c.texto(u("CODCLI")), percurso(u("RAZAOSOCIAL")).last());
}

TEST_P(ModeloGrade, TabelaVaziaECursorFechado)
{
    dados::Cursor c(dm->banco(), u("tbdespesa"));
    ModeloPesquisa m(c, {{u("COD"), u("Código")}});
    m.recarregar();
    EXPECT_EQ(m.rowCount(), 0);  // fechado
    c.abrir();
    m.recarregar();
    EXPECT_EQ(m.total(), 0);
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(m.atual(), -1);
    m.irPara(3);
    m.mover(1);
    EXPECT_EQ(m.atual(), -1);
    c.localizarProximo({u("X")});
    m.acompanharCursor();
    EXPECT_EQ(m.linhaAtual(), -1);
}

INSTANTIATE_TEST_SUITE_P(Motores, ModeloGrade, ::testing::Values(Motor::Sqlite, Motor::Pg),
                         [](const ::testing::TestParamInfo<Motor> &i) {
                             return std::string(i.param == Motor::Sqlite ? "sqlite" : "pg");
                         });

// A comparação usada para situar chaves entre marcos segue a do SQLite:
// nulo < número < texto, texto byte a byte em UTF-8.
TEST(CompararValores, SegueAOrdemDoBanco)
{
    struct Caso {
        QVariant a, b;
        int esperado;
    } casos[] = {
        {QVariant(), QVariant(qint64(0)), -1},
        {QVariant(qint64(5)), QVariant(QString()), -1},
        {QVariant(qint64(10)), QVariant(9.5), 1},
        {QVariant(u("B")), QVariant(u("AZ")), 1},
        {QVariant(u("A")), QVariant(u("AB")), -1},
        {QVariant(u("Z")), QVariant(u("É")), -1},  // byte 0xC3 > 'Z'
        {QVariant(u("\uFFFD")), QVariant(u("\U0001F600")), -1},  // em UTF-16 seria o contrário
        {QVariant(u("IGUAL")), QVariant(u("IGUAL")), 0},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(pesquisa::compararValores(c.a, c.b), c.esperado) << c.a.toString().toStdString();
        EXPECT_EQ(pesquisa::compararValores(c.b, c.a), -c.esperado);
    }
}
