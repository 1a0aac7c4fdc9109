// Peça comum das telas de operação e as telas de recibo, despesas do motoboy
// e ordem sobre ela: numeração, "&Novo" que só inclui, linhas de despesa e o
// valor por extenso que quebra de linha no documento gráfico.
#include "common/campomascara.h"
#include "output/canal.h"
#include "output/imphtml.h"
#include "service/tarvelisco0022_4.h"
#include "data/cursor.h"
#include "common/acessodados.h"
#include "data/datamodule.h"
#include "output/grafico.h"
#include "common/mensagens.h"
#include "output/recibo.h"
#include "service/tarvelisco0021_0.h"
#include "service/tarvelisco0022_0.h"
#include "service/tarvelisco0031_0.h"
#include "common/telaoperacao.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Captures every message box for the tests: it registers itself as the interceptor when
// constructed and removes itself when destroyed, so boxes go to it instead of the screen only
// while a fixture is alive. Each text is kept in arrival order, and Yes/No questions are answered
// Yes, any other box Ok.
class Caixas : public msg::Interceptador {
public:
    Caixas() { msg::definirInterceptador(this); }
    ~Caixas() override { msg::definirInterceptador(nullptr); }
    msg::Resposta responder(const msg::Mensagem &m) override
    {
        textos << m.texto;
        // Answering Yes is what lets confirmations go through, such as the cancel in the expenses
        // test that deletes the entry's lines.
        return m.botoes == msg::Botoes::SimNao ? msg::Resposta::Sim : msg::Resposta::Ok;
    }
    // Not cleared between calls; tests that check several cases clear it themselves before each
    // one.
    QStringList textos;
};

// Each test gets a fresh data module in its own temporary directory, and that module is made the
// source for the acesso functions the screens use. TearDown unsets the source before destroying
// the module, so nothing is left pointing at a freed module.
class Operacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDataModule1>(pasta.path());
        acesso::definirFonte(dm.get());
    }
    void TearDown() override
    {
        acesso::definirFonte(nullptr);
        dm.reset();
    }

    // Inserts one row, setting only the listed fields as text; any other field keeps whatever the
    // cursor gives a new row.
    void incluir(const QString &tabela, const QList<QPair<QString, QString>> &campos)
    {
        dados::Cursor c(dm->banco(), tabela);
        c.abrir();
        c.inserir();
        for (const auto &p : campos) c.definirTexto(p.first, p.second);
        c.gravar();
    }
    // Returns "<sem registro>" when no row has the exact key, so a missing row is told apart from
    // a row whose field is empty.
    QString campo(const QString &tabela, const QString &chave, const QString &nome)
    {
        auto c = operacao::registroExato(tabela, chave);
        return c ? c->texto(nome) : QStringLiteral("<sem registro>");
    }
    qint64 contar(const QString &tabela)
    {
        dados::Cursor c(dm->banco(), tabela);
        c.abrir();
        return c.contar();
    }

    // Declared before dm, so the directory holding the database outlives the module even without
    // TearDown.
    QTemporaryDir pasta;
    Caixas caixas;
    std::unique_ptr<TDataModule1> dm;
};

