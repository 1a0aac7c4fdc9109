#include "nucleo/leitorparadox.h"

#include "nucleo/estruturaparadox.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <cstdio>
// O cabeçalho do pxlib não declara as funções como C.
extern "C" {
#include <paradox.h>
}

namespace paradox {

namespace {

// Dias do calendário juliano (SDN) antes do dia 1 do Paradox (01/01/0001).
constexpr long kBaseSdn = 1721425;
// Último dia que cabe em "dd/mm/aaaa": 31/12/9999.
constexpr long kUltimoDia = 3652059;
constexpr double kMsPorDia = 86400000.0;

bool diaValido(double dias) { return dias >= 1 && dias <= kUltimoDia; }

QString dataTexto(long dias)
{
    int a = 0, m = 0, d = 0;
    PX_SdnToGregorian(dias + kBaseSdn, &a, &m, &d);
    return QStringLiteral("%1/%2/%3")
        .arg(d, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(a, 4, 10, QLatin1Char('0'));
}

QString horaTexto(long ms)
{
    const long s = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Número com vírgula decimal e sem separador de milhar, sem zeros sobrando.
QString numeroTexto(double v)
{
    QString t = QString::number(v, 'f', 6);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString dinheiroTexto(double v)
{
    QString t = QString::number(v, 'f', 2);
    if (t == QLatin1String("-0.00")) t = QStringLiteral("0.00");
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Bytes que cada tipo de campo ocupa no registro (0: qualquer tamanho).
int tamanhoDoTipo(int tipo)
{
    switch (tipo) {
    case pxfLogical: return 1;
    case pxfShort: return 2;
    case pxfDate:
    case pxfLong:
    case pxfTime:
    case pxfAutoInc: return 4;
    case pxfCurrency:
    case pxfNumber:
    case pxfTimestamp: return 8;
    case pxfBCD: return 17;
    default: return 0;
    }
}

// Os conversores do pxlib leem o tamanho do tipo a partir do início do
// campo; um campo menor que o tipo, ou campos que passam do registro, fariam
// a leitura sair do registro.
bool camposCabemNoRegistro(const pxhead_t *h)
{
    long soma = 0;
    for (int i = 0; i < h->px_numfields; ++i) {
        const pxfield_t &f = h->px_fields[i];
        const int tamanho = tamanhoDoTipo(f.px_ftype);
        if (f.px_flen <= 0 || (tamanho > 0 && f.px_flen != tamanho)) return false;
        soma += f.px_flen;
    }
    return soma == h->px_recordsize;
}

void tratarErro(pxdoc_t *, int, const char *msg, void *dados)
{
    auto *destino = static_cast<QString *>(dados);
    if (destino->isEmpty()) *destino = QString::fromLocal8Bit(msg).trimmed();
}

}  // namespace

QString codecDaPagina(int pagina)
{
    switch (pagina) {
    case 437: return QStringLiteral("IBM437");
    case 850: return QStringLiteral("IBM850");
    case 852: return QStringLiteral("IBM852");
    case 860: return QStringLiteral("IBM860");
    case 863: return QStringLiteral("IBM863");
    case 865: return QStringLiteral("IBM865");
    case 1250: return QStringLiteral("windows-1250");
    case 1251: return QStringLiteral("windows-1251");
    case 1252: return QStringLiteral("windows-1252");
    default: return QStringLiteral("windows-1252");
    }
}

struct Leitor::Estado {
    pxdoc_t *doc = nullptr;
    FILE *arquivo = nullptr;
    QString erroPx;  // última mensagem do pxlib
    QByteArray registro;
    QStringDecoder decodificador;
};

Leitor::Leitor() : m_e(std::make_unique<Estado>()) {}

Leitor::~Leitor() { fechar(); }

void Leitor::fechar()
{
    if (m_e->doc) {
        PX_close(m_e->doc);
        PX_delete(m_e->doc);
        m_e->doc = nullptr;
    }
    if (m_e->arquivo) {
        std::fclose(m_e->arquivo);
        m_e->arquivo = nullptr;
    }
    m_campos.clear();
    m_valores.clear();
}

bool Leitor::abrir(const QString &caminho)
{
    fechar();
    m_erro.clear();
    m_e->erroPx.clear();
    // Só leitura: o pxlib recebe um arquivo aberto com "rb".
    m_e->arquivo = std::fopen(QFile::encodeName(caminho).constData(), "rb");
    if (!m_e->arquivo) {
        m_erro = QStringLiteral("o arquivo não pode ser aberto");
        return false;
    }
    {
        QFile f(caminho);
        m_erro = f.open(QIODevice::ReadOnly) ? conferirEstrutura(f) : QStringLiteral("o arquivo não pode ser aberto");
    }
    if (!m_erro.isEmpty()) {
        fechar();
        return false;
    }
    m_e->doc = PX_new3(tratarErro, nullptr, nullptr, nullptr, &m_e->erroPx);
    if (!m_e->doc || PX_open_fp(m_e->doc, m_e->arquivo) < 0) {
        m_erro = QStringLiteral("o arquivo não é uma tabela Paradox válida");
        if (!m_e->erroPx.isEmpty()) m_erro += QStringLiteral(" (%1)").arg(m_e->erroPx);
        fechar();
        return false;
    }
    const pxhead_t *h = m_e->doc->px_head;
    if (!camposCabemNoRegistro(h)) {
        m_erro = QStringLiteral("o arquivo está corrompido (os campos não cabem no registro)");
        fechar();
        return false;
    }
    m_codificacao = codecDaPagina(h->px_doscodepage);
    m_e->decodificador = QStringDecoder(m_codificacao.toLatin1().constData());
    if (!m_e->decodificador.isValid()) {
        m_codificacao = QStringLiteral("windows-1252");
        m_e->decodificador = QStringDecoder("windows-1252");
    }
    for (int i = 0; i < h->px_numfields; ++i) m_campos << QString::fromLatin1(h->px_fields[i].px_fname);
    m_e->registro.resize(h->px_recordsize);
    return true;
}

int Leitor::registros() const { return m_e->doc ? m_e->doc->px_head->px_numrecords : 0; }

int Leitor::indiceCampo(const QString &nome) const
{
    for (int i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool Leitor::ler(int n)
{
    m_valores.clear();
    if (!m_e->doc) {
        m_erro = QStringLiteral("a tabela não está aberta");
        return false;
    }
    m_e->erroPx.clear();
    char *reg = m_e->registro.data();
    if (!PX_get_record(m_e->doc, n, reg)) {
        m_erro = QStringLiteral("o registro %1 não pode ser lido").arg(n + 1);
        if (!m_e->erroPx.isEmpty()) m_erro += QStringLiteral(" (%1)").arg(m_e->erroPx);
        return false;
    }
    const pxhead_t *h = m_e->doc->px_head;
    pxdoc_t *doc = m_e->doc;
    // Data fora de 01/01/0001..31/12/9999 só vem de arquivo estragado; virar
    // texto vazio perderia o valor sem aviso.
    auto dataInvalida = [&](int campo) {
        m_valores.clear();
        m_erro = QStringLiteral("o registro %1 tem data inválida no campo %2").arg(n + 1).arg(m_campos.value(campo));
        return false;
    };
    int pos = 0;
    for (int i = 0; i < h->px_numfields; ++i) {
        const pxfield_t &f = h->px_fields[i];
        char *p = reg + pos;
        pos += f.px_flen;
        QString v;
        // Nos campos que não são texto, todos os bytes zerados são o nulo do Paradox.
        if (f.px_ftype != pxfAlpha && std::all_of(p, p + f.px_flen, [](char b) { return b == 0; })) {
            m_valores << v;
            continue;
        }
        long inteiro = 0;
        double real = 0;
        auto lerInteiro = [&] { return PX_get_data_long(doc, p, f.px_flen, &inteiro) > 0; };
        auto lerReal = [&] { return PX_get_data_double(doc, p, f.px_flen, &real) > 0; };
        switch (f.px_ftype) {
        case pxfAlpha: {
            // Sem a conversão do pxlib: os bytes crus vão ao decodificador da
            // página de código da tabela.
            int len = 0;
            while (len < f.px_flen && p[len] != '\0') ++len;
            while (len > 0 && p[len - 1] == ' ') --len;
            v = m_e->decodificador.decode(QByteArrayView(p, len));
            break;
        }
        case pxfDate:
            if (lerInteiro()) {
                if (!diaValido(inteiro)) return dataInvalida(i);
                v = dataTexto(inteiro);
            }
            break;
        case pxfShort: {
            short s = 0;
            if (PX_get_data_short(doc, p, f.px_flen, &s) > 0) v = QString::number(s);
            break;
        }
        case pxfLong:
        case pxfAutoInc:
            if (lerInteiro()) v = QString::number(inteiro);
            break;
        case pxfTime:
            if (lerInteiro()) v = horaTexto(inteiro);
            break;
        case pxfCurrency:
            if (lerReal()) v = dinheiroTexto(real);
            break;
        case pxfNumber:
            if (lerReal()) v = numeroTexto(real);
            break;
        case pxfTimestamp:
            if (lerReal()) {
                // Convertido a inteiro só depois de conferido: um double fora do
                // alcance do long é comportamento indefinido na conversão.
                const double dias = std::floor(real / kMsPorDia);
                if (!std::isfinite(real) || !diaValido(dias)) return dataInvalida(i);
                v = dataTexto(long(dias)) + QLatin1Char(' ') + horaTexto(long(real - dias * kMsPorDia));
            }
            break;
        case pxfLogical: {
            char b = 0;
            if (PX_get_data_byte(doc, p, f.px_flen, &b) > 0)
                v = b ? QStringLiteral("True") : QStringLiteral("False");
            break;
        }
        case pxfBCD: {
            // O pxlib esquece o texto alocado quando o número de casas gravado no
            // valor difere do campo; por isso a conferência vem antes.
            char *s = nullptr;
            auto *bcd = reinterpret_cast<unsigned char *>(p);
            if ((bcd[0] & 0x3f) == f.px_fdc && PX_get_data_bcd(doc, bcd, f.px_fdc, &s) > 0 && s) {
                v = QString::fromLatin1(s).replace(QLatin1Char('.'), QLatin1Char(','));
                doc->free(doc, s);
            }
            break;
        }
        default:
            // Memorandos, gráficos e bytes não existem nas tabelas importadas.
            break;
        }
        m_valores << v;
    }
    return true;
}

}  // namespace paradox
