/*
 * Tests copiarBancoDoDia, which writes a dated copy of the SQLite file into a backup folder. The
 * copy is written at most once per day, and only the seven newest copies are kept. The copy must
 * be a complete, owner-only file in delete journal mode. A failure raises ErroDados with the
 * folder in its message and leaves no file behind. When an Andamento is passed, the copy reports
 * pages, can be cancelled between batches, and leaves nothing behind on cancel.
 */
#include "auxiliares.h"
#include "data/andamento.h"
#include "data/bancodados.h"
#include "data/copiaseguranca.h"
#include "data/cursor.h"
#include "data/errodados.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace testes;

QString T(const char *s) { return QString::fromUtf8(s); }

class Copia : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = std::make_unique<dados::BancoDados>(pasta.filePath(T("tarvelisco.sqlite3")), dados::tabelas());
        dados::Cursor c(*banco, T("tbclientes"));
        c.abrir();
        c.inserir();
        c.definirTexto(T("CODCLI"), T("000001"));
        c.definirTexto(T("RAZAOSOCIAL"), T("CLIENTE DA CÓPIA"));
        c.gravar();
    }
    QString backup() const { return pasta.filePath(T("Backup")); }
    QStringList copias() const
    {
        return QDir(backup()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QTemporaryDir pasta;
    std::unique_ptr<dados::BancoDados> banco;
};

TEST_F(Copia, CopiaConsistenteNumArquivoSoDoDono)
{
    // The name joins the database file's base name, the day as eight digits and the time as six
    // digits.
    const QString feita = dados::copiarBancoDoDia(*banco, backup(), QDateTime(QDate(2008, 1, 31), QTime(15, 30, 7)));
    EXPECT_EQ(feita, QDir(backup()).filePath(T("tarvelisco-20080131-153007.sqlite3")));
    EXPECT_EQ(copias(), QStringList{T("tarvelisco-20080131-153007.sqlite3")});  // sem temporário nem diário
    EXPECT_EQ(modo(feita), 0600);
    // Delete journal mode means the copy stands alone, with no write-ahead companion file needed
    // to read it.
    EXPECT_EQ(valorDireto(feita, T("PRAGMA journal_mode")), T("delete"));
    EXPECT_EQ(valorDireto(feita, T("PRAGMA integrity_check")), T("ok"));
    EXPECT_EQ(valorDireto(feita, T("SELECT RAZAOSOCIAL FROM tbclientes WHERE CODCLI = '000001'")), T("CLIENTE DA CÓPIA"));
}

// Uma por dia, as sete mais recentes guardadas.
TEST_F(Copia, UmaPorDiaESeteGuardadas)
{
    // Nine days with two calls each. Each morning call creates that day's copy, and each evening
    // call returns an empty string because the day already has one. That makes nine copies; days 1
    // and 2 are pruned, leaving 3 to 9.
    for (int dia = 1; dia <= 9; ++dia)
        for (int hora : {9, 18}) {
            const QString feita =
                dados::copiarBancoDoDia(*banco, backup(), QDateTime(QDate(2008, 2, dia), QTime(hora, 0)));
            EXPECT_EQ(feita.isEmpty(), hora == 18) << dia << " " << hora;
        }
    QStringList esperadas;
    for (int dia = 3; dia <= 9; ++dia) esperadas << QStringLiteral("tarvelisco-200802%1-090000.sqlite3").arg(dia, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(copias(), esperadas);
}

// As cópias não se confundem com as tabelas de rascunho de Backup/Relatorio.
TEST_F(Copia, PastaDoRascunhoFicaComoEsta)
{
    // copias lists only files directly in Backup, so the draft file in the subfolder must survive
    // the pruning untouched.
    QDir().mkpath(pasta.filePath(T("Backup/Relatorio/Tbv")));
    escrever(pasta.filePath(T("Backup/Relatorio/tbrelatorio8_1.db")), "rascunho");
    dados::copiarBancoDoDia(*banco, backup(), QDateTime(QDate(2008, 3, 1), QTime(8, 0)));
    EXPECT_EQ(QDir(pasta.filePath(T("Backup/Relatorio"))).entryList(QDir::Files), QStringList{T("tbrelatorio8_1.db")});
}

TEST_F(Copia, FalhaDizOMotivoENaoDeixaArquivo)
{
    // A plain file where the folder should be makes the copy fail before anything is written.
    escrever(backup(), "um arquivo no lugar da pasta");
    try {
        dados::copiarBancoDoDia(*banco, backup(), QDateTime(QDate(2008, 3, 1), QTime(8, 0)));
        ADD_FAILURE() << "a cópia não pode ser dada como feita";
    } catch (const dados::ErroDados &e) {
        EXPECT_TRUE(e.mensagem().startsWith(T("Não foi possível gravar a cópia de segurança do banco de dados na pasta ") +
                                            backup()))
            << e.mensagem().toStdString();
    }
    EXPECT_EQ(QDir(pasta.path()).entryList({T("*tarvelisco-*")}, QDir::Files | QDir::Hidden), QStringList{});
}

// Um banco grande é copiado em lotes contados; parado entre dois lotes, não
// fica cópia nem temporário.
TEST_F(Copia, CopiaEmLotesContaAsPaginasECanceladaNaoDeixaNada)
{
    // Sixty blobs of 100000 bytes make the file span more than one batch of pages.
    banco->executar(T("CREATE TABLE enchimento (x BLOB)"));
    banco->executar(T("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
                      "INSERT INTO enchimento SELECT zeroblob(100000) FROM n"));
    const QDateTime agora(QDate(2008, 4, 1), QTime(8, 0));
    dados::Andamento a;
    QVector<qint64> feitos;
    a.definirAviso([&] {
        if (a.emCurso() && a.feitos() > 0) feitos << a.feitos();
        // Cancels right after the first progress report. The next check then throws, so only one
        // count is recorded, and the stage has ended by the time the exception arrives.
        if (feitos.size() == 1 && a.feitos() > 0) a.cancelar();
    });
    EXPECT_THROW(dados::copiarBancoDoDia(*banco, backup(), agora, &a), dados::OperacaoCancelada);
    EXPECT_EQ(feitos.size(), 1);
    EXPECT_FALSE(a.emCurso());
    EXPECT_EQ(copias(), QStringList{});

    dados::Andamento b;
    qint64 ultimo = 0;
    b.definirAviso([&] { ultimo = b.feitos(); });
    const QString feita = dados::copiarBancoDoDia(*banco, backup(), agora, &b);
    EXPECT_GT(b.total(), 1024);  // mais de um lote
    // The last reported count equals the total, so progress reaches the end when the copy
    // succeeds.
    EXPECT_EQ(ultimo, b.total());
    EXPECT_EQ(valorDireto(feita, T("SELECT COUNT(*) FROM enchimento")), T("60"));
    EXPECT_EQ(copias(), QStringList{QFileInfo(feita).fileName()});
}

}  // namespace
