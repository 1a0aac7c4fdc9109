/*
 * Exercises the Consulta query builder on both engines, over five order rows inserted in SetUp. It
 * covers filters (onde, ondeAlgum), ordering by a field name with optional desc, contar, somar,
 * vazia, and reading fields by name or by a position looked up once. Dates and money are stored as
 * text in the program's format, so the tests prove that comparisons and sums treat them as dates
 * and numbers. A second suite sends hostile strings through every path where typed text reaches
 * SQL.
 */
#include "bancotemporario.h"
#include "motores.h"
#include "data/consulta.h"
#include "data/errodados.h"

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

class ConsultaOrdens : public BancoNosMotores {
protected:
    void SetUp() override
    {
        BancoNosMotores::SetUp();
        // With the PostgreSQL parameter and no test cluster, the base SetUp leaves banco empty, so
        // no rows are inserted.
        if (!banco) return;
        const char *ordens[][4] = {
            {"0000000001", "30/12/2007", "000001", "100,50"}, {"0000000002", "31/12/2007", "000002", "60"},
            {"0000000003", "01/01/2008", "000001", "12,3333333333333"}, {"0000000004", "15/01/2008", "000001", "7,25"},
            {"0000000005", "01/02/2008", "000002", "1000,00"},
        };
        for (auto &o : ordens)
            incluir(T("tbordem"), {{T("COMANDA"), T(o[0])}, {T("DATA"), T(o[1])}, {T("CODCLI"), T(o[2])},
                                   {T("TOTVAL"), T(o[3])}});
    }

    // Keeps only the last digit of each COMANDA, which is enough to tell the rows apart and to
    // check their order.
    static QStringList comandas(dados::Consulta &q)
    {
        QStringList r;
        q.abrir();
        while (q.proximo()) r << q.texto(T("COMANDA")).right(1);
        return r;
    }
};

TEST_P(ConsultaOrdens, PeriodoComparaDatasComoDatas)
{
    dados::Consulta q(*banco, T("tbordem"));
    // Compared as text, no row would pass both bounds, because the lower bound starts with 31 and
    // the upper bound with 15. Compared as dates, rows 2, 3 and 4 pass.
    q.onde(T("DATA"), T(">="), T("31/12/2007")).onde(T("DATA"), T("<="), T("15/01/2008")).ordenarPor(T("Data"));
    EXPECT_EQ(comandas(q), (QStringList{T("2"), T("3"), T("4")}));
    EXPECT_EQ(q.contar(), 3);
    EXPECT_FALSE(q.vazia());
}

TEST_P(ConsultaOrdens, ValoresComparamESomamComoNumeros)
{
    dados::Consulta q(*banco, T("tbordem"));
    // Numerically, rows 5, 1 and 2 exceed 50. Compared as text, the comma-decimal strings would
    // instead pick rows 2 and 4 and drop rows 1 and 5.
    q.onde(T("TOTVAL"), T(">"), T("50")).ordenarPor(T("TOTVAL desc"));
    EXPECT_EQ(comandas(q), (QStringList{T("5"), T("1"), T("2")}));
    dados::Consulta s(*banco, T("tbordem"));
    s.onde(T("CODCLI"), T("="), T("000001"));
    // Client 000001 owns rows 1, 3 and 4, which sum to about 120.0833; the tolerance absorbs
    // floating-point rounding.
    EXPECT_NEAR(s.somar(T("TOTVAL")), 100.50 + 12.3333333333333 + 7.25, 1e-9);
    s.abrir();
    ASSERT_TRUE(s.proximo());
    EXPECT_EQ(s.texto(T("TOTVAL")), T("100,50"));  // lido exatamente como escrito
    EXPECT_DOUBLE_EQ(s.numero(T("TOTVAL")), 100.5);
}

TEST_P(ConsultaOrdens, AlternativasEPrefixo)
{
    dados::Consulta q(*banco, T("tbordem"));
    q.ondeAlgum({{T("COMANDA"), T("="), T("0000000001")}, {T("COMANDA"), T("="), T("0000000005")}})
        .ordenarPor(T("Comanda"));
    EXPECT_EQ(comandas(q), (QStringList{T("1"), T("5")}));
    dados::Consulta p(*banco, T("tbordem"));
    // The comeca operator is a prefix match. Nine zeros begin every comanda, so all five rows
    // return.
    p.onde(T("COMANDA"), T("comeca"), T("000000000")).ordenarPor(T("Comanda desc"));
    EXPECT_EQ(comandas(p).size(), 5);
}

TEST_P(ConsultaOrdens, ConsultaSemLinhas)
{
    dados::Consulta q(*banco, T("tbordem"));
    q.onde(T("DATA"), T(">="), T("01/01/2020"));
    EXPECT_TRUE(q.vazia());
    EXPECT_EQ(q.contar(), 0);
    EXPECT_EQ(q.somar(T("TOTVAL")), 0.0);
    q.abrir();
    EXPECT_FALSE(q.proximo());
}

