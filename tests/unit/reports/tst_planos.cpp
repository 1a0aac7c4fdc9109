// Cada relatório lê só o período pedido, pelo índice: o plano do SQLite
// não pode varrer a tabela de ordens ou de despesas inteira.
#include "data/bancodados.h"
#include "bancotemporario.h"
#include "data/consulta.h"
#include "nucleo/consultas.h"
#include "data/errodados.h"
#include "data/esquema.h"
#include "planoconsulta.h"

#include <gtest/gtest.h>

// BancoTemporario supplies the banco pointer and the incluir helper used below.
class PlanosDosRelatorios : public BancoTemporario {};

// Each report query builder is checked with esperarBusca against its own table, over every
// combination of its options, for one fixed January period.
TEST_F(PlanosDosRelatorios, LeemSoOPeriodoPeloIndice)
{
    dados::BancoDados &b = *banco;
    using namespace relatorios::consultas;
    const QString de = QStringLiteral("01/01/2008"), ate = QStringLiteral("31/01/2008");
    const QString pagamentos[] = {QStringLiteral("À VISTA"), QStringLiteral("FATURADO")};
    // Every caixa, ordensMotoboy and despesasMotoboy query is checked with porNumero both off and
    // on.
    for (bool porNumero : {false, true}) {
        SCOPED_TRACE(porNumero);
        for (const QString &pag : pagamentos) {
            dados::Consulta periodo(b, QStringLiteral("tbordem"));
            // An empty client and the client "000001" cover the query both without and with the
            // client filter.
            caixa(periodo, QString(), pag, de, ate, porNumero);
            esperarBusca(periodo, QStringLiteral("tbordem"));
            dados::Consulta cliente(b, QStringLiteral("tbordem"));
            caixa(cliente, QStringLiteral("000001"), pag, de, ate, porNumero);
            esperarBusca(cliente, QStringLiteral("tbordem"));
        }
        dados::Consulta mot(b, QStringLiteral("tbordem"));
        ordensMotoboy(mot, QStringLiteral("000001"), de, ate, porNumero);
        esperarBusca(mot, QStringLiteral("tbordem"));
        dados::Consulta desp(b, QStringLiteral("tbentrdesp"));
        despesasMotoboy(desp, QStringLiteral("000001"), de, ate, porNumero);
        esperarBusca(desp, QStringLiteral("tbentrdesp"));
    }
    // ordensPeriodo is checked without and with a payment filter, and with each of the three
    // orderings, including none.
    for (const QString &pag : {QString(), QStringLiteral("À VISTA")}) {
        for (const QString &ordem : {QString(), QStringLiteral("CodCli"), QStringLiteral("Motoboy")}) {
            dados::Consulta q(b, QStringLiteral("tbordem"));
            ordensPeriodo(q, pag, de, ate, ordem);
            esperarBusca(q, QStringLiteral("tbordem"));
        }
    }
    for (Duplicatas tipo : {Duplicatas::Aberto, Duplicatas::Pagas, Duplicatas::Emitidas}) {
        SCOPED_TRACE(int(tipo));
        // An empty optional means no client filter. Both forms are checked for each Duplicatas
        // kind.
        for (const std::optional<QString> &cliente : {std::optional<QString>(), std::optional(QStringLiteral("000001"))}) {
            dados::Consulta q(b, QStringLiteral("tbdupfat"));
            duplicatas(q, tipo, cliente, de, ate);
            esperarBusca(q, QStringLiteral("tbdupfat"));
        }
    }
}

// A consulta lê só os campos pedidos; pedir outro é erro, não texto vazio.
TEST_F(PlanosDosRelatorios, ConsultaLeSoOsCamposSelecionados)
{
    // OBSERVACAO holds data, so its later read failing shows the effect of selecionar, not an
    // empty column.
    incluir(QStringLiteral("tbordem"), {{QStringLiteral("COMANDA"), QStringLiteral("0000000001")},
                                        {QStringLiteral("DATA"), QStringLiteral("10/01/2008")},
                                        {QStringLiteral("TOTVAL"), QStringLiteral("12,50")},
                                        {QStringLiteral("OBSERVACAO"), QStringLiteral("NAO LIDA")}});
    dados::Consulta q(*banco, QStringLiteral("tbordem"));
    // The field list is separated by ";". Field names match regardless of case, as the reads of
    // "DATA" and "totval" show.
    q.selecionar(QStringLiteral("TotVal;Data"));
    q.abrir();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.texto(QStringLiteral("DATA")), QStringLiteral("10/01/2008"));
    EXPECT_EQ(q.texto(QStringLiteral("totval")), QStringLiteral("12,50"));
    // Reading an unselected field and selecting an unknown one both throw ErroDados.
    EXPECT_THROW(q.texto(QStringLiteral("Observacao")), dados::ErroDados);
    EXPECT_THROW(q.selecionar(QStringLiteral("NaoExiste")), dados::ErroDados);
}
