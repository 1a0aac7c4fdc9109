#include "validacoes.h"

#include "dinheiro.h"

#include <QtMath>

namespace campos {

namespace {

bool ehDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool soDigitos(const QString &s)
{
    for (QChar c : s)
        if (!ehDigito(c)) return false;
    return true;
}

// Tira os separadores quando estão exatamente nas posições esperadas; com o
// tamanho só de dígitos o texto vale como está. Devolve nulo se não serve.
QString digitosDoNumero(const QString &texto, int tamanhoComSeparadores, int tamanhoDigitos,
                        const QList<QPair<int, QChar>> &separadores)
{
    QString s;
    if (texto.size() == tamanhoComSeparadores) {
        for (const auto &[pos, sep] : separadores)
            if (texto.at(pos) != sep) return QString();
        for (int i = 0; i < texto.size(); ++i) {
            bool ehSeparador = false;
            for (const auto &par : separadores)
                if (par.first == i) ehSeparador = true;
            if (!ehSeparador) s.append(texto.at(i));
        }
    } else if (texto.size() == tamanhoDigitos) {
        s = texto;
    } else {
        return QString();
    }
    if (!soDigitos(s)) return QString();
    return s;
}

// Dígito verificador módulo 11 comum a CNPJ e CPF.
int digitoModulo11(const QString &digitos, const QList<int> &pesos)
{
    int soma = 0;
    for (int i = 0; i < pesos.size(); ++i) soma += digitos.at(i).digitValue() * pesos.at(i);
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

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
    if (i >= s.size()) return false;
    int v = 0;
    for (; i < s.size(); ++i) {
        if (!ehDigito(s.at(i))) return false;
        v = v * 10 + s.at(i).digitValue();
        if (v > 100000000) return false;
    }
    *valor = negativo ? -v : v;
    return true;
}

}  // namespace

bool ValidarCnpj(const QString &texto)
{
    const QString d = digitosDoNumero(texto, 18, 14,
                                      {{2, QLatin1Char('.')}, {6, QLatin1Char('.')},
                                       {10, QLatin1Char('/')}, {15, QLatin1Char('-')}});
    if (d.isNull()) return false;
    const int d1 = digitoModulo11(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    const int d2 = digitoModulo11(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return d.at(12).digitValue() == d1 && d.at(13).digitValue() == d2;
}

bool ValidarCpf(const QString &texto)
{
    const QString d = digitosDoNumero(texto, 14, 11,
                                      {{3, QLatin1Char('.')}, {7, QLatin1Char('.')}, {11, QLatin1Char('-')}});
    if (d.isNull()) return false;
    const int d1 = digitoModulo11(d, {10, 9, 8, 7, 6, 5, 4, 3, 2});
    const int d2 = digitoModulo11(d, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    return d.at(9).digitValue() == d1 && d.at(10).digitValue() == d2;
}

QString mensagemValorInvalido(const QString &texto) { return dinheiro::mensagemInvalido(texto); }

ResultadoValor FormatarTextoValor(const QString &texto)
{
    ResultadoValor r;
    double v = 0.0;
    if (!dinheiro::Ler(texto, &v, &r.erro)) {
        r.texto = texto;
        return r;
    }
    r.ok = true;
    r.texto = dinheiro::Formatar(v);
    return r;
}

double TextoParaValor(const QString &texto, bool *ok)
{
    double v = 0.0;
    const bool lido = dinheiro::Ler(texto, &v);
    if (ok) *ok = lido;
    return lido ? v : 0.0;
}

QString FormatarNumero(double valor) { return dinheiro::Formatar(valor); }

QDate TextoParaData(const QString &texto)
{
    if (texto.size() != 10 || texto.at(2) != QLatin1Char('/') || texto.at(5) != QLatin1Char('/'))
        return QDate();
    const QString d = texto.mid(0, 2), m = texto.mid(3, 2), a = texto.mid(6, 4);
    if (!soDigitos(d) || !soDigitos(m) || !soDigitos(a)) return QDate();
    return QDate(a.toInt(), m.toInt(), d.toInt());
}

QString mensagemDataInvalida(const QString &texto)
{
    return QStringLiteral("'%1' não é uma data válida.").arg(texto);
}

ResultadoData VerificarData(const QString &t, bool nascimento)
{
    ResultadoData r;
    if (t == dataVazia()) return r;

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
        const bool bissexto = ano % 4 == 0;
        if (!inteiro(D, &dia)) return falhaConversao();
        if (!bissexto && dia > 28) {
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
    if (erroMes) return r;

    if (!inteiro(D, &dia)) return falhaConversao();
    if (dia < 1 || dia > 31) aviso(textos::diaIncorreto());
    if (!inteiro(M, &mes)) return falhaConversao();
    if (mes < 1 || mes > 12) aviso(textos::mesIncorreto());
    if (Y.size() < 4 || Y.contains(QLatin1Char(' '))) {
        aviso(textos::anoIncorreto());
        return r;
    }
    if (nascimento) {
        if (!inteiro(Y, &ano)) return falhaConversao();
        if (ano < 1900 || ano > 2100) aviso(textos::anoIncorreto());
    }
    return r;
}

}  // namespace campos