// O maior número guardado mais um; chaves que não são números não contam e
// o último número possível não vira um número cortado.
TEST_F(Operacao, ProximoNumeroPulaChavesNaoNumericasERecusaEstouro)
{
    struct Caso {
        const char *tabela;
        const char *campo;
        QStringList guardados;
        const char *esperado;
        bool erro;
    };
    // Traced: 41 and 7 give 42; "ABCDEFGHIJ" and "00000000X1" are skipped, so 9 gives 10; only
    // "ZZZ" counts as an empty table and gives 1; the duplicated 3 still gives 4; 9999999999 has
    // no ten-digit successor, so the result is empty and an error is set.
    const Caso casos[] = {
        {"tbrecibo", "RECIBO", {}, "0000000001", false},
        {"tbrecibo", "RECIBO", {"0000000041", "0000000007"}, "0000000042", false},
        {"tbordem", "COMANDA", {"0000000009", "ABCDEFGHIJ", "00000000X1"}, "0000000010", false},
        {"tbordem", "COMANDA", {"ZZZ"}, "0000000001", false},
        {"tbentrdesp", "NUMDESP", {"0000000003", "0000000003", "0000000002"}, "0000000004", false},
        {"tbrecibo", "RECIBO", {"9999999999"}, "", true},
    };
    for (const Caso &c : casos) {
        // Deletes the current row until none is left, so each case sees only its own stored
        // numbers.
        dados::Cursor limpa(dm->banco(), QLatin1String(c.tabela));
        limpa.abrir();
        while (limpa.temRegistro()) limpa.excluir();
        for (const QString &n : c.guardados) incluir(QLatin1String(c.tabela), {{QLatin1String(c.campo), n}});
        QString erro;
        EXPECT_EQ(operacao::proximoNumero(QLatin1String(c.tabela), QLatin1String(c.campo), &erro),
                  QLatin1String(c.esperado))
            << c.tabela << " " << c.guardados.join(',').toStdString();
        // The error text is filled only on failure; its presence must match the case's flag.
        EXPECT_EQ(!erro.isEmpty(), c.erro) << erro.toStdString();
    }
}

