/*
 * Handles two password formats: a reversible byte scramble with a running 16-bit key, and a
 * PBKDF2-SHA256 string that carries the iteration count, the salt and the hash. gerarHashSenha
 * always produces the PBKDF2 form. conferirSenha accepts either form and, through novaForma, hands
 * back a replacement hash when the stored one is in the scrambled form or uses fewer iterations
 * than the current count. A file-level value lets tests lower the iteration count.
 */
#include "data/senhas.h"

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/evp.h>

namespace dados {

namespace {

constexpr quint16 kMultiplicador = 0x6D4B;
constexpr quint16 kSoma = 0x3A27;
// 0 means the kIteracoesSenha default applies. It is set only by definirIteracoesSenhaParaTestes.
int g_iteracoesTeste = 0;
const QLatin1String kPrefixo("pbkdf2-sha256$");

QString embaralhar(const QString &texto, quint16 chave, bool codificar)
{
    QString saida(texto.size(), QChar());
    quint16 k = chave;
    for (int i = 0; i < texto.size(); ++i) {
        // Only the low byte of each character is used, so every output character falls in 0–255.
        const quint8 c = static_cast<quint8>(texto.at(i).unicode() & 0xFF);
        const quint8 o = c ^ static_cast<quint8>(k >> 8);
        saida[i] = QChar(o);
        // In both directions the key advances with the same plaintext byte, so decoding with the
        // same starting key retraces the encoder's key sequence and undoes it.
        const quint8 p = codificar ? c : o;  // o caractere em claro deste passo
        // Computed in 32 bits and then cut to 16, which makes the key arithmetic modulo 65536.
        k = static_cast<quint16>((static_cast<quint32>(k) + p) * kMultiplicador + kSoma);
    }
    return saida;
}

// PBKDF2-SHA256 do OpenSSL: o mesmo resultado do QPasswordDigestor, em
// cerca de um quarto do tempo (o login espera por isto a cada acerto).
QByteArray derivar(const QString &senha, const QByteArray &sal, int iteracoes)
{
    const QByteArray s = senha.toUtf8();
    QByteArray chave(32, Qt::Uninitialized);
    const int ok = PKCS5_PBKDF2_HMAC(s.constData(), static_cast<int>(s.size()),
                                     reinterpret_cast<const unsigned char *>(sal.constData()),
                                     static_cast<int>(sal.size()), iteracoes, EVP_sha256(),
                                     static_cast<int>(chave.size()), reinterpret_cast<unsigned char *>(chave.data()));
    // On failure this returns an empty array, which never equals a non-empty stored hash.
    if (ok != 1) return QByteArray();
    return chave;
}

// Comparação em tempo constante.
bool iguais(const QByteArray &a, const QByteArray &b)
{
    // A length mismatch returns early and reveals only the length.
    if (a.size() != b.size()) return false;
    unsigned char d = 0;
    for (int i = 0; i < a.size(); ++i) d |= static_cast<unsigned char>(a[i] ^ b[i]);
    return d == 0;
}

}  // namespace

QString CodificarSenha(const QString &texto, quint16 chaveInicial) { return embaralhar(texto, chaveInicial, true); }
QString DecodificarSenha(const QString &texto, quint16 chaveInicial) { return embaralhar(texto, chaveInicial, false); }

int iteracoesSenha() { return g_iteracoesTeste > 0 ? g_iteracoesTeste : kIteracoesSenha; }

void definirIteracoesSenhaParaTestes(int iteracoes) { g_iteracoesTeste = iteracoes; }

QString gerarHashSenha(const QString &senha)
{
    QByteArray sal(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(sal.begin(), sal.end());
    const int iteracoes = iteracoesSenha();
    // With 600000 iterations the result looks like "pbkdf2-sha256$600000$" followed by 24 base64
    // characters of salt (16 bytes), "$", and 44 characters of hash (32 bytes).
    return kPrefixo + QString::number(iteracoes) + QLatin1Char('$') + QString::fromLatin1(sal.toBase64()) +
           QLatin1Char('$') + QString::fromLatin1(derivar(senha, sal, iteracoes).toBase64());
}

int iteracoesGuardadas(const QString &guardada)
{
    if (!guardada.startsWith(kPrefixo)) return 0;
    const QStringList p = guardada.mid(kPrefixo.size()).split(QLatin1Char('$'));
    bool ok = false;
    const int iteracoes = p.value(0).toInt(&ok);
    // Any other number of '$'-separated parts, or a count that is not a positive integer, gives 0.
    return p.size() == 3 && ok && iteracoes > 0 ? iteracoes : 0;
}

bool senhaDefinida(const QString &guardada) { return !guardada.isEmpty(); }

ResultadoSenha conferirSenha(const QString &guardada, const QString &digitada, QString *novaForma)
{
    if (guardada.startsWith(kPrefixo)) {
        const int iteracoes = iteracoesGuardadas(guardada);
        if (iteracoes <= 0) return ResultadoSenha::NaoConfere;
        // iteracoesGuardadas has already checked for exactly three parts, so p[1] and p[2] exist.
        const QStringList p = guardada.mid(kPrefixo.size()).split(QLatin1Char('$'));
        const QByteArray sal = QByteArray::fromBase64(p[1].toLatin1());
        const QByteArray esperado = QByteArray::fromBase64(p[2].toLatin1());
        if (!iguais(derivar(digitada, sal, iteracoes), esperado)) return ResultadoSenha::NaoConfere;
        // Hash de quando o padrão era menor: refeito agora que a senha é conhecida.
        if (novaForma && iteracoes < iteracoesSenha()) *novaForma = gerarHashSenha(digitada);
        return ResultadoSenha::Confere;
    }
    // The stored scrambled form is decoded with the fixed key and compared in plain text. An empty
    // stored value never matches, and a match here always produces a new PBKDF2 hash.
    if (guardada.isEmpty() || DecodificarSenha(guardada, kChaveSenha) != digitada) return ResultadoSenha::NaoConfere;
    if (novaForma) *novaForma = gerarHashSenha(digitada);
    return ResultadoSenha::Confere;
}

}  // namespace dados
