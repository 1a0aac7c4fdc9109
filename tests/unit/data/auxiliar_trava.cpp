// Outra estação para os testes do servidor: trava um cliente e espera ser
// morta. uso: auxiliar_trava "CONEXAO" CODCLI
#include "data/bancodados.h"
#include "data/cursor.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    dados::BancoDados banco(dados::Servidor{QString::fromLocal8Bit(argv[1])}, dados::tabelas());
    dados::Cursor c(banco, QStringLiteral("tbclientes"));
    c.abrir();
    if (!c.localizarChave({QString::fromLocal8Bit(argv[2])}) || !c.editar()) return 1;
    std::printf("travado\n");
    std::fflush(stdout);
    QThread::sleep(120);
    return 0;
}
