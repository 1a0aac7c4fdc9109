// Várias estações num mesmo banco PostgreSQL gravando documentos novos ao
// mesmo tempo: nenhum documento regravado, nenhuma entrada juntando linhas
// de duas estações.
#include "clusterpgteste.h"
#include "common/acessodados.h"
#include "common/inclusaonumerada.h"
#include "data/consulta.h"
#include "data/cursor.h"
#include "data/datamodule.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <iostream>
#include <memory>

namespace {

class Estacoes : public testes::TesteComBancoPg {
protected:
    void SetUp() override
    {
        TesteComBancoPg::SetUp();
        if (!pg || HasFatalFailure()) return;
        ASSERT_TRUE(pasta.isValid());
        // O esquema é criado aqui, antes das estações.
        dm = std::make_unique<TDataModule1>(pasta.filePath(QStringLiteral("teste")), dados::Servidor{conexao});
        entrega = std::make_unique<acesso::Entrega>(*dm);
    }
    void TearDown() override
    {
        entrega.reset();
        dm.reset();
    }

    // Duas estações gravam n documentos cada, começando juntas; devolve o
    // que cada uma escreveu no fim.
    QStringList rodarDuasEstacoes(const char *modo, int n)
    {
        QDeadlineTimer prazo(100 * 1000);
        std::unique_ptr<QProcess> estacoes[2];
        const char *marcas[] = {"A", "B"};
        for (int i = 0; i < 2; ++i) {
            estacoes[i] = std::make_unique<QProcess>();
            estacoes[i]->start(QStringLiteral(GRAVADOR_ESTACAO),
                               {QLatin1String(modo), conexao, pasta.filePath(QLatin1String(marcas[i])),
                                QLatin1String(marcas[i]), QString::number(n)});
        }
        QStringList saidas;
        auto falhou = [&](int i, const char *passo) {
            estacoes[0]->kill();
            estacoes[1]->kill();
            for (auto &e : estacoes) e->waitForFinished(5000);
            ADD_FAILURE() << "estação " << marcas[i] << ": " << passo << "; "
                          << estacoes[i]->readAllStandardError().toStdString();
            return QStringList();
        };
        // Só depois das duas conectadas o sinal de partida.
        for (int i = 0; i < 2; ++i) {
            while (!estacoes[i]->canReadLine())
                if (!estacoes[i]->waitForReadyRead(int(prazo.remainingTime()))) return falhou(i, "não ficou pronta");
            if (estacoes[i]->readLine().trimmed() != "pronto") return falhou(i, "não ficou pronta");
        }
        // Escrito já nas duas: o QProcess só entrega o que está no buffer
        // quando alguém espera por aquele processo.
        for (int i = 0; i < 2; ++i) {
            estacoes[i]->write("vai\n");
            if (!estacoes[i]->waitForBytesWritten(int(prazo.remainingTime()))) return falhou(i, "não recebeu a partida");
        }
        for (int i = 0; i < 2; ++i) {
            if (!estacoes[i]->waitForFinished(int(prazo.remainingTime()))) return falhou(i, "não terminou no prazo");
            if (estacoes[i]->exitStatus() != QProcess::NormalExit || estacoes[i]->exitCode() != 0)
                return falhou(i, "terminou com erro");
            saidas << QString::fromUtf8(estacoes[i]->readAllStandardOutput()).trimmed();
        }
        // Sem nenhum número disputado as duas não gravaram juntas de fato.
        int renumerados = 0;
        for (const QString &s : saidas) renumerados += s.section(QLatin1Char(' '), 1).toInt();
        EXPECT_GT(renumerados, 0) << "as estações não disputaram nenhum número: " << saidas.join(',').toStdString();
        return saidas;
    }

    QTemporaryDir pasta;
    std::unique_ptr<TDataModule1> dm;
    std::unique_ptr<acesso::Entrega> entrega;
};

QStringList marcasEsperadas(int n, const QStringList &sufixos)
{
    QStringList r;
    for (const char *m : {"A", "B"})
        for (int i = 1; i <= n; ++i)
            for (const QString &s : sufixos) r << QStringLiteral("%1-%2%3").arg(QLatin1String(m)).arg(i).arg(s);
    r.sort();
    return r;
}

}  // namespace

