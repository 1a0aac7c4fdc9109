#include "nucleo/leitorparadox.h"

#include "nucleo/estruturaparadox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
bool ehMemorando(int tipo) { return tipo == pxfMemoBLOb || tipo == pxfFmtMemoBLOb; }

// Campos que guardam no registro só o começo do valor e, nos 10 bytes
// finais, onde está o resto no arquivo de memorandos (.MB).
bool ehBlob(int tipo) { return tipo >= pxfMemoBLOb && tipo <= pxfGraphic; }
constexpr int kCaudaBlob = 10;

bool camposCabemNoRegistro(const pxhead_t *h)
{
    long soma = 0;
    for (int i = 0; i < h->px_numfields; ++i) {
        const pxfield_t &f = h->px_fields[i];
        const int tamanho = tamanhoDoTipo(f.px_ftype);
        if (f.px_flen <= 0 || (tamanho > 0 && f.px_flen != tamanho)) return false;
        if (ehBlob(f.px_ftype) && f.px_flen <= kCaudaBlob) return false;
        soma += f.px_flen;
    }
    return soma == h->px_recordsize;
}

quint32 le32(const char *p)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | quint8(p[i]);
    return v;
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
    QFile memorandos;  // o .MB da tabela, quando ela tem memorandos

    bool lerMemorando(const char *campo, int tamanho, QByteArray *valor, QString *motivo);
};

// O campo traz os primeiros (tamanho - 10) bytes do texto; depois, o endereço
// no .MB (posição do bloco | índice), o tamanho do texto e o número de
// alteração. Um texto que cabe no campo fica só nele. No .MB, um bloco do
// tipo 2 guarda um texto só (cabeçalho de 9 bytes e o texto); um do tipo 3
// guarda até 64 textos curtos, com a tabela de 5 bytes por texto depois de
// um cabeçalho de 12. Cada posição é conferida com o tamanho do arquivo
// antes de ler: o .MB vem de fora e o pxlib confiaria nele.
bool Leitor::Estado::lerMemorando(const char *campo, int tamanho, QByteArray *valor, QString *motivo)
{
    const int inicio = tamanho - kCaudaBlob;
    const quint32 endereco = le32(campo + inicio);
    const qint64 total = le32(campo + inicio + 4);
    if (total <= inicio) {
        *valor = QByteArray(campo, int(total));
        return true;
    }
    if (!memorandos.isOpen()) {
        *motivo = QStringLiteral("o arquivo de memorandos não existe");
        return false;
    }
    const qint64 bloco = endereco & 0xffffff00u;
    const int indice = int(endereco & 0xffu);
    const qint64 fimArquivo = memorandos.size();
    auto ler = [&](qint64 pos, qint64 n, QByteArray *b) {
        if (pos < 0 || pos + n > fimArquivo || !memorandos.seek(pos)) return false;
        *b = memorandos.read(n);
        return b->size() == n;
    };
    auto estragado = [&](const QString &o) {
        *motivo = QStringLiteral("o arquivo de memorandos está corrompido (%1)").arg(o);
        return false;
    };
    QByteArray cab;
    if (bloco == 0 || !ler(bloco, 3, &cab)) return estragado(QStringLiteral("endereço fora do arquivo"));
    qint64 dados = 0;
    if (cab[0] == 2) {
        if (indice != 0xff || !ler(bloco, 9, &cab) || le32(cab.constData() + 3) != total)
            return estragado(QStringLiteral("bloco do tipo 2 incoerente"));
        dados = bloco + 9;
    } else if (cab[0] == 3) {
        QByteArray entrada;
        if (indice >= 64 || !ler(bloco + 12 + indice * 5, 5, &entrada))
            return estragado(QStringLiteral("índice fora da tabela do bloco"));
        const int deslocamento = quint8(entrada[0]), partes = quint8(entrada[1]), resto = quint8(entrada[4]);
        dados = bloco + deslocamento * 16;
        if (deslocamento == 0 || partes == 0 || qint64(partes - 1) * 16 + resto != total ||
            dados + total > bloco + 4096)
            return estragado(QStringLiteral("bloco do tipo 3 incoerente"));
    } else {
        return estragado(QStringLiteral("bloco de tipo %1").arg(quint8(cab[0])));
    }
    if (!ler(dados, total, valor)) return estragado(QStringLiteral("texto além do fim do arquivo"));
    return true;
}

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
    m_e->memorandos.close();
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
    const bool temMemorando = std::any_of(h->px_fields, h->px_fields + h->px_numfields,
                                          [](const pxfield_t &f) { return ehMemorando(f.px_ftype); });
    if (temMemorando) {
        // O .MB tem o nome da tabela, em qualquer caixa; só leitura.
        const QFileInfo tabela(caminho);
        const QString procurado = tabela.completeBaseName() + QStringLiteral(".mb");
        m_e->memorandos.setFileName(QString());
        for (const QString &n : tabela.dir().entryList(QDir::Files))
            if (n.compare(procurado, Qt::CaseInsensitive) == 0) m_e->memorandos.setFileName(tabela.dir().filePath(n));
        if (m_e->memorandos.fileName().isEmpty() || !m_e->memorandos.open(QIODevice::ReadOnly)) {
            m_erro = QStringLiteral("falta o arquivo de memorandos %1").arg(procurado);
            fechar();
            return false;
        }
    }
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
        case pxfMemoBLOb:
        case pxfFmtMemoBLOb: {
            QByteArray texto;
            QString motivo;
            if (!m_e->lerMemorando(p, f.px_flen, &texto, &motivo)) {
                m_valores.clear();
                m_erro = QStringLiteral("o registro %1 tem o memorando do campo %2 ilegível: %3")
                             .arg(n + 1)
                             .arg(m_campos.value(i), motivo);
                return false;
            }
            while (texto.endsWith('\0')) texto.chop(1);
            v = m_e->decodificador.decode(texto);
            break;
        }
        default:
            // Gráficos e bytes não existem nas tabelas da versão anterior.
            break;
        }
        m_valores << v;
    }
    return true;
}

}  // namespace paradox
