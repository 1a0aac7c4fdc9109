/*
 * Service-order pricing. CalcularOrdem reads the hour thresholds, stretches the service to the
 * minimum and splits its minutes into normal, 50 % and 100 % bands. It prices those bands from the
 * hourly value, or takes a fixed value instead, and then builds the total, the driver shares and
 * the displayed hour total. SairCampoValor recomputes the screen texts when a money field is left.
 * PrepararGravacao decides whether to price at all and turns the results into the stored fields.
 * CalcularOrdem and SairCampoValor work on a copy of the screen texts and return the incoming
 * texts, with the error set, when any step fails.
 */
#include "nucleo/calculoordem.h"

#include "data/dinheiro.h"
#include "nucleo/textovalor.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <utility>

namespace servico {

namespace {

// Largura fixa da faixa de +50 % quando o serviço começa dentro dela, e não
// T100 - T50: é como as ordens sempre foram cobradas (com os limites padrão
// as duas contas dão o mesmo).
constexpr int kLarguraFaixa50 = 240;

// These defaults apply when the matching parameter is blank: a 120-minute minimum, the 50 % band
// from minute 1080 of the day and the 100 % band from minute 1320.
struct Parametros {
    int minimo = 120;       // minutos
    int limite50 = 1080;    // minuto do dia
    int limite100 = 1320;
    int horasMinimo = 2;    // parte das horas de MINIMOH, para o total de horas
};

// The parameter is read as HH:MM into minutes; blank text gives the default. horas receives only
// the whole hours, so "02:30" gives 150 minutes and 2 hours, and a blank 120 default gives 2.
bool lerParametro(const QString &texto, int padrao, int *minutos, int *horas, QString *erro)
{
    if (HoraEmBranco(texto)) {
        *minutos = padrao;
        if (horas) *horas = padrao / 60;
        return true;
    }
    int h = 0, m = 0;
    if (!LerHora(texto, &h, &m, erro)) return false;
    *minutos = h * 60 + m;
    if (horas) *horas = h;
    return true;
}

bool lerParametros(const ParametrosPreco &p, Parametros *r, QString *erro)
{
    // The chain stops at the first unreadable parameter, leaving LerHora's error text; the fields
    // after it keep their Parametros defaults.
    return lerParametro(p.minimoHoras, 120, &r->minimo, &r->horasMinimo, erro)
        && lerParametro(p.limite50, 1080, &r->limite50, nullptr, erro)
        && lerParametro(p.limite100, 1320, &r->limite100, nullptr, erro);
}

TextosTela textosDe(const EntradaOrdem &e)
{
    // This is a braced aggregate, so the order here must follow the member order of TextosTela.
    return {e.totalHoras, e.valor, e.seguro, e.taxaPerim, e.porcentagem, e.valorTotal, e.valorServico, e.valorMotorista};
}

struct Minutos {
    int normal = 0, de50 = 0, de100 = 0;
};

// Tabela de casos na ordem em que a cobrança sempre os testou; com limites
// fora de ordem (100 % antes de 50 %) vale o primeiro caso que servir.
Minutos dividirFaixas(int s, int e, const Parametros &p)
{
    const int t50 = p.limite50, t100 = p.limite100;
    Minutos m;
    // s and e are minutes since midnight, and e can pass 1440 once the minimum is added. Example
    // with the defaults: 17:00 to 19:30 (1020 to 1170) takes the second case, giving 60 normal
    // minutes and 90 at 50 %.
    if (e <= t50) {
        m.normal = e - s;
    } else if (s <= t50 && e < t100) {
        m.normal = t50 - s;
        m.de50 = e - t50;
    } else if (s <= t50) {
        m.normal = t50 - s;
        m.de50 = t100 - t50;
        m.de100 = e - t100;
    } else if (e < t100) {
        m.de50 = e - s;
    } else if (s < t100) {
        // Com a faixa de 50 % configurada mais larga que 240 minutos a conta
        // daria minutos negativos; nunca se cobra menos que zero.
        m.de50 = std::max(0, kLarguraFaixa50 - (s - t50));
        // Example: 20:00 to 23:00 (1200 to 1380) gives 240 - 120 = 120 minutes at 50 % and 60 at
        // 100 %.
        m.de100 = e - t100;
        // With the default limits, de50 + de100 equals e - s, which is already at least the
        // minimum, so this reset to 60 + 60 acts only for other band widths.
        if (m.de50 + m.de100 < p.minimo) m.de50 = m.de100 = 60;
    } else {
        m.de100 = e - s;
    }
    return m;
}

// "HH:MM" do total de horas, horas com ao menos dois algarismos.
QString textoTotalHoras(int horas, int minutos)
{
    char buf[16];
    char *p = buf;
    if (horas < 10) *p++ = '0';
    // Four bytes are left free for ':' and the two minute digits, and minutos is expected in
    // 0..59. Examples: 7 h 5 min gives "07:05", and 125 h gives "125:00".
    p = std::to_chars(p, buf + sizeof buf - 4, horas).ptr;
    *p++ = ':';
    *p++ = char('0' + minutos / 10);
    *p++ = char('0' + minutos % 10);
    return QString::fromLatin1(buf, int(p - buf));
}

bool lerTodos(std::initializer_list<std::pair<const QString *, double *>> campos, QString *erro)
{
    // Texts are read in order and reading stops at the first failure, which keeps the error from
    // dinheiro::Ler; outputs read before it stay filled.
    for (const auto &c : campos)
        if (!dinheiro::Ler(*c.first, c.second, erro)) return false;
    return true;
}

// Total das saídas de campo: base + seguro + taxa + porcentagem sobre a base.
bool novoTotal(TextosTela &t, bool valorFixo, QString *erro)
{
    double base = 0, seguro = 0, taxa = 0, porc = 0;
    // valorFixo picks the fixed value as the base, and otherwise the computed service value is
    // used. Example: base 100, seguro 10, taxa 5 and 20 % give 135.
    if (!lerTodos({{valorFixo ? &t.valor : &t.valorServico, &base}, {&t.seguro, &seguro},
                   {&t.taxaPerim, &taxa}, {&t.porcentagem, &porc}}, erro))
        return false;
    t.valorTotal = dinheiro::Formatar(base + seguro + taxa + base * porc / 100.0);
    return true;
}

// Texto já na forma "##0.00" fica como está (e sem cópia).
bool reformatar(QString &campo, QString *erro)
{
    bool ok = false;
    campo = dinheiro::Reformatar(campo, &ok, erro);
    return ok;
}

// Diferença de valores com 15 algarismos: sem isto o ruído binário da
// subtração vira "0,00333333333329974" no lugar de "0,0033333333333".
double arredondarComo(double valor, double referencia)
{
    referencia = std::fabs(referencia);
    if (valor == 0.0 || referencia == 0.0) return valor;
    // The value is kept to 15 significant digits of the reference. For a reference of 12.5, casas
    // is 14 - 1 = 13, so the value is rounded to 13 decimals. A zero value or reference, or a
    // scale beyond 1e22, returns the value untouched.
    const int casas = 14 - int(std::floor(std::log10(referencia)));
    if (casas > 22 || casas < -22) return valor;
    static const double kPot[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double escala = casas >= 0 ? kPot[casas] : 1.0 / kPot[-casas];
    return std::round(valor * escala) / escala;
}

// These zero texts are written into empty fields: "0,00" for money and "000:00" for durations.
const QString kZeroValor = QStringLiteral("0,00");
const QString kZeroDuracao = QStringLiteral("000:00");

}  // namespace

ResultadoOrdem CalcularOrdem(const EntradaOrdem &entrada, InicioContagem inicio)
{
    ResultadoOrdem r;
    r.tela = textosDe(entrada);

    Parametros p;
    // When a parameter is wrong, the incoming texts come back with r.erro set and default faixas.
    if (!lerParametros(entrada.parametros, &p, &r.erro)) return r;

    // inicio chooses either the departure hour or the initial hour as the start; the end is always
    // horaFinal.
    const QString &horaInicio = inicio == InicioContagem::Saida ? entrada.horaSaida : entrada.horaInicial;
    int hi = 0, mi = 0, hf = 0, mf = 0;
    if (!LerHora(horaInicio, &hi, &mi, &r.erro) || !LerHora(entrada.horaFinal, &hf, &mf, &r.erro)) return r;

    // Serviço mais curto que o mínimo é cobrado pelo mínimo, contado do início.
    const int s = hi * 60 + mi;
    int e = hf * 60 + mf;
    // Example: 08:00 to 09:00 with a 120-minute minimum is charged as 08:00 to 10:00. A final hour
    // before the start also ends up as the start plus the minimum.
    if (e - s < p.minimo) e = s + p.minimo;

    Faixas f;
    const Minutos m = dividirFaixas(s, e, p);
    f.minutosNormal = m.normal;
    f.minutos50 = m.de50;
    f.minutos100 = m.de100;
    f.horasNormal = TextoDuracao(m.normal);
    f.horas50 = TextoDuracao(m.de50);
    f.horas100 = TextoDuracao(m.de100);

    TextosTela t = r.tela;
    // An empty percentage counts as 0, and that "0" is also what goes back to the screen.
    if (t.porcentagem.isEmpty()) t.porcentagem = QStringLiteral("0");

    double valor = 0, seguro = 0, taxa = 0, porc = 0;
    if (!lerTodos({{&entrada.valor, &valor}, {&t.seguro, &seguro}, {&t.taxaPerim, &taxa}, {&t.porcentagem, &porc}},
                  &r.erro))
        return r;

    double servico;
    // With a fixed value the service value is the typed value, and the band values stay unset
    // until PrepararGravacao fills in zeros.
    if (entrada.valorFixo) {
        servico = valor;
        t.valorServico = entrada.valor;
    } else {
        // The hourly value is spread over minutes, with the 50 % band at 1.5x and the 100 % band
        // at 2x. Example: 60 per hour with 60 normal minutes and 90 at 50 % gives 60 + 135 = 195.
        const double porMinuto = valor / 60.0;
        const double vn = m.normal * porMinuto;
        const double vf = m.de50 * 1.5 * porMinuto;
        const double vc = m.de100 * 2.0 * porMinuto;
        servico = vn + vf + vc;
        f.valorNormal = dinheiro::TextoDecimal(vn);
        f.valor50 = dinheiro::TextoDecimal(vf);
        f.valor100 = dinheiro::TextoDecimal(vc);
        t.valorServico = dinheiro::TextoDecimal(servico);
    }
    // A porcentagem incide só sobre o serviço, nunca sobre seguro e taxa.
    t.valorTotal = dinheiro::Formatar(servico + seguro + taxa + porc / 100.0 * servico);
    // The value text is rewritten only when it is not already in money format.
    if (!dinheiro::JaFormatado(t.valor)) t.valor = dinheiro::Formatar(valor);

    // O motorista recebe pelos mesmos minutos de cada faixa, mínimo incluído.
    if (!entrada.valorMotoristaDigitado && entrada.motoristaEncontrado) {
        double hora = 0;
        if (!dinheiro::Ler(entrada.valorHoraMotorista, &hora, &r.erro)) return r;
        const double porMinuto = hora / 60.0;
        f.motoristaNormal = dinheiro::TextoDecimal(m.normal * porMinuto);
        f.motorista50 = dinheiro::TextoDecimal(m.de50 * 1.5 * porMinuto);
        f.motorista100 = dinheiro::TextoDecimal(m.de100 * 2.0 * porMinuto);
    }
    // valorMotorista goes through Reformatar in every case, and a failure returns the incoming
    // texts.
    if (!reformatar(t.valorMotorista, &r.erro)) return r;

    // Total de horas mostrado: o digitado, sem a extensão do mínimo; só as
    // horas inteiras sobem ao mínimo. Final antes do início não passa pela
    // tela (vira 24:00); aqui conta como serviço vazio.
    const int segundos = std::max(0, (hf * 3600 + mf * 60) - (hi * 3600 + mi * 60));
    // Example: 08:00 to 09:30 gives 1 h 30 min, which is below a 2-hour minimum, so "02:00" is
    // shown; 08:00 to 11:45 shows "03:45".
    int horas = segundos / 3600;
    int minutos = (segundos % 3600) / 60;
    if (horas < p.horasMinimo) {
        horas = p.horasMinimo;
        minutos = 0;
    }
    t.totalHoras = textoTotalHoras(horas, minutos);

    r.tela = std::move(t);
    r.faixas = std::move(f);
    return r;
}

ResultadoSaida SairCampoValor(const EntradaOrdem &entrada, CampoValor campo)
{
    // The switch edits a copy, and the screen texts change only when every step of the chosen case
    // succeeds.
    ResultadoSaida r;
    r.tela = textosDe(entrada);
    TextosTela t = r.tela;
    bool ok = true;
    switch (campo) {
    case CampoValor::Valor:
        // An empty value becomes 0,00 without a new total. A filled value is reformatted and
        // totalled only for fixed-value orders, where it is also the service value.
        if (t.valor.isEmpty()) {
            t.valor = kZeroValor;
        } else if (entrada.valorFixo) {
            ok = reformatar(t.valor, &r.erro);
            if (ok) {
                t.valorServico = t.valor;
                ok = novoTotal(t, true, &r.erro);
            }
        }
        break;
    case CampoValor::Seguro:
        if (t.seguro.isEmpty()) t.seguro = kZeroValor;
        ok = reformatar(t.seguro, &r.erro) && novoTotal(t, entrada.valorFixo, &r.erro);
        break;
    case CampoValor::TaxaPerim:
        if (t.taxaPerim.isEmpty()) {
            t.taxaPerim = kZeroValor;
            // With a fixed value, emptying the perimeter fee also resets the percentage to 0.
            if (entrada.valorFixo) t.porcentagem = QStringLiteral("0");
        }
        ok = reformatar(t.taxaPerim, &r.erro) && novoTotal(t, entrada.valorFixo, &r.erro);
        break;
    case CampoValor::Porcentagem:
        // A porcentagem fica como digitada; só o total muda.
        if (t.porcentagem.isEmpty()) t.porcentagem = QStringLiteral("0");
        ok = novoTotal(t, entrada.valorFixo, &r.erro);
        break;
    case CampoValor::ValorMotorista:
        if (t.valorMotorista.isEmpty()) t.valorMotorista = kZeroValor;
        else if (entrada.valorMotoristaDigitado) ok = reformatar(t.valorMotorista, &r.erro);
        break;
    }
    if (ok) r.tela = std::move(t);
    return r;
}

ResultadoGravacao PrepararGravacao(const EntradaOrdem &entrada)
{
    ResultadoGravacao g;
    g.tela = textosDe(entrada);

    // An explicit start choice wins. Otherwise the initial hour is used when all three hours are
    // filled for an hourly order, or when the initial and final hours are filled for a fixed-value
    // order. Any other combination stores zero bands and keeps the screen totals as they are.
    const bool saida = !HoraEmBranco(entrada.horaSaida);
    const bool inicial = !HoraEmBranco(entrada.horaInicial);
    const bool final_ = !HoraEmBranco(entrada.horaFinal);
    bool calcular = true;
    InicioContagem inicio = InicioContagem::Inicial;
    if (entrada.contarSaida)
        inicio = InicioContagem::Saida;
    else if (entrada.contarInicial)
        ;
    else if (saida && inicial && final_ && !entrada.valorFixo)
        ;
    else if (entrada.valorFixo && inicial && final_)
        ;
    else
        calcular = false;  // faixas zeradas, totais da tela como estão

    if (calcular) {
        ResultadoOrdem r = CalcularOrdem(entrada, inicio);
        // A pricing error comes back with the incoming texts and empty campos.
        if (!r.erro.isEmpty()) {
            g.erro = r.erro;
            return g;
        }
        g.tela = std::move(r.tela);
        g.faixas = std::move(r.faixas);
    }

    Faixas &f = g.faixas;
    // Blank or "0" durations become "000:00" and blank money fields become "0,00", which covers
    // both skipped pricing and fixed-value orders.
    for (QString *d : {&f.horasNormal, &f.horas50, &f.horas100})
        if (d->isEmpty() || *d == QLatin1String("0")) *d = kZeroDuracao;
    for (QString *v : {&f.valorNormal, &f.valor50, &f.valor100, &f.motoristaNormal, &f.motorista50, &f.motorista100})
        if (v->isEmpty()) *v = kZeroValor;
    TextosTela &t = g.tela;
    // A percentage of "0,00" is stored as "0", which matches the zero test used for totTaxa below.
    if (t.porcentagem == kZeroValor) t.porcentagem = QStringLiteral("0");

    CamposPrecoOrdem &c = g.campos;
    // A blank hour is stored as empty text.
    auto hora = [](const QString &h) { return HoraEmBranco(h) ? QString(QLatin1String("")) : h; };
    c.hora1 = hora(entrada.horaSaida);
    c.hora2 = hora(entrada.horaInicial);
    c.hora3 = hora(entrada.horaFinal);
    c.hora4 = hora(t.totalHoras);
    c.totHorN = f.horasNormal;
    c.totHor50 = f.horas50;
    c.totHor100 = f.horas100;
    c.valorN = f.valorNormal;
    c.valor50 = f.valor50;
    c.valor100 = f.valor100;
    c.valor = t.valor;
    c.seguro = t.seguro;
    c.taxaPerim = t.taxaPerim;
    c.porcTaxa = t.porcentagem;
    c.totVal = t.valorTotal;
    // These flags are stored as the texts True and False.
    c.pacote1 = entrada.valorFixo ? QStringLiteral("True") : QStringLiteral("False");
    c.pacote2 = entrada.valorMotoristaDigitado ? QStringLiteral("True") : QStringLiteral("False");

    // Taxas = total menos seguro e horas; no valor fixo inclui o próprio valor.
    if (t.seguro == kZeroValor && t.taxaPerim == kZeroValor && t.porcentagem == QLatin1String("0")) {
        c.totTaxa = kZeroValor;
    } else {
        // In fixed-value orders the bands are zero, so the fixed value stays inside totTaxa.
        // Example for an hourly order: total 210, seguro 10 and bands of 60 and 135 give 5.
        double total = 0, seguro = 0, vn = 0, vf = 0, vc = 0;
        if (!lerTodos({{&t.valorTotal, &total}, {&t.seguro, &seguro}, {&f.valorNormal, &vn}, {&f.valor50, &vf},
                       {&f.valor100, &vc}}, &g.erro))
            return g;
        const double descontos = seguro + vn + vf + vc;
        // The difference is rounded to 15 significant digits of the larger operand before it is
        // formatted.
        c.totTaxa = dinheiro::TextoDecimal(arredondarComo(total - descontos, std::max(std::fabs(total), std::fabs(descontos))));
    }

    // A typed driver value is stored as it is with a zero band total. Otherwise valMot is zero and
    // totValMot is the sum of the three driver bands.
    if (entrada.valorMotoristaDigitado) {
        c.valMot = t.valorMotorista;
        c.totValMot = kZeroValor;
    } else {
        double cn = 0, cf = 0, cc = 0;
        if (!lerTodos({{&f.motoristaNormal, &cn}, {&f.motorista50, &cf}, {&f.motorista100, &cc}}, &g.erro)) return g;
        c.valMot = kZeroValor;
        c.totValMot = dinheiro::TextoDecimal(cn + cf + cc);
    }
    return g;
}

QString ValidarHora(const QString &hora)
{
    // A blank hour is valid and returns empty text.
    if (HoraEmBranco(hora)) return QString(QLatin1String(""));
    auto digito = [&](int i) { return i < hora.size() && hora.at(i) >= QLatin1Char('0') && hora.at(i) <= QLatin1Char('9'); };
    // As duas grafias são as que o operador conhece; não corrigir.
    const QString incompleta = QStringLiteral("Hora invádlida!!!");
    // Positions 0, 1, 3 and 4 must be digits, and position 2 is not checked. Examples: "24:30"
    // passes, "25:00" and "1a:00" get the first message, and "12:60" gets the second.
    if (!digito(0) || !digito(1) || !digito(3) || !digito(4)) return incompleta;
    const int h = (hora.at(0).unicode() - '0') * 10 + (hora.at(1).unicode() - '0');
    const int m = (hora.at(3).unicode() - '0') * 10 + (hora.at(4).unicode() - '0');
    if (h > 24) return incompleta;
    if (m >= 60) return QStringLiteral("Hora inválida!!!");
    return QString(QLatin1String(""));
}

bool FinalAntesDoInicio(const QString &horaSaida, const QString &horaInicial, const QString &horaFinal)
{
    if (HoraEmBranco(horaSaida) || HoraEmBranco(horaInicial) || HoraEmBranco(horaFinal)) return false;
    // The times are compared as text; with two-digit HH:MM values this follows time order, as in
    // "08:30" before "09:00".
    return horaFinal < horaSaida || horaFinal < horaInicial;
}

QString MensagemOutraOrdem()
{
    return QStringLiteral("Deve ser aberto outra ordem de serviço.");
}

QString ConferirEscolhaInicio(const EntradaOrdem &entrada, InicioContagem inicio)
{
    // The final hour is checked first, then the hour that belongs to the chosen start.
    if (HoraEmBranco(entrada.horaFinal)) return QStringLiteral("Antes de selecionar, preencha o horário final.");
    if (inicio == InicioContagem::Saida) {
        if (HoraEmBranco(entrada.horaSaida))
            return QStringLiteral("Horário de saída e o horário final, devem ser preenchidos.");
    } else if (HoraEmBranco(entrada.horaInicial)) {
        return QStringLiteral("Horário inicial e o horário final, devem ser preenchidos.");
    }
    return QString(QLatin1String(""));
}

}  // namespace servico
