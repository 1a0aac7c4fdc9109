// Início provisório: abre o banco de dados na pasta do alias e termina.
#include "datamodule.h"
#include "errodados.h"
#include "pastadados.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QString aviso;
    const QString pasta = dados::resolverPastaDados(&aviso);
    if (!aviso.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(aviso));
    try {
        TDataModule1 dm(pasta);
        std::printf("Banco de dados aberto em %s. As telas do programa ainda não foram construídas.\n",
                    qPrintable(dm.caminho(dados::arquivoBanco())));
    } catch (const dados::ErroDados &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.mensagem()));
        return 1;
    }
    return 0;
}
