#pragma once

// As tabelas da versão anterior para os testes e o benchmark da migração,
// gravadas com o gravador do pxlib: os campos de cada tabela com os tipos do
// Paradox e, por tipo, valores de armadilha (nulos, acentos, datas do
// calendário, dinheiro) com o texto que o campo atual deve ter depois.

#include "escritorparadox.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QVector>

namespace versaoanterior {

using paradoxteste::Campo;

// Um valor na forma do gravador (datas dd/mm/aaaa, números com ponto,
// lógicos 1/0, horas em milissegundos) e o texto esperado no banco atual.
struct Amostra {
    QString gravado;
    QString esperado;
};

struct Tabela {
    QString arquivo;        // nome do arquivo na pasta antiga
    QString tabela;         // tabela atual
    QVector<Campo> campos;  // campos da tabela antiga
    QString chave;          // campo numerado por registro (código, número, contador)
    int registros = 12;
    // Amostras próprias de um campo (as horas totais "HHH:MM" em texto).
    QVector<QPair<QByteArray, QVector<Amostra>>> proprias = {};
};

// Textos com acentos da página 1252 (€, «», ÿ), brancos nas pontas e aspas,
// cortados na largura do campo como o gravador corta.
inline QVector<Amostra> textos(int largura)
{
    static const QStringList base{
        QStringLiteral("Padaria São João Ltda"), QStringLiteral("AÇÚCAR & CAFÉ «Ñandú» € ÿ"),
        QStringLiteral("  brancos nas pontas  "), QStringLiteral("aspas \"duplas\" e 'simples'; --"),
        QStringLiteral("ÀÉÎÕÜ çãõ ª º §")};
    QVector<Amostra> r;
    for (const QString &b : base) {
        const QString gravado = b.left(largura);
        QString esperado = gravado;
        while (esperado.endsWith(QLatin1Char(' '))) esperado.chop(1);
        r.append({gravado, esperado});
    }
    return r;
}

// Datas que pegam conversões erradas: 29 de fevereiro, antes de 1900, a
// virada do calendário gregoriano, o primeiro e o último dia possíveis.
inline QVector<Amostra> datas()
{
    QVector<Amostra> r;
    for (const char *d : {"29/02/2000", "31/12/1899", "04/10/1582", "15/10/1582", "01/01/0001", "31/12/9999",
                          "28/02/1900", "05/03/2008"})
        r.append({QString::fromLatin1(d), QString::fromLatin1(d)});
    return r;
}

inline QVector<Amostra> dinheiros()
{
    return {{"0", "0,00"},         {"1234.5", "1234,50"}, {"-3", "-3,00"},
            {"0.1", "0,10"},       {"99999999.99", "99999999,99"},
            {"0.07", "0,07"},      {"-1234567.89", "-1234567,89"}};
}

// Percentual (campo numérico): duas casas, ou as que tiver a mais.
inline QVector<Amostra> numeros()
{
    return {{"7.5", "7,50"}, {"10", "10,00"}, {"12.345", "12,345"}, {"0", "0,00"}, {"-0.5", "-0,50"}};
}

inline QVector<Amostra> logicos() { return {{"1", "True"}, {"0", "False"}}; }

// Horas do Paradox em milissegundos; os segundos não existem nas telas.
inline QVector<Amostra> horas()
{
    return {{"30600000", "08:30"}, {"0", "00:00"}, {"86340000", "23:59"}, {"45296000", "12:34"}};
}

inline QVector<Amostra> totaisHoras() { return {{"002:30", "002:30"}, {"123:45", "123:45"}, {"000:00", "000:00"}}; }

// Memorandos: curto (fica no registro), médio e longo (blocos de tipo 3 e 2
// do arquivo .MB), com quebras de linha.
inline QVector<Amostra> memorandos()
{
    const QString medio = QStringLiteral("Entregar na portaria; falar com a Sra. Conceição.\r\nLevar recibo.");
    QString longo;
    while (longo.size() < 3000) longo += QStringLiteral("Observação longa número %1 — ação. ").arg(longo.size());
    longo += QStringLiteral("Fim.");
    const QString seiscentos = QString(650, QLatin1Char('x')).replace(0, 5, QStringLiteral("Início"));
    return {{"curto", "curto"}, {medio, medio}, {seiscentos, seiscentos}, {longo, longo}};
}

inline QVector<Amostra> amostrasDoTipo(const Campo &c)
{
    switch (c.tipo) {
    case pxfAlpha: return textos(c.tamanho);
    case pxfDate: return datas();
    case pxfCurrency: return dinheiros();
    case pxfNumber: return numeros();
    case pxfLogical: return logicos();
    case pxfTime: return horas();
    case pxfMemoBLOb: return memorandos();
    default: return {};
    }
}

inline QVector<Campo> blocoEndereco(const QByteArray &s, int endereco)
{
    using namespace paradoxteste;
    return {alfa("ENDERECO" + s, endereco), alfa("BAIRRO" + s, 30),      alfa("CIDADE" + s, 30),
            alfa("UF" + s, 2),              alfa("CEP" + s, 9),          alfa("DDD" + s, 3),
            alfa("TELEFONE" + s + "_1", 10), alfa("TIPOTEL" + s + "_1", 10), alfa("TELEFONE" + s + "_2", 10),
            alfa("TIPOTEL" + s + "_2", 10), alfa("CONTATO" + s, 80)};
}

inline const QVector<Tabela> &tabelas()
{
    using namespace paradoxteste;
    static const QVector<Tabela> t = [] {
        QVector<Campo> empresa{alfa("RAZAOSOCIAL", 50), alfa("NOMEFAN", 50), alfa("CNPJ", 20), alfa("INSCREST", 20)};
        empresa += blocoEndereco("1", 50);
        empresa += blocoEndereco("2", 50);
        empresa += {alfa("BANCO", 20), alfa("AGENCIA", 10), alfa("CONTAC", 10), alfa("SITE", 40),
                    alfa("EMAIL", 40), data("DATA")};
        const QVector<Amostra> totais = totaisHoras();
        return QVector<Tabela>{
            {"tbclientes.db", "tbclientes", camposClientes(), "CODCLI"},
            {"TBMOTOCICLISTA.DB", "tbmotociclista", camposMotociclistas(), "COD"},
            {"tbdespesa.DB", "tbdespesa", camposDespesas(), "COD"},
            {"tbempresa.DB", "tbempresa", empresa, "RAZAOSOCIAL", 2},
            {"tbsenha.db",
             "tbsenha",
             {alfa("REF", 10), alfa("SENHA", 20), hora("MINIMOH"), logico("IMPRESSORA"), memorando("TEXTO", 20),
              hora("50%1"), hora("100%"), hora("50%2")},
             "REF",
             1},
            {"tbordem.db",
             "tbordem",
             {alfa("COMANDA", 10), data("DATA"),       alfa("CODCLI", 6),     alfa("CLIENTE", 80),
              alfa("SOLICITANTE", 60), alfa("ATENDENTE", 60), alfa("CODMOT", 6), alfa("MOTOBOY", 60),
              alfa("VEICULO", 40), alfa("PLACA", 10),  alfa("MARCA", 20),     alfa("MODELO", 20),
              alfa("ANO", 9),      alfa("PLACAM", 8),  hora("HORA1"),         hora("HORA2"),
              hora("HORA3"),       alfa("HORA4", 6),   alfa("TOTHORN", 6),    alfa("TOTHOR50", 6),
              alfa("TOTHOR100", 6), dinheiro("VALORN"), dinheiro("VALOR50"),  dinheiro("VALOR100"),
              dinheiro("VALOR"),   dinheiro("SEGURO"), dinheiro("TAXAPERIM"), numero("PORCTAXA"),
              dinheiro("TOTTAXA"), dinheiro("TotTaxaM"), dinheiro("VALMOT"),  dinheiro("TOTVALMOT"),
              dinheiro("TOTVAL"),  logico("PACOTE1"),  logico("PACOTE2"),     alfa("PAGAMENTO", 8),
              alfa("DESCPAG", 10), memorando("OBSERVACAO", 20)},
             "COMANDA",
             12,
             {{"HORA4", totais}, {"TOTHORN", totais}, {"TOTHOR50", totais}, {"TOTHOR100", totais}}},
            {"tbrecibo.db",
             "tbrecibo",
             {alfa("RECIBO", 10), alfa("COD", 6), alfa("CLIENTE", 80), alfa("CNPJ", 18), alfa("INSCEST", 15),
              dinheiro("VALOR"), alfa("EXTENSO", 80), alfa("REFERENTE", 80), alfa("LOCAL", 60), data("DATA")},
             "RECIBO"},
            {"tbentrdesp.db",
             "tbentrdesp",
             {autoinc("CONT"), alfa("NUMDESP", 10), alfa("CODMOT", 6), alfa("MOTOBOY", 60), alfa("CODDESP", 6),
              alfa("DESPESA", 45), dinheiro("VALOR"), data("DATA")},
             "CONT"},
            {"tbdupfat.DB",
             "tbdupfat",
             {autoinc("CONT"), alfa("DUPLICATA", 10), alfa("PARCELA", 10), alfa("CODCLI", 6), alfa("CLIENTE", 70),
              dinheiro("VALOR"), data("DTEMISSAO"), data("DTVENC"), data("DtPag"), alfa("STATUS", 3),
              data("DATA1"), alfa("DATA2", 60)},
             "CONT"},
            {"tbcadlanc.DB", "tbcadlanc", {autoinc("Codigo"), alfa("Descricao", 40), data("Data")}, "Codigo"},
            {"tblancamento.DB",
             "tblancamento",
             {autoinc("NumLanc"), alfa("Status", 7), alfa("Codigo", 6), alfa("Descricao", 40), alfa("CodDesp", 6),
              alfa("DescDesp", 40), alfa("Nota", 8), dinheiro("Entrada"), dinheiro("Saida"), data("DtVenc"),
              data("DtPag")},
             "NumLanc"},
        };
    }();
    return t;
}

inline const Tabela &tabela(const QString &nome)
{
    for (const Tabela &t : tabelas())
        if (t.tabela == nome) return t;
    return tabelas().first();
}

// Valor numerado do campo chave: contadores saltando de 3 em 3 (os números
// de origem têm de ser mantidos, não refeitos) e códigos com zeros.
inline QString chave(const Campo &c, int registro)
{
    if (c.tipo == pxfAutoInc) return QString::number((registro + 1) * 3);
    return QString::number(registro + 1).rightJustified(qMin(c.tamanho, 10), QLatin1Char('0'));
}

// O valor do campo i no registro r: numa tabela de vários registros o
// primeiro é todo nulo (menos a chave); os outros giram pelas amostras do
// tipo, cada campo a partir de um ponto.
inline Amostra amostra(const Tabela &t, int r, int i)
{
    const Campo &c = t.campos[i];
    if (QString::fromLatin1(c.nome) == t.chave) {
        const QString k = chave(c, r);
        return {k, k};
    }
    if (r == 0 && t.registros > 1) return {QString(), QString()};
    QVector<Amostra> a = amostrasDoTipo(c);
    for (const auto &p : t.proprias)
        if (p.first == c.nome) a = p.second;
    return a.isEmpty() ? Amostra{} : a[(r + i) % a.size()];
}

inline QVector<QStringList> linhas(const Tabela &t)
{
    QVector<QStringList> r;
    for (int n = 0; n < t.registros; ++n) {
        QStringList l;
        for (int i = 0; i < t.campos.size(); ++i) l << amostra(t, n, i).gravado;
        r << l;
    }
    return r;
}

// Texto esperado do campo atual no registro r; nulo quando a tabela antiga
// não tem o campo.
inline QString esperado(const Tabela &t, int r, const QString &campo)
{
    for (int i = 0; i < t.campos.size(); ++i)
        if (QString::fromLatin1(t.campos[i].nome).compare(campo, Qt::CaseInsensitive) == 0)
            return amostra(t, r, i).esperado;
    return QString();
}

// Os usuários da versão anterior, com senha: a migração nunca os lê.
inline bool gravarUsuarios(const QString &pasta)
{
    using namespace paradoxteste;
    return escrever(QDir(pasta).filePath(QStringLiteral("tbusuario.db")),
                    {alfa("Usuario", 60), alfa("Login1", 20), alfa("Login2", 20), logico("Cadastro1")},
                    {{QStringLiteral("USUÁRIO ANTIGO"), QStringLiteral("SENHAANTIGA"), QStringLiteral("SENHAANTIGA"),
                      QStringLiteral("1")}});
}

// Grava todas as tabelas (as que a migração lê e a de usuários) na pasta.
// A de ordens vai sem página de código: vale a Windows-1252.
inline bool gravarTodas(const QString &pasta)
{
    if (!QDir().mkpath(pasta)) return false;
    for (const Tabela &t : tabelas()) {
        const int pagina = t.tabela == QLatin1String("tbordem") ? 0 : 1252;
        if (!paradoxteste::escrever(QDir(pasta).filePath(t.arquivo), t.campos, linhas(t), pagina)) return false;
    }
    return gravarUsuarios(pasta);
}

}  // namespace versaoanterior
