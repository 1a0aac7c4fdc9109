#include "nucleo/extenso.h"

namespace {

const char *const kUnidades[10] = {"", "Um", "Dois", "Três", "Quatro", "Cinco", "Seis", "Sete", "Oito", "Nove"};
// Milhar e milhão usam "Hum" e "Tres" sem acento: é assim que os recibos
// antigos saíam e os clientes conferem por eles.
const char *const kUnidadesMilhar[10] = {"", "Hum", "Dois", "Tres", "Quatro", "Cinco", "Seis", "Sete", "Oito", "Nove"};
const char *const kDezenas[10] = {"", "", "Vinte", "Trinta", "Quarenta", "Cinquenta", "Sessenta", "Setenta", "Oitenta", "Noventa"};
const char *const kDez[10] = {"Dez", "Onze", "Doze", "Treze", "Quatorze", "Quinze", "Dezesseis", "Dezessete", "Dezoito", "Dezenove"};
const char *const kCentenas[10] = {"", "", "Duzentos", "Trezentos", "Quatrocentos", "Quinhentos", "Seiscentos", "Setecentos", "Oitocentos", "Novecentos"};

class Posicoes {
public:
    explicit Posicoes(const QString &t) : texto(t) {}

    // Posição 1 é o último caractere; fora do texto não há algarismo.
    QChar letra(int p) const
    {
        const int i = texto.size() - p;
        return i >= 0 ? texto.at(i) : QChar();
    }
    // 0 também para o que não for algarismo: não gera palavra.
    int algarismo(int p) const
    {
        const QChar c = letra(p);
        return (c >= QLatin1Char('1') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
    }

private:
    const QString &texto;
};

struct Grupo {
    QString centena, dezena, unidade;
};

// Um grupo de três casas a partir da posição da unidade (1, 4, 7 ou 10).
Grupo palavrasGrupo(const Posicoes &pos, int pUnidade, const char *const *unidades)
{
    Grupo g;
    const int u = pos.algarismo(pUnidade);
    const int d = pos.algarismo(pUnidade + 1);
    const int c = pos.algarismo(pUnidade + 2);
    if (d == 1) {
        g.dezena = QString::fromUtf8(kDez[u]);
    } else {
        g.dezena = QLatin1String(kDezenas[d]);
        g.unidade = QString::fromUtf8(unidades[u]);
    }
    if (c == 1) {
        const bool redondo = pos.letra(pUnidade + 1) == QLatin1Char('0') && pos.letra(pUnidade) == QLatin1Char('0');
        g.centena = redondo ? QStringLiteral("Cem") : QStringLiteral("Cento");
    } else {
        g.centena = QLatin1String(kCentenas[c]);
    }
    return g;
}

const QString kE = QStringLiteral(" e ");

}  // namespace

QString ValorPorExtenso(const QString &valor)
{
    if (valor.size() > 12) return QString(QLatin1String(""));
    const Posicoes pos(valor);

    // Posição 3 é a vírgula; os centavos não têm centena.
    const Grupo cent = palavrasGrupo(pos, 1, kUnidades);
    const Grupo reais = palavrasGrupo(pos, 4, kUnidades);
    const Grupo mil = palavrasGrupo(pos, 7, kUnidadesMilhar);
    const Grupo milhao = palavrasGrupo(pos, 10, kUnidadesMilhar);

    const QString &w1 = cent.unidade, &w2 = cent.dezena;
    const QString &w4 = reais.unidade, &w5 = reais.dezena, &w6 = reais.centena;
    const QString &w7 = mil.unidade, &w8 = mil.dezena, &w9 = mil.centena;
    const QString &w10 = milhao.unidade, &w11 = milhao.dezena, &w12 = milhao.centena;

    const bool temMil = !w7.isEmpty() || !w8.isEmpty() || !w9.isEmpty();
    const bool temReais = !w4.isEmpty() || !w5.isEmpty() || !w6.isEmpty() || temMil;
    const bool temMilhao = !w10.isEmpty() || !w11.isEmpty() || !w12.isEmpty();
    const bool temCentavos = !w1.isEmpty() || !w2.isEmpty();
    // Sem nenhuma palavra o recibo fica em branco, não com o espaço solto
    // que a junção dos reais deixaria.
    if (!temReais && !temMilhao && !temCentavos) return QString(QLatin1String(""));

    QString r;
    r.reserve(160);

    // Milhões: mesmas junções do milhar, mas sem o " e " pendurado que o
    // milhar deixa depois da centena sozinha.
    if (temMilhao) {
        if (w12.isEmpty() && w11.isEmpty()) r += QLatin1Char(' ');
        r += w12;
        if (!w12.isEmpty() && (!w11.isEmpty() || !w10.isEmpty())) r += kE;
        r += w11;
        if (!w11.isEmpty() && !w10.isEmpty()) r += kE;
        r += w10;
        const bool um = pos.algarismo(10) == 1 && w11.isEmpty() && w12.isEmpty();
        r += um ? QStringLiteral(" Milhão ") : QStringLiteral(" Milhões ");
    }

    r += w9;
    if (!w9.isEmpty()) r += kE;
    r += w8;
    if (!w7.isEmpty()) r += w8.isEmpty() ? QStringLiteral(" ") : kE;
    r += w7;
    if (temMil) r += QStringLiteral(" Mil ");

    r += w6;
    r += (!w6.isEmpty() && (!w5.isEmpty() || !w4.isEmpty())) ? kE : QStringLiteral(" ");
    r += w5;
    if (!w5.isEmpty() && !w4.isEmpty()) r += kE;
    r += w4;
    if (temReais)
        r += QStringLiteral(" Reais ");
    else if (temMilhao)
        r += QStringLiteral("de Reais ");  // "Dois Milhões de Reais"

    r += w2;
    if (!w2.isEmpty() && !w1.isEmpty()) r += kE;
    r += w1;
    if (temCentavos) r += QStringLiteral(" Centavos.");
    return r;
}
