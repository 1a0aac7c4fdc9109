#pragma once

#include "common/pesquisa.h"

// "Pesquisa de Ordens de Serviços": membro da família de pesquisas sobre tbordem.
class TTarvelisco0021_1 : public pesquisa::DialogoPesquisa {
    Q_OBJECT
public:
    explicit TTarvelisco0021_1(QWidget *parent = nullptr);
};
