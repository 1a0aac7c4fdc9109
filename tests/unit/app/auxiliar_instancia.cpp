// Inicia o programa sobre a pasta de dados do argumento e diz na saída padrão
// se iniciou e que mensagens mostrou. Quando inicia, fica com a pasta até a
// entrada padrão fechar: é a "primeira cópia" dos testes de instância única.
// Com "--executar" depois da pasta, roda o programa como o main de verdade,
// até a janela principal encerrar.
#include "common/mensagens.h"
#include "app/programa.h"
#include "data/senhas.h"

#include <QApplication>
#include <cstdio>

namespace {

struct Saida : msg::Interceptador {
    msg::Resposta responder(const msg::Mensagem &m) override
    {
        std::printf("mensagem: %s\n", m.texto.toUtf8().constData());
        std::fflush(stdout);
        return msg::Resposta::Ok;
    }
};

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    dados::definirIteracoesSenhaParaTestes(1000);  // o banco novo cria o usuário padrão
    Saida saida;
    msg::definirInterceptador(&saida);
    Programa programa(OpcoesPrograma{QString::fromLocal8Bit(argv[1]), true, false});
    if (!programa.iniciar()) {
        std::printf("recusou\n");
        return 0;
    }
    std::printf("iniciou\n");
    std::fflush(stdout);
    if (argc >= 3 && qstrcmp(argv[2], "--executar") == 0) {
        const int codigo = programa.executar();
        msg::definirInterceptador(nullptr);
        return codigo;
    }
    char c;
    while (std::fread(&c, 1, 1, stdin) == 1) {
    }
    msg::definirInterceptador(nullptr);
    return 0;
}
