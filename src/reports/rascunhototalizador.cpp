/*
 * Opens and empties the two scratch tables of the totalizer report, each kept in its own database
 * file under Backup/Relatorio in the data folder. The constructor creates that folder before
 * opening either file. esvaziar clears each table by a name taken from its file, which works
 * because every file is named after its table.
 */
#include "reports/rascunhototalizador.h"

#include "data/bancodados.h"
#include "data/esquema.h"

#include <QDir>
#include <QFileInfo>

namespace relatorios {

namespace {

// The name must be a table that dados::tabela knows, because its result is dereferenced directly.
const dados::DefTabela &def(const char *nome) { return *dados::tabela(QLatin1String(nome)); }

}  // namespace

QString arquivoRascunho(const QString &pastaDados, const QString &tabela)
{
    // For example, pastaDados "/d" and tabela "tbrelatorio8_1" give
    // "/d/Backup/Relatorio/tbrelatorio8_1.db".
    return QDir(pastaDados).filePath(QStringLiteral("Backup/Relatorio/") + tabela + QStringLiteral(".db"));
}

TabelasRascunho::TabelasRascunho(const QString &pastaDados)
{
    // The folder is created first so that both database files can be created inside it. mkpath
    // also succeeds when the folder already exists.
    QDir(pastaDados).mkpath(QStringLiteral("Backup/Relatorio"));
    m_grupos = std::make_unique<dados::BancoDados>(arquivoRascunho(pastaDados, QStringLiteral("tbrelatorio8_1")),
                                                   QVector<dados::DefTabela>{def("tbrelatorio8_1")},
                                                   dados::BancoDados::Diario::ArquivoUnico);
    m_ordens = std::make_unique<dados::BancoDados>(arquivoRascunho(pastaDados, QStringLiteral("tbrelatorio8_2")),
                                                   QVector<dados::DefTabela>{def("tbrelatorio8_2")},
                                                   dados::BancoDados::Diario::ArquivoUnico);
}

TabelasRascunho::~TabelasRascunho() = default;

void TabelasRascunho::esvaziar()
{
    // completeBaseName of ".../tbrelatorio8_2.db" is "tbrelatorio8_2", which is the table stored
    // in that file.
    for (dados::BancoDados *b : {m_grupos.get(), m_ordens.get()})
        b->esvaziar(QFileInfo(b->arquivo()).completeBaseName());
}

}  // namespace relatorios