// The same blocked courier is looked up with two refusal keys; the key decides which message is
// shown.
TEST_F(Operacao, CodigoBloqueadoRecusadoComAMensagemDaTabelaDeRecusas)
{
    incluir(QStringLiteral("tbmotociclista"), {{"COD", "000004"}, {"NOME", "PEDRO"}, {"SITUACAO", "BLOQUEADO"}});
    QLineEdit campo;
    struct Caso {
        const char *chave;
        const char *mensagem;
    };
    // O mesmo motociclista bloqueado, com o texto de cada tela.
    for (const Caso &c : {Caso{"ordem_servico", "Situação do Motorista BLOQUEADO."},
                          Caso{"entrada_despesa", "Situação do Motoboy BLOQUEADO."}}) {
        caixas.textos.clear();
        campo.setText(QStringLiteral("4"));
        const auto r = operacao::buscarCodigo(
            &campo, {QStringLiteral("tbmotociclista"), QStringLiteral("COD"), QStringLiteral("TTarvelisco0012_1"),
                     QLatin1String(c.chave), QStringLiteral("inexistente")});
        // A refused code returns no record and clears the typed text, so the screen cannot keep a
        // blocked code.
        EXPECT_EQ(r, nullptr);
        EXPECT_EQ(caixas.textos, QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(campo.text().isEmpty());
    }
}

// Valor digitado sem sair do campo: gravado formatado e com o extenso inteiro,
// mesmo passando dos 80 caracteres do campo.
TEST_F(Operacao, ReciboGravaExtensoDoValorFormatadoSemCortar)
{
    TTarvelisco0022_0 tela;
    // The table starts empty, so the new receipt takes 0000000001.
    tela.Btn_NovoClick();
    tela.Edcodcli->setText(QStringLiteral("000007"));
    tela.Edvalor->setText(QStringLiteral("14454,5"));
    tela.Btn_GravarClick();
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join('|').toStdString();
    const QString extenso = QStringLiteral("QUATORZE MIL QUATROCENTOS E CINQUENTA E QUATRO REAIS CINQUENTA CENTAVOS.");
    EXPECT_EQ(campo(QStringLiteral("tbrecibo"), QStringLiteral("0000000001"), QStringLiteral("VALOR")),
              QStringLiteral("14454,50"));
    EXPECT_EQ(campo(QStringLiteral("tbrecibo"), QStringLiteral("0000000001"), QStringLiteral("EXTENSO")), extenso);
    EXPECT_EQ(tela.Edextenso->text(), extenso);
    EXPECT_EQ(tela.reciboCarregado(), QStringLiteral("0000000001"));
    // After saving, the screen treats the receipt as loaded and enables printing.
    EXPECT_TRUE(tela.Btn_Imprimir->isEnabled());
}

TEST_F(Operacao, OrdemNovoComNumeroExistenteNaoMudaNada)
{
    TTarvelisco0021_0 tela;
    tela.Btn_NovoClick();
    tela.Edsolicit->setText(QStringLiteral("MARIA"));
    tela.Btn_GravarClick();
    ASSERT_EQ(contar(QStringLiteral("tbordem")), 1);
    // The second "&Novo" proposes a new number, but the typed 0000000001 overrides it; the save is
    // refused with one message and the first order keeps MARIA.
    tela.Btn_NovoClick();
    tela.Edcomanda->setText(QStringLiteral("0000000001"));  // número digitado que já existe
    tela.Edsolicit->setText(QStringLiteral("JOSE"));
    tela.Btn_GravarClick();
    EXPECT_EQ(caixas.textos, QStringList{QStringLiteral("Número da ordem de serviço já existente.")});
    EXPECT_EQ(contar(QStringLiteral("tbordem")), 1);
    EXPECT_EQ(campo(QStringLiteral("tbordem"), QStringLiteral("0000000001"), QStringLiteral("SOLICITANTE")),
              QStringLiteral("MARIA"));
}

// A alteração regrava a ordem carregada, com o número dela, mesmo que outro
// número tenha sido digitado na tela.
TEST_F(Operacao, OrdemAlteradaMantemONumeroCarregado)
{
    TTarvelisco0021_0 tela;
    tela.Btn_NovoClick();
    tela.Btn_GravarClick();  // 0000000001
    tela.Btn_NovoClick();
    tela.Edsolicit->setText(QStringLiteral("MARIA"));
    tela.Btn_GravarClick();  // 0000000002
    // Puts the screen into alteration of the order last saved, 0000000002; the number typed next
    // is not used as the key.
    tela.senhaCertaAlterar();
    tela.Edcomanda->setText(QStringLiteral("0000000001"));
    tela.Edsolicit->setText(QStringLiteral("JOSE"));
    tela.Btn_GravarClick();
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join('|').toStdString();
    EXPECT_EQ(contar(QStringLiteral("tbordem")), 2);
    // An empty string, not "<sem registro>", shows order 0000000001 still exists with its empty
    // requester untouched.
    EXPECT_EQ(campo(QStringLiteral("tbordem"), QStringLiteral("0000000001"), QStringLiteral("SOLICITANTE")), QString());
    EXPECT_EQ(campo(QStringLiteral("tbordem"), QStringLiteral("0000000002"), QStringLiteral("SOLICITANTE")),
              QStringLiteral("JOSE"));
    EXPECT_EQ(tela.Edcomanda->text(), QStringLiteral("0000000002"));
}

// Opens a new expenses entry for courier 000003 next to a row of another entry numbered 0000000001
// worth 4,00; every count and total below includes or excludes that row on purpose.
class Despesas : public Operacao {
protected:
    void SetUp() override
    {
        Operacao::SetUp();
        incluir(QStringLiteral("tbmotociclista"), {{"COD", "000003"}, {"NOME", "JOAO"}, {"SITUACAO", "ATIVO"}});
        // Linha de outra entrada, que nada desta tela pode tocar.
        incluir(QStringLiteral("tbentrdesp"), {{"NUMDESP", "0000000001"}, {"CODDESP", "000001"}, {"VALOR", "4,00"}});
        tela = std::make_unique<TTarvelisco0031_0>();
        tela->Btn_NovoClick();
        tela->Edcodmot->setText(QStringLiteral("000003"));
        tela->Edmotoboy->setText(QStringLiteral("JOAO"));
    }
    void TearDown() override
    {
        tela.reset();
        Operacao::TearDown();
    }
    // Adds one expense line with the given value; the date is whatever the date field holds at the
    // time.
    void linha(const char *valor)
    {
        tela->Edcoddesp->setText(QStringLiteral("000001"));
        tela->Eddespesa->setText(QStringLiteral("COMBUSTIVEL"));
        tela->Edvalor->setText(QLatin1String(valor));
        tela->Btn_IncDespClick();
    }
    std::unique_ptr<TTarvelisco0031_0> tela;
};

TEST_F(Despesas, LinhaComDataVaziaOuImpossivelNaoEntra)
{
    const struct {
        const char *data;
        QStringList mensagens;
    } casos[] = {
        {"  /  /    ", {QStringLiteral("Informe a data da despesa.")}},
        {"31/02/2026", {QStringLiteral("Dia incorreto, pois neste mês não tem dia 29, 30 ou 31")}},
        {"00/13/2026", {QStringLiteral("Dia incorreto!"), QStringLiteral("Mês incorreto!")}},
    };
    // For each bad date the line is refused with the listed messages in order, and the table keeps
    // only the other entry's row.
    for (const auto &c : casos) {
        caixas.textos.clear();
        tela->Eddata->setText(QLatin1String(c.data));
        linha("10");
        EXPECT_EQ(caixas.textos, c.mensagens) << c.data;
        EXPECT_EQ(contar(QStringLiteral("tbentrdesp")), 1) << c.data;
    }
}

// O total é a soma das linhas gravadas: uma linha mudada por fora aparece
// na próxima conta, e alterar sem linha escolhida não mexe em nada.
TEST_F(Despesas, TotalEhSempreASomaDasLinhasGravadas)
{
    // 10 + 5,5 gives 15,50.
    linha("10");
    linha("5,5");
    EXPECT_EQ(tela->Edtotentr->text(), QStringLiteral("15,50"));
    {
        dados::Cursor c(dm->banco(), QStringLiteral("tbentrdesp"));
        c.abrir();
        // The last row in cursor order is the 5,5 line; it is changed to 6,00 directly in the
        // table, outside the screen.
        c.ultimo();
        ASSERT_TRUE(c.editar());
        c.definirTexto(QStringLiteral("VALOR"), QStringLiteral("6,00"));
        c.gravar();
    }
    // The total becomes 10 + 6 + 1 = 17,00; a running total kept by the screen would have shown
    // 16,50.
    linha("1");
    EXPECT_EQ(tela->Edtotentr->text(), QStringLiteral("17,00"));

    // With no line selected, both alter and delete only warn, in that order.
    caixas.textos.clear();
    tela->Edcoddesp->setText(QStringLiteral("000001"));
    tela->Eddespesa->setText(QStringLiteral("X"));
    tela->Edvalor->setText(QStringLiteral("99"));
    tela->Btn_AltDespClick();
    tela->Btn_ExcDespClick();
    EXPECT_EQ(caixas.textos, (QStringList{QStringLiteral("Selecione o item para a alteração."),
                                          QStringLiteral("Selecione o item para a exclusão.")}));
    // Key "1" finds the other entry's row, which keeps its 4,00.
    EXPECT_EQ(campo(QStringLiteral("tbentrdesp"), QStringLiteral("1"), QStringLiteral("VALOR")), QStringLiteral("4,00"));
    // The other entry's row plus this entry's three lines.
    EXPECT_EQ(contar(QStringLiteral("tbentrdesp")), 4);
    EXPECT_EQ(tela->Edtotentr->text(), QStringLiteral("17,00"));

    // Cancelar com "Sim" apaga as linhas desta entrada, só elas.
    tela->Btn_CancelClick();
    // Caixas answers Yes to the cancel question, leaving only the other entry's row.
    EXPECT_EQ(contar(QStringLiteral("tbentrdesp")), 1);
    EXPECT_EQ(campo(QStringLiteral("tbentrdesp"), QStringLiteral("1"), QStringLiteral("NUMDESP")),
              QStringLiteral("0000000001"));
}

// O documento leva o endereço do cliente de código igual ao do recibo; o
// cliente "mais próximo" é outro e não aparece.
TEST_F(Operacao, DocumentoDoReciboUsaSoOClienteDeCodigoIgual)
{
    // Client 000007 is never inserted, so the receipt's code matches no client; 000008 is the
    // nearby code that must not be used in its place.
    incluir(QStringLiteral("tbclientes"), {{"CODCLI", "000008"}, {"RAZAOSOCIAL", "OUTRO"}, {"ENDERECO1", "RUA X"},
                                           {"TELEFONE1_1", "1111-2222"}, {"SITUACAO", "ATIVO"}});
    TTarvelisco0022_0 tela;
    tela.Edcodcli->setText(QStringLiteral("000007"));
    auto c = TTarvelisco0022_4::camposDocumento(tela, true);
    EXPECT_EQ(c.value(QStringLiteral("ENDERECO1")), QString());
    EXPECT_EQ(c.value(QStringLiteral("TELEFONE1_1")), QString());
    // Ed2 carries the flag passed to camposDocumento as "True" or "False".
    EXPECT_EQ(c.value(QStringLiteral("Ed2")), QStringLiteral("True"));
    tela.Edcodcli->setText(QStringLiteral("000008"));
    c = TTarvelisco0022_4::camposDocumento(tela, false);
    EXPECT_EQ(c.value(QStringLiteral("ENDERECO1")), QStringLiteral("RUA X"));
    EXPECT_EQ(c.value(QStringLiteral("Ed2")), QStringLiteral("False"));
}

// Endereço, bairro, cidade, telefone e CNPJ vazios saem como espaços
// "&nbsp" (sem ponto e vírgula) na página do recibo; uma via, um título.
TEST_F(Operacao, HtmlDoReciboComCamposVazios)
{
    // Only the receipt number, the state and Ed2 are given; every other field is empty, which the
    // page pads with "&nbsp": forty for the address, ten for each other one.
    saida::Contexto ctx;
    ctx.campos = {{QStringLiteral("Edrecibo"), QStringLiteral("0000000003")}, {QStringLiteral("UF1"), QStringLiteral("SP")},
                  {QStringLiteral("Ed2"), QStringLiteral("False")}};
    const QString arq = pasta.filePath(QStringLiteral("r.html"));
    auto canal = saida::CanalTexto::arquivo(arq);
    saida::RelatorioHtml r(*canal, saida::Empresa{}, QString());
    saida::rel::htmlRecibo(r, ctx);
    // Concluding the channel before opening the file makes the whole page readable.
    canal->concluir();
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is decoded as Latin-1, and the accented labels are compared after that decoding.
    const QString html = QString::fromLatin1(f.readAll());
    const QString nb = QStringLiteral("&nbsp");
    EXPECT_TRUE(html.contains(QString::fromUtf8("Endereço : ") +
                              nb.repeated(40) + QStringLiteral(" - Bairro : ") + nb.repeated(10) +
                              QStringLiteral(" - Cidade : ") + nb.repeated(10) + QStringLiteral(" - UF : SP <br>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Telefone : ") + nb.repeated(10) + QStringLiteral(" - C.N.P.J. / C.P.F. : ") +
                              nb.repeated(10) + QStringLiteral(" - Inscri")));
    EXPECT_EQ(html.count(QStringLiteral("<h1 align=\"center\">RECIBO</h1>")), 1);
    // The page ends with CRLF line endings after the closing tags.
    EXPECT_TRUE(html.endsWith(QStringLiteral("</body>\r\n</html>\r\n")));
}

// Wrapping at 190.5 mm in Arial 10: short text stays one line, long text splits into lines that
// each fit the width, and joining them back with single spaces gives the original text up to
// whitespace, so no word is lost.
TEST(DocumentoRecibo, ExtensoLongoQuebraSemPerderTexto)
{
    const grafico::Fonte f = grafico::arial(10);
    const QString curto = QStringLiteral("A quantia de R$ 15,00 -  QUINZE REAIS ");
    EXPECT_EQ(saida::rel::quebrarTexto(curto, f, grafico::mm(190.5)), QStringList{curto});
    const QString longo = QStringLiteral("A quantia de R$ 9777777,77 - ") + QStringLiteral("NOVECENTOS E SETENTA ").repeated(8);
    const QStringList linhas = saida::rel::quebrarTexto(longo, f, grafico::mm(190.5));
    ASSERT_GE(linhas.size(), 2);
    for (const QString &l : linhas) EXPECT_LE(grafico::largura(f, l), grafico::mm(190.5)) << l.toStdString();
    EXPECT_EQ(linhas.join(QLatin1Char(' ')).simplified(), longo.simplified());
}

}  // namespace
