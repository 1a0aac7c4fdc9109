#include "tabelasrascunho.h"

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
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Rascunho : public ::testing::Test {
protected:
    void SetUp() override
    {
        escrever(d.filePath(T("tbrelatorio8_1.db")), "vazia1");
        escrever(d.filePath(T("tbrelatorio8_2.db")), "vazia2");
    }
    QString rel(const char *nome) const { return d.filePath(T("Backup/Relatorio/") + T(nome)); }
    QString tbv(const char *nome) const { return d.filePath(T("Backup/Relatorio/Tbv/") + T(nome)); }
    QTemporaryDir d;
};

TEST_F(Rascunho, PrimeiroInicioCriaPastasECopias)
{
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
    QFile::remove(rel("tbrelatorio8_2.db"));
    EXPECT_TRUE(restaurarTabelasRascunho(d.path()).isEmpty());
    EXPECT_EQ(ler(rel("tbrelatorio8_1.db")), QByteArray("vazia1"));
    EXPECT_EQ(ler(rel("tbrelatorio8_2.db")), QByteArray("vazia2"));
}

TEST_F(Rascunho, OutroArquivoExistenteDaUmErroEFicaComoEsta)
{
    restaurarTabelasRascunho(d.path());
    escrever(tbv("tbrelatorio9.db"), "referencia");
    escrever(rel("tbrelatorio9.db"), "ja existe");
    const QStringList erros = restaurarTabelasRascunho(d.path());
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0], T("Erro ao copiar ") + tbv("tbrelatorio9.db") + T(" para ") + rel("tbrelatorio9.db"));
    EXPECT_EQ(ler(rel("tbrelatorio9.db")), QByteArray("ja existe"));
    EXPECT_EQ(ler(rel("tbrelatorio8_1.db")), QByteArray("vazia1"));  // as demais seguem
}

}  // namespace
