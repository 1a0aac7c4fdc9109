// O andamento dos trabalhos longos e as transações uma dentro da outra,
// em que a importação se apoia para desfazer tudo num "Cancelar".
#include "data/andamento.h"
#include "data/consulta.h"
#include "data/transacao.h"
#include "motores.h"

#include <thread>

namespace {

TEST(Andamento, ContaEtapasEFeitosEAvisaCadaMudanca)
{
    dados::Andamento a;
    QStringList vistos;
    a.definirAviso([&] {
        vistos << QStringLiteral("%1:%2:%3").arg(a.emCurso() ? a.legenda() : QStringLiteral("fim")).arg(a.feitos()).arg(
                      a.totalConhecido() ? a.total() : -1);
    });
    a.comecar(QStringLiteral("Clientes"), 2);
    a.avancar();
    a.avancar();
    a.terminar();
    a.terminar();  // fora de uma etapa, nada
    a.comecar(QStringLiteral("Páginas"), -1, QStringLiteral("páginas"));
    a.definirFeitos(40);
    EXPECT_EQ(vistos, QStringList({"Clientes:0:2", "Clientes:1:2", "Clientes:2:2", "fim:2:2", "Páginas:0:-1",
                                   "Páginas:40:-1"}));
    EXPECT_EQ(a.etapa(), 2);
    EXPECT_EQ(a.unidade(), QStringLiteral("páginas"));
}

TEST(Andamento, CanceladoParaNoProximoAvancoMasNaoNaContagemSemLancar)
{
    dados::Andamento a;
    a.comecar(QStringLiteral("x"), 10);
    a.avancar();
    EXPECT_NO_THROW(a.conferir());
    a.cancelar();
    EXPECT_TRUE(a.sinal());
    EXPECT_NO_THROW(a.definirFeitos(5));  // a migração confere o sinal por conta própria
    EXPECT_THROW(a.avancar(), dados::OperacaoCancelada);
    EXPECT_THROW(a.conferir(), dados::OperacaoCancelada);
    EXPECT_STREQ(dados::OperacaoCancelada().what(), "Operação cancelada.");
}

TEST(Andamento, PedidoDeOutraLinhaChegaAoLaco)
{
    dados::Andamento a;
    a.comecar(QStringLiteral("x"));
    std::thread outra([&] { a.cancelar(); });
    outra.join();
    EXPECT_THROW(a.avancar(), dados::OperacaoCancelada);
}

TEST(Andamento, TotalCaroSoEContadoQuandoPerguntadoEUmaVez)
{
    dados::Andamento a;
    int contagens = 0;
    a.comecar(QStringLiteral("Relatório"), [&] {
        ++contagens;
        return qint64(7);
    });
    a.avancar();
    EXPECT_FALSE(a.totalConhecido());
    EXPECT_EQ(contagens, 0);
    EXPECT_EQ(a.total(), 7);
    EXPECT_EQ(a.total(), 7);
    EXPECT_EQ(contagens, 1);
    // Outra etapa esquece a contagem da anterior.
    a.comecar(QStringLiteral("Relatório"));
    EXPECT_EQ(a.total(), -1);
}

class TransacaoDentroDeOutra : public BancoNosMotores {
protected:
    qint64 clientes()
    {
        dados::Consulta q(*banco, QStringLiteral("tbclientes"));
        return q.contar();
    }
    void cliente(const QString &cod) { incluir(QStringLiteral("tbclientes"), {{QStringLiteral("CODCLI"), cod}}); }
};

TEST_P(TransacaoDentroDeOutra, DesfazerADeDentroGuardaADeForaEDesfazerADeForaLevaTudo)
{
    if (!banco) return;
    {
        dados::Transacao fora(*banco);
        cliente(QStringLiteral("000001"));
        {
            dados::Transacao dentro(*banco);
            cliente(QStringLiteral("000002"));
            dentro.confirmar();
        }
        {
            dados::Transacao dentro(*banco);
            cliente(QStringLiteral("000003"));
        }  // desfeita: só ela
        EXPECT_EQ(clientes(), 2);
        fora.confirmar();
    }
    EXPECT_EQ(clientes(), 2);
    {
        dados::Transacao fora(*banco);
        dados::Transacao dentro(*banco);
        cliente(QStringLiteral("000004"));
        dentro.confirmar();
    }  // a de fora desfeita leva a de dentro já confirmada
    EXPECT_EQ(clientes(), 2);
    {
        // Depois de tudo, uma transação nova é de fora outra vez.
        dados::Transacao t(*banco);
        cliente(QStringLiteral("000005"));
        t.confirmar();
    }
    auto outra = abrir();
    dados::Consulta q(*outra, QStringLiteral("tbclientes"));
    EXPECT_EQ(q.contar(), 3);
}

NOS_DOIS_MOTORES(TransacaoDentroDeOutra);

}  // namespace