TEST_F(Estacoes, DuasEstacoesGravamQuinhentasOrdensCadaSemRegravarNenhuma)
{
    const int n = 500;
    const QStringList saidas = rodarDuasEstacoes("ordens", n);
    ASSERT_EQ(saidas.size(), 2);
    std::cout << "ordens: " << saidas.join(QStringLiteral(", ")).toStdString() << std::endl;

    dados::Consulta q(dm->banco(), QStringLiteral("tbordem"));
    q.abrir();
    QSet<QString> numeros;
    QStringList marcas;
    while (q.proximo()) {
        numeros.insert(q.texto(QStringLiteral("COMANDA")));
        marcas << q.texto(QStringLiteral("SOLICITANTE"));
    }
    marcas.sort();
    EXPECT_EQ(marcas.size(), 2 * n);
    EXPECT_EQ(numeros.size(), 2 * n);
    EXPECT_EQ(marcas, marcasEsperadas(n, {QString()}));
}

// Cada entrada tem duas linhas, gravadas uma a uma: a primeira toma o número.
// Uma entrada com linhas de duas estações (ou de dois documentos) seria a
// junção que a numeração não pode deixar acontecer.
TEST_F(Estacoes, DuasEstacoesAbremEntradasDeDespesasSemJuntarLinhas)
{
    const int n = 250;
    const QStringList saidas = rodarDuasEstacoes("despesas", n);
    ASSERT_EQ(saidas.size(), 2);
    std::cout << "despesas: " << saidas.join(QStringLiteral(", ")).toStdString() << std::endl;

    dados::Consulta q(dm->banco(), QStringLiteral("tbentrdesp"));
    q.ordenarPor(QStringLiteral("CONT"));
    q.abrir();
    QHash<QString, QStringList> entradas;
    QStringList marcas;
    while (q.proximo()) {
        entradas[q.texto(QStringLiteral("NUMDESP"))] << q.texto(QStringLiteral("DESPESA"));
        marcas << q.texto(QStringLiteral("DESPESA"));
    }
    marcas.sort();
    EXPECT_EQ(marcas, marcasEsperadas(n, {QStringLiteral("-1"), QStringLiteral("-2")}));
    EXPECT_EQ(entradas.size(), 2 * n);
    for (auto it = entradas.cbegin(); it != entradas.cend(); ++it) {
        const QStringList &l = it.value();
        const bool doMesmoDocumento = l.size() == 2 && l[0].endsWith(QLatin1String("-1")) &&
                                      l[1] == l[0].left(l[0].size() - 1) + QLatin1Char('2');
        EXPECT_TRUE(doMesmoDocumento) << it.key().toStdString() << ": " << l.join(',').toStdString();
    }
}

// Quem grava o número sem passar pela trava (outro programa) só é visto pela
// chave duplicada: a transação desfeita no servidor é refeita com o próximo.
TEST_F(Estacoes, ChaveDuplicadaNoServidorTrocaONumeroSemRegravar)
{
    dados::BancoDados outra(dados::Servidor{conexao}, dados::tabelas());
    auto gravarOrdem = [](dados::BancoDados &b, const QString &numero, const QString &marca) {
        dados::Cursor c(b, QStringLiteral("tbordem"));
        c.abrir();
        c.inserir();
        c.definirTexto(QStringLiteral("COMANDA"), numero);
        c.definirTexto(QStringLiteral("SOLICITANTE"), marca);
        c.gravar();
    };
    int chamadas = 0;
    const QString gravado = operacao::incluirNumerado(
        QStringLiteral("tbordem"), QStringLiteral("COMANDA"), QStringLiteral("0000000001"), true,
        [&](const QString &n) {
            if (++chamadas == 1) gravarOrdem(outra, n, QStringLiteral("OUTRA"));
            gravarOrdem(dm->banco(), n, QStringLiteral("ESTA"));
        });
    EXPECT_EQ(gravado, QStringLiteral("0000000002"));
    EXPECT_EQ(chamadas, 2);
    dados::Consulta q(dm->banco(), QStringLiteral("tbordem"));
    q.ordenarPor(QStringLiteral("COMANDA"));
    q.abrir();
    QStringList linhas;
    while (q.proximo()) linhas << q.texto(QStringLiteral("COMANDA")) + QLatin1Char(' ') + q.texto(QStringLiteral("SOLICITANTE"));
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("0000000001 OUTRA"), QStringLiteral("0000000002 ESTA")}));
}
