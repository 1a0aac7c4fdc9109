#pragma once

#include "output/grafico.h"

#include <QPicture>
#include <QTemporaryFile>
#include <vector>

namespace saida {

// As páginas da prévia, gravadas uma a uma (QPicture comprimida) num
// arquivo temporário, e lidas de volta só quando mostradas: um relatório de
// dez mil páginas ocupa o disco, não a memória.
class FolhasGravadas : public grafico::Folhas {
public:
    FolhasGravadas();

    QPaintDevice &dispositivo() override { return m_atual; }
    bool comecar(QPainter &p, const QPageLayout &layout) override;
    void virar(QPainter &p) override;
    void terminar(QPainter &p) override;

    int paginas() const { return int(m_inicios.size()) - 1; }
    const QPageLayout &layout() const { return m_layout; }
    // Página n (1 em diante), pronta para tocar num pintor na mesma escala
    // da gravação; vazia se n não existe.
    QPicture pagina(int n);
    // Resolução em que as páginas foram gravadas.
    int resolucao() const { return m_resolucao; }

private:
    void guardar();

    QTemporaryFile m_arquivo;
    QPicture m_atual;
    QPageLayout m_layout;
    std::vector<qint64> m_inicios{0};  // início de cada página no arquivo; o último é o fim
    int m_resolucao = 96;
};

}  // namespace saida
