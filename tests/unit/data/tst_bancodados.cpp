// Serviços do banco para quem guarda leituras ou grava em lote: a marca de
// alterações, a leitura por faixas de chave, a inclusão repetida e o esvaziar.
#include "auxiliares.h"
#include "bancotemporario.h"
#include "data/errodados.h"
#include "data/inclusao.h"
#include "data/leitorordem.h"
#include "data/transacao.h"

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

// Outra tela grava pela mesma conexão, outro programa pelo arquivo: as duas
// gravações mudam a marca; ler não muda.
TEST_F(BancoTemporario, MarcaDeAlteracoesVeGravacaoPropriaEDeOutraConexao)
{
    const dados::MarcaAlteracoes inicio = banco->marcaAlteracoes();
    dados::Cursor c(*banco, T("tbclientes"));
    c.abrir();
    c.contar();
    EXPECT_EQ(banco->marcaAlteracoes(), inicio);

    incluir(T("tbclientes"), {{T("CODCLI"), T("000001")}});
    const dados::MarcaAlteracoes propria = banco->marcaAlteracoes();
    EXPECT_NE(propria, inicio);

    ASSERT_EQ(testes::sqlDireto(banco->arquivo(), T("INSERT INTO tbclientes (CODCLI) VALUES ('000002')")), T(""));
    const dados::MarcaAlteracoes externa = banco->marcaAlteracoes();
    EXPECT_NE(externa, propria);
    EXPECT_EQ(externa.alteracoes, propria.alteracoes);  // só o arquivo mudou
    EXPECT_EQ(banco->marcaAlteracoes(), externa);
}

class LeituraPorFaixas : public BancoTemporario {
protected:
    void SetUp() override
    {
        BancoTemporario::SetUp();
        // Nomes repetidos desempatam pelo rowid, como no cursor.
        const char *linhas[][3] = {{"000001", "CARLOS", "A"}, {"000002", "ANA", "B"}, {"000003", "CARLOS", "A"},
                                   {"000004", "BRUNO", "A"},  {"000005", "DANIEL", "B"}};
        for (auto &l : linhas)
            incluir(T("tbclientes"), {{T("CODCLI"), T(l[0])}, {T("RAZAOSOCIAL"), T(l[1])}, {T("CIDADE1"), T(l[2])}});
        cursor = std::make_unique<dados::Cursor>(*banco, T("tbclientes"));
        cursor->abrir();
        ordem = {T("RAZAOSOCIAL")};
    }
    QStringList codigos(const QVector<dados::LinhaOrdem> &linhas)
    {
        QStringList r;
        for (const auto &l : linhas) r << l.textos.value(0);
        return r;
    }
    std::unique_ptr<dados::Cursor> cursor;
    QStringList ordem;
};

TEST_F(LeituraPorFaixas, ContaPulaEConta)
{
    const dados::LeitorOrdem leitor(*cursor, ordem);
    EXPECT_EQ(leitor.contar(), 5);
    const dados::ChaveOrdem primeira = leitor.primeira();
    ASSERT_EQ(primeira.size(), 2);
    EXPECT_EQ(primeira[0].toString(), T("ANA"));
    EXPECT_EQ(primeira[1].metaType().id(), QMetaType::LongLong);

    // Ordem: ANA(2) BRUNO(4) CARLOS(1) CARLOS(3) DANIEL(5).
    const dados::ChaveOrdem terceira = leitor.seguinte(primeira, 1);
    ASSERT_EQ(terceira.size(), 2);
    EXPECT_EQ(terceira[0].toString(), T("CARLOS"));
    EXPECT_TRUE(leitor.seguinte(primeira, 4).isEmpty());
    EXPECT_EQ(leitor.contarEntre(primeira, terceira), 2);

    const QStringList campos{T("CODCLI"), T("RAZAOSOCIAL")};
    EXPECT_EQ(codigos(leitor.ler(primeira, 0, 10, campos)),
              (QStringList{T("000002"), T("000004"), T("000001"), T("000003"), T("000005")}));
    const auto meio = leitor.ler(terceira, 1, 2, campos);
    EXPECT_EQ(codigos(meio), (QStringList{T("000003"), T("000005")}));
    EXPECT_EQ(meio.value(1).textos.value(1), T("DANIEL"));
    EXPECT_TRUE(leitor.ler(primeira, 5, 10, campos).isEmpty());  // salto além do fim
}

TEST_F(LeituraPorFaixas, RespeitaARestricaoDoCursor)
{
    cursor->restringir(T("CIDADE1"), T("B"));
    const dados::LeitorOrdem leitor(*cursor, ordem);
    EXPECT_EQ(leitor.contar(), 2);
    EXPECT_EQ(codigos(leitor.ler(leitor.primeira(), 0, 10, {T("CODCLI")})), (QStringList{T("000002"), T("000005")}));
    EXPECT_EQ(codigos(leitor.ler(leitor.primeira(), 1, 10, {T("CODCLI")})), QStringList{T("000005")});
}

// A inclusão converte como o programa grava e recusa um valor inválido;
// esvaziar apaga tudo.
TEST_F(BancoTemporario, InclusaoEmLoteEEsvaziar)
{
    {
        dados::Transacao t(*banco);
        dados::Inclusao inc(*banco, T("tbclientes"), {T("CODCLI"), T("DATA")});
        inc.incluir({T("000001"), T("31/12/2007")});
        inc.incluir({T("000002"), T("01/01/2008")});
        EXPECT_THROW(inc.incluir({T("000003"), T("31/02/2008")}), dados::ErroDados);
        t.confirmar();
    }
    dados::Cursor c(*banco, T("tbclientes"));
    c.abrir();
    EXPECT_EQ(c.contar(), 2);
    ASSERT_TRUE(c.localizarChave({T("000001")}));
    EXPECT_EQ(c.texto(T("DATA")), T("31/12/2007"));
    banco->esvaziar(T("tbclientes"));
    EXPECT_EQ(c.contar(), 0);
}

}  // namespace
