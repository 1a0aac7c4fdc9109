/*
 * Checks a dd/mm/yyyy field and gathers the messages to show into a ResultadoData instead of
 * showing them. focoDeVolta is set whenever a message is added. Day errors tied to the month (31
 * in a 30-day month, 29 to 31 in February) end the check early. Otherwise the day, month and year
 * are checked separately, and nascimento adds a year range.
 */
#include "common/validacoes.h"

namespace campos {

namespace {

bool ehDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Conversão de inteiro da plataforma: aceita brancos à esquerda e sinal,
// mais nada depois dos dígitos ("1 " falha, " 1" vale 1).
bool inteiro(const QString &s, int *valor)
{
    int i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' ')) ++i;
    bool negativo = false;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) {
        negativo = s.at(i) == QLatin1Char('-');
        ++i;
    }
    // An empty string, one of blanks only, or a sign with no digits after it fails.
    if (i >= s.size()) return false;
    int v = 0;
    for (; i < s.size(); ++i) {
        if (!ehDigito(s.at(i))) return false;
        v = v * 10 + s.at(i).digitValue();
        // The cap stops the loop before v * 10 could overflow int. The largest value reached is
        // 100000000 * 10 + 9, which is below INT_MAX.
        if (v > 100000000) return false;
    }
    *valor = negativo ? -v : v;
    return true;
}

}  // namespace

ResultadoData VerificarData(const QString &t, bool nascimento)
{
    ResultadoData r;
    // The empty mask produces no messages.
    if (t == dataVazia()) return r;

    // Fixed positions: "31/04/2024" gives D "31", M "04" and Y "2024".
    const QString D = t.mid(0, 2), M = t.mid(3, 2), Y = t.mid(6, 4);
    // As caixas de informação não têm título próprio: levam o da aplicação.
    auto informacao = [&r](const QString &texto) {
        r.mensagens.append({QString(), texto, msg::Icone::Informacao, msg::Botoes::Ok, msg::Resposta::Ok});
        r.focoDeVolta = true;
    };
    auto aviso = [&r](const QString &texto) {
        r.mensagens.append({msg::tituloTela(), texto, msg::Icone::Aviso, msg::Botoes::Ok, msg::Resposta::Ok});
        r.focoDeVolta = true;
    };
    // Uma conversão que falha cai na leitura da data inteira; se ela também
    // falha, vale a mensagem de data inválida.
    auto falhaConversao = [&r, &t]() {
        if (!TextoParaData(t).isValid()) {
            r.mensagens.append({QString(), mensagemDataInvalida(t), msg::Icone::Erro, msg::Botoes::Ok,
                                msg::Resposta::Ok});
            r.focoDeVolta = true;
        }
        return r;
    };

    bool erroMes = false;
    if ((M == QLatin1String("04") || M == QLatin1String("06") || M == QLatin1String("09")
         || M == QLatin1String("11"))
        && D == QLatin1String("31")) {
        informacao(textos::dia31());
        erroMes = true;
    }

    int dia = 0, mes = 0, ano = 0;
    if (!inteiro(M, &mes)) return falhaConversao();
    if (mes == 2) {
        if (!inteiro(Y, &ano)) return falhaConversao();
        // The leap test is only divisibility by 4.
        const bool bissexto = ano % 4 == 0;
        if (!inteiro(D, &dia)) return falhaConversao();
        if (!bissexto && dia > 28) {
            // For example, "29/02/2023" has dia 29 in a year that is not a leap year, which gives
            // the dia29a31 message.
            if (D == QLatin1String("29") || D == QLatin1String("30") || D == QLatin1String("31")) {
                informacao(textos::dia29a31());
                erroMes = true;
            }
        } else if (bissexto && dia > 28) {
            if (D == QLatin1String("30") || D == QLatin1String("31")) {
                informacao(textos::dia30e31());
                erroMes = true;
            }
        }
    }
    // Once a day-of-month error is found, the range warnings below are skipped, so only one
    // message piles up.
    if (erroMes) return r;

    if (!inteiro(D, &dia)) return falhaConversao();
    if (dia < 1 || dia > 31) aviso(textos::diaIncorreto());
    if (!inteiro(M, &mes)) return falhaConversao();
    if (mes < 1 || mes > 12) aviso(textos::mesIncorreto());
    // The year must fill four characters with no blanks. For example, "12/05/20  " gets
    // anoIncorreto and the check stops.
    if (Y.size() < 4 || Y.contains(QLatin1Char(' '))) {
        aviso(textos::anoIncorreto());
        return r;
    }
    if (nascimento) {
        if (!inteiro(Y, &ano)) return falhaConversao();
        // Only birth dates have their year range checked.
        if (ano < 1900 || ano > 2100) aviso(textos::anoIncorreto());
    }
    return r;
}

}  // namespace campos
