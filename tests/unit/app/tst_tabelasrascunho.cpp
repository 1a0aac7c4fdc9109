/*
 * Tests for restaurarTabelasRascunho. SetUp writes the scratch table files into the data folder.
 * Each call returns a list of error texts and keeps two copies under Backup/Relatorio: a reference
 * copy in Tbv and a working copy next to it. The tests spoil these copies between calls and expect
 * every copy to match the data folder's intact file again.
 */
#include "data/esquema.h"
#include "data/arquivotabela.h"
#include "app/tabelasrascunho.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

void escrever(const QString &caminho, const QByteArray &conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    // A file that is missing or can't be opened reads as an empty array. That is why SetUp asserts
    // that vazia1 is not empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Rascunho : public ::testing::Test {
protected:
    // As tabelas intactas da pasta de dados, como o módulo de dados as deixa.
    void SetUp() override
    {
        for (const dados::DefTabela &t : dados::tabelasRascunho())
            dados::criarArquivoTabela(d.filePath(t.nome + T(".db")), t);
        vazia1 = ler(d.filePath(T("tbrelatorio8_1.db")));
        vazia2 = ler(d.filePath(T("tbrelatorio8_2.db")));
        ASSERT_FALSE(vazia1.isEmpty());
        // The two tables must differ byte for byte, so that a swapped copy would be caught.
        ASSERT_NE(vazia1, vazia2);
    }
    QString rel(const char *nome) const { return d.filePath(T("Backup/Relatorio/") + T(nome)); }
    QString tbv(const char *nome) const { return d.filePath(T("Backup/Relatorio/Tbv/") + T(nome)); }
    QTemporaryDir d;
    QByteArray vazia1, vazia2;
};

TEST_F(Rascunho, PrimeiroInicioCriaPastasECopias)
{
    // The first call has no Backup folders yet and still reports no errors.
    EXPECT_TRUE(restaurarTabelasRascunho(d.path()).isEmpty());
    for (const char *n : {"tbrelatorio8_1.db", "tbrelatorio8_2.db"}) {
        EXPECT_EQ(ler(rel(n)), ler(d.filePath(T(n))));
        EXPECT_EQ(ler(tbv(n)), ler(d.filePath(T(n))));
    }
}

TEST_F(Rascunho, InicioSeguinteRepoeAsCopiasDeReferencia)
{
    restaurarTabelasRascunho(d.path());
    escrever(rel("tbrelatorio8_1.db"), "sujo do relatório");
    // A dirtied working copy and a deleted one are both replaced from the references.
    QFile::remove(rel("tbrelatorio8_2.db"));
    EXPECT_TRUE(restaurarTabelasRascunho(d.path()).isEmpty());
    EXPECT_EQ(ler(rel("tbrelatorio8_1.db")), vazia1);
    EXPECT_EQ(ler(rel("tbrelatorio8_2.db")), vazia2);
}

TEST_F(Rascunho, OutroArquivoExistenteDaUmErroEFicaComoEsta)
{
    restaurarTabelasRascunho(d.path());
    // A reference for tbrelatorio9 whose working copy already exists gives exactly one error, in
    // this text. The existing file keeps its bytes.
    escrever(tbv("tbrelatorio9.db"), "referencia");
    escrever(rel("tbrelatorio9.db"), "ja existe");
    const QStringList erros = restaurarTabelasRascunho(d.path());
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0], T("Erro ao copiar ") + tbv("tbrelatorio9.db") + T(" para ") + rel("tbrelatorio9.db"));
    EXPECT_EQ(ler(rel("tbrelatorio9.db")), QByteArray("ja existe"));
    EXPECT_EQ(ler(rel("tbrelatorio8_1.db")), vazia1);  // as demais seguem
}

// Uma queda no primeiro início pode ter deixado a cópia de referência vazia,
// sem a tabela, ou faltando: ela volta a ser a intacta, e a de trabalho também.
TEST_F(Rascunho, ReferenciaEstragadaEReposta)
{
    enum class Estrago { Vazia, OutraTabela, Lixo, Faltando };
    struct Caso {
        const char *nome;
        Estrago estrago;
    };
    const Caso casos[] = {{"vazia", Estrago::Vazia},
                          {"sem a tabela", Estrago::OutraTabela},
                          {"lixo", Estrago::Lixo},
                          {"faltando", Estrago::Faltando}};
    for (const Caso &k : casos) {
        restaurarTabelasRascunho(d.path());
        const QString alvo = tbv("tbrelatorio8_2.db");
        switch (k.estrago) {
        case Estrago::Vazia: escrever(alvo, ""); break;
        // A valid table file, but it holds the first scratch table's definition instead of the one
        // this file should have.
        case Estrago::OutraTabela: dados::criarArquivoTabela(alvo, dados::tabelasRascunho()[0]); break;
        // Only the SQLite header text with nothing after it, so the file is not a usable database.
        case Estrago::Lixo: escrever(alvo, "SQLite format 3"); break;
        case Estrago::Faltando: QFile::remove(alvo); break;
        }
        EXPECT_TRUE(restaurarTabelasRascunho(d.path()).isEmpty()) << k.nome;
        EXPECT_EQ(ler(tbv("tbrelatorio8_2.db")), vazia2) << k.nome;
        EXPECT_EQ(ler(rel("tbrelatorio8_2.db")), vazia2) << k.nome;
        EXPECT_EQ(ler(rel("tbrelatorio8_1.db")), vazia1) << k.nome;
        // Nenhum temporário de cópia ficou para trás.
        for (const char *p : {"Backup/Relatorio", "Backup/Relatorio/Tbv"})
            EXPECT_EQ(QDir(d.filePath(T(p))).entryList(QDir::Files | QDir::Hidden).filter(T(".tb")), QStringList{}) << p;
    }
}

}  // namespace
