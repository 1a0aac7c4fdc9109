#include "app/tabelasrascunho.h"

#include "data/arquivos.h"
#include "data/esquema.h"
#include "data/arquivotabela.h"

#include <QDir>
#include <QFile>

namespace {

void copiarArquivos(const QDir &origem, const QString &filtro, const QDir &destino, QStringList &erros)
{
    for (const QString &nome : origem.entryList({filtro}, QDir::Files, QDir::Name)) {
        const QString de = QDir::toNativeSeparators(origem.filePath(nome));
        const QString para = QDir::toNativeSeparators(destino.filePath(nome));
        // Não sobrescreve (um destino existente é erro, como deve ser) e
        // nunca deixa uma cópia pela metade com o nome do arquivo.
        if (!dados::copiarArquivo(origem.filePath(nome), destino.filePath(nome), false))
            erros.append(QStringLiteral("Erro ao copiar ") + de + QStringLiteral(" para ") + para);
    }
}

// Uma cópia de referência vazia ou sem a tabela (queda durante o primeiro
// início) seria reposta para sempre: volta a ser a cópia intacta da pasta de dados.
void repararReferencias(const QDir &dados, const QDir &referencia, QStringList &erros)
{
    for (const dados::DefTabela &t : dados::tabelasRascunho()) {
        const QString nome = t.nome + QStringLiteral(".db");
        if (dados::arquivoTemTabela(referencia.filePath(nome), t)) continue;
        if (!dados::copiarArquivo(dados.filePath(nome), referencia.filePath(nome), true))
            erros.append(QStringLiteral("Erro ao copiar ") + QDir::toNativeSeparators(dados.filePath(nome)) +
                         QStringLiteral(" para ") + QDir::toNativeSeparators(referencia.filePath(nome)));
    }
}

}  // namespace

QStringList restaurarTabelasRascunho(const QString &pastaDados)
{
    QStringList erros;
    const QDir dados(pastaDados);
    const QDir relatorio(dados.filePath(QStringLiteral("Backup/Relatorio")));
    const QDir referencia(dados.filePath(QStringLiteral("Backup/Relatorio/Tbv")));

    if (referencia.exists() && !referencia.entryList({QStringLiteral("tb*.*")}, QDir::Files).isEmpty()) {
        repararReferencias(dados, referencia, erros);
        for (const char *base : {"tbrelatorio8_1", "tbrelatorio8_2"})
            for (const char *ext : {".db", ".px", ".x02", ".y02"})
                QFile::remove(relatorio.filePath(QString::fromLatin1(base) + QString::fromLatin1(ext)));
        copiarArquivos(referencia, QStringLiteral("tbrelatorio*.*"), relatorio, erros);
        return erros;
    }
    dados.mkpath(QStringLiteral("Backup"));
    dados.mkpath(QStringLiteral("Backup/Relatorio"));
    dados.mkpath(QStringLiteral("Backup/Relatorio/Tbv"));
    copiarArquivos(dados, QStringLiteral("tbrelatorio*.*"), referencia, erros);
    copiarArquivos(dados, QStringLiteral("tbrelatorio*.*"), relatorio, erros);
    return erros;
}
