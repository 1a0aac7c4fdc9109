// Prepara os roteiros da importação: grava as três tabelas da versão
// anterior com o pxlib em PASTA/antigo e registra nela o alias "Tarvelisco"
// em PASTA/config/aliases.ini. As outras tabelas de dados (ordens, recibos,
// caixa...) vão junto, para o roteiro da migração completa.
#include "escritorparadox.h"
#include "versaoanterior.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace paradoxteste;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    QDir base(QString::fromLocal8Bit(argv[1]));
    base.removeRecursively();
    if (!base.mkpath("antigo") || !base.mkpath("config")) return 1;
    const QString antigo = base.filePath("antigo");

    QStringList c1 = cliente("000001", "PADARIA SÃO JOÃO LTDA", "30", "05/03/2008");
    c1[5] = "RUA DAS ACÁCIAS, 10";
    QStringList c2 = cliente("000002", "AÇOUGUE BOI GORDO", "12.5", "");
    QStringList m = motociclista("000001", "JOÃO DA SILVA");
    m[22] = "ATIVO";
    m[23] = "15";
    m[25] = "01/02/2007";
    const bool ok = escrever(QDir(antigo).filePath("TBCLIENTES.DB"), camposClientes(), {c1, c2}) &&
                    escrever(QDir(antigo).filePath("tbmotociclista.db"), camposMotociclistas(), {m}) &&
                    escrever(QDir(antigo).filePath("tbdespesa.DB"), camposDespesas(), {});
    if (!ok) return 1;
    for (const versaoanterior::Tabela &t : versaoanterior::tabelas()) {
        static const QStringList cadastros{"tbclientes", "tbmotociclista", "tbdespesa"};
        if (cadastros.contains(t.tabela)) continue;
        if (!escrever(QDir(antigo).filePath(t.arquivo), t.campos, versaoanterior::linhas(t))) return 1;
    }
    if (!versaoanterior::gravarUsuarios(antigo)) return 1;
    QFile ini(base.filePath("config/aliases.ini"));
    if (!ini.open(QIODevice::WriteOnly)) return 1;
    ini.write("[Tarvelisco]\nTIPO=PARADOX\nPARAMETROS=PATH:\"" + antigo.toUtf8() +
              "\";DEFAULT DRIVER:\"PARADOX\";ENABLE BCD:\"FALSE\"\n");
    return ini.error() == QFile::NoError ? 0 : 1;
}
