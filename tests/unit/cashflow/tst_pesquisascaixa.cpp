// Pesquisas de contas à receber e à pagar: cada uma lista, percorre e busca
// só as contas do seu tipo, embora as duas leiam a mesma tabela.
#include "caixascapturadas.h"
#include "data/cursor.h"
#include "common/acessodados.h"
#include "data/datamodule.h"
#include "cashflow/pesquisascaixa.h"
#include "data/transacao.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

}  // namespace

TEST(PesquisasCaixa, CadaUmaListaSoOSeuTipo)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TDataModule1 dm(pasta.path());
    acesso::Entrega entrega(dm);
    CaixasCapturadas caixas;
    {
        // Tipos intercalados, para que nenhuma ordem os separe por acaso.
        dados::Transacao t(dm.banco());
        dados::Cursor c(dm.banco(), u("tblancamento"));
        c.abrir();
        const char *tipos[] = {"PAGAR", "RECEBER", "PAGAR", "RECEBER", "RECEBER", "PAGAR", "PAGAR"};
        int n = 0;
        for (const char *status : tipos) {
            c.inserir();
            c.definirTexto(u("Status"), u(status));
            c.definirTexto(u("CodDesp"), QStringLiteral("%1").arg(7 - n, 6, 10, QLatin1Char('0')));
            c.definirTexto(u("DescDesp"), QStringLiteral("TIPO %1").arg(QChar('A' + (n * 3) % 7)));
            c.gravar();
            ++n;
        }
        t.confirmar();
    }
    struct Caso {
        std::unique_ptr<pesquisa::DialogoPesquisa> dialogo;
        const char *status;
        int quantas;
    };
    Caso casos[] = {{std::make_unique<TTarvelisco0062_1>(), "RECEBER", 3},
                    {std::make_unique<TTarvelisco0063_1>(), "PAGAR", 4}};
    for (Caso &c : casos) {
        pesquisa::DialogoPesquisa &d = *c.dialogo;
        SCOPED_TRACE(d.definicao().classe.toStdString());
        pesquisa::AbrirPesquisa(&d, u("qualquer"));
        const int colStatus = 0;
        ASSERT_EQ(d.modelo().colunas()[colStatus].campo, u("Status"));
        for (const pesquisa::Opcao &o : d.definicao().opcoes) {
            SCOPED_TRACE(o.nome.toStdString());
            d.opcao(o.nome)->click();
            ASSERT_EQ(d.modelo().total(), c.quantas);
            d.modelo().definirVisiveis(10);
            for (int linha = 0; linha < d.modelo().rowCount(); ++linha)
                EXPECT_EQ(d.modelo().index(linha, colStatus).data().toString(), u(c.status)) << linha;
            // Percorrer o cursor do diálogo também fica no tipo.
            int vistas = 0;
            for (bool ok = d.cursor().primeiro(); ok && !d.cursor().fim(); ok = d.cursor().proximo()) {
                EXPECT_EQ(d.cursor().texto(u("Status")), u(c.status));
                ++vistas;
            }
            EXPECT_EQ(vistas, c.quantas);
        }
        // A busca por texto nunca cai numa conta do outro tipo.
        for (const char *texto : {"", "000001", "000004", "TIPO"}) {
            d.Ed_Desc->setText(u(texto));
            if (d.cursor().temRegistro()) {
                EXPECT_EQ(d.cursor().texto(u("Status")), u(c.status)) << texto;
            }
        }
    }
}
