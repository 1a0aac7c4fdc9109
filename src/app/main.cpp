#include "aplicacao.h"
#include "programa.h"
#include "tarvelisco000_0.h"

int main(int argc, char *argv[])
{
    Aplicacao app(argc, argv);
    Programa programa(OpcoesPrograma{});
    if (!programa.iniciar()) return 0;
    QObject::connect(programa.principal(), &TTarvelisco000_0::encerrou, &app, &QApplication::quit);
    programa.mostrar();
    const int codigo = app.exec();
    programa.encerrar();
    return codigo;
}
