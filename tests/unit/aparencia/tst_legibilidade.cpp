// Os campos da consulta (desabilitados, em negrito) se leem: texto escuro
// com contraste de ao menos 4,5:1 sobre o fundo que o estilo pinta.
#include "apoio.h"
#include "common/telas.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableWidget>
#include <QtMath>

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

// Luminância relativa e razão de contraste como nas regras de acessibilidade (WCAG 2).
double luminancia(const QColor &c)
{
    // Each channel, from 0 to 1, is linearised before the weighted sum: values up to 0.03928 are
    // divided by 12.92, and larger ones go through the 2.4 power curve.
    auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

double contraste(const QColor &a, const QColor &b)
{
    const double la = luminancia(a), lb = luminancia(b);
    // The 0.05 offsets keep the ratio finite. Black on white gives (1+0.05)/(0+0.05) = 21, and two
    // equal colours give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Names a screen and one of its child controls, with the palette roles for text and background.
// Most rows use Text on Base; the Rb_Cnpj row overrides them with WindowText on Window.
struct Campo {
    const char *tela;
    const char *controle;
    QPalette::ColorRole texto = QPalette::Text;
    QPalette::ColorRole fundo = QPalette::Base;
};

class Legibilidade : public ProgramaMontado {};

TEST_F(Legibilidade, CamposDaConsultaEscurosSobreOFundo)
{
    const Campo campos[] = {
        // cadastro
        {"TTarvelisco0013_0", "Ed_Cod"},      {"TTarvelisco0013_0", "Ed_Desp"},
        {"TTarvelisco0011_0", "Ed_Razsoc"},
        {"TTarvelisco0011_0", "Rb_Cnpj", QPalette::WindowText, QPalette::Window},
        // telas de operação
        {"TTarvelisco0051_0", "Edcod"},       {"TTarvelisco0051_0", "Ednome"},
        {"TTarvelisco0051_0", "Edemis"},      {"TTarvelisco0051_0", "Edvalor"},
        {"TTarvelisco0021_0", "Edcliente"},   {"TTarvelisco0022_0", "Edvalor"},
        // totais
        {"TTarvelisco0021_0", "Edtotval"},    {"TTarvelisco0021_0", "Edhora4"},
        {"TTarvelisco0031_0", "Edtotentr"},
    };
    for (const Campo &c : campos) {
        SCOPED_TRACE(QStringLiteral("%1.%2").arg(T(c.tela), T(c.controle)).toStdString());
        QWidget *tela = telas::buscar(T(c.tela));
        ASSERT_TRUE(tela);
        // Polishing first puts the style's palette and font in place before they are read below.
        tela->ensurePolished();
        auto *w = tela->findChild<QWidget *>(T(c.controle));
        ASSERT_TRUE(w);
        // Only disabled controls are in scope, since the Disabled colour group is what gets
        // compared; an enabled control stops this case.
        ASSERT_FALSE(w->isEnabled());
        EXPECT_TRUE(w->font().bold());
        const QPalette &p = w->palette();
        const QColor texto = p.color(QPalette::Disabled, c.texto);
        const QColor fundo = p.color(QPalette::Disabled, c.fundo);
        EXPECT_GE(contraste(texto, fundo), 4.5) << texto.name().toStdString() << " sobre " << fundo.name().toStdString();
        // Besides the ratio, the text must be the darker colour, so light text on a dark
        // background fails even with enough contrast.
        EXPECT_LT(luminancia(texto), luminancia(fundo));
    }
}

// A grade das parcelas na consulta: células e títulos se leem.
TEST_F(Legibilidade, GradeDesabilitadaComTitulosLegiveis)
{
    // Grids reuse Campo with the default Text and Base roles; the header is checked separately
    // with ButtonText on Button from its own palette.
    const Campo grades[] = {{"TTarvelisco0051_0", "StringGrid1"}, {"TTarvelisco0031_0", "DBGrid1"}};
    for (const Campo &c : grades) {
        SCOPED_TRACE(c.tela);
        QWidget *tela = telas::buscar(T(c.tela));
        ASSERT_TRUE(tela);
        tela->ensurePolished();
        auto *g = tela->findChild<QTableView *>(T(c.controle));
        ASSERT_TRUE(g);
        const QPalette &p = g->palette();
        // Both palettes are read in the Disabled group, the colours a disabled grid is painted
        // with.
        EXPECT_GE(contraste(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Disabled, QPalette::Base)),
                  4.5);
        const QPalette &h = g->horizontalHeader()->palette();
        EXPECT_GE(contraste(h.color(QPalette::Disabled, QPalette::ButtonText),
                            h.color(QPalette::Disabled, QPalette::Button)),
                  4.5);
    }
}

// Os botões desabilitados continuam com cara de desabilitados.
TEST_F(Legibilidade, BotaoDesabilitadoContinuaCinza)
{
    QWidget *tela = telas::buscar(T("TTarvelisco0051_0"));
    ASSERT_TRUE(tela);
    tela->ensurePolished();
    auto *gravar = tela->findChild<QWidget *>(T("Btn_Gravar"));
    ASSERT_TRUE(gravar);
    ASSERT_FALSE(gravar->isEnabled());
    const QPalette &p = gravar->palette();
    // Comparing the disabled and active button text catches a style that makes disabled buttons
    // look the same as enabled ones.
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::ButtonText), p.color(QPalette::Active, QPalette::ButtonText));
}

}  // namespace
