// Leitura e escrita de dinheiro com entradas arbitrárias: texto (UTF-8) e os
// mesmos bytes tomados como um double qualquer (inclusive subnormais, como o
// 1,66e-316 que estourava o texto decimal).
#include "data/dinheiro.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    double v = 0.0;
    QString erro;
    if (dinheiro::Ler(texto, &v, &erro)) {
        if (!std::isfinite(v)) std::abort();  // a regra limita os algarismos
        const QString formatado = dinheiro::Formatar(v);
        double relido = 0.0;
        // Dentro do limite, o formatado é lido de volta pela mesma regra.
        if (std::fabs(v) < 1e14 && !dinheiro::Ler(formatado, &relido)) std::abort();
        dinheiro::TextoDecimal(v);
    } else if (erro.isEmpty()) {
        std::abort();
    }
    if (tamanho >= sizeof(double)) {
        double d;
        std::memcpy(&d, dados, sizeof d);
        const QString t = dinheiro::TextoDecimal(d);
        dinheiro::Formatar(d);
        if (std::isfinite(d) && t.isEmpty()) std::abort();
    }
    return 0;
}
