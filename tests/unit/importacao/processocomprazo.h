#pragma once

// Roda um passo que pode travar (leitura de arquivo estragado) num processo
// filho com prazo: um travamento vira falha do teste, não da suíte inteira.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace paradoxteste {

// Texto devolvido pelo passo, ou vazio se o filho não terminou no prazo (e
// foi morto).
inline std::optional<std::string> emProcessoComPrazo(const std::function<std::string()> &passo, int segundos = 10)
{
    int canal[2];
    if (pipe(canal) != 0) return std::string("pipe falhou");
    const pid_t filho = fork();
    if (filho == 0) {
        close(canal[0]);
        const std::string r = passo();
        const ssize_t escritos = write(canal[1], r.data(), r.size());
        _exit(escritos == ssize_t(r.size()) ? 0 : 1);
    }
    close(canal[1]);
    std::string resposta;
    pollfd p{canal[0], POLLIN, 0};
    bool terminou = false;
    while (poll(&p, 1, segundos * 1000) > 0) {
        char buf[256];
        const ssize_t lidos = read(canal[0], buf, sizeof buf);
        if (lidos <= 0) {
            terminou = true;
            break;
        }
        resposta.append(buf, size_t(lidos));
    }
    close(canal[0]);
    if (!terminou) kill(filho, SIGKILL);
    waitpid(filho, nullptr, 0);
    if (!terminou) return std::nullopt;
    return resposta;
}

}  // namespace paradoxteste
