#pragma once

#include "common/pesquisa.h"

// "Pesquisa de Recibo dos Clientes": membro da família sobre tbrecibo.
class TTarvelisco0022_1 : public pesquisa::DialogoPesquisa {
    Q_OBJECT
public:
    explicit TTarvelisco0022_1(QWidget *parent = nullptr);
};

// "Pesquisa de Entrada de Despesas do Motoboy": uma linha por despesa lançada.
class TTarvelisco0031_1 : public pesquisa::DialogoPesquisa {
    Q_OBJECT
public:
    explicit TTarvelisco0031_1(QWidget *parent = nullptr);
};
