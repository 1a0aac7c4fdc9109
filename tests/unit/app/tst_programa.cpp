#include "caixascapturadas.h"
#include "mensagens.h"
#include "programa.h"
#include "tarvelisco000_0.h"

#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

using Caixas = CaixasCapturadas;

TEST(Programa, FormatoDeDataIncompativelEncerra)
{
    QTemporaryDir d;
    {
        QSettings ini(d.filePath(T("tarvelisco.ini")), QSettings::IniFormat);
        ini.setValue(T("geral/localidade"), T("en_US"));
    }
    Caixas caixas;
    Programa p(OpcoesPrograma{d.path(), false, false});
    ASSERT_TRUE(p.iniciar());
    QSignalSpy encerrou(p.principal(), &TTarvelisco000_0::encerrou);
    p.mostrar();
    ASSERT_EQ(caixas.vistas.size(), 1);
    EXPECT_EQ(caixas.vistas[0].texto,
              T("A formatação da data exigida pelo sistema está incompativel com a configurada no seu sistema "
                "operacional. Formato exigido da data \"dd/mm/aaaa\"."));
    EXPECT_EQ(caixas.vistas[0].titulo, T("ATENÇÃO !!!"));
    EXPECT_EQ(caixas.vistas[0].icone, msg::Icone::Aviso);
    EXPECT_EQ(encerrou.count(), 1);
    QLocale::setDefault(QLocale(T("pt_BR")));
}

TEST(Programa, FormatoCertoHabilitaOMenu)
{
    QTemporaryDir d;
    Caixas caixas;
    Programa p(OpcoesPrograma{d.path(), false, false});
    ASSERT_TRUE(p.iniciar());
    EXPECT_FALSE(p.principal()->entrada(T("Cadastro1"))->isEnabled());  // antes da primeira ativação
    EXPECT_TRUE(p.principal()->entrada(T("Sair1"))->isEnabled());
    p.mostrar();
    EXPECT_TRUE(caixas.vistas.isEmpty());
    EXPECT_TRUE(p.principal()->entrada(T("Cadastro1"))->isEnabled());
    EXPECT_TRUE(p.principal()->isVisible());
}

TEST(Programa, SegundaCopiaSoMostraOAviso)
{
    QTemporaryDir d1, d2, trava;
    Caixas caixas;
    Programa primeira(OpcoesPrograma{d1.path(), true, false, trava.path()});
    ASSERT_TRUE(primeira.iniciar());
    Programa segunda(OpcoesPrograma{d2.path(), true, false, trava.path()});
    EXPECT_FALSE(segunda.iniciar());
    ASSERT_EQ(caixas.vistas.size(), 1);
    EXPECT_EQ(caixas.vistas[0].texto, T("O sistema já foi inicializado!"));
    EXPECT_EQ(caixas.vistas[0].icone, msg::Icone::Informacao);
    EXPECT_EQ(segunda.principal(), nullptr);  // nada mais foi criado
}

}  // namespace
