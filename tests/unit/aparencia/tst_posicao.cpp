// Toda janela fica com a barra de título dentro da área útil da tela.
#include "app/aplicacao.h"
#include "common/posicaojanela.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct CasoPosicao {
    const char *nome;
    QRect area;
    QRect moldura;
    QRect esperada;
};

TEST(PosicaoJanela, MolduraTrazidaParaDentroDaArea)
{
    const QRect xga(0, 0, 1024, 768);
    const QRect wxga(0, 0, 1280, 800);
    const CasoPosicao casos[] = {
        {"dentro fica", xga, QRect(112, 30, 577, 405), QRect(112, 30, 577, 405)},
        {"no canto fica", xga, QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768)},
        {"título acima da tela desce", xga, QRect(0, -22, 801, 620), QRect(0, 0, 801, 620)},
        {"à esquerda da tela vem para dentro", xga, QRect(-5, 3, 801, 620), QRect(0, 3, 801, 620)},
        {"passa de baixo sobe", wxga, QRect(200, 400, 820, 545), QRect(200, 255, 820, 545)},
        {"passa da direita volta", xga, QRect(600, 10, 801, 620), QRect(223, 10, 801, 620)},
        {"mais alta que a tela fica com a altura da área", wxga, QRect(10, 50, 820, 900), QRect(10, 0, 820, 800)},
        {"mais larga que a tela fica com a largura da área", xga, QRect(40, 10, 1100, 600), QRect(0, 10, 1024, 600)},
        {"painel no alto: área começa abaixo dele", QRect(0, 30, 1280, 770), QRect(0, 0, 801, 620),
         QRect(0, 30, 801, 620)},
        {"segunda tela à direita", QRect(1280, 0, 1024, 768), QRect(1200, 100, 400, 300), QRect(1280, 100, 400, 300)},
        {"área inválida não mexe", QRect(), QRect(-50, -50, 300, 200), QRect(-50, -50, 300, 200)},
    };
    for (const CasoPosicao &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(janela::ajustarNaTela(c.area, c.moldura), c.esperada);
    }
}

// Com a regra instalada, uma janela posta com a moldura acima da tela ou além
// da borda de baixo aparece inteira dentro da área útil.
TEST(PosicaoJanela, JanelaMostradaFicaNaTela)
{
    configurarAplicacao(*qApp);
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    struct Caso {
        const char *nome;
        QPoint posicao;
    } casos[] = {{"acima", QPoint(0, -40)}, {"abaixo", QPoint(10, area.bottom() - 50)}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QWidget w(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        w.resize(300, 200);
        w.move(c.posicao);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 5000));
        EXPECT_TRUE(area.contains(w.frameGeometry())) << w.frameGeometry().y();
        // Já criada, a janela posta de novo fora é trazida de volta ao ser mostrada.
        w.hide();
        w.move(c.posicao);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 5000));
        EXPECT_TRUE(area.contains(w.frameGeometry())) << w.frameGeometry().y();
    }
}

}  // namespace
