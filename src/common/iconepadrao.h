#pragma once

#include <QIcon>
#include <QStyle>

// Ícone padrão do estilo da aplicação, montado uma vez por processo: o
// estilo lê e decodifica os PNG do ícone a cada pedido, e no início cada
// diálogo de impressão e cada campo de data pedem os seus.
QIcon iconePadrao(QStyle::StandardPixmap p);
