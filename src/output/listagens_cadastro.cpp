// Listagens dos cadastros de clientes (11_0), motociclistas (12_0) e tipos
// de despesa (13_0): texto para a matricial/arquivo e leiaute gráfico.
#include "nucleo/formatacao.h"
#include "output/pecasrelatorio.h"
#include "output/relatorios.h"

#include <cmath>

namespace saida::rel {

namespace {

// Campos da listagem achados uma vez por relatório; cada linha lê pela
// posição e é montada no mesmo espaço (uma Montagem para todas), com os
// valores escritos direto nela.
struct Leitura {
    // Rows come from the context's Linhas; every field position is resolved through it once,
    // before the row loop.
    Linhas &l;
    // A single Montagem bound to the same Linhas, reused for every printed line.
    Montagem m{&l};
    // Resolves a column name to its position; the sections call it once per field, outside the
    // loop.
    int operator()(const char *campo) const { return l.posicao(QLatin1String(campo)); }
    // Text of the current row at a position, for values that need formatting before they go into
    // the line.
    QString operator[](int posicao) const { return l.textoEm(posicao); }
    // Clears the shared Montagem and returns it, so each line is chained from an empty state.
    Montagem &linha() { return m.limpar(); }
};

// Endereço administrativo ("1") ou de faturamento ("2") do cliente.
struct EnderecoCliente {
    // Column positions for one of the two client addresses, resolved by name from the address
    // number.
    int endereco, bairro, cidade, uf, cep, ddd, telefone1, tipo1, telefone2, tipo2, contato;
    EnderecoCliente(const Leitura &v, char n)
    {
        // Puts the address number between base and suffix: with n = '1', "TELEFONE" and "_1" give
        // "TELEFONE1_1", and "ENDERECO" gives "ENDERECO1".
        auto c = [&](const char *base, const char *resto = "") {
            return v((QByteArray(base) + n + resto).constData());
        };
        endereco = c("ENDERECO");
        bairro = c("BAIRRO");
        cidade = c("CIDADE");
        uf = c("UF");
        cep = c("CEP");
        ddd = c("DDD");
        telefone1 = c("TELEFONE", "_1");
        tipo1 = c("TIPOTEL", "_1");
        telefone2 = c("TELEFONE", "_2");
        tipo2 = c("TIPOTEL", "_2");
        contato = c("CONTATO");
    }
};

void blocoEnderecoCliente(RelatorioTexto &r, Leitura &v, const EnderecoCliente &e)
{
    // Three lines per address. The widths pad each field so the following labels stay in the same
    // column for every client; the last field of each line takes no width.
    r.linha(v.linha().t("End.: ").campo(e.endereco, 60).t(" - Bairro: ").campo(e.bairro, 30).t(" - Cid.: ")
                .campo(e.cidade, 30).t(" - UF: ").campo(e.uf));
    r.linha(v.linha().t("CEP : ").campo(e.cep, 9).t(" - Telefone1 : (").campo(e.ddd, 2).t(") ")
                .campo(e.telefone1, 9).t(" - Tipo Fone : ").campo(e.tipo1, 7).t(" - Telefone2 : ")
                .campo(e.telefone2, 9).t(" - Tipo Fone : ").campo(e.tipo2));
    r.linha(v.linha().t("Contato : ").campo(e.contato));
}

}  // namespace

void textoClientes(RelatorioTexto &r, Contexto &ctx)
{
    // The 21 leading spaces centre the double-width title; cabecalho leaves the rule to the
    // caller, hence the regua right after it.
    r.cabecalho(QStringLiteral("L I S T A G E M  D E  C L I E N T E S"), 21);
    r.regua();
    // Three clients per page, on the first page and on every later one; each client takes many
    // lines.
    r.paginacao(3, 3);
    Leitura v{*ctx.linhas};
    // All positions are looked up before the loop, so each row is read only by position.
    const int codcli = v("CODCLI"), razao = v("RAZAOSOCIAL"), cnpj = v("CNPJ"), inscrest = v("INSCREST"),
              nomefan = v("NOMEFAN"), email = v("EMAIL"), banco = v("BANCO"), agencia = v("AGENCIA"),
              contac = v("CONTAC"), valor = v("VALOR"), situacao = v("SITUACAO"), data = v("DATA");
    // The same field names with suffix 1 and suffix 2 give the administrative and the billing
    // address.
    const EnderecoCliente administrativo(v, '1'), faturamento(v, '2');
    while (v.l.proximo()) {
        // antesDoRegistro must come before the record so a pending page break and the column
        // titles land ahead of it; depoisDoRegistro, after the closing rule, only counts it.
        r.antesDoRegistro();
        // The company name is cut to 68 characters before padding, so a long name cannot push
        // CNPJ/CPF out of its column.
        r.linha(v.linha().t("Cliente : ").campo(codcli, 6).t(" - ").esq(v[razao].left(68), 68)
                    .t(" - CNPJ/CPF : ").campo(cnpj, 20).t(" - Insc.Est./RG : ").campo(inscrest));
        r.linha(v.linha().t("Nome fantasia : ").campo(nomefan, 60).t(" - e-mail : ").campo(email));
        r.negrito(QStringLiteral("Endereco Administrativo : "));
        blocoEnderecoCliente(r, v, administrativo);
        r.negrito(QStringLiteral("Endereco para Faturamento : "));
        blocoEnderecoCliente(r, v, faturamento);
        r.negrito(QStringLiteral("Informacoes bancarias : "));
        r.linha(v.linha().t("Banco : ").campo(banco, 20).t(" - Agencia : ").campo(agencia, 10)
                    .t(" - Conta Corrente : ").campo(contac));
        // The hourly rate is first formatted as money and then padded to 10 columns, so it goes
        // through esq rather than campo.
        r.linha(v.linha().t("Valor da hora : ").esq(dinheiro(v[valor]), 10).t(" - Situacao do cliente : ")
                    .campo(situacao, 10).t(" - Data da ultima alteracao : ").campo(data));
        r.regua();
        r.depoisDoRegistro();
    }
}

void textoMotociclistas(RelatorioTexto &r, Contexto &ctx)
{
    r.cabecalho(QStringLiteral("L I S T A G E M  D E  M O T O C I C L I S T A S"), 16);
    r.regua();
    // Seven motorcyclists per page, the first page included.
    r.paginacao(7, 7);
    Leitura v{*ctx.linhas};
    const int cod = v("COD"), nome = v("NOME"), cpf = v("CPF"), rg = v("RG"), cnh = v("CNH"),
              categoria = v("CATEGORIA"), endereco = v("ENDERECO"), bairro = v("BAIRRO"), cidade = v("CIDADE"),
              uf = v("UF"), cep = v("CEP"), ddd1 = v("DDD1"), telefone1 = v("TELEFONE1"), tipotel1 = v("TIPOTEL1"),
              ddd2 = v("DDD2"), telefone2 = v("TELEFONE2"), tipotel2 = v("TIPOTEL2"), marca = v("MARCA"),
              modelo = v("MODELO"), ano = v("ANO"), placa = v("PLACA"), dtnasc = v("DTNASC"),
              observacao = v("OBSERVACAO"), valor = v("VALOR"), salario = v("SALARIO"), situacao = v("SITUACAO"),
              data = v("DATA");
    while (v.l.proximo()) {
        r.antesDoRegistro();
        r.linha(v.linha().t("Motoboy: ").campo(cod, 6).t(" - ").campo(nome, 60).t(" - CPF: ").campo(cpf, 18)
                    .t(" - RG: ").campo(rg, 20).t(" - No. da CNH: ").campo(cnh, 15).t(" - Categoria: ")
                    .campo(categoria));
        r.linha(v.linha().t("End.: ").campo(endereco, 60).t(" - Bairro: ").campo(bairro, 30).t(" - Cid.: ")
                    .campo(cidade, 30).t(" - UF: ").campo(uf));
        r.linha(v.linha().t("CEP : ").campo(cep, 9).t(" - Telefone1 : (").campo(ddd1, 2).t(") ")
                    .campo(telefone1, 9).t(" - Tipo Fone : ").campo(tipotel1, 7).t(" - Telefone2 : (")
                    .campo(ddd2, 2).t(") ").campo(telefone2, 9).t(" - Tipo Fone : ").campo(tipotel2));
        r.linha(v.linha().t("Marca : ").campo(marca, 20).t(" - Modelo : ").campo(modelo, 20).t(" - Ano :")
                    .campo(ano, 9).t(" - Placa : ").campo(placa));
        r.linha(v.linha().t("Dt. Nasc. : ").campo(dtnasc, 10).t(" - Observacao : ").campo(observacao, 30)
                    .t(" - Valor da hora : ").esq(dinheiro(v[valor]), 10).t(" - Salario : ")
                    .esq(dinheiro(v[salario]), 10).t(" - Situacao do cliente : ").campo(situacao, 10)
                    .t(" - Data da ultima alteracao: ").campo(data));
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
    // One-line records: 50 on the first page, which also carries the company header, and 56 on
    // each later page.
    r.paginacao(50, 56);
    Leitura v{*ctx.linhas};
    // The field names come from the caller, so one layout serves listings whose columns are
    // spelled differently.
    const int pCod = v(cod), pDesc = v(desc), pData = v(data);
    while (v.l.proximo()) {
        r.antesDoRegistro();
        r.linha(v.linha().t("Codigo : ").campo(pCod, 6).t(" - ").campo(pDesc, 45)
                    .t(" - Data da ultima alteracao : ").campo(pData));
        r.regua();
        r.depoisDoRegistro();
    }
}

}  // namespace

void textoDespesas(RelatorioTexto &r, Contexto &ctx)
{
    // Expense types read the COD, DESPESA and DATA columns.
    textoCodigoDescricao(r, ctx, QStringLiteral("L I S T A G E M  D E  D E S P E S A S"), 21, "COD", "DESPESA", "DATA");
}

void textoTiposLancamento(RelatorioTexto &r, Contexto &ctx)
{
    // Entry types read their columns as Codigo, Descricao and Data and use a smaller title indent.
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
    // A non-empty rotulo makes the piece a fixed label; otherwise campo names the data field.
    QString rotulo;
    QString campo;
    // Field width; labels ignore it and advance by their measured text width instead.
    qreal largura = 0;
    qreal espaco = 4;
    // Copied into the created Elemento's esticar flag; only E pieces set it, for long free text.
    bool esticar = false;
    // Display mask passed to the field; only V pieces set one.
    QString mascara;
};
// Labels default to a 3-pixel gap before their value, and fields to 14 before the next label.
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
    // Every piece uses the default Fonte, so label widths are measured in the same font they are
    // drawn with.
    const Fonte f;
    qreal x = 0;
    // x runs left to right. For example, R("CEP:") advances by the width of "CEP:" plus 3, then
    // C("Cep1", 70) advances by 70 + 14 = 84.
    for (const Peca &p : pecas) {
        if (!p.rotulo.isEmpty()) {
            b.rotulo(x, y, p.rotulo, f);
            x += grafico::largura(f, p.rotulo) + p.espaco;
        } else {
            grafico::Elemento &e = b.campo(x, y, p.largura, p.campo, f, p.mascara);
            // Every field gets the height of one line, so lines spaced by kLinha do not overlap.
            e.ret.setHeight(kLinha);
            e.esticar = p.esticar;
            x += p.largura + p.espaco;
        }
    }
}

