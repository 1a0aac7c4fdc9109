#pragma once

#include <QApplication>

// A aplicação com o tratador geral de erros: uma exceção que escapa de um
// tratador de evento vira uma mensagem clara e o programa continua.
class Aplicacao : public QApplication {
public:
    Aplicacao(int &argc, char **argv);
    bool notify(QObject *receptor, QEvent *evento) override;
};
