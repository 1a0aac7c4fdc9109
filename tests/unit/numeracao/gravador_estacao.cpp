// Uma estação de teste sobre um banco PostgreSQL: grava documentos novos pelo
// mesmo caminho das telas ("&Novo" propõe o maior número + 1, a gravação
// troca o número tomado por outra estação). Usada pelos testes de várias
// estações ao mesmo tempo.
//
//   gravador_estacao ordens|despesas CONEXAO PASTA MARCA N
//
// Conecta, escreve "pronto" e espera uma linha na entrada padrão, para que
// todas as estações comecem juntas. Cada ordem leva "MARCA-i" em SOLICITANTE;
// cada entrada de despesas tem duas linhas, "MARCA-i-1" e "MARCA-i-2" em
// DESPESA. No fim escreve "renumerados K" (quantos números foram trocados).
#include "common/acessodados.h"
#include "common/telaoperacao.h"
#include "data/datamodule.h"
#include "data/errodados.h"
#include "service/entradadespesa.h"
#include "service/ordemregistro.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

QString gravarOrdem(int i, const QString &marca)
{
    const QString numero = ordem::proximoNumero();
    const ordem::Campos campos{{QStringLiteral("COMANDA"), numero},
                               {QStringLiteral("SOLICITANTE"), QStringLiteral("%1-%2").arg(marca).arg(i)},
                               {QStringLiteral("DATA"), QStringLiteral("10/03/2008")},
                               {QStringLiteral("PAGAMENTO"), QStringLiteral("FATURADO")}};
    QString gravado;
    if (ordem::incluir(campos, true, &gravado) != ordem::Gravacao::Ok) throw dados::ErroDados(QStringLiteral("ordem recusada"));
    return gravado == numero ? QString() : gravado;
}

QString gravarEntrada(int i, const QString &marca)
{
    despesas::LinhaDespesa l{operacao::proximoNumero(QStringLiteral("tbentrdesp"), QStringLiteral("NUMDESP")),
                             marca, marca, QStringLiteral("000001"), QStringLiteral("%1-%2-1").arg(marca).arg(i),
                             QStringLiteral("1,00"), QStringLiteral("10/03/2008")};
    const QString proposto = l.numero;
    l.numero = despesas::incluirLinha(l, true);
    l.despesa = QStringLiteral("%1-%2-2").arg(marca).arg(i);
    despesas::incluirLinha(l, false);
    return l.numero == proposto ? QString() : l.numero;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "uso: gravador_estacao ordens|despesas CONEXAO PASTA MARCA N\n");
        return 2;
    }
    const bool ordens = qstrcmp(argv[1], "ordens") == 0;
    const QString marca = QString::fromLocal8Bit(argv[4]);
    const int n = QByteArray(argv[5]).toInt();
    try {
        TDataModule1 dm(QString::fromLocal8Bit(argv[3]), dados::Servidor{QString::fromLocal8Bit(argv[2])});
        acesso::Entrega entrega(dm);
        std::printf("pronto\n");
        std::fflush(stdout);
        std::string sinal;
        if (!std::getline(std::cin, sinal)) return 3;
        int renumerados = 0;
        for (int i = 1; i <= n; ++i)
            if (!(ordens ? gravarOrdem(i, marca) : gravarEntrada(i, marca)).isEmpty()) ++renumerados;
        std::printf("renumerados %d\n", renumerados);
    } catch (const dados::ErroDados &e) {
        std::fprintf(stderr, "%s\n", e.mensagem().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
