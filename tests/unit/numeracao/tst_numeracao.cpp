// Numeração "maior + 1" com várias estações: outra estação grava o número que
// a tela mostrou entre o "&Novo" e a gravação. A gravação fica com o próximo
// livre, avisa os dois números e não toca no documento da outra estação.
#include "common/inclusaonumerada.h"
#include "data/consulta.h"
#include "data/errodados.h"
#include "registers/apoio.h"
#include "service/tarvelisco0021_0.h"
#include "service/tarvelisco0022_0.h"
#include "service/tarvelisco0031_0.h"

#include <QTableWidget>
#include <functional>

namespace {

const QString kOutra = QStringLiteral("OUTRA ESTACAO");
const QString kNossa = QStringLiteral("ESTA ESTACAO");

class Numeracao : public AmbienteCadastro {
protected:
    void SetUp() override
    {
        AmbienteCadastro::SetUp();
        incluir(QStringLiteral("tbclientes"), {{"CODCLI", "000007"}, {"RAZAOSOCIAL", "SILVA"}, {"SITUACAO", "ATIVO"}});
        incluir(QStringLiteral("tbmotociclista"), {{"COD", "000003"}, {"NOME", "JOAO"}, {"SITUACAO", "ATIVO"}});
    }
    void TearDown() override
    {
        tela.reset();
        AmbienteCadastro::TearDown();
    }

    // As marcas das linhas com o número, na ordem em que foram gravadas.
    QStringList marcas(const QString &tabela, const QString &campo, const QString &marca, const QString &numero)
    {
        dados::Consulta q(dm->banco(), tabela);
        q.onde(campo, QStringLiteral("="), numero);
        q.abrir();
        QStringList r;
        while (q.proximo()) r << q.texto(marca);
        return r;
    }

