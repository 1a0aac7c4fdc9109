#include "tabelasrascunho.h"

#include <QDir>
#include <QFile>

namespace {

void copiarArquivos(const QDir &origem, const QString &filtro, const QDir &destino, QStringList &erros)
{
    for (const QString &nome : origem.entryList({filtro}, QDir::Files, QDir::Name)) {
        const QString de = QDir::toNativeSeparators(origem.filePath(nome));
        const QString para = QDir::toNativeSeparators(destino.filePath(nome));
        // QFile::copy não sobrescreve: um destino existente é erro, como deve ser.
        if (!QFile::copy(de, para))
            erros.append(QStringLiteral("Erro ao copiar ") + de + QStringLiteral(" para ") + para);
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