// Pela posição (achada uma vez) cada campo sai igual ao lido pelo nome, em
// todos os tipos, vazio e acentuado; acrescentar escreve depois do que já há.
TEST_P(ConsultaOrdens, PosicaoLeIgualAoNome)
{
    incluir(T("tbordem"), {{T("COMANDA"), T("0000000006")}, {T("DATA"), T("02/02/2008")}, {T("CODCLI"), T("ção€")}});
    dados::Consulta q(*banco, T("tbordem"));
    q.ordenarPor(T("Comanda"));
    const QVector<dados::DefCampo> &campos = q.def().campos;
    q.abrir();
    int linhas = 0;
    bool acentuado = false;
    while (q.proximo()) {
        ++linhas;
        for (const dados::DefCampo &c : campos) {
            // posicao receives the lower-cased name and still resolves it, so the lookup ignores
            // case.
            const int p = q.posicao(c.nome.toLower());
            const QString peloNome = q.texto(c.nome);
            EXPECT_EQ(q.texto(p), peloNome) << c.nome.toStdString();
            QString destino = T("x|");
            // acrescentar appends the field text after the existing string instead of replacing
            // it.
            q.acrescentar(p, destino);
            EXPECT_EQ(destino, T("x|") + peloNome) << c.nome.toStdString();
            acentuado = acentuado || peloNome == T("ção€");
        }
    }
    EXPECT_EQ(linhas, 6);
    EXPECT_TRUE(acentuado);
    EXPECT_THROW(q.posicao(T("NAOEXISTE")), dados::ErroDados);
}

TEST_P(ConsultaOrdens, EntradasInvalidasRecusadas)
{
    dados::Consulta q(*banco, T("tbordem"));
    EXPECT_THROW(q.onde(T("NAOEXISTE"), T("="), T("1")), dados::ErroDados);
    EXPECT_THROW(q.onde(T("DATA"), T("; DROP"), T("1")), dados::ErroDados);
    EXPECT_THROW(q.ordenarPor(T("DATA; DROP TABLE tbordem")), dados::ErroDados);
    // An impossible date is accepted by onde and is only rejected when abrir runs the query.
    q.onde(T("DATA"), T(">="), T("31/02/2008"));
    EXPECT_THROW(q.abrir(), dados::ErroDados);
}

// Textos hostis em todo lugar onde um valor digitado chega ao SQL: gravação,
// busca por chave, busca aproximada, condição e prefixo. Nada muda o comando.
class TextoHostil : public BancoTemporario, public ::testing::WithParamInterface<QString> {};

TEST_P(TextoHostil, ChegaAoBancoComoDado)
{
    const QString v = GetParam();
    incluir(T("tbclientes"), {{T("CODCLI"), T("000001")}, {T("RAZAOSOCIAL"), T("NORMAL")}});
    incluir(T("tbclientes"), {{T("CODCLI"), v}, {T("RAZAOSOCIAL"), v}, {T("EMAIL"), v}});

    dados::Cursor c(*banco, T("tbclientes"));
    c.abrir();
    ASSERT_TRUE(c.localizarChave({v}));
    EXPECT_EQ(c.texto(T("RAZAOSOCIAL")), v);
    ASSERT_TRUE(c.definirIndice(T("RAZAOSOCIAL")));
    // The only other name is NORMAL, and the search stops on the first name not before v, so it
    // must land on the hostile row; EMAIL confirms this.
    c.localizarProximo({v});
    EXPECT_EQ(c.texto(T("EMAIL")), v);

    dados::Consulta q(*banco, T("tbclientes"));
    q.onde(T("RAZAOSOCIAL"), T("="), v);
    EXPECT_EQ(q.contar(), 1);
    dados::Consulta p(*banco, T("tbclientes"));
    p.onde(T("RAZAOSOCIAL"), T("comeca"), v);
    EXPECT_EQ(p.contar(), 1);
    dados::Consulta todos(*banco, T("tbclientes"));
    EXPECT_EQ(todos.contar(), 2);  // nenhuma tabela apagada, nenhuma linha a mais
}

QString invalidoUtf8() { return QString::fromUtf8(QByteArray("\xC3\x28\xFF\xFE", 4)); }

// Test names use the index because the values hold quotes, spaces and control characters. The list
// covers quotes, SQL comments, LIKE wildcards, an embedded NUL, 5000 characters and backslash
// escapes.
INSTANTIATE_TEST_SUITE_P(
    Textos, TextoHostil,
    ::testing::Values(T("O'BRIEN"), T("\"; DROP TABLE tbclientes; --"), T("' OR '1'='1"), T("100%"), T("A_B%"),
                      T("-- comentário"), T("a;b;c"), QString(QStringLiteral("ZERO") + QChar(0) + T("NUL")),
                      QString(5000, QLatin1Char('X')), invalidoUtf8(), T("\\' \\\" \\\\")),
    [](const ::testing::TestParamInfo<QString> &i) { return "texto" + std::to_string(i.index); });

NOS_DOIS_MOTORES(ConsultaOrdens);

}  // namespace
