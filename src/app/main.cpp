/*
 * Builds the application and program; a failed startup exits with code 0.
 */
#include "app/aplicacao.h"
#include "app/programa.h"

int main(int argc, char *argv[])
{
    Aplicacao app(argc, argv);
    Programa programa(OpcoesPrograma{});
    if (!programa.iniciar()) return 0;
    return programa.executar();
}