void paginaCarta(grafico::Relatorio &r, const QString &titulo)
{
    r.titulo = titulo;
    // US Letter, portrait, 10 mm margins on every side.
    r.pagina.papel = grafico::Papel::Carta;
    r.pagina.orientacao = QPageLayout::Portrait;
    r.pagina.margensMm = QMarginsF(10, 10, 10, 10);
}

// Printable width in pixels at 96 dpi, used for the full-width rules and for the footer's right
// edge.
qreal larguraUtil(const grafico::Relatorio &r) { return r.pagina.layout().paintRectPixels(96).width(); }

// Título: bloco da empresa, título grande e uma linha; devolve o y seguinte.
qreal tituloListagem(grafico::Relatorio &r, Contexto &ctx, const QString &texto)
{
    Banda &t = r.titulo_;
    // cabecalhoComum returns the y below the company block; the title starts 10 below that.
    const qreal y = cabecalhoComum(t, ctx) + 10;
    t.rotulo(0, y, texto, grafico::arial(20, true));
    // A rule 2 thick, 40 below the title's top; the band ends 8 further down. Callers that add
    // column headings start from the returned height.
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
    // The page-number box covers the last 200 pixels of the useful width and is right-aligned, so
    // it ends exactly at the right margin.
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
    // prox returns the current y and then advances one line, so the n-th line sits at 4 + 17 × (n
    // − 1).
    auto prox = [&] { const qreal a = y; y += kLinha; return a; };
    linhaPecas(d, prox(), {R("Código:"), C("Codcli", 50), R("Razão social:"), E("Razaosocial", 330), R("C.N.P.J.:"),
                           C("Cnpj", 130, 0)});
    linhaPecas(d, prox(), {R("Nome fantasia:"), E("Nomefan", 360), R("Inscrição estadual:"), C("Inscrest", 130, 0)});
    linhaPecas(d, prox(), {R("e-mail :"), C("email", 400, 0)});
    // Administrative address fields carry suffix 1 and billing ones suffix 2, the same split as in
    // the text listing.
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
    // After the eleven lines y is 4 + 11 × 17 = 191, so the separator goes at 195 and the band is
    // 199 high.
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
    // Hourly rate and salary are the only money fields here, so only they go through V.
    linhaPecas(d, prox(), {R("Observação :"), E("Observacao", 380), R("Valor hora:"), V("Valor", 60),
                           R("Salário:"), V("Salario", 70, 0)});
    linhaPecas(d, prox(), {R("Situação:"), C("Situacao", 100), R("Data Nascimento :"), C("DtNasc", 80),
                           R("Data da última alteração:"), C("Data", 80, 0)});
    // Eight lines leave y at 4 + 8 × 17 = 140: the rule sits at 144 and the band is 148 high.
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
    // Headings sit at x 0, 90 and 520, the same x as the detail fields below, so headings and
    // values line up.
    t.rotulo(0, y, QStringLiteral("Código :"), negrito);
    t.rotulo(90, y, QStringLiteral("Despesa :"), negrito);
    t.rotulo(520, y, QStringLiteral("Data :"), negrito);
    t.linha(0, y + 20, larguraUtil(r));
    // Extends the title band past the height tituloListagem set, to hold the headings and their
    // rule.
    t.altura = y + 24;

    Banda &d = r.detalhe;
    d.campo(0, 3, 80, QStringLiteral("Cod")).ret.setHeight(kLinha);
    // Only the description stretches; code and date keep their one-line boxes.
    grafico::Elemento &desp = d.campo(90, 3, 420, QStringLiteral("Despesa"));
    desp.ret.setHeight(kLinha);
    desp.esticar = true;
    d.campo(520, 3, 90, QStringLiteral("Data")).ret.setHeight(kLinha);
    // A thin 0.5 rule at 22 separates the records; a band height of kLinha + 7 = 24 leaves 2 below
    // it.
    d.linha(0, kLinha + 5, larguraUtil(r), 0.5);
    d.altura = kLinha + 7;
    rodapeListagem(r, QStringLiteral("Página nº:"));
}

void graficoTiposLancamento(grafico::Relatorio &r, Contexto &ctx)
{
    paginaCarta(r, QStringLiteral("Listagem do cadastro de lançamentos"));
    Banda &t = r.titulo_;
    // Builds the title here instead of through tituloListagem: an 18-point title, with the column
    // headings 36 below it.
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
    // The description is drawn in bold, unlike the code and the date.
    grafico::Elemento &desc = d.campo(90, 3, 420, QStringLiteral("Descricao"), negrito);
    desc.ret.setHeight(kLinha);
    desc.esticar = true;
    d.campo(520, 3, 90, QStringLiteral("Data")).ret.setHeight(kLinha);
    d.linha(0, kLinha + 5, larguraUtil(r), 0.5);
    d.altura = kLinha + 7;
    // This footer uses a different page prefix from the other listings.
    rodapeListagem(r, QStringLiteral("Página Nº. : "));
}

}  // namespace saida::rel
