#pragma once

#include <QApplication>

// A aplicação com o tratador geral de erros: uma exceção que escapa de um
// tratador de evento vira uma mensagem clara e o programa continua.
class Aplicacao : public QApplication {
public:
    Aplicacao(int &argc, char **argv);
    bool notify(QObject *receptor, QEvent *evento) override;
};

// O que vale para todas as telas: títulos de janela e de caixa exatamente
// como cada tela os dá (sem o nome do programa acrescentado), "*" nos campos
// de senha, Enter num botão com o foco aperta o botão e campo desabilitado
// mostra o texto desde o começo.
void configurarAplicacao(QApplication &app);
