// tarvelisco-roteiro [--dados PASTA] [--banco "CONEXAO"] ROTEIRO...
// Roda roteiros de aceitação sobre o programa real, numa pasta de dados nova;
// com --banco as tabelas ficam naquele banco PostgreSQL.
#include "app/aplicacao.h"
#include "data/configuracoes.h"
#include "executor.h"
#include "output/impdeskjet.h"
#include "app/programa.h"
#include "roteiro.h"
#include "data/senhas.h"
#include "app/tarvelisco000_0.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

int rodarRoteiro(const QString &arquivo, const QString &pastaDada, const QString &servidor)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: não foi possível ler o roteiro\n", qPrintable(arquivo));
        return 1;
    }
    QVector<Passo> passos;
    QString erro;
    if (!lerRoteiro(QString::fromUtf8(f.readAll()), &passos, &erro)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(arquivo), qPrintable(erro));
        return 1;
    }

    QTemporaryDir temporaria;
    const QString pasta = pastaDada.isEmpty() ? temporaria.path() : pastaDada;
    QDir().mkpath(pasta);
    {
        // A impressora matricial dos roteiros é o arquivo LPT1 da pasta de dados.
        dados::Configuracoes config(pasta);
        config.definir(QStringLiteral("impressora/matricial"), QDir(pasta).filePath(QStringLiteral("LPT1")));
    }

    // A visualização gráfica vira PDFs numerados em $DADOS/Previas.
    saida::definirPreviaEmPdf(QDir(pasta).filePath(QStringLiteral("Previas")));

    fixarRelogioAntes(passos);
    Programa programa(OpcoesPrograma{pasta, false, false, servidor});
    Executor executor(programa, arquivo, passos);
    if (!programa.iniciar()) {
        std::fprintf(stderr, "%s: o programa não iniciou\n", qPrintable(arquivo));
        return 1;
    }
    QObject::connect(programa.principal(), &TTarvelisco000_0::encerrou, &executor, &Executor::marcarEncerrado);
    programa.mostrar();
    return executor.executar();
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacao app(argc, argv);
    // Cada roteiro cria banco e usuários de novo: o hash forte do programa
    // deixaria todos lentos sem testar nada a mais.
    dados::definirIteracoesSenhaParaTestes(1000);
    QStringList args = app.arguments().mid(1);
    QString pasta, servidor;
    while (args.size() >= 2 && (args[0] == QLatin1String("--dados") || args[0] == QLatin1String("--banco"))) {
        (args[0] == QLatin1String("--dados") ? pasta : servidor) = args[1];
        args = args.mid(2);
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "uso: tarvelisco-roteiro [--dados PASTA] [--banco \"CONEXAO\"] ROTEIRO...\n");
        return 2;
    }
    int falhas = 0;
    for (const QString &a : args) {
        const int r = rodarRoteiro(a, pasta, servidor);
        std::printf("%s: %s\n", qPrintable(a), r == 0 ? "passou" : "falhou");
        if (r != 0) ++falhas;
    }
    return falhas == 0 ? 0 : 1;
}
