#include "nucleo/estruturaparadox.h"

#include <QIODevice>

#include <vector>

namespace paradox {

namespace {

quint32 le(const QByteArray &b, int pos, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | quint8(b[pos + i]);
    return v;
}

// Tipos de tabela de dados do Paradox (com e sem índice primário).
constexpr quint32 kTabelaIndexada = 0;
constexpr quint32 kTabelaSemIndice = 2;

}  // namespace

QString conferirEstrutura(QIODevice &arquivo, QVector<BlocoDeDados> *blocos)
{
    QVector<BlocoDeDados> cadeia;
    const QString invalido = QStringLiteral("o arquivo está incompleto ou não é uma tabela Paradox válida");
    const qint64 tamanho = arquivo.size();
    if (!arquivo.seek(0)) return invalido;
    const QByteArray h = arquivo.read(0x60);
    if (h.size() < 0x60) return invalido;
    const quint32 registro = le(h, 0x00, 2);
    const quint32 cabecalho = le(h, 0x02, 2);
    const quint32 tipo = quint8(h[0x04]);
    const quint32 kbBloco = quint8(h[0x05]);
    const quint32 registros = le(h, 0x06, 4);
    const quint32 blocosUsados = le(h, 0x0C, 2);
    const quint32 primeiro = le(h, 0x0E, 2);
    const quint32 campos = le(h, 0x21, 2);
    // Da versão 3.5 em diante o primeiro campo da senha traz a marca
    // ff00ff00 e a senha fica no segundo cabeçalho; qualquer outro valor é a
    // senha (o pxlib lê assim).
    const quint32 versao = quint8(h[0x39]);
    const quint32 senha1 = le(h, 0x25, 4);
    const quint32 senha = versao >= 4 && senha1 == 0xff00ff00u ? le(h, 0x5C, 4) : senha1;
    if (tipo != kTabelaIndexada && tipo != kTabelaSemIndice) return invalido;
    if (registro == 0 || cabecalho == 0 || cabecalho % 0x800 != 0 || kbBloco == 0 || kbBloco > 32) return invalido;
    if (campos == 0 || campos > 255) return invalido;
    const qint64 bloco = qint64(kbBloco) * 1024;
    if (registro + 6 > bloco) return invalido;
    if (tamanho < qint64(cabecalho) + qint64(blocosUsados) * bloco) return invalido;
    // Sem a senha o pxlib decifra lixo, e um bloco de lixo pode prendê-lo.
    if (senha != 0) return QStringLiteral("a tabela está protegida por senha");

    // Cadeia de blocos a partir do primeiro; cada bloco começa com o próximo,
    // o anterior e a posição do último registro (negativa no bloco vazio).
    const auto corrompido = [](const QString &motivo) {
        return QStringLiteral("o arquivo está corrompido (%1)").arg(motivo);
    };
    const qint64 cabem = (tamanho - cabecalho) / bloco;
    const qint64 ultimaPosicao = bloco - 6 - registro;
    std::vector<bool> visto(size_t(cabem) + 1, false);
    qint64 contados = 0;
    quint32 passos = 0;
    for (quint32 n = primeiro; n != 0;) {
        if (n > cabem) return corrompido(QStringLiteral("o bloco %1 fica fora do arquivo").arg(n));
        if (visto[n]) return corrompido(QStringLiteral("a cadeia de blocos volta ao bloco %1").arg(n));
        if (++passos > blocosUsados)
            return corrompido(QStringLiteral("a cadeia passa dos %1 blocos anunciados").arg(blocosUsados));
        visto[n] = true;
        if (!arquivo.seek(cabecalho + qint64(n - 1) * bloco)) return invalido;
        const QByteArray b = arquivo.read(6);
        if (b.size() < 6) return invalido;
        const qint64 ultimo = qint16(le(b, 4, 2));
        if (ultimo >= 0) {
            if (ultimo > ultimaPosicao || ultimo % registro != 0)
                return corrompido(QStringLiteral("o bloco %1 anuncia um tamanho impossível").arg(n));
            contados += ultimo / registro + 1;
            cadeia.append({cabecalho + qint64(n - 1) * bloco + 6, int(ultimo / registro + 1)});
        }
        n = le(b, 0, 2);
    }
    if (contados != registros)
        return corrompido(QStringLiteral("os blocos têm %1 registros e o cabeçalho anuncia %2").arg(contados).arg(registros));
    if (blocos) *blocos = std::move(cadeia);
    return QString();
}

}  // namespace paradox
