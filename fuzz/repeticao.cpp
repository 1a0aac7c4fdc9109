// main para repetir um alvo de fuzzing sem o libFuzzer (gcc, CTest): cada
// argumento é um arquivo ou uma pasta de entradas, passadas uma a uma.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho);

namespace {

bool repetir(const std::filesystem::path &arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    if (!f) return false;
    const std::vector<char> b{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(b.data()), b.size());
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    int entradas = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p)) {
            for (const auto &e : std::filesystem::directory_iterator(p))
                if (e.is_regular_file() && repetir(e.path())) ++entradas;
        } else if (repetir(p)) {
            ++entradas;
        } else {
            std::fprintf(stderr, "não foi possível ler %s\n", argv[i]);
            return 1;
        }
    }
    std::printf("%d entradas repetidas\n", entradas);
    // Sem entradas a repetição não provou nada.
    return entradas > 0 ? 0 : 1;
}
