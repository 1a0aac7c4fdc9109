/*
 * Sends text reports to a file, a device or a CUPS queue, in Windows-1252 with CR LF line ends. A
 * CanalTexto comes only from its factories, and each one sets exactly one sink: an ArquivoSaida,
 * or a QTemporaryFile for the lp queue. linha, linhaCondensada and bruto append to a byte buffer,
 * which is flushed to the sink whenever it reaches 64 KiB. concluir flushes the rest and delivers
 * the result. g_alvo holds a process-wide override of the dot-matrix printer target.
 */
#include "output/canal.h"

#include "output/filaimpressao.h"

#include <QTemporaryFile>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace saida {

namespace {
// Empty means no override, so alvoMatricial returns the configured value.
QString g_alvo;
constexpr int kLimiteBuffer = 64 * 1024;
}  // namespace

void definirAlvoMatricial(const QString &alvo) { g_alvo = alvo; }

// With g_alvo set to "lp:" the configured target is ignored; with g_alvo empty,
// alvoMatricial("/dev/lp0") returns "/dev/lp0".
QString alvoMatricial(const QString &configurado) { return g_alvo.isEmpty() ? configurado : g_alvo; }

namespace {
// Posições 0x80 a 0x9F do Windows-1252 (0 onde a página não tem caractere).
constexpr char16_t kExtras[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

inline char byte1252(char16_t c)
{
    // Code points below 0x80 and from 0xA0 to 0xFF map to the same byte, e.g. é (U+00E9) -> 0xE9.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    // Linear search: a match at index i becomes byte 0x80 + i; anything not found becomes '?'.
    for (int i = 0; i < 32; ++i)
        if (kExtras[i] == c && c != 0) return char(0x80 + i);
    return '?';
}
}  // namespace

void acrescentar1252(QByteArray &destino, QStringView texto)
{
    const qsizetype inicio = destino.size();
    // Each UTF-16 unit yields exactly one byte, so the destination is sized once up front and
    // every slot is then overwritten.
    destino.resize(inicio + texto.size());
    char *d = destino.data() + inicio;
    const char16_t *o = texto.utf16();
    const qsizetype n = texto.size();
    qsizetype i = 0;
#ifdef __SSE2__
    // Quase todo texto de relatório é ASCII: oito caracteres por vez passam
    // direto, sem procurar cada um na tabela.
    const __m128i alto = _mm_set1_epi16(short(0xFF80));
    for (; i + 8 <= n; i += 8) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(o + i));
        // Masking with 0xFF80 leaves zero in all eight lanes only when every unit is below 0x80,
        // which makes the movemask 0xFFFF; otherwise the loop stops and the scalar loop redoes
        // this block from i.
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(x, alto), _mm_setzero_si128())) != 0xFFFF) break;
        // All lanes are below 0x80, so packus narrows them to bytes without saturating, and storel
        // writes just the low eight bytes.
        _mm_storel_epi64(reinterpret_cast<__m128i *>(d + i), _mm_packus_epi16(x, x));
    }
#endif
    // Handles the tail and any block with non-ASCII: 20 ASCII characters go through two vector
    // steps, leaving i = 16 and four scalar steps.
    for (; i < n; ++i) d[i] = byte1252(o[i]);
}

QByteArray paraWindows1252(const QString &texto)
{
    QByteArray r;
    acrescentar1252(r, texto);
    return r;
}

CanalTexto::CanalTexto(const QString &destino) : m_destino(destino)
{
    // Reserves the flush limit plus slack, so the line that crosses the limit usually fits without
    // reallocating.
    m_buffer.reserve(kLimiteBuffer + 4096);
}

std::unique_ptr<CanalTexto> CanalTexto::arquivo(const QString &caminho)
{
    std::unique_ptr<CanalTexto> c(new CanalTexto(caminho));
    // ArquivoSaida's constructor can throw ErroSaida; the unique_ptr then frees the half-built
    // channel.
    c->m_arquivo = std::make_unique<ArquivoSaida>(caminho);
    return c;
}

std::unique_ptr<CanalTexto> CanalTexto::impressora(const QString &alvo)
{
    const QString a = alvo.trimmed();
    if (a.startsWith(QLatin1String("lp:"))) {
        fila::conferirLivre();
        // The queue name is what follows "lp:": "lp:Epson" -> "Epson", and a bare "lp:" -> an
        // empty name.
        std::unique_ptr<CanalTexto> c(new CanalTexto(a.mid(3)));
        c->m_fila = std::make_unique<QTemporaryFile>();
        if (!c->m_fila->open())
            throw ErroSaida(QStringLiteral("Não foi possível preparar a impressão: %1").arg(c->m_fila->errorString()));
        return c;
    }
    if (a.isEmpty()) throw ErroSaida(QStringLiteral("A impressora matricial não está configurada."));
    // Arquivo ou dispositivo (porta da impressora): o mesmo caminho seguro.
    return arquivo(a);
}

CanalTexto::~CanalTexto() = default;

void CanalTexto::linha(const QString &texto)
{
    acrescentar1252(m_buffer, texto);
    m_buffer += "\r\n";
    // The check runs after the whole line is appended, so a flush never splits a line.
    if (m_buffer.size() >= kLimiteBuffer) descarregar();
}

void CanalTexto::linhaCondensada(const QString &texto, const char *antes, const char *depois)
{
    m_buffer += '\x0f';
    m_buffer += antes;
    acrescentar1252(m_buffer, texto);
    m_buffer += depois;
    m_buffer += "\r\n";
    if (m_buffer.size() >= kLimiteBuffer) descarregar();
}

void CanalTexto::bruto(const QByteArray &bytes)
{
    m_buffer += bytes;
    if (m_buffer.size() >= kLimiteBuffer) descarregar();
}

void CanalTexto::descarregar()
{
    if (m_buffer.isEmpty()) return;
    if (m_arquivo) {
        m_arquivo->gravar(m_buffer);
    } else if (m_fila->write(m_buffer) != m_buffer.size()) {
        throw ErroSaida(QStringLiteral("Não foi possível preparar a impressão: %1").arg(m_fila->errorString()));
    }
    m_buffer.resize(0);  // guarda a reserva do bloco
}

void CanalTexto::concluir()
{
    descarregar();
    if (m_arquivo) {
        m_arquivo->concluir();
        return;
    }
    if (!m_fila->flush())
        throw ErroSaida(QStringLiteral("Não foi possível preparar a impressão: %1").arg(m_fila->errorString()));
    m_fila->close();
    // Ownership of the closed temporary moves to fila::enviar, so this channel no longer holds it.
    fila::enviar(std::move(m_fila), m_destino);
}

}  // namespace saida