    std::unique_ptr<TelaOperacao> tela;
};

// O que muda de uma tela para outra: onde está o número, onde cada estação
// deixa a sua marca e como o documento é gravado.
struct Documento {
    const char *nome;
    const char *tabela, *campo, *marca;
    const char *gravadoComo;
    // Cria a tela e aperta "&Novo"; devolve o campo do número.
    std::function<QLineEdit *(std::unique_ptr<TelaOperacao> &)> novo;
    // Preenche o documento com a marca e grava.
    std::function<void(TelaOperacao &, const QString &)> gravar;
};

const Documento kOrdem{
    "ordem", "tbordem", "COMANDA", "SOLICITANTE", "esta ordem foi gravada",
    [](std::unique_ptr<TelaOperacao> &t) {
        auto *o = new TTarvelisco0021_0;
        t.reset(o);
        o->Btn_NovoClick();
        return o->Edcomanda;
    },
    [](TelaOperacao &t, const QString &marca) {
        auto &o = static_cast<TTarvelisco0021_0 &>(t);
        o.Edsolicit->setText(marca);
        o.Btn_GravarClick();
    }};

const Documento kRecibo{
    "recibo", "tbrecibo", "RECIBO", "REFERENTE", "este recibo foi gravado",
    [](std::unique_ptr<TelaOperacao> &t) {
        auto *r = new TTarvelisco0022_0;
        t.reset(r);
        r->Btn_NovoClick();
        return r->Edrecibo;
    },
    [](TelaOperacao &t, const QString &marca) {
        auto &r = static_cast<TTarvelisco0022_0 &>(t);
        r.Edcodcli->setText(QStringLiteral("000007"));
        r.Edvalor->setText(QStringLiteral("10"));
        r.Edref->setText(marca);
        r.Btn_GravarClick();
    }};

// A entrada de despesas toma o número com a primeira linha.
const Documento kDespesas{
    "despesas", "tbentrdesp", "NUMDESP", "DESPESA", "esta entrada foi gravada",
    [](std::unique_ptr<TelaOperacao> &t) {
        auto *d = new TTarvelisco0031_0;
        t.reset(d);
        d->Btn_NovoClick();
        d->Edcodmot->setText(QStringLiteral("000003"));
        d->Edmotoboy->setText(QStringLiteral("JOAO"));
        return d->Edentrada;
    },
    [](TelaOperacao &t, const QString &marca) {
        auto &d = static_cast<TTarvelisco0031_0 &>(t);
        d.Edcoddesp->setText(QStringLiteral("000001"));
        d.Eddespesa->setText(marca);
        d.Edvalor->setText(QStringLiteral("10"));
        d.Btn_IncDespClick();
    }};

QString numero(int n) { return QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')); }

}  // namespace

// Com o maior número 11, o "&Novo" mostra 12; a outra estação grava os
// números da coluna "outros" antes desta gravar.
TEST_F(Numeracao, NovoGravaComOProximoLivreQuandoOutraEstacaoTomaONumero)
{
    struct Caso {
        const Documento *tela;
        QList<int> outros;
        int esperado;
    };
    const Caso casos[] = {
        {&kOrdem, {}, 12},       {&kOrdem, {12}, 13},       {&kOrdem, {12, 13}, 14},
        {&kRecibo, {}, 12},      {&kRecibo, {12}, 13},      {&kRecibo, {12, 13}, 14},
        {&kDespesas, {}, 12},    {&kDespesas, {12}, 13},    {&kDespesas, {12, 13}, 14},
    };
    for (const Caso &c : casos) {
        const Documento &t = *c.tela;
        const QString tabela = QLatin1String(t.tabela), campo = QLatin1String(t.campo), marca = QLatin1String(t.marca);
        const std::string rotulo = std::string(t.nome) + " com " + std::to_string(c.outros.size()) + " tomados";
        dm->banco().esvaziar(tabela);
        incluir(tabela, {{campo, numero(11)}, {marca, QStringLiteral("ANTIGA")}});
        caixas.vistas.clear();

        QLineEdit *numeroTela = t.novo(tela);
        ASSERT_EQ(numeroTela->text(), numero(12)) << rotulo;
        for (int n : c.outros) incluir(tabela, {{campo, numero(n)}, {marca, kOutra}});
        t.gravar(*tela, kNossa);

        EXPECT_EQ(numeroTela->text(), numero(c.esperado)) << rotulo;
        EXPECT_EQ(marcas(tabela, campo, marca, numero(c.esperado)), QStringList{kNossa}) << rotulo;
        for (int n : c.outros) EXPECT_EQ(marcas(tabela, campo, marca, numero(n)), QStringList{kOutra}) << rotulo;
        EXPECT_EQ(contar(tabela), 2 + c.outros.size()) << rotulo;
        const QStringList esperadas =
            c.outros.isEmpty()
                ? QStringList()
                : QStringList{QStringLiteral("O número %1 foi usado por outra estação; %2 com o número %3.")
                                  .arg(numero(12), QString::fromUtf8(t.gravadoComo), numero(c.esperado))};
        EXPECT_EQ(caixas.textos(), esperadas) << rotulo;
        if (!caixas.vistas.isEmpty()) EXPECT_EQ(caixas.vistas.first().icone, msg::Icone::Informacao) << rotulo;
    }
}

// Depois da primeira linha a entrada é desta estação: as linhas seguintes
// vão para o número novo, sem outro aviso, e o total é só delas.
TEST_F(Numeracao, LinhasSeguintesFicamNaEntradaRenumerada)
{
    QLineEdit *numeroTela = kDespesas.novo(tela);
    incluir(QStringLiteral("tbentrdesp"), {{"NUMDESP", numero(1)}, {"DESPESA", kOutra}, {"VALOR", "4,00"}});
    kDespesas.gravar(*tela, QStringLiteral("PRIMEIRA"));
    ASSERT_EQ(numeroTela->text(), numero(2));
    ASSERT_EQ(caixas.vistas.size(), 1);
    kDespesas.gravar(*tela, QStringLiteral("SEGUNDA"));
    auto &d = static_cast<TTarvelisco0031_0 &>(*tela);
    EXPECT_EQ(caixas.vistas.size(), 1) << caixas.textos().join('|').toStdString();
    EXPECT_EQ(marcas(QStringLiteral("tbentrdesp"), QStringLiteral("NUMDESP"), QStringLiteral("DESPESA"), numero(2)),
              (QStringList{QStringLiteral("PRIMEIRA"), QStringLiteral("SEGUNDA")}));
    EXPECT_EQ(marcas(QStringLiteral("tbentrdesp"), QStringLiteral("NUMDESP"), QStringLiteral("DESPESA"), numero(1)),
              QStringList{kOutra});
    EXPECT_EQ(d.DBGrid1->rowCount(), 2);
    EXPECT_EQ(d.Edtotentr->text(), QStringLiteral("20,00"));
}

// Excluída a única linha, a entrada nova volta a não ter número: a linha
// seguinte o toma de novo, e outra estação que o pegou nesse meio tempo não
// ganha a linha desta.
TEST_F(Numeracao, EntradaNovaEsvaziadaTomaONumeroOutraVez)
{
    caixas.respostaPadrao = msg::Resposta::Sim;
    QLineEdit *numeroTela = kDespesas.novo(tela);
    kDespesas.gravar(*tela, QStringLiteral("PRIMEIRA"));
    auto &d = static_cast<TTarvelisco0031_0 &>(*tela);
    ASSERT_EQ(d.DBGrid1->rowCount(), 1);
    d.DBGrid1->setCurrentCell(-1, -1);
    d.DBGrid1->setCurrentCell(0, 0);
    ASSERT_FALSE(d.linhaSelecionada().isEmpty());
    d.Btn_ExcDespClick();
    ASSERT_EQ(contar(QStringLiteral("tbentrdesp")), 0);
    incluir(QStringLiteral("tbentrdesp"), {{"NUMDESP", numero(1)}, {"DESPESA", kOutra}, {"VALOR", "4,00"}});
    caixas.vistas.clear();
    kDespesas.gravar(*tela, QStringLiteral("SEGUNDA"));
    EXPECT_EQ(numeroTela->text(), numero(2));
    EXPECT_EQ(marcas(QStringLiteral("tbentrdesp"), QStringLiteral("NUMDESP"), QStringLiteral("DESPESA"), numero(1)),
              QStringList{kOutra});
    EXPECT_EQ(caixas.textos(),
              QStringList{QStringLiteral("O número %1 foi usado por outra estação; esta entrada foi gravada com o "
                                         "número %2.")
                              .arg(numero(1), numero(2))});
}

// A peça comum, sem tela: o que ela faz quando não dá para gravar.
class InclusaoNumerada : public Numeracao {
protected:
    // Uma linha da entrada com o número e a marca dados.
    void linha(const QString &n, const QString &marca)
    {
        incluir(QStringLiteral("tbentrdesp"), {{"NUMDESP", n}, {"DESPESA", marca}});
    }
    QString incluirNumerado(const QString &n, bool renumerar, const std::function<void(const QString &)> &gravar)
    {
        return operacao::incluirNumerado(QStringLiteral("tbentrdesp"), QStringLiteral("NUMDESP"), n, renumerar,
                                         gravar);
    }
};

// Documento de várias linhas: a recusa no meio desfaz as que já foram, e uma
// chave duplicada que não é a do número sobe em vez de trocar o número.
TEST_F(InclusaoNumerada, FalhaNoMeioNaoDeixaLinhaNemTrocaONumero)
{
    incluir(QStringLiteral("tbrecibo"), {{"RECIBO", numero(5)}});
    int chamadas = 0;
    try {
        incluirNumerado(numero(1), true, [&](const QString &n) {
            ++chamadas;
            linha(n, QStringLiteral("PRIMEIRA"));
            incluir(QStringLiteral("tbrecibo"), {{"RECIBO", numero(5)}});  // outra chave, já gravada
        });
        ADD_FAILURE() << "a chave duplicada do recibo não subiu";
    } catch (const dados::ErroDados &e) {
        EXPECT_TRUE(e.chaveDuplicada()) << e.mensagem().toStdString();
    }
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(contar(QStringLiteral("tbentrdesp")), 0);
    EXPECT_EQ(contar(QStringLiteral("tbrecibo")), 1);
}

TEST_F(InclusaoNumerada, NumeroTomadoSemRenumerarOuSemNumeroLivreNaoGrava)
{
    struct Caso {
        const char *nome;
        QString pedido;
        bool renumerar;
        QString resultado;  // "erro": lança dados::ErroDados
    };
    const Caso casos[] = {
        {"digitado e tomado", numero(3), false, QString()},
        {"proposto e tomado", numero(3), true, numero(10)},
        {"último possível tomado", QStringLiteral("9999999999"), true, QStringLiteral("erro")},
    };
    for (const Caso &c : casos) {
        dm->banco().esvaziar(QStringLiteral("tbentrdesp"));
        for (const QString &n : {numero(2), numero(9), c.pedido}) linha(n, kOutra);
        const qint64 antes = contar(QStringLiteral("tbentrdesp"));
        QString r;
        try {
            r = incluirNumerado(c.pedido, c.renumerar, [&](const QString &n) { linha(n, kNossa); });
        } catch (const dados::ErroDados &e) {
            r = QStringLiteral("erro");
            EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Não há mais números livres"))) << e.mensagem().toStdString();
        }
        EXPECT_EQ(r, c.resultado) << c.nome;
        EXPECT_EQ(contar(QStringLiteral("tbentrdesp")), antes + (r.size() == 10 ? 1 : 0)) << c.nome;
        EXPECT_EQ(marcas(QStringLiteral("tbentrdesp"), QStringLiteral("NUMDESP"), QStringLiteral("DESPESA"), c.pedido),
                  QStringList{kOutra})
            << c.nome;
    }
}

// Um número curto digitado fica acima dos de dez algarismos na ordem do
// texto: a troca anda para depois do tomado em vez de voltar a ele.
TEST_F(InclusaoNumerada, ChaveForaDoPadraoNaoPrendeATrocaNoMesmoNumero)
{
    linha(QStringLiteral("12"), kOutra);
    linha(numero(13), kOutra);
    EXPECT_EQ(incluirNumerado(numero(13), true, [&](const QString &n) { linha(n, kNossa); }), numero(14));
}
