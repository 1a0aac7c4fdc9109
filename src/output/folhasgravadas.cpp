/*
 * Keeps preview pages on disk: each page is recorded into a QPicture, compressed at level 1 and
 * appended to a temporary file. m_inicios holds the offsets, so page n spans m_inicios[n − 1] to
 * m_inicios[n].
 */
#include "output/folhasgravadas.h"

#include "data/errodados.h"

#include <QDir>
#include <QPainter>

namespace saida {

FolhasGravadas::FolhasGravadas() : m_arquivo(QDir::temp().filePath(QStringLiteral("tarvelisco-previa-XXXXXX"))) {}

bool FolhasGravadas::comecar(QPainter &p, const QPageLayout &layout)
{
    if (!m_arquivo.open()) return false;
    m_layout = layout;
    m_resolucao = m_atual.logicalDpiX();
    return p.begin(&m_atual);
}

void FolhasGravadas::virar(QPainter &p)
{
    // Ending the painter to store the page drops its state, so the 96-dpi scaling transform is
    // carried to the next page.
    const QTransform t = p.transform();
    p.end();
    guardar();
    p.begin(&m_atual);
    p.setTransform(t);
}

void FolhasGravadas::terminar(QPainter &p)
{
    p.end();
    guardar();
}

void FolhasGravadas::guardar()
{
    const QByteArray z = qCompress(QByteArray::fromRawData(m_atual.data(), m_atual.size()), 1);
    if (m_arquivo.write(z) != z.size())
        throw dados::ErroDados(QStringLiteral("Não foi possível gravar as páginas da prévia na pasta temporária (%1).")
                                   .arg(m_arquivo.errorString()));
    // Pages of 100 and 80 compressed bytes leave offsets {0, 100, 180}, so paginas() is 2.
    m_inicios.push_back(m_inicios.back() + z.size());
    m_atual = QPicture();
}

QPicture FolhasGravadas::pagina(int n)
{
    QPicture pic;
    if (n < 1 || n > paginas()) return pic;
    m_arquivo.flush();
    const qint64 inicio = m_inicios[size_t(n - 1)];
    if (!m_arquivo.seek(inicio)) return pic;
    const QByteArray z = m_arquivo.read(m_inicios[size_t(n)] - inicio);
    const QByteArray dados = qUncompress(z);
    pic.setData(dados.constData(), uint(dados.size()));
    // Back at the end, so the next page is appended after the last one.
    m_arquivo.seek(m_inicios.back());
    return pic;
}

}  // namespace saida
