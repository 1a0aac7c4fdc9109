/*
 * Keeps invoices in tbdupfat, with one row per installment, keyed by client code and duplicate
 * number; CONT identifies each row. carregar and existe search through a cursor ordered by
 * CODCLI;DUPLICATA;CONT. incluir, gravar and excluir change a whole invoice inside a
 * dados::Transacao that is confirmed only at the end. baixar marks a single row, found by CONT, as
 * paid.
 */
#include "nucleo/duplicatas.h"

#include "data/bancodados.h"
#include "data/cursor.h"
#include "data/errodados.h"
#include "data/transacao.h"

#include <QHash>

namespace faturas {

const char *const kTabela = "tbdupfat";

namespace {

// An open installment carries NAO and a paid one carries PG. baixar accepts only rows that are
// NAO.
const QString kAberta = QStringLiteral("NAO");
const QString kPaga = QStringLiteral("PG");

QString tabela() { return QString::fromLatin1(kTabela); }

// Cursor na ordem cliente + número, para achar as linhas de uma fatura.
void abrirPorFatura(dados::Cursor &c)
{
    c.definirOrdem(QStringLiteral("CODCLI;DUPLICATA;CONT"));
    c.abrir();
}

LinhaFatura ler(const dados::Cursor &c)
{
    auto t = [&](const char *campo) { return c.texto(QLatin1String(campo)); };
    LinhaFatura l;
    l.cont = t("CONT").toLongLong();
    l.duplicata = t("DUPLICATA");
    l.parcela = t("PARCELA");
    l.codcli = t("CODCLI");
    l.cliente = t("CLIENTE");
    l.valor = t("VALOR");
    l.emissao = t("DTEMISSAO");
    l.vencimento = t("DTVENC");
    l.pagamento = t("DtPag");
    l.status = t("STATUS");
    l.data1 = t("DATA1");
    l.data2 = t("DATA2");
    return l;
}

}  // namespace

int numeroParcela(const QString &rotulo)
{
    bool ok = false;
    // The installment number is the text before the first slash, so "3/5" gives 3. A label that
    // does not parse gives 0.
    const int k = rotulo.section(QLatin1Char('/'), 0, 0).trimmed().toInt(&ok);
    return ok ? k : 0;
}

QVector<LinhaFatura> carregar(dados::BancoDados &banco, const QString &codcli, const QString &duplicata)
{
    QVector<LinhaFatura> r;
    dados::Cursor c(banco, tabela());
    abrirPorFatura(c);
    c.localizarProximo({codcli, duplicata});
    while (c.temRegistro() && !c.fim()) {
        // The loop stops at the first row whose client or number differs, so only the contiguous
        // rows of this invoice in index order are read.
        if (c.texto(QStringLiteral("CODCLI")) != codcli || c.texto(QStringLiteral("DUPLICATA")) != duplicata) break;
        r.append(ler(c));
        if (!c.proximo()) break;
    }
    return r;
}

bool existe(dados::BancoDados &banco, const QString &codcli, const QString &duplicata)
{
    dados::Cursor c(banco, tabela());
    abrirPorFatura(c);
    return c.localizarChave({codcli, duplicata});
}

namespace {

void escreverParcelas(dados::Cursor &c, const Fatura &f, const QHash<int, QString> &pagas)
{
    for (const Parcela &p : f.parcelas) {
        const int k = numeroParcela(p.rotulo);
        const bool paga = pagas.contains(k);
        c.inserir();
        const std::pair<const char *, QString> campos[] = {
            {"DUPLICATA", f.duplicata}, {"PARCELA", p.rotulo},        {"CODCLI", f.codcli},
            {"CLIENTE", f.cliente},     {"VALOR", f.valor},           {"DTEMISSAO", f.emissao},
            {"DTVENC", p.vencimento},   {"DtPag", paga ? pagas.value(k) : QString()},
            {"STATUS", paga ? kPaga : kAberta}, {"DATA1", p.data1},   {"DATA2", p.data2},
        };
        for (const auto &cv : campos) c.definirTexto(QLatin1String(cv.first), cv.second);
        c.gravar();
    }
}

}  // namespace

bool incluir(dados::BancoDados &banco, const Fatura &f)
{
    dados::Transacao t(banco);
    // Outra estação que grava a mesma fatura agora espera aqui e depois a acha.
    banco.travarInclusoes(tabela());
    dados::Cursor c(banco, tabela());
    abrirPorFatura(c);
    if (c.localizarChave({f.codcli, f.duplicata})) return false;
    // A new invoice has no recorded payments, so every row starts as NAO with an empty DtPag.
    escreverParcelas(c, f, {});
    t.confirmar();
    return true;
}

bool gravar(dados::BancoDados &banco, const Fatura &f, const QString &codcliOriginal, const QString &numeroOriginal)
{
    // An empty codcliOriginal means the key is unchanged. Otherwise the old rows are looked up
    // under the original client and number.
    const QString cod = codcliOriginal.isEmpty() ? f.codcli : codcliOriginal;
    const QString num = codcliOriginal.isEmpty() ? f.duplicata : numeroOriginal;
    // Pagamentos já registrados, pelo número da parcela.
    QHash<int, QString> pagas;
    // Payments are collected before the transaction starts and reapplied by installment number. If
    // the old "2/3" was paid on some date, the new "2/3" or "2/4" keeps that DtPag and PG.
    for (const LinhaFatura &l : carregar(banco, cod, num))
        if (l.status == kPaga) pagas.insert(numeroParcela(l.parcela), l.pagamento);

    dados::Transacao t(banco);
    banco.travarInclusoes(tabela());
    dados::Cursor c(banco, tabela());
    abrirPorFatura(c);
    // Com o cliente ou o número mudados, a fatura não se junta a outra que já
    // tenha a chave nova.
    if ((cod != f.codcli || num != f.duplicata) && c.localizarChave({f.codcli, f.duplicata})) return false;
    while (c.localizarChave({cod, num})) c.excluir();
    escreverParcelas(c, f, pagas);
    t.confirmar();
    return true;
}

int excluir(dados::BancoDados &banco, const QString &codcli, const QString &duplicata)
{
    dados::Transacao t(banco);
    dados::Cursor c(banco, tabela());
    abrirPorFatura(c);
    int n = 0;
    // n counts the deleted rows, so 0 means no invoice had this key.
    while (c.localizarChave({codcli, duplicata})) {
        c.excluir();
        ++n;
    }
    t.confirmar();
    return n;
}

Baixa baixar(dados::BancoDados &banco, qint64 cont, const QString &pagamento)
{
    dados::Cursor c(banco, tabela());
    c.definirOrdem(QStringLiteral("CONT"));
    c.abrir();
    if (!c.localizarChave({QString::number(cont)})) return Baixa::Inexistente;
    // Any status other than NAO is reported as JaPaga, and the row is left untouched.
    if (c.texto(QStringLiteral("STATUS")) != kAberta) return Baixa::JaPaga;
    // When editar fails, the error is thrown as ErroDados instead of being returned as a Baixa
    // value.
    if (!c.editar()) throw dados::ErroDados(QStringLiteral("Este registro está sendo alterado por outro usuário."));
    c.definirTexto(QStringLiteral("DtPag"), pagamento);
    c.definirTexto(QStringLiteral("STATUS"), kPaga);
    c.gravar();
    return Baixa::Feita;
}

}  // namespace faturas
