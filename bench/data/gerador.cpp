/*
 * Produces repeatable fake rows for the client and service-order tables and either writes them
 * into cached SQLite files or streams them into a PostgreSQL table. Every row i draws from a
 * Sorteio seeded with a per-table constant XORed with i, so the same i yields the same values in
 * every file and on the server. The order rows call codigoCliente and razaoSocial, so their client
 * columns match the client table. A Preencher receives a row number and a vector indexed by the
 * column positions that geracao::campo resolves. geracao::gerarTabela turns it into a file, and
 * carregarNoServidor feeds it to servidorpg::carregar.
 */
#include "gerador.h"

#include "fumaca.h"
#include "geracao.h"
#include "servidorpg.h"

#include "data/bancodados.h"
#include "data/errodados.h"
#include "data/textocampo.h"
#include "data/transacao.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QSqlQuery>
#include <QVector>
#include <cstdio>
#include <functional>

namespace gerador {

namespace {

// Indexes the list with one s.ate(N) draw. Each call consumes one draw, so adding or reordering
// calls changes every later value of the same row.
template <size_t N>
QString um(Sorteio &s, const char *const (&lista)[N])
{
    return QString::fromUtf8(lista[s.ate(int(N))]);
}

// Repeated entries in these lists take more indices and so come up more often: Ltda in the
// suffixes, São Paulo in the cities, Moto in the vehicles, Faturado in the payments.
const char *const kSobrenomes[] = {
    "Silva", "Santos", "Oliveira", "Souza", "Rodrigues", "Ferreira", "Alves", "Pereira", "Lima", "Gomes",
    "Costa", "Ribeiro", "Martins", "Carvalho", "Almeida", "Lopes", "Soares", "Fernandes", "Vieira", "Barbosa",
    "Rocha", "Dias", "Nascimento", "Andrade", "Moreira", "Nunes", "Marques", "Machado", "Mendes", "Freitas",
    "Cardoso", "Ramos", "Gonçalves", "Santana", "Teixeira", "Araújo", "Moura", "Campos", "Pinto", "Correia"};
const char *const kPrenomes[] = {
    "Ana", "Maria", "João", "José", "Carlos", "Paulo", "Pedro", "Lucas", "Marcos", "Luiz", "Fernanda", "Juliana",
    "Patrícia", "Aline", "Rafael", "Bruno", "Roberta", "Sandra", "Antônio", "Francisco", "Márcia", "Cláudia",
    "Rodrigo", "Eduardo", "Daniela", "Vanessa", "Ricardo", "Tatiana", "Gustavo", "Renata"};
const char *const kRamos[] = {
    "Transportes", "Comércio", "Distribuidora", "Indústria", "Construtora", "Farmácia", "Papelaria",
    "Advocacia", "Contabilidade", "Gráfica", "Laboratório", "Imobiliária", "Metalúrgica", "Confecções",
    "Informática", "Autopeças", "Materiais Elétricos", "Alimentos", "Clínica", "Engenharia", "Logística",
    "Turismo", "Ótica", "Editora", "Despachante", "Seguros", "Móveis", "Tintas", "Embalagens", "Cosméticos"};
const char *const kSufixos[] = {"Ltda", "Ltda", "Ltda", "ME", "EPP", "S/A", "Eireli"};
const char *const kRuas[] = {
    "Rua das Flores", "Avenida Paulista", "Rua Augusta", "Rua da Consolação", "Avenida Brasil",
    "Rua XV de Novembro", "Avenida Rio Branco", "Rua Sete de Setembro", "Rua Voluntários da Pátria",
    "Avenida Ipiranga", "Rua Direita", "Rua do Comércio", "Avenida Getúlio Vargas", "Rua Tiradentes",
    "Rua Barão de Itapetininga", "Avenida Santo Amaro", "Rua Vergueiro", "Rua Oscar Freire"};
const char *const kBairros[] = {"Centro", "Jardins", "Bela Vista", "Pinheiros", "Moema", "Vila Mariana",
                                "Santana", "Tatuapé", "Lapa", "Mooca", "Brooklin", "Liberdade", "Ipiranga",
                                "Butantã", "Perdizes", "Consolação"};
// ddd travels with its city, so a row's area code always agrees with its city and state.
struct Cidade {
    const char *nome, *uf, *ddd;
};
const Cidade kCidades[] = {{"São Paulo", "SP", "11"},      {"São Paulo", "SP", "11"},  {"São Paulo", "SP", "11"},
                           {"Guarulhos", "SP", "11"},      {"Osasco", "SP", "11"},     {"Santo André", "SP", "11"},
                           {"Campinas", "SP", "19"},       {"Santos", "SP", "13"},     {"Rio de Janeiro", "RJ", "21"},
                           {"Niterói", "RJ", "21"},        {"Belo Horizonte", "MG", "31"}, {"Curitiba", "PR", "41"},
                           {"Porto Alegre", "RS", "51"},   {"Salvador", "BA", "71"},   {"Recife", "PE", "81"},
                           {"Fortaleza", "CE", "85"},      {"Brasília", "DF", "61"},   {"Goiânia", "GO", "62"}};
const char *const kTiposTel[] = {"Comercial", "Comercial", "Celular", "Fax", "Recado"};
// The empty entry stands for a client without a bank. The fill below then leaves the agency and
// account columns untouched.
const char *const kBancos[] = {"Banco do Brasil", "Itaú", "Bradesco", "Caixa", "Santander", "Sicredi", ""};
const char *const kAtendentes[] = {"Cláudia", "Márcia", "Roberto", "Fernanda", "Sílvia", "Jorge"};
const char *const kVeiculos[] = {"Moto", "Moto", "Moto", "Moto", "Carro", "Utilitário"};
const char *const kMarcas[] = {"Honda", "Yamaha", "Suzuki", "Dafra", "Fiat", "Volkswagen"};
const char *const kModelos[] = {"CG 160", "Factor 150", "Biz 125", "YBR 125", "Fiorino", "Saveiro"};
const char *const kPagamentos[] = {"Faturado", "Faturado", "Faturado", "Dinheiro", "Cheque", "Cartão"};
const char *const kObservacoes[] = {
    "Entregar na recepção e pegar assinatura do responsável.",
    "Retirar documentos no cartório e levar ao escritório.",
    "Aguardar o cliente; volta com protocolo.",
    "Urgente: malote bancário até as 15h.",
    "Levar contrato em duas vias, devolver uma assinada."};

QString doisDigitos(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// Expects a non-negative amount in cents. For example, 1505 gives "15,05" and 1800 gives "18,00".
QString dinheiro(qint64 centavos)
{
    return QString::number(centavos / 100) + QLatin1Char(',') + doisDigitos(int(centavos % 100));
}

// Turns minutes since midnight into "HH:MM". For example, 545 gives "09:05".
QString hora(int minutos) { return doisDigitos(minutos / 60) + QLatin1Char(':') + doisDigitos(minutos % 60); }

// Turns a Julian day number into a yyyy-MM-dd date.
QString isoDoDia(qint64 juliano) { return QDate::fromJulianDay(juliano).toString(Qt::ISODate); }

// CNPJ com dígitos verificadores válidos, formatado "00.000.000/0001-00".
QString cnpj(Sorteio &s)
{
    // The first eight digits are random. Digits 8 to 11 are fixed to 0001, and the last two are
    // check digits computed over the digits before them.
    int d[14];
    for (int k = 0; k < 8; ++k) d[k] = s.ate(10);
    d[8] = d[9] = d[10] = 0;
    d[11] = 1;
    // The weight table is aligned to its end. For n = 12 it uses weights 5,4,3,2,9,8,7,6,5,4,3,2,
    // and for n = 13 it adds a leading 6. A remainder of 0 or 1 gives digit 0; otherwise the digit
    // is 11 minus the remainder. For example, remainder 7 gives digit 4.
    auto dv = [&](int n) {
        static const int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        int soma = 0;
        for (int k = 0; k < n; ++k) soma += d[k] * pesos[13 - n + k];
        const int r = soma % 11;
        return r < 2 ? 0 : 11 - r;
    };
    d[12] = dv(12);
    d[13] = dv(13);
    QString t;
    // Puts '.' before indices 2 and 5, '/' before 8 and '-' before 12, giving the
    // 00.000.000/0001-00 shape.
    for (int k = 0; k < 14; ++k) {
        if (k == 2 || k == 5) t += QLatin1Char('.');
        if (k == 8) t += QLatin1Char('/');
        if (k == 12) t += QLatin1Char('-');
        t += QChar(u'0' + d[k]);
    }
    return t;
}

QString telefone(Sorteio &s, bool celular)
{
    // A landline gets four leading digits (2000 to 9999) and a mobile gets five starting at 90000.
    // Both end with a zero-padded four-digit suffix.
    const int a = celular ? 90000 + s.ate(10000) : 2000 + s.ate(8000);
    return QString::number(a) + QLatin1Char('-') + QStringLiteral("%1").arg(s.ate(10000), 4, 10, QLatin1Char('0'));
}

QString pessoa(Sorteio &s) { return um(s, kPrenomes) + QLatin1Char(' ') + um(s, kSobrenomes); }

// Sementes separadas por tabela: o cliente i tem sempre os mesmos dados.
constexpr quint64 kSementeCliente = 0xC11E27E5ULL;
constexpr quint64 kSementeDemais = 0xDE3A15ULL << 32;
constexpr quint64 kSementeOrdem = 0x0DE7ULL << 40;
constexpr quint64 kSementeMotoboy = 0x3070ULL << 48;

// Thin wrappers over geracao, so that the fill lambdas below work with column indices.
void gerar(const QString &destino, const QString &tabela, int n, const Preencher &preencher)
{
    geracao::gerarTabela(destino, tabela, n, preencher);
}

int campo(const QString &tabela, const char *nome) { return geracao::campo(tabela, nome); }

}  // namespace

QString pastaDados() { return fumaca::pastaDados(); }

// Six-digit zero-padded code, for example 42 gives "000042". Motoboy codes use the same format.
QString codigoCliente(int i) { return QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')); }

QString razaoSocial(int i)
{
    // Depends only on i, which is why the orders table and the benchmark probes can rebuild a
    // client's name without the database. About 60% of names get a second surname before the
    // business type and suffix.
    Sorteio s(kSementeCliente ^ quint64(i));
    QString r = um(s, kSobrenomes);
    if (s.chance(60)) r += QLatin1Char(' ') + um(s, kSobrenomes);
    return r + QLatin1Char(' ') + um(s, kRamos) + QLatin1Char(' ') + um(s, kSufixos);
}

Preencher preencherClientes()
{
    // Column indices are resolved once here and captured by value, so the returned lambda does no
    // name lookups per row.
    const QString t = QStringLiteral("tbclientes");
    const int cCod = campo(t, "CODCLI"), cRazao = campo(t, "RAZAOSOCIAL"), cFan = campo(t, "NOMEFAN"),
              cCnpj = campo(t, "CNPJ"), cIe = campo(t, "INSCREST"), cBanco = campo(t, "BANCO"),
              cAg = campo(t, "AGENCIA"), cConta = campo(t, "CONTAC"), cEmail = campo(t, "EMAIL"),
              cValor = campo(t, "VALOR"), cSit = campo(t, "SITUACAO"), cData = campo(t, "DATA");
    const int cEnd1 = campo(t, "ENDERECO1"), cEnd2 = campo(t, "ENDERECO2");
    const qint64 dia0 = QDate(1998, 1, 1).toJulianDay(), dias = QDate(2024, 12, 31).toJulianDay() - dia0;
    // The vector must already be sized to the table's columns. Columns that are not assigned keep
    // whatever the caller put there.
    return [=](int i, QVector<QVariant> &v) {
        Sorteio s(kSementeDemais ^ quint64(i));
        v[cCod] = codigoCliente(i);
        const QString razao = razaoSocial(i);
        v[cRazao] = razao;
        // NOMEFAN is the legal name without its last word, the suffix. For example, "X Y Ltda"
        // gives "X Y".
        v[cFan] = razao.section(QLatin1Char(' '), 0, -2);
        v[cCnpj] = cnpj(s);
        v[cIe] = s.chance(70) ? QStringLiteral("%1.%2.%3.%4")
                                    .arg(100 + s.ate(900)).arg(100 + s.ate(900)).arg(100 + s.ate(900))
                                    .arg(100 + s.ate(900))
                              : QStringLiteral("ISENTO");
        // Bloco 1 sempre; bloco 2 (cobrança) em um terço dos clientes.
        for (int b = 0; b < 2; ++b) {
            // The second (billing) block is drawn only about a third of the time. When it is
            // skipped, its columns keep the caller's values.
            if (b == 1 && !s.chance(33)) break;
            // This relies on the eleven columns from ENDERECO1, and likewise from ENDERECO2, being
            // consecutive in the table in this order: address, district, city, state, postal code,
            // area code, phone, type, second phone, second type, contact.
            const int base = b == 0 ? cEnd1 : cEnd2;
            const Cidade &c = kCidades[s.ate(int(std::size(kCidades)))];
            v[base] = um(s, kRuas) + QStringLiteral(", ") + QString::number(1 + s.ate(3000));
            v[base + 1] = um(s, kBairros);
            v[base + 2] = QString::fromUtf8(c.nome);
            v[base + 3] = QString::fromUtf8(c.uf);
            v[base + 4] = QStringLiteral("%1-%2").arg(10000 + s.ate(90000)).arg(s.ate(1000), 3, 10, QLatin1Char('0'));
            v[base + 5] = QString::fromUtf8(c.ddd);
            v[base + 6] = telefone(s, false);
            // The first phone is always typed with the first kTiposTel entry. Only the optional
            // second phone draws a type at random.
            v[base + 7] = QString::fromUtf8(kTiposTel[0]);
            if (s.chance(50)) {
                v[base + 8] = telefone(s, true);
                v[base + 9] = um(s, kTiposTel);
            }
            v[base + 10] = pessoa(s);
        }
        v[cBanco] = um(s, kBancos);
        if (!v[cBanco].toString().isEmpty()) {
            v[cAg] = QStringLiteral("%1-%2").arg(1000 + s.ate(9000)).arg(s.ate(10));
            v[cConta] = QStringLiteral("%1-%2").arg(10000 + s.ate(90000)).arg(s.ate(10));
        }
        // The e-mail joins the first word of the legal name, in lower case, with i. That keeps
        // every address distinct even when names repeat.
        v[cEmail] = razao.section(QLatin1Char(' '), 0, 0).toLower() + QString::number(i) +
                    QStringLiteral("@exemplo.com.br");
        v[cValor] = dinheiro(1500 + s.ate(20000));
        v[cSit] = s.chance(90) ? QStringLiteral("Ativo") : QStringLiteral("Inativo");
        // The registration date is a random day within the range fixed above, in ISO form.
        v[cData] = isoDoDia(dia0 + s.ate(int(dias)));
    };
}

QString bancoClientes(int n)
{
    // A versão no nome invalida os arquivos guardados quando a geração muda.
    const QString arquivo = pastaDados() + QStringLiteral("/clientes-v1-%1.sqlite3").arg(n);
    // An existing file is reused as is. Any change to the generation order or values must bump the
    // version tag in the name, or old files will be served.
    if (QFile::exists(arquivo)) return arquivo;
    gerar(arquivo, QStringLiteral("tbclientes"), n, preencherClientes());
    return arquivo;
}

void carregarNoServidor(const dados::Servidor &servidor, const QString &tabela, int n, const Preencher &preencher)
{
    // Opens its own connection to read the table definition. The column list follows the order in
    // which the fields are declared, which is the order of the vector given to preencher.
    dados::BancoDados banco(servidor, dados::tabelas());
    const dados::DefTabela &def = banco.tabela(tabela);
    QStringList cols;
    for (const dados::DefCampo &c : def.campos) cols.append(c.nome);
    // The callback is called once by carregar and pushes all n rows through linha. It reuses a
    // single vector for every row.
    servidorpg::carregar(banco, servidor.conexao, def.nome, cols, [&](const servidorpg::Linha &linha) {
        QVector<QVariant> v(def.campos.size());
        const QVariant vazio(QString(QLatin1String("")));
        for (int i = 1; i <= n; ++i) {
            // The refill before each row keeps fields one row skips, such as the second address
            // block or the bank data, from carrying over the previous row's values.
            v.fill(vazio);
            preencher(i, v);
            linha(v);
        }
    });
}

QString bancoOrdens(int n, int nClientes)
{
    // The name carries both n and nClientes, because the client references change with either one.
    const QString arquivo = pastaDados() + QStringLiteral("/ordens-v1-%1-%2.sqlite3").arg(n).arg(nClientes);
    if (QFile::exists(arquivo)) return arquivo;
    const QString t = QStringLiteral("tbordem");
    auto c = [&](const char *nome) { return campo(t, nome); };
    const int cCom = c("COMANDA"), cData = c("DATA"), cCod = c("CODCLI"), cCli = c("CLIENTE"),
              cSol = c("SOLICITANTE"), cAte = c("ATENDENTE"), cCodMot = c("CODMOT"), cMot = c("MOTOBOY"),
              cVei = c("VEICULO"), cPlaca = c("PLACA"), cMarca = c("MARCA"), cModelo = c("MODELO"),
              cAno = c("ANO"), cPlacaM = c("PLACAM"), cHora1 = c("HORA1"), cTotN = c("TOTHORN"),
              cTot50 = c("TOTHOR50"), cTot100 = c("TOTHOR100"), cValN = c("VALORN"), cVal50 = c("VALOR50"),
              cVal100 = c("VALOR100"), cValor = c("VALOR"), cSeguro = c("SEGURO"), cTaxa = c("TAXAPERIM"),
              cPorc = c("PORCTAXA"), cTotTaxa = c("TOTTAXA"), cTotTaxaM = c("TotTaxaM"), cValMot = c("VALMOT"),
              cTotValMot = c("TOTVALMOT"), cTotVal = c("TOTVAL"), cPac1 = c("PACOTE1"), cPac2 = c("PACOTE2"),
              cPag = c("PAGAMENTO"), cDesc = c("DESCPAG"), cObs = c("OBSERVACAO");
    // Comandas em ordem cronológica de 2005 a 2024, algumas dezenas por dia.
    const qint64 dia0 = QDate(2005, 1, 3).toJulianDay(), dias = QDate(2024, 12, 20).toJulianDay() - dia0;
    // The fill lambda captures by reference, so it must not outlive this call.
    gerar(arquivo, t, n, [&](int i, QVector<QVariant> &v) {
        Sorteio s(kSementeOrdem ^ quint64(i));
        v[cCom] = QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'));
        // The date rises with i, so comanda order is also chronological. The product uses qint64
        // because i times dias exceeds int at a million rows. For example, with n = 1000, row 500
        // falls on dia0 + dias/2.
        v[cData] = isoDoDia(dia0 + qint64(i) * dias / n);
        // The client comes from 1..nClientes and is named through razaoSocial, so it matches the
        // client table of that size.
        const int cli = 1 + s.ate(nClientes);
        v[cCod] = codigoCliente(cli);
        v[cCli] = razaoSocial(cli);
        v[cSol] = pessoa(s);
        v[cAte] = um(s, kAtendentes);
        const int mot = 1 + s.ate(120);
        // This is seeded only by the motoboy number (1 to 120), so the same motoboy always gets
        // the same name, vehicle, plate and model in every order.
        Sorteio sm(kSementeMotoboy ^ quint64(mot));  // o motoboy tem sempre o mesmo nome e veículo
        v[cCodMot] = codigoCliente(mot);
        v[cMot] = pessoa(sm);
        v[cVei] = um(sm, kVeiculos);
        v[cPlaca] = QStringLiteral("%1%2%3%4").arg(QChar(u'A' + sm.ate(26))).arg(QChar(u'A' + sm.ate(26)))
                        .arg(QChar(u'A' + sm.ate(26))).arg(1000 + sm.ate(9000));
        v[cMarca] = um(sm, kMarcas);
        v[cModelo] = um(sm, kModelos);
        const int ano = 2000 + sm.ate(24);
        v[cAno] = QStringLiteral("%1/%2").arg(ano).arg(ano + 1);
        v[cPlacaM] = v[cPlaca];
        // The start time falls between 07:00 and 17:59. The four consecutive columns from HORA1
        // each get a time, and each is followed by a 5 to 94 minute step.
        int m = 7 * 60 + s.ate(11 * 60);
        for (int k = 0; k < 4; ++k) {
            v[cHora1 + k] = hora(m);
            m += 5 + s.ate(90);
        }
        // total is counted from 07:00. Up to 120 minutes goes to the normal hours and the rest to
        // the 50% hours. For example, 150 gives "02:00" and "00:30".
        const int total = m - (7 * 60);
        v[cTotN] = hora(qMin(total, 120));
        v[cTot50] = hora(qMax(0, total - 120));
        v[cTot100] = QStringLiteral("00:00");
        // The 50% amount exists only when total is over 120 minutes, which keeps VALOR50 at "0,00"
        // when TOTHOR50 is zero.
        const qint64 valorN = 1800 + s.ate(6000), valor50 = total > 120 ? s.ate(3000) : 0;
        const qint64 taxa = s.chance(20) ? 500 + s.ate(1500) : 0;
        v[cValN] = dinheiro(valorN);
        v[cVal50] = dinheiro(valor50);
        v[cVal100] = QStringLiteral("0,00");
        v[cValor] = dinheiro(valorN + valor50);
        v[cSeguro] = s.chance(10) ? dinheiro(200 + s.ate(800)) : QStringLiteral("0,00");
        v[cTaxa] = dinheiro(taxa);
        v[cPorc] = QStringLiteral("10");
        v[cTotTaxa] = dinheiro(taxa);
        v[cTotTaxaM] = dinheiro(taxa / 2);
        // The motoboy gets 60% of VALOR (integer cents) plus half the fee. For example, with
        // valorN 2000, valor50 0 and taxa 600: VALOR "20,00", VALMOT "12,00", TOTVALMOT "15,00",
        // TOTVAL "26,00".
        v[cValMot] = dinheiro((valorN + valor50) * 6 / 10);
        v[cTotValMot] = dinheiro((valorN + valor50) * 6 / 10 + taxa / 2);
        v[cTotVal] = dinheiro(valorN + valor50 + taxa);
        v[cPac1] = s.chance(15) ? QStringLiteral("True") : QStringLiteral("False");
        v[cPac2] = QStringLiteral("False");
        v[cPag] = um(s, kPagamentos);
        // Only invoiced orders get a payment term. The others get a null QString, not "".
        v[cDesc] = v[cPag].toString() == QLatin1String("Faturado") ? QStringLiteral("30 dias") : QString();
        // About a quarter of the orders get a note. The rest keep whatever the caller prefilled.
        if (s.chance(25)) v[cObs] = um(s, kObservacoes);
    });
    return arquivo;
}

}  // namespace gerador
