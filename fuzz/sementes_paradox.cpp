// Grava com o pxlib as sementes do fuzz_paradox numa pasta: tabelas válidas
// de cada tipo de campo e tamanho, e as estragadas que já deram problema
// (cadeia em laço, bloco fora do arquivo, tabela com senha, carimbo fora do
// alcance, BCD com casas trocadas).
#include "escritorparadox.h"

#include <QDir>

#include <cstdio>

using namespace paradoxteste;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s PASTA\n", argv[0]);
        return 2;
    }
    QDir pasta(QString::fromLocal8Bit(argv[1]));
    if (!pasta.mkpath(QStringLiteral("."))) return 1;
    auto caminho = [&](const char *nome) { return pasta.filePath(QString::fromLatin1(nome)); };

    const QVector<Campo> tipos{alfa("NOME", 12), data("DATA"),  dinheiro("VALOR"), numero("TAXA"),
                               logico("ATIVO"),  inteiro("QTD"), curto("ANO"),      hora("HORA"),
                               carimbo("QUANDO"), bcd("PRECO", 2)};
    QVector<QStringList> despesas;
    for (int i = 0; i < 120; ++i)
        despesas << QStringList{QString::number(i + 1).rightJustified(6, '0'), QStringLiteral("DESPESA"), "01/02/2003"};
    bool ok = escrever(caminho("tipos.db"), tipos,
                       {{"JOSÉ", "05/03/2008", "30", "2.5", "1", "-7", "1999", "45296000", "63342000000000", "12.34"},
                        {"", "", "", "", "", "", "", "", "", ""}}) &&
              escrever(caminho("vazia.db"), camposDespesas(), {}) &&
              escrever(caminho("despesas.db"), camposDespesas(), despesas) &&
              escrever(caminho("dos850.db"), {alfa("NOME", 8)}, {{"AÇÃO"}}, 850, "IBM850") &&
              escrever(caminho("clientes.db"), camposClientes(),
                       {cliente("000001", "PADARIA", "30", "05/03/2008"), cliente("000002", "AÇOUGUE", "", "")});
    if (!ok) return 1;

    // Estragos de um byte ou dois sobre as válidas.
    const QByteArray d = conteudo(caminho("despesas.db"));
    const int blocos = le16(d, 0x0C);
    QByteArray laco = d;
    poe16(laco, inicioDoBloco(d, blocos), 1);
    QByteArray fora = d;
    poe16(fora, inicioDoBloco(d, 1), 300);
    // Senha no segundo cabeçalho ou no primeiro: o pxlib decifrava lixo e travava.
    QByteArray senha = d;
    poe16(senha, 0x5C, 1);
    QByteArray senha1 = d;
    poe16(senha1, 0x27, 0);
    const QByteArray t = conteudo(caminho("tipos.db"));
    QByteArray carimboLonge = t;
    // O carimbo começa após 12+4+8+8+1+4+2+4 bytes do registro; 0x7f.. é um
    // double positivo enorme no formato do Paradox (bit de sinal invertido).
    const int carimboPos = primeiroRegistro(t) + 43;
    for (int i = 0; i < 8; ++i) carimboLonge[carimboPos + i] = char(i == 0 ? 0xff : 0x7f);
    QByteArray bcdTrocado = t;
    bcdTrocado[primeiroRegistro(t) + 51] = char((quint8(t[primeiroRegistro(t) + 51]) & 0xc0) | 5);
    ok = gravarConteudo(caminho("laco.db"), laco) && gravarConteudo(caminho("fora.db"), fora) &&
         gravarConteudo(caminho("senha.db"), senha) && gravarConteudo(caminho("senha1.db"), senha1) &&
         gravarConteudo(caminho("carimbo.db"), carimboLonge) && gravarConteudo(caminho("bcd.db"), bcdTrocado);
    return ok ? 0 : 1;
}
