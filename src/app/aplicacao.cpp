#include "aplicacao.h"

#include "errodados.h"
#include "mensagens.h"

Aplicacao::Aplicacao(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tarvelisco"));
    setApplicationDisplayName(QStringLiteral("Tarvelisco Quorvane - Sistema para Controle de Empresa de Motoboy"));
}

bool Aplicacao::notify(QObject *receptor, QEvent *evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const dados::ErroDados &e) {
        msg::erro(e.mensagem(), QStringLiteral("Tarvelisco"));
    } catch (const std::exception &e) {
        msg::erro(QStringLiteral("Erro inesperado: %1").arg(QString::fromLocal8Bit(e.what())),
                  QStringLiteral("Tarvelisco"));
    } catch (...) {
        msg::erro(QStringLiteral("Erro inesperado na operação."), QStringLiteral("Tarvelisco"));
    }
    return false;
}
