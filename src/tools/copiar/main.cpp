// tarvelisco-copiar-banco PASTA-DE-DADOS "CONEXAO"
// Copia o banco SQLite da pasta de dados para um banco PostgreSQL vazio.
// Termina com 0 quando copiou, 1 quando recusou ou falhou (nada gravado) e 2
// com argumentos errados.
#include "tools/copiar/copiabanco.h"

#include "data/errodados.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    if (args.size() != 2 || args[0].isEmpty() || args[1].trimmed().isEmpty()) {
        erros << usoCopiarBanco() << Qt::endl;
        return 2;
    }
    try {
        copiarBanco(args[0], dados::Servidor{args[1]}, [&](const QString &linha) { saida << linha << Qt::endl; });
    } catch (const dados::ErroDados &e) {
        saida.flush();
        erros << e.mensagem() << Qt::endl;
        return 1;
    }
    return 0;
}
