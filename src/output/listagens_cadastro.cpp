// Listagens dos cadastros de clientes (11_0), motociclistas (12_0) e tipos
// de despesa (13_0): texto para a matricial/arquivo e leiaute gráfico.
#include "nucleo/formatacao.h"
#include "output/relatorios.h"

#include <cmath>

namespace saida::rel {

namespace {

// Campo da linha corrente.
struct Linha {
    const Linhas &l;
    QString operator()(const char *campo) const { return l.texto(QLatin1String(campo)); }
};

void blocoEnderecoCliente(RelatorioTexto &r, const Linha &v, const QString &n)
{
    auto c = [&](const char *base, const char *resto = "") {
        return v((QByteArray(base) + n.toLatin1() + resto).constData());
    };
    r.linha(QStringLiteral("End.: ") + esq(c("ENDERECO"), 60) + QStringLiteral(" - Bairro: ") + esq(c("BAIRRO"), 30) +
            QStringLiteral(" - Cid.: ") + esq(c("CIDADE"), 30) + QStringLiteral(" - UF: ") + c("UF"));
    r.linha(QStringLiteral("CEP : ") + esq(c("CEP"), 9) + QStringLiteral(" - Telefone1 : (") + esq(c("DDD"), 2) +
            QStringLiteral(") ") + esq(c("TELEFONE", "_1"), 9) + QStringLiteral(" - Tipo Fone : ") +
            esq(c("TIPOTEL", "_1"), 7) + QStringLiteral(" - Telefone2 : ") + esq(c("TELEFONE", "_2"), 9) +
            QStringLiteral(" - Tipo Fone : ") + c("TIPOTEL", "_2"));
    r.linha(QStringLiteral("Contato : ") + c("CONTATO"));
}

}  // namespace

void textoClientes(RelatorioTexto &r, Contexto &ctx)
{
    r.cabecalho(QStringLiteral("L I S T A G E M  D E  C L I E N T E S"), 21);
    r.regua();
    r.paginacao(3, 3);
    Linhas &l = *ctx.linhas;
    const Linha v{l};
    while (l.proximo()) {
        r.antesDoRegistro();
        r.linha(QStringLiteral("Cliente : ") + esq(v("CODCLI"), 6) + QStringLiteral(" - ") +
                esq(v("RAZAOSOCIAL").left(68), 68) + QStringLiteral(" - CNPJ/CPF : ") + esq(v("CNPJ"), 20) +
                QStringLiteral(" - Insc.Est./RG : ") + v("INSCREST"));
        r.linha(QStringLiteral("Nome fantasia : ") + esq(v("NOMEFAN"), 60) + QStringLiteral(" - e-mail : ") + v("EMAIL"));
        r.negrito(QStringLiteral("Endereco Administrativo : "));
        blocoEnderecoCliente(r, v, QStringLiteral("1"));
        r.negrito(QStringLiteral("Endereco para Faturamento : "));
        blocoEnderecoCliente(r, v, QStringLiteral("2"));
        r.negrito(QStringLiteral("Informacoes bancarias : "));
        r.linha(QStringLiteral("Banco : ") + esq(v("BANCO"), 20) + QStringLiteral(" - Agencia : ") + esq(v("AGENCIA"), 10) +
                QStringLiteral(" - Conta Corrente : ") + v("CONTAC"));
        r.linha(QStringLiteral("Valor da hora : ") + esq(dinheiro(v("VALOR")), 10) +
                QStringLiteral(" - Situacao do cliente : ") + esq(v("SITUACAO"), 10) +
                QStringLiteral(" - Data da ultima alteracao : ") + v("DATA"));
        r.regua();
        r.depoisDoRegistro();
    }
}

void textoMotociclistas(RelatorioTexto &r, Contexto &ctx)
{
    r.cabecalho(QStringLiteral("L I S T A G E M  D E  M O T O C I C L I S T A S"), 16);
    r.regua();
    r.paginacao(7, 7);
    Linhas &l = *ctx.linhas;
    const Linha v{l};
    while (l.proximo()) {
        r.antesDoRegistro();
        r.linha(QStringLiteral("Motoboy: ") + esq(v("COD"), 6) + QStringLiteral(" - ") + esq(v("NOME"), 60) +
                QStringLiteral(" - CPF: ") + esq(v("CPF"), 18) + QStringLiteral(" - RG: ") + esq(v("RG"), 20) +
                QStringLiteral(" - No. da CNH: ") + esq(v("CNH"), 15) + QStringLiteral(" - Categoria: ") + v("CATEGORIA"));
        r.linha(QStringLiteral("End.: ") + esq(v("ENDERECO"), 60) + QStringLiteral(" - Bairro: ") + esq(v("BAIRRO"), 30) +
                QStringLiteral(" - Cid.: ") + esq(v("CIDADE"), 30) + QStringLiteral(" - UF: ") + v("UF"));
        r.linha(QStringLiteral("CEP : ") + esq(v("CEP"), 9) + QStringLiteral(" - Telefone1 : (") + esq(v("DDD1"), 2) +
                QStringLiteral(") ") + esq(v("TELEFONE1"), 9) + QStringLiteral(" - Tipo Fone : ") + esq(v("TIPOTEL1"), 7) +
                QStringLiteral(" - Telefone2 : (") + esq(v("DDD2"), 2) + QStringLiteral(") ") + esq(v("TELEFONE2"), 9) +
                QStringLiteral(" - Tipo Fone : ") + v("TIPOTEL2"));
        r.linha(QStringLiteral("Marca : ") + esq(v("MARCA"), 20) + QStringLiteral(" - Modelo : ") + esq(v("MODELO"), 20) +
                QStringLiteral(" - Ano :") + esq(v("ANO"), 9) + QStringLiteral(" - Placa : ") + v("PLACA"));
        r.linha(QStringLiteral("Dt. Nasc. : ") + esq(v("DTNASC"), 10) + QStringLiteral(" - Observacao : ") +
                esq(v("OBSERVACAO"), 30) + QStringLiteral(" - Valor da hora : ") + esq(dinheiro(v("VALOR")), 10) +
                QStringLiteral(" - Salario : ") + esq(dinheiro(v("SALARIO")), 10) +
                QStringLiteral(" - Situacao do cliente : ") + esq(v("SITUACAO"), 10) +
                QStringLiteral(" - Data da ultima alteracao: ") + v("DATA"));
        r.regua();
        r.depoisDoRegistro();
    }
}

namespace {

// Listagens de uma linha por registro: código, descrição e data.
void textoCodigoDescricao(RelatorioTexto &r, Contexto &ctx, const QString &titulo, int espacos, const char *cod,
                          const char *desc, const char *data)
{
    r.cabecalho(titulo, espacos);
    r.regua();
    r.paginacao(50, 56);
    Linhas &l = *ctx.linhas;
    const Linha v{l};
    while (l.proximo()) {
        r.antesDoRegistro();
        r.linha(QStringLiteral("Codigo : ") + esq(v(cod), 6) + QStringLiteral(" - ") + esq(v(desc), 45) +
                QStringLiteral(" - Data da ultima alteracao : ") + v(data));
        r.regua();
        r.depoisDoRegistro();
    }
}

}  // namespace

void textoDespesas(RelatorioTexto &r, Contexto &ctx)
{
    textoCodigoDescricao(r, ctx, QStringLiteral("L I S T A G E M  D E  D E S P E S A S"), 21, "COD", "DESPESA", "DATA");
}

void textoTiposLancamento(RelatorioTexto &r, Contexto &ctx)
{
    textoCodigoDescricao(r, ctx, QStringLiteral("L I S T A G E M  D E  L A N C A M E N T O S"), 18, "Codigo",
                         "Descricao", "Data");
}


// ---------------------------------------------------------------- gráfico

namespace {

using grafico::Banda;
using grafico::Fonte;

constexpr qreal kLinha = 17;  // altura de uma linha em Arial 10

// Peça de uma linha do detalhe: legenda fixa ou campo com largura; o
// espaço depois dela separa legenda do valor e um par do seguinte.
struct Peca {
    QString rotulo;
    QString campo;
    qreal largura = 0;
    qreal espaco = 4;
    bool esticar = false;
    QString mascara;
};
Peca R(const char *t, qreal espaco = 3) { return {QString::fromUtf8(t), QString(), 0, espaco, false, {}}; }
Peca C(const char *c, qreal larg, qreal espaco = 14) { return {QString(), QLatin1String(c), larg, espaco, false, {}}; }
Peca E(const char *c, qreal larg, qreal espaco = 14) { return {QString(), QLatin1String(c), larg, espaco, true, {}}; }
// Dinheiro com duas casas, como na listagem em texto (12,5 sai 12,50).
Peca V(const char *c, qreal larg, qreal espaco = 14)
{
    return {QString(), QLatin1String(c), larg, espaco, false, QStringLiteral("##0.00")};
}

// DDD com três algarismos ("011") sem encostar no hífen.
Peca D(const char *c) { return {QString(), QLatin1String(c), std::ceil(grafico::largura(Fonte(), QStringLiteral("000"))) + 1, 2, false, {}}; }

void linhaPecas(Banda &b, qreal y, std::initializer_list<Peca> pecas)
{
    const Fonte f;
    qreal x = 0;
    for (const Peca &p : pecas) {
        if (!p.rotulo.isEmpty()) {
            b.rotulo(x, y, p.rotulo, f);
            x += grafico::largura(f, p.rotulo) + p.espaco;
        } else {
            grafico::Elemento &e = b.campo(x, y, p.largura, p.campo, f, p.mascara);
            e.ret.setHeight(kLinha);
            e.esticar = p.esticar;
            x += p.largura + p.espaco;
        }
    }
}

void paginaCarta(grafico::Relatorio &r, const QString &titulo)
{
    r.titulo = titulo;
    r.pagina.papel = grafico::Papel::Carta;
    r.pagina.orientacao = QPageLayout::Portrait;
    r.pagina.margensMm = QMarginsF(10, 10, 10, 10);
}

qreal larguraUtil(const grafico::Relatorio &r) { return r.pagina.layout().paintRectPixels(96).width(); }

// Título: bloco da empresa, título grande e uma linha; devolve o y seguinte.
qreal tituloListagem(grafico::Relatorio &r, Contexto &ctx, const QString &texto)
{
    Banda &t = r.titulo_;
    const qreal y = cabecalhoComum(t, ctx) + 10;
    t.rotulo(0, y, texto, grafico::arial(20, true));
    t.linha(0, y + 40, larguraUtil(r), 2);
    t.altura = y + 48;
    return t.altura;
}

void rodapeListagem(grafico::Relatorio &r, const QString &prefixoPagina)
{
    Banda &b = r.rodapePagina;
    const qreal w = larguraUtil(r);
    b.linha(0, 2, w);
    b.dataHora(0, 6, QString(), grafico::arial(8));
    grafico::Elemento &p = b.numeroPagina(w - 200, 6, prefixoPagina, grafico::arial(8));
    p.ret.setWidth(200);
    p.alinhamento = Qt::AlignRight;
    b.altura = 24;
}

}  // namespace

void graficoClientes(grafico::Relatorio &r, Contexto &ctx)
{
    paginaCarta(r, QStringLiteral("Listagem de clientes"));
    tituloListagem(r, ctx, QStringLiteral("Lista de Clientes"));
    Banda &d = r.detalhe;
    qreal y = 4;
    auto prox = [&] { const qreal a = y; y += kLinha; return a; };
    linhaPecas(d, prox(), {R("Código:"), C("Codcli", 50), R("Razão social:"), E("Razaosocial", 330), R("C.N.P.J.:"),
                           C("Cnpj", 130, 0)});
    linhaPecas(d, prox(), {R("Nome fantasia:"), E("Nomefan", 360), R("Inscrição estadual:"), C("Inscrest", 130, 0)});
    linhaPecas(d, prox(), {R("e-mail :"), C("email", 400, 0)});
    linhaPecas(d, prox(), {R("Endereço administrativo:"), E("Endereco1", 560, 0)});
    linhaPecas(d, prox(), {R("CEP:"), C("Cep1", 70), R("Cidade:"), C("Cidade1", 160), R("UF:"), C("Uf1", 24),
                           R("Telefone:"), D("Ddd1"), R("-", 5), C("Telefone1_1", 72), R("Tipo tel.:"),
                           C("Tipotel1_1", 70, 0)});
    linhaPecas(d, prox(), {R("Telefone:"), C("Telefone1_2", 72), R("Tipo tel.:"), C("Tipotel1_2", 80), R("Contato:"),
                           E("Contato1", 380, 0)});
    linhaPecas(d, prox(), {R("Endereço faturamento:"), E("Endereco2", 560, 0)});
    linhaPecas(d, prox(), {R("CEP:"), C("Cep2", 70), R("Cidade:"), C("Cidade2", 160), R("UF:"), C("Uf2", 24),
                           R("Telefone:"), D("Ddd2"), R("-", 5), C("Telefone2_1", 72), R("Tipo tel.:"),
                           C("Tipotel2_1", 70, 0)});
    linhaPecas(d, prox(), {R("Telefone:"), C("Telefone2_2", 72), R("Tipo tel.:"), C("Tipotel2_2", 80), R("Contato:"),
                           E("Contato2", 380, 0)});
    linhaPecas(d, prox(), {R("Banco:"), C("Banco", 200), R("Agência:"), C("Agencia", 100, 0)});
    linhaPecas(d, prox(), {R("Conta corrente:"), C("Contac", 100), R("Situação:"), C("Situacao", 100),
                           R("Data da última alteração:"), C("Data", 80, 0)});
    d.linha(0, y + 4, larguraUtil(r));
    d.altura = y + 8;
    rodapeListagem(r, QStringLiteral("Página nº:"));
}

void graficoMotociclistas(grafico::Relatorio &r, Contexto &ctx)
{
    paginaCarta(r, QStringLiteral("Listagem de motociclistas"));
    tituloListagem(r, ctx, QStringLiteral("Lista de Motociclista"));
    Banda &d = r.detalhe;
    qreal y = 4;
    auto prox = [&] { const qreal a = y; y += kLinha; return a; };
    linhaPecas(d, prox(), {R("Código:"), C("Cod", 50), R("Nome :"), E("Nome", 380), R("CPF :"), C("Cpf", 110, 0)});
    linhaPecas(d, prox(), {R("R.G. :"), C("Rg", 150), R("CNH :"), C("Cnh", 120), R("Categoria da CNH :"),
                           C("Categoria", 60, 0)});
    linhaPecas(d, prox(), {R("Endereço :"), E("Endereco", 600, 0)});
    linhaPecas(d, prox(), {R("Bairro :"), C("Bairro", 200), R("Cidade:"), C("Cidade", 200), R("UF:"), C("Uf", 24),
                           R("CEP:"), C("Cep", 70, 0)});
    linhaPecas(d, prox(), {R("Telefone 1 :"), D("Ddd1"), R("-", 5), C("Telefone1", 72), R("Tipo tel.:"),
                           C("Tipotel1", 80), R("Telefone 2 :"), D("Ddd2"), R("-", 5), C("Telefone2", 72),
                           R("Tipo tel.:"), C("Tipotel2", 80, 0)});
    linhaPecas(d, prox(), {R("Marca :"), C("Marca", 150), R("Modelo :"), C("Modelo", 150), R("Ano :"), C("Ano", 70),
                           R("Placa :"), C("Placa", 70, 0)});
    linhaPecas(d, prox(), {R("Observação :"), E("Observacao", 380), R("Valor hora:"), V("Valor", 60),
                           R("Salário:"), V("Salario", 70, 0)});
    linhaPecas(d, prox(), {R("Situação:"), C("Situacao", 100), R("Data Nascimento :"), C("DtNasc", 80),
                           R("Data da última alteração:"), C("Data", 80, 0)});
    d.linha(0, y + 4, larguraUtil(r));
    d.altura = y + 8;
    rodapeListagem(r, QStringLiteral("Página nº:"));
}

void graficoDespesas(grafico::Relatorio &r, Contexto &ctx)
{
    paginaCarta(r, QStringLiteral("Listagem de despesas"));
    const qreal y = tituloListagem(r, ctx, QStringLiteral("Lista de Despesas"));
    Banda &t = r.titulo_;
    const Fonte negrito = grafico::arial(10, true);
    t.rotulo(0, y, QStringLiteral("Código :"), negrito);
    t.rotulo(90, y, QStringLiteral("Despesa :"), negrito);
    t.rotulo(520, y, QStringLiteral("Data :"), negrito);
    t.linha(0, y + 20, larguraUtil(r));
    t.altura = y + 24;

    Banda &d = r.detalhe;
    d.campo(0, 3, 80, QStringLiteral("Cod")).ret.setHeight(kLinha);
    grafico::Elemento &desp = d.campo(90, 3, 420, QStringLiteral("Despesa"));
    desp.ret.setHeight(kLinha);
    desp.esticar = true;
    d.campo(520, 3, 90, QStringLiteral("Data")).ret.setHeight(kLinha);
    d.linha(0, kLinha + 5, larguraUtil(r), 0.5);
    d.altura = kLinha + 7;
    rodapeListagem(r, QStringLiteral("Página nº:"));
}

void graficoTiposLancamento(grafico::Relatorio &r, Contexto &ctx)
{
    paginaCarta(r, QStringLiteral("Listagem do cadastro de lançamentos"));
    Banda &t = r.titulo_;
    qreal y = cabecalhoComum(t, ctx) + 10;
    t.rotulo(0, y, QStringLiteral("Listagem do Cadastro de Lançamentos"), grafico::arial(18, true));
    y += 36;
    const Fonte negrito = grafico::arial(10, true);
    t.rotulo(0, y, QStringLiteral("Código"), negrito);
    t.rotulo(90, y, QStringLiteral("Descrição"), negrito);
    t.rotulo(520, y, QStringLiteral("Data da última alteração"), negrito);
    t.linha(0, y + 20, larguraUtil(r), 2);
    t.altura = y + 24;

    Banda &d = r.detalhe;
    d.campo(0, 3, 80, QStringLiteral("Codigo")).ret.setHeight(kLinha);
    grafico::Elemento &desc = d.campo(90, 3, 420, QStringLiteral("Descricao"), negrito);
    desc.ret.setHeight(kLinha);
    desc.esticar = true;
    d.campo(520, 3, 90, QStringLiteral("Data")).ret.setHeight(kLinha);
    d.linha(0, kLinha + 5, larguraUtil(r), 0.5);
    d.altura = kLinha + 7;
    rodapeListagem(r, QStringLiteral("Página Nº. : "));
}

}  // namespace saida::rel
