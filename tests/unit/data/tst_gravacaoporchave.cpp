#include "motores.h"
#include "data/errodados.h"
#include "data/gravacaoporchave.h"
#include "data/transacao.h"

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

class GravacaoPorChave : public BancoNosMotores {
protected:
    void SetUp() override
    {
        BancoNosMotores::SetUp();
        if (!banco) return;
        incluir(T("tbclientes"), {{T("CODCLI"), T("000001")}, {T("RAZAOSOCIAL"), T("ANTIGA")},
                                  {T("EMAIL"), T("a@b.com.br")}, {T("VALOR"), T("10,00")}});
    }

    QString campo(const char *cod, const char *nome)
    {
        dados::Cursor c(*banco, T("tbclientes"));
        c.abrir();
        return c.localizarChave({T(cod)}) ? c.texto(T(nome)) : T("<sem registro>");
    }

    qint64 contar()
    {
        dados::Cursor c(*banco, T("tbclientes"));
        c.abrir();
        return c.contar();
    }

    const QStringList campos{T("CODCLI"), T("RAZAOSOCIAL"), T("VALOR")};
};

// Código existente é alterado só nos campos dados, código novo é incluído, e
// o mesmo código repetido na mesma carga altera o que acabou de entrar.
TEST_P(GravacaoPorChave, AlteraExistenteIncluiNovoEPreservaOsOutrosCampos)
{
    {
        dados::GravacaoPorChave g(*banco, T("tbclientes"), campos);
        g.gravar({T("000001"), T("PADARIA"), T("12,50")});
        g.gravar({T("000002"), T("AÇOUGUE"), T("3,00")});
        g.gravar({T("000002"), T("AÇOUGUE SÃO JOÃO"), T("4,00")});
    }
    EXPECT_EQ(contar(), 2);
    EXPECT_EQ(campo("000001", "RAZAOSOCIAL"), T("PADARIA"));
    EXPECT_EQ(campo("000001", "VALOR"), T("12,50"));
    EXPECT_EQ(campo("000001", "EMAIL"), T("a@b.com.br"));
    EXPECT_EQ(campo("000002", "RAZAOSOCIAL"), T("AÇOUGUE SÃO JOÃO"));
    EXPECT_EQ(campo("000002", "VALOR"), T("4,00"));
}

// Um cursor aberto na tabela (outra tela) vê a gravação.
TEST_P(GravacaoPorChave, CursorAbertoVeAGravacao)
{
    dados::Cursor tela(*banco, T("tbclientes"));
    tela.abrir();
    {
        dados::GravacaoPorChave g(*banco, T("tbclientes"), campos);
        g.gravar({T("000001"), T("PADARIA"), T("1")});
    }
    EXPECT_EQ(tela.texto(T("RAZAOSOCIAL")), T("PADARIA"));
}

// Registro em edição noutra tela e valor que o campo recusa: erro claro, e
// o registro fica como estava.
TEST_P(GravacaoPorChave, RecusasNaoMudamORegistro)
{
    dados::Cursor tela(*banco, T("tbclientes"));
    tela.abrir();
    ASSERT_TRUE(tela.localizarChave({T("000001")}));
    ASSERT_TRUE(tela.editar());
    dados::GravacaoPorChave g(*banco, T("tbclientes"), campos);
    try {
        g.gravar({T("000001"), T("PADARIA"), T("1")});
        ADD_FAILURE() << "gravou o registro em edição";
    } catch (const dados::ErroDados &e) {
        EXPECT_EQ(e.mensagem(), T("o código 000001 está sendo alterado por outro usuário"));
    }
    tela.cancelar();
    EXPECT_THROW(g.gravar({T("000001"), T("PADARIA"), T("doze")}), dados::ErroDados);
    EXPECT_EQ(campo("000001", "RAZAOSOCIAL"), T("ANTIGA"));
    // Liberado o registro, a mesma gravação passa.
    g.gravar({T("000001"), T("PADARIA"), T("1")});
    EXPECT_EQ(campo("000001", "RAZAOSOCIAL"), T("PADARIA"));
}

NOS_DOIS_MOTORES(GravacaoPorChave);

}  // namespace
