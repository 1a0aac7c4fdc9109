#pragma once

#include "common/pesquisa.h"

// Pesquisas dos cadastros: cada membro só declara tabela, botões e colunas.

class TTarvelisco0011_1 : public pesquisa::DialogoPesquisa {
    Q_OBJECT
public:
    explicit TTarvelisco0011_1(QWidget *parent = nullptr);
};

class TTarvelisco0012_1 : public pesquisa::DialogoPesquisa {
    Q_OBJECT
public:
    explicit TTarvelisco0012_1(QWidget *parent = nullptr);
};

class TTarvelisco0013_1 : public pesquisa::DialogoPesquisa {
    Q_OBJECT
public:
    explicit TTarvelisco0013_1(QWidget *parent = nullptr);
};
