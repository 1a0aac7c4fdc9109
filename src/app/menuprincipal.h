#pragma once

#include <QVector>

// Uma entrada do menu principal: componente, texto, dica, a tela que mostra
// e o que acontece depois de mostrá-la.
struct EntradaMenu {
    const char *nome;
    const char *texto;  // "-" é separador
    const char *dica;
    int nivel;          // 0 = topo, 1 = submenu, 2 = submenu do submenu
    const char *tela;   // classe da tela mostrada; nullptr = submenu ou ação própria
    // Passo seguinte: "senha" limpa e foca Edsenha; "foco:X" foca o controle X;
    // "atendente" copia o usuário para Edatend; "abrir" abre a tabela da tela.
    const char *depois;
};

const QVector<EntradaMenu> &entradasMenu();

// Permissão do usuário que governa cada entrada.
struct Permissao {
    const char *flag;
    const char *entrada;
};
const QVector<Permissao> &permissoesMenu();
