// Leitura de tabelas Paradox com bytes arbitrários: a conferência da
// estrutura e o pxlib, registro por registro. O arquivo fica num memfd (o
// leitor recebe um caminho), sem tocar no disco.
#include "nucleo/leitorparadox.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

int memoria()
{
    static const int fd = memfd_create("fuzz_paradox.db", 0);
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const int fd = memoria();
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, dados, tamanho, 0) != ssize_t(tamanho)) std::abort();
    paradox::Leitor leitor;
    if (!leitor.abrir(QStringLiteral("/proc/self/fd/%1").arg(fd))) {
        if (leitor.erro().isEmpty()) std::abort();  // recusa sempre explicada
        return 0;
    }
    // A estrutura conferida limita os registros ao que cabe no arquivo.
    for (int n = 0; n < leitor.registros(); ++n) {
        if (!leitor.ler(n)) {
            if (leitor.erro().isEmpty()) std::abort();
            break;
        }
        for (int i = 0; i < leitor.campos().size(); ++i) leitor.texto(i);
    }
    return 0;
}
