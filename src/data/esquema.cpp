/*
 * Declares the fixed schema: the main tables and the scratch tables of the totalling report, each
 * a DefTabela with its fields, key and orderings, plus the lookups over them. montar passes every
 * key and ordering string through resolverOrdem against the fields just set, so names written in
 * any case are stored in the declared spelling. tabelas() and tabelasRascunho() build their lists
 * once, on first call, as function-local statics. The references they return stay valid for the
 * whole run, which lets tabela() and callers keep pointers and references to a DefTabela.
 */
#include "data/esquema.h"

namespace dados {

namespace {

// Fixed widths follow the screen format: 10 for "dd/mm/aaaa", 5 for "False", 6 for an "HHH:MM"
// total. Numero and Auto have no width limit.
DefCampo T(const QByteArray &nome, int largura = 0) { return {QString::fromUtf8(nome), TipoCampo::Texto, largura}; }
DefCampo D(const QByteArray &nome) { return {QString::fromUtf8(nome), TipoCampo::Data, 10}; }
DefCampo M(const QByteArray &nome, int largura = 0) { return {QString::fromUtf8(nome), TipoCampo::Decimal, largura}; }
DefCampo L(const QByteArray &nome) { return {QString::fromUtf8(nome), TipoCampo::Logico, 5}; }
DefCampo H(const QByteArray &nome) { return {QString::fromUtf8(nome), TipoCampo::Hora, 6}; }
DefCampo N(const QByteArray &nome) { return {QString::fromUtf8(nome), TipoCampo::Numero, 0}; }
DefCampo A(const QByteArray &nome) { return {QString::fromUtf8(nome), TipoCampo::Auto, 0}; }

// Índices nomeados ("CODCLI") e ordens sem nome ("CodCli;Pagamento;Data").
DefTabela montar(const char *nome, QVector<DefCampo> campos, const char *chave,
                 std::initializer_list<const char *> nomeados,
                 std::initializer_list<const char *> ordens)
{
    DefTabela t;
    t.nome = QString::fromUtf8(nome);
    t.campos = std::move(campos);
    // campos has to be assigned before this call, because resolution looks the names up in it. For
    // example, "Codcli" becomes "CODCLI".
    t.chave = t.resolverOrdem(QString::fromUtf8(chave));
    // Q_ASSERT only acts in debug builds; in a release build an unresolved name just leaves the
    // list empty.
    Q_ASSERT(!t.chave.isEmpty());
    for (const char *n : nomeados) {
        const QStringList c = t.resolverOrdem(QString::fromUtf8(n));
        Q_ASSERT(!c.isEmpty());
        // A named index keeps its name as written; resolverIndice later finds it without regard to
        // case.
        t.indices.append({QString::fromUtf8(n), c});
    }
    for (const char *o : ordens) {
        const QStringList c = t.resolverOrdem(QString::fromUtf8(o));
        Q_ASSERT(!c.isEmpty());
        // An empty name keeps these orderings out of resolverIndice, which skips unnamed entries.
        t.indices.append({QString(), c});
    }
    return t;
}

// Bloco de endereço com telefones e contato, igual em clientes e empresa.
QVector<DefCampo> blocoEndereco(int sufixo, int largEndereco, int largTelefone)
{
    // Each block has 11 fields. With sufixo 1 they are ENDERECO1, BAIRRO1, CIDADE1, UF1, CEP1,
    // DDD1, TELEFONE1_1, TIPOTEL1_1, TELEFONE1_2, TIPOTEL1_2 and CONTATO1.
    const QByteArray s = QByteArray::number(sufixo);
    auto n = [&](const char *base) { return QByteArray(base) + s; };
    return {T(n("ENDERECO"), largEndereco), T(n("BAIRRO"), 30), T(n("CIDADE"), 30), T(n("UF"), 2),
            T(n("CEP"), 9), T(n("DDD"), 3),
            T(n("TELEFONE") + "_1", largTelefone), T(n("TIPOTEL") + "_1", 10),
            T(n("TELEFONE") + "_2", largTelefone), T(n("TIPOTEL") + "_2", 10),
            T(n("CONTATO"), 80)};
}

QVector<DefTabela> criarTabelas()
{
    QVector<DefTabela> v;

    QVector<DefCampo> cli{T("CODCLI", 6), T("RAZAOSOCIAL", 80), T("NOMEFAN", 80), T("CNPJ", 18), T("INSCREST", 15)};
    cli += blocoEndereco(1, 60, 10);
    // The suffixes 1 and 2 produce the names that the named indices "ENDERECO2" and "TELEFONE2_1"
    // below resolve to.
    cli += blocoEndereco(2, 60, 10);
    cli += {T("BANCO", 20), T("AGENCIA", 10), T("CONTAC", 10), T("EMAIL", 40), M("VALOR", 8),
            T("SITUACAO", 10), D("DATA")};
    v.append(montar("tbclientes", cli, "Codcli",
                    {"CODCLI", "RAZAOSOCIAL", "CNPJ", "INSCREST", "NOMEFAN", "ENDERECO1", "ENDERECO2",
                     "TELEFONE1_1", "TELEFONE2_1", "CONTAC"},
                    {"Razaosocial", "CNPJ", "Data"}));

    v.append(montar("tbmotociclista",
                    {T("COD", 6), T("NOME", 60), T("CPF", 14), T("RG", 20), T("CNH", 15), T("CATEGORIA", 6),
                     D("DTNASC"), T("ENDERECO", 60), T("BAIRRO", 30), T("CIDADE", 30), T("UF", 2), T("CEP", 9),
                     T("DDD1", 3), T("TELEFONE1", 10), T("TIPOTEL1", 10), T("DDD2", 3), T("TELEFONE2", 10),
                     T("TIPOTEL2", 10), T("MARCA", 20), T("MODELO", 20), T("ANO", 9), T("PLACA", 8),
                     T("OBSERVACAO", 50), M("VALOR", 8), M("SALARIO", 8), T("SITUACAO", 10), D("DATA")},
                    "Cod",
                    {"COD", "NOME", "CPF", "RG", "CNH", "CATEGORIA", "ENDERECO", "TELEFONE1", "TELEFONE2"},
                    {"Nome", "Data"}));

    v.append(montar("tbdespesa", {T("COD", 6), T("DESPESA", 45), D("DATA")}, "Cod", {"COD", "DESPESA"},
                    {"Data"}));

    // "CodCli;Pagamento;Data" resolves to CODCLI, PAGAMENTO and DATA; "Codmot" resolves to CODMOT.
    v.append(montar("tbordem",
                    {T("COMANDA", 10), D("DATA"), T("CODCLI", 6), T("CLIENTE", 80), T("SOLICITANTE", 60),
                     T("ATENDENTE", 60), T("CODMOT", 6), T("MOTOBOY", 60), T("VEICULO", 40), T("PLACA", 10),
                     T("MARCA", 20), T("MODELO", 20), T("ANO", 9), T("PLACAM", 8), H("HORA1"), H("HORA2"),
                     H("HORA3"), H("HORA4"), H("TOTHORN"), H("TOTHOR50"), H("TOTHOR100"), M("VALORN"),
                     M("VALOR50"), M("VALOR100"), M("VALOR"), M("SEGURO"), M("TAXAPERIM"), M("PORCTAXA"),
                     M("TOTTAXA"), M("TotTaxaM"), M("VALMOT"), M("TOTVALMOT"), M("TOTVAL"), L("PACOTE1"),
                     L("PACOTE2"), T("PAGAMENTO", 8), T("DESCPAG", 10), T("OBSERVACAO", 650)},
                    "Comanda", {"COMANDA", "CLIENTE", "SOLICITANTE", "MOTOBOY", "VEICULO", "PLACA"},
                    {"Data", "Pagamento;Data", "CodCli;Pagamento;Data", "Codmot", "CodMot;Data"}));

    v.append(montar("tbrecibo",
                    {T("RECIBO", 10), T("COD", 6), T("CLIENTE", 80), T("CNPJ", 18), T("INSCEST", 15),
                     M("VALOR", 10), T("EXTENSO", 80), T("REFERENTE", 80), T("LOCAL", 60), D("DATA")},
                    "Recibo", {"RECIBO", "CLIENTE", "CNPJ", "INSCEST"}, {}));

    QVector<DefCampo> emp{T("RAZAOSOCIAL", 50), T("NOMEFAN", 50), T("CNPJ", 20), T("INSCREST", 20)};
    emp += blocoEndereco(1, 50, 10);
    emp += blocoEndereco(2, 50, 10);
    emp += {T("BANCO", 20), T("AGENCIA", 10), T("CONTAC", 10), T("SITE", 40), T("EMAIL", 40), D("DATA"),
            T("CHAVEPIX", 77)};
    v.append(montar("tbempresa", emp, "RazaoSocial", {}, {}));

    // The key CONT is the Auto field at position 0, so campoAuto() returns 0 for this table.
    v.append(montar("tbentrdesp",
                    {A("CONT"), T("NUMDESP", 10), T("CODMOT", 6), T("MOTOBOY", 60), T("CODDESP", 6),
                     T("DESPESA", 45), M("VALOR"), D("DATA")},
                    "Cont", {"NUMDESP", "MOTOBOY", "DESPESA"}, {"Numdesp", "CodMot;Data"}));

    v.append(montar("tbsenha",
                    {T("REF", 10), T("SENHA", 200), H("MINIMOH"), L("IMPRESSORA"), T("TEXTO", 610), H("50%1"),
                     H("100%"), H("50%2")},
                    "Ref", {}, {}));

    // "Dtpag" and "Codcli;Dtpag" resolve to the declared spelling "DtPag", because the lookup
    // ignores case.
    v.append(montar("tbdupfat",
                    {A("CONT"), T("DUPLICATA", 10), T("PARCELA", 10), T("CODCLI", 6), T("CLIENTE", 70),
                     M("VALOR"), D("DTEMISSAO"), D("DTVENC"), D("DtPag"), T("STATUS", 3), T("DATA1", 60),
                     T("DATA2", 60)},
                    "Cont", {"DUPLICATA", "CLIENTE"},
                    {"Duplicata", "Cliente", "Status;Dtvenc", "Codcli;Status;Dtvenc", "Dtpag", "Codcli;Dtpag",
                     "Dtemissao", "Codcli;Status"}));

    v.append(montar("tblancamento",
                    {A("NumLanc"), T("Status", 7), T("Codigo", 6), T("Descricao", 40), T("CodDesp", 6),
                     T("DescDesp", 40), T("Nota", 8), M("Entrada"), M("Saida"), D("DtVenc"), D("DtPag")},
                    "NumLanc", {"NumLanc", "CodDesp", "DescDesp"},
                    {"DescDesp", "Status;DtVenc", "Status;CodDesp;DtVenc", "DtPag"}));

    v.append(montar("tbcadlanc", {A("Codigo"), T("Descricao", 40), D("Data")}, "Codigo",
                    {"Codigo", "Descricao"}, {"Descricao"}));

    QVector<DefCampo> usu{T("Usuario", 60), T("Login1", 200), T("Login2", 200)};
    // The permission fields total 39 with the fixed ones: 3 texts, 8 Cadastro, 3 loose flags, 16
    // Relatorio, 3 DupFat, 4 Caixa, Backup and SITUACAO.
    for (int i = 1; i <= 8; ++i) usu.append(L(QByteArray("Cadastro" + QByteArray::number(i))));
    usu += {L("Emissao1"), L("Emissao2"), L("Despesa1")};
    for (int i = 1; i <= 16; ++i) usu.append(L(QByteArray("Relatorio" + QByteArray::number(i))));
    for (int i = 1; i <= 3; ++i) usu.append(L(QByteArray("DupFat" + QByteArray::number(i))));
    for (int i = 1; i <= 4; ++i) usu.append(L(QByteArray("Caixa" + QByteArray::number(i))));
    usu.append(L("Backup"));
    // "ATIVO" ou "BLOQUEADO", como clientes e motociclistas; vazio (usuários
    // de antes do campo) vale como ativo.
    usu.append(T("SITUACAO", 10));
    v.append(montar("tbusuario", usu, "Usuario", {}, {}));
    return v;
}

QVector<DefTabela> criarRascunho()
{
    // The Valor, Taxa, TotVal and Cont columns are Numero, so the report can sum them in SQL.
    DefTabela ordens = montar("tbrelatorio8_2",
                              {T("Codigo", 6), T("Cliente", 80), T("Comanda", 10), D("Data"), T("Solicitante", 60),
                               H("Hora1"), H("Hora2"), H("Hora3"), H("Hora4"), T("Pagamento", 8), N("Valor"),
                               N("Taxa"), N("TotVal"), N("Cont")},
                              // Várias ordens por código: a chave única é o contador de
                              // inclusão, e o código com ele dá a ordem de impressão.
                              "Cont", {}, {"Codigo;Cont"});
    // Cópias antigas tinham o código como chave única, o que recusaria a
    // segunda ordem de um mesmo cliente.
    ordens.chavesAntigas = {{QStringLiteral("Codigo")}};
    // Returned in this order, tbrelatorio8_1 and then tbrelatorio8_2; tbrelatorio8_1 has one row
    // per Codigo.
    return {montar("tbrelatorio8_1", {T("Codigo", 6), T("Cliente", 80), N("Cont")}, "Codigo", {}, {}), ordens};
}

}  // namespace

int DefTabela::indiceCampo(const QString &nome) const
{
    // Linear search that returns the first match; comparison ignores case, so "codcli" finds
    // "CODCLI".
    for (int i = 0; i < campos.size(); ++i)
        if (campos[i].nome.compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

const DefCampo *DefTabela::campo(const QString &nome) const
{
    const int i = indiceCampo(nome);
    // The pointer points into campos and is valid for as long as this DefTabela lives.
    return i < 0 ? nullptr : &campos[i];
}

QStringList DefTabela::resolverOrdem(const QString &ordem) const
{
    QStringList r;
    // SkipEmptyParts ignores "A;;B" gaps and a trailing ";", and trimming accepts "Pagamento ;
    // Data". An empty string gives an empty list. A single unknown part makes the whole result
    // empty rather than partial.
    for (const QString &parte : ordem.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const DefCampo *c = campo(parte.trimmed());
        if (!c) return {};
        r.append(c->nome);
    }
    return r;
}

QStringList DefTabela::resolverIndice(const QString &nomeIndice) const
{
    // Only named entries can match, so the text of an unnamed ordering never resolves here.
    for (const DefIndice &i : indices)
        if (!i.nome.isEmpty() && i.nome.compare(nomeIndice, Qt::CaseInsensitive) == 0) return i.campos;
    return {};
}

int DefTabela::campoAuto() const
{
    // Returns the first Auto field, or -1 when the table has none.
    for (int i = 0; i < campos.size(); ++i)
        if (campos[i].tipo == TipoCampo::Auto) return i;
    return -1;
}

const QVector<DefTabela> &tabelas()
{
    static const QVector<DefTabela> t = criarTabelas();
    return t;
}

const QVector<DefTabela> &tabelasRascunho()
{
    static const QVector<DefTabela> t = criarRascunho();
    return t;
}

const DefTabela *tabela(const QString &nome)
{
    QString n = nome.trimmed();
    // "TBCLIENTES.db" becomes "TBCLIENTES", which matches "tbclientes". The main list is searched
    // before the scratch list.
    if (n.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) n.chop(3);
    for (const auto *lista : {&tabelas(), &tabelasRascunho()})
        for (const DefTabela &t : *lista)
            if (t.nome.compare(n, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

}  // namespace dados
