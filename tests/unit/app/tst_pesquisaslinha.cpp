// Em todo diálogo de pesquisa do programa, o duplo clique ou o Enter numa
// linha da grade fazem o que faz o "&Retornar".
#include "common/pesquisa.h"
#include "common/pesquisarotas.h"
#include "programamontado.h"

#include <QKeyEvent>
#include <QTableView>

namespace {

const char *const kChave = "teste_linha";

}  // namespace

class PesquisasLinha : public ProgramaMontado {
protected:
    void SetUp() override
    {
        ProgramaMontado::SetUp();
        // Uma linha em cada tabela que ainda não tem nenhuma.
        incluir(u("tbordem"), {{"COMANDA", "0000000001"}, {"CLIENTE", "ALFA LTDA"}});
        incluir(u("tbrecibo"), {{"RECIBO", "0000000001"}, {"CLIENTE", "ALFA LTDA"}});
        incluir(u("tbentrdesp"), {{"NUMDESP", "0000000001"}, {"DESPESA", "GASOLINA"}});
        incluir(u("tbdupfat"), {{"DUPLICATA", "NF1"}, {"CODCLI", "000001"}, {"CLIENTE", "ALFA LTDA"}});
        // As pesquisas de contas só listam o seu tipo: uma conta de cada.
        incluir(u("tblancamento"), {{"Status", "PAGAR"}, {"CodDesp", "1"}, {"DescDesp", "ALUGUEL"}});
        incluir(u("tblancamento"), {{"Status", "RECEBER"}, {"CodDesp", "2"}, {"DescDesp", "FRETE"}});
    }
    void TearDown() override
    {
        for (const QString &d : dialogos) pesquisa::removerRota(d, u(kChave));
        ProgramaMontado::TearDown();
    }
    QStringList dialogos;
};

// Cada diálogo, pelas duas formas: a linha escolhida chega à rota e o
// diálogo fecha, como no "&Retornar". A tela de consulta de faturas, feita
// da mesma peça, só olha: fica aberta.
TEST_F(PesquisasLinha, DuploCliqueEEnterDevolvemALinha)
{
    QList<pesquisa::DialogoPesquisa *> todos;
    for (QWidget *w : telas::todas())
        if (auto *d = qobject_cast<pesquisa::DialogoPesquisa *>(w)) todos.append(d);
    ASSERT_GE(todos.size(), 11);  // as dez pesquisas e a consulta de faturas

    QWidget destino;
    for (pesquisa::DialogoPesquisa *d : todos) {
        const QString classe = d->objectName();
        dialogos.append(classe);
        int copias = 0;
        pesquisa::registrarRota(classe, u(kChave), &destino, [&](const dados::Cursor &, pesquisa::DialogoPesquisa &) {
            ++copias;
            return true;
        });
        const struct {
            const char *forma;
            std::function<void(QTableView *, const QRect &)> escolher;
        } formas[] = {
            {"duplo clique",
             [](QTableView *g, const QRect &r) {
                 QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
                 QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
             }},
            {"Enter",
             [](QTableView *g, const QRect &r) {
                 QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
                 QTest::keyClick(g, Qt::Key_Return);
             }},
        };
        for (const auto &f : formas) {
            SCOPED_TRACE((classe + u(" ") + u(f.forma)).toStdString());
            copias = 0;
            pesquisa::AbrirPesquisa(d, u(kChave));
            d->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(d));
            ASSERT_GE(d->modelo().rowCount(), 1);
            f.escolher(d->DBGrid1, d->DBGrid1->visualRect(d->modelo().index(0, 0)));
            const bool consulta = classe == u("TTarvelisco0052_0");
            EXPECT_EQ(copias, consulta ? 0 : 1);
            EXPECT_EQ(d->isVisible(), consulta);
            d->close();
        }
    }
    EXPECT_EQ(caixas.textos().join(u("|")).toStdString(), "");
}
