#pragma once

#include "common/tela.h"

// "Descrição dos Módulos do Sistema TarveliscoXP": texto fixo, um bloco por menu.
class TTarvelisco00Sbr_0 : public Tela {
    Q_OBJECT
public:
    explicit TTarvelisco00Sbr_0(QWidget *parent = nullptr);
};
