#include "nucleo/leitorparadox.h"

#include "nucleo/estruturaparadox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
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

// Datas e horas montadas num só passo: um registro de ordem tem sete delas.
QString dataTexto(long dias)
{
    int a = 0, m = 0, d = 0;
    PX_SdnToGregorian(dias + kBaseSdn, &a, &m, &d);
    char b[16];
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", d, m, a);
    return QString::fromLatin1(b);
}

QString horaTexto(long ms)
{
    const long s = ms / 1000;
    char b[32];
    std::snprintf(b, sizeof b, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return QString::fromLatin1(b);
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

// Um arquivo aberto só para leitura e mapeado na memória: cada registro e
// cada memorando é lido dali, sem uma chamada ao sistema por registro (o
// pxlib faz duas buscas e duas leituras no arquivo para cada um).
struct Mapa {
    QFile arquivo;
    const uchar *bytes = nullptr;
    qint64 tamanho = 0;

    bool abrir(const QString &caminho)
    {
        arquivo.setFileName(caminho);
        if (!arquivo.open(QIODevice::ReadOnly)) return false;
        tamanho = arquivo.size();
        bytes = tamanho > 0 ? arquivo.map(0, tamanho) : nullptr;
        return tamanho == 0 || bytes;
    }
    void fechar()
    {
        arquivo.close();  // desfaz o mapa
        bytes = nullptr;
        tamanho = 0;
    }
    // Os n bytes a partir de pos, ou nullptr se passam do arquivo.
    const char *trecho(qint64 pos, qint64 n) const
    {
        if (pos < 0 || n < 0 || pos > tamanho || n > tamanho - pos) return nullptr;
        return reinterpret_cast<const char *>(bytes) + pos;
    }
};

struct Leitor::Estado {
    pxdoc_t *doc = nullptr;
    FILE *arquivo = nullptr;
    QString erroPx;  // última mensagem do pxlib
    QByteArray registro;
    QStringDecoder decodificador;
    Mapa tabela;
    QVector<BlocoDeDados> blocos;      // na ordem dos registros
    QVector<int> primeiroDoBloco;      // número do primeiro registro de cada bloco
    Mapa memorandos;                   // o .MB, quando a tabela tem memorandos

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
    if (!memorandos.arquivo.isOpen()) {
        *motivo = QStringLiteral("o arquivo de memorandos não existe");
        return false;
    }
    const qint64 bloco = endereco & 0xffffff00u;
    const int indice = int(endereco & 0xffu);
    auto estragado = [&](const QString &o) {
        *motivo = QStringLiteral("o arquivo de memorandos está corrompido (%1)").arg(o);
        return false;
    };
    const char *cab = bloco == 0 ? nullptr : memorandos.trecho(bloco, 12);
    if (!cab) return estragado(QStringLiteral("endereço fora do arquivo"));
    qint64 dados = 0;
    if (cab[0] == 2) {
        if (indice != 0xff || le32(cab + 3) != total) return estragado(QStringLiteral("bloco do tipo 2 incoerente"));
        dados = bloco + 9;
    } else if (cab[0] == 3) {
        const char *entrada = indice < 64 ? memorandos.trecho(bloco + 12 + indice * 5, 5) : nullptr;
        if (!entrada) return estragado(QStringLiteral("índice fora da tabela do bloco"));
        const int deslocamento = quint8(entrada[0]), partes = quint8(entrada[1]), resto = quint8(entrada[4]);
        dados = bloco + deslocamento * 16;
        if (deslocamento == 0 || partes == 0 || qint64(partes - 1) * 16 + resto != total ||
            dados + total > bloco + 4096)
            return estragado(QStringLiteral("bloco do tipo 3 incoerente"));
    } else {
        return estragado(QStringLiteral("bloco de tipo %1").arg(quint8(cab[0])));
    }
    const char *texto = memorandos.trecho(dados, total);
    if (!texto) return estragado(QStringLiteral("texto além do fim do arquivo"));
    *valor = QByteArray(texto, int(total));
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
    m_e->tabela.fechar();
    m_e->memorandos.fechar();
    m_e->blocos.clear();
    m_e->primeiroDoBloco.clear();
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
    m_erro = m_e->tabela.abrir(caminho) ? conferirEstrutura(m_e->tabela.arquivo, &m_e->blocos)
                                        : QStringLiteral("o arquivo não pode ser aberto");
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
    int contados = 0;
    for (const BlocoDeDados &b : std::as_const(m_e->blocos)) {
        m_e->primeiroDoBloco.append(contados);
        contados += b.registros;
    }
    const bool temMemorando = std::any_of(h->px_fields, h->px_fields + h->px_numfields,
                                          [](const pxfield_t &f) { return ehMemorando(f.px_ftype); });
    if (temMemorando) {
        // O .MB tem o nome da tabela, em qualquer caixa; só leitura.
        const QFileInfo tabela(caminho);
        const QString procurado = tabela.completeBaseName() + QStringLiteral(".mb");
        QString achado;
        for (const QString &n : tabela.dir().entryList(QDir::Files))
            if (n.compare(procurado, Qt::CaseInsensitive) == 0) achado = tabela.dir().filePath(n);
        if (achado.isEmpty() || !m_e->memorandos.abrir(achado)) {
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
    if (!m_e->doc) {
        m_valores.clear();
        m_erro = QStringLiteral("a tabela não está aberta");
        return false;
    }
    m_e->erroPx.clear();
    const pxhead_t *h = m_e->doc->px_head;
    // Os blocos e as contagens vêm da estrutura conferida na abertura: o
    // registro está dentro do arquivo.
    const auto &primeiros = m_e->primeiroDoBloco;
    const int b = int(std::upper_bound(primeiros.begin(), primeiros.end(), n) - primeiros.begin()) - 1;
    const char *origem = n < 0 || n >= registros() || b < 0
                             ? nullptr
                             : m_e->tabela.trecho(m_e->blocos[b].primeiroByte + qint64(n - primeiros[b]) * h->px_recordsize,
                                                  h->px_recordsize);
    if (!origem) {
        m_valores.clear();
        m_erro = QStringLiteral("o registro %1 não pode ser lido").arg(n + 1);
        return false;
    }
    // A lista guarda a capacidade de um registro para o outro.
    m_valores.resize(h->px_numfields);
    char *reg = m_e->registro.data();
    std::memcpy(reg, origem, size_t(h->px_recordsize));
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
            m_valores[i] = v;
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
        m_valores[i] = std::move(v);
    }
    return true;
}

}  // namespace paradox
