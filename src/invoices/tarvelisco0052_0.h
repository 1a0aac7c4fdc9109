#pragma once

#include "common/pesquisa.h"

// Consultar Duplicatas Emitidas: a pesquisa de parcelas só para olhar; o
// "&Retornar" fecha a tela sem levar nada a lugar nenhum.
class TTarvelisco0052_0 : public pesquisa::DialogoPesquisa {
    Q_OBJECT
public:
    explicit TTarvelisco0052_0(QWidget *parent = nullptr);
    // Passo do menu: a tela abre com a tabela na ordem do cliente.
    Q_INVOKABLE void abrirTabela();
};
