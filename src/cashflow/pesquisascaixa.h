#pragma once

#include "common/pesquisa.h"

// Pesquisas do fluxo de caixa: tipos de lançamento e lançamentos.

class TTarvelisco0061_1 : public pesquisa::DialogoPesquisa {
    Q_OBJECT
public:
    explicit TTarvelisco0061_1(QWidget *parent = nullptr);
};

class TTarvelisco0062_1 : public pesquisa::DialogoPesquisa {
    Q_OBJECT
public:
    explicit TTarvelisco0062_1(QWidget *parent = nullptr);
};

class TTarvelisco0063_1 : public pesquisa::DialogoPesquisa {
    Q_OBJECT
public:
    explicit TTarvelisco0063_1(QWidget *parent = nullptr);
};
