/*
 * Formats signed minute counts as HHH:MM and reads "hh:mm" entry texts by fixed positions,
 * treating blanks and underscores as digits not yet typed.
 */
#include "nucleo/textovalor.h"

#include <charconv>

namespace servico {

QString TextoDuracao(int minutos)
{
    if (minutos == 0) return QStringLiteral("000:00");  // a faixa vazia é a mais comum
    const bool negativo = minutos < 0;
    const int a = negativo ? -minutos : minutos;
    const int h = a / 60, mm = a % 60;
    char buf[24];
    char *p = buf;
    if (negativo) *p++ = '-';
    // Hours are padded to at least three digits: 5 -> "005", 42 -> "042", 1234 stays "1234"; -125
    // minutes gives "-002:05".
    if (h < 100) *p++ = '0';
    if (h < 10) *p++ = '0';
    // The limit leaves three bytes free for ':' and the two minute digits written after it.
    p = std::to_chars(p, buf + sizeof buf - 3, h).ptr;
    *p++ = ':';
    *p++ = char('0' + mm / 10);
    *p++ = char('0' + mm % 10);
    return QString::fromLatin1(buf, int(p - buf));
}

bool HoraEmBranco(const QString &hora)
{
    for (QChar c : hora)
        if (c != QLatin1Char(' ') && c != QLatin1Char(':') && c != QLatin1Char('_')) return false;
    return true;
}

namespace {

// Par de caracteres a partir de 'inicio'; brancos nas pontas não contam.
bool lerPar(const QString &hora, int inicio, int *valor)
{
    int v = 0;
    // At most two characters are read; a text ending early gives fewer digits, so an absent or
    // blank pair yields 0. The separator at index 2 is never checked.
    for (int i = inicio; i < inicio + 2 && i < hora.size(); ++i) {
        const ushort u = hora.at(i).unicode();
        if (u >= '0' && u <= '9') v = v * 10 + (u - '0');
        else if (u != ' ' && u != '_') return false;
    }
    *valor = v;
    return true;
}

}  // namespace

bool LerHora(const QString &hora, int *horas, int *minutos, QString *erro)
{
    // Any two-digit pair is taken as read, so "25:70" gives 25 and 70; both pairs must be digits,
    // blanks or underscores.
    if (lerPar(hora, 0, horas) && lerPar(hora, 3, minutos)) return true;
    if (erro) *erro = QStringLiteral("'%1' não é uma hora válida.").arg(hora);
    return false;
}

}  // namespace servico
