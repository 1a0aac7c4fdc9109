/*
 * Shared setup for output tests: each test gets a temporary folder holding a data module,
 * registered as the access source, with one company row already saved. The insert helpers add
 * sample clients, riders and expenses, and contexto wraps a table in a query and line source the
 * way the print dialog would, returning a Contexto that points into fixture-owned objects.
 * conferirEsperado compares the bytes an engine wrote with a stored expected file and, on a
 * mismatch, reports the first differing line. Tests call the helpers after SetUp and before
 * building contexts.
 */
#pragma once

#include "caixascapturadas.h"
#include "data/consulta.h"
#include "output/contexto.h"
#include "output/imphtml.h"
#include "common/acessodados.h"
#include "data/datamodule.h"
#include "common/mensagens.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Turns UTF-8 literals into QString so accented sample data survives.
inline QString U(const char *s) { return QString::fromUtf8(s); }

// Empresa e crédito do banco do módulo de dados aberto pelo teste (os
// motores recebem tudo pelo contexto; só o teste vai ao módulo).
inline saida::Empresa empresaDoPrograma()
{
    // With no registered source this returns a default Empresa instead of reading a database.
    return acesso::entregue() ? saida::Empresa::ler(acesso::banco()) : saida::Empresa();
}
inline QString creditoDoPrograma()
{
    return acesso::entregue() ? saida::creditoFabricante(acesso::fonte().configuracoes()) : QString();
}

using Caixas = CaixasCapturadas;

// A file that cannot be opened reads as empty, so a missing expected file matches only an empty
// output.
inline QByteArray lerArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compara com o arquivo esperado em tests/unit/output/esperado; na
// diferença, grava o obtido na pasta de build e aponta a primeira linha.
inline void conferirEsperado(const QByteArray &obtido, const QString &nome)
{
    // TESTES_DIR must expand to a string literal; it is joined to the rest at compile time.
    const QString esperado = QStringLiteral(TESTES_DIR "/unit/output/esperado/") + nome;
    const QByteArray e = lerArquivo(esperado);
    if (e == obtido) return;
    // The relative obtido folder lands in the working directory, so the file written there can be
    // diffed or copied over the expected one.
    QDir().mkpath(QStringLiteral("obtido"));
    QFile f(QStringLiteral("obtido/") + nome);
    if (f.open(QIODevice::WriteOnly)) f.write(obtido);
    const QList<QByteArray> a = e.split('\n'), b = obtido.split('\n');
    int i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    // The failure is non-fatal, so the test goes on to its other checks.
    ADD_FAILURE() << nome.toStdString() << ": difere na linha " << i + 1 << "\nesperado: "
                  << (i < a.size() ? a[i].toStdString() : std::string("<fim>"))
                  << "\nobtido:   " << (i < b.size() ? b[i].toStdString() : std::string("<fim>"))
                  << "\n(obtido gravado em obtido/" << nome.toStdString() << ")";
}

// Pasta de dados nova com a empresa e os cadastros de exemplo.
class FixturaSaida : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        // Data lives in a dados subfolder, leaving the same temporary folder free for the saida
        // output path used by contexto.
        dm = std::make_unique<TDataModule1>(pasta.filePath(QStringLiteral("dados")));
        // Registering first lets empresaDoPrograma and creditoDoPrograma read this module.
        acesso::definirFonte(dm.get());
        incluir(QStringLiteral("tbempresa"),
                {{"RAZAOSOCIAL", "TARVELISCO ENTREGAS RÁPIDAS LTDA"}, {"NOMEFAN", "TARVELISCO MOTOBOYS"},
                 {"ENDERECO1", "RUA DAS PALMEIRAS, 1500"}, {"BAIRRO1", "SANTA CECÍLIA"}, {"CIDADE1", "SÃO PAULO"},
                 {"UF1", "SP"}, {"CEP1", "01226-010"}, {"DDD1", "11"}, {"TELEFONE1_1", "3333-4444"},
                 {"TELEFONE1_2", "3333-5555"}, {"SITE", "www.tarvelisco.com.br"}, {"EMAIL", "contato@tarvelisco.com.br"}});
    }

    void TearDown() override
    {
        // The source is cleared before the module it points to is released.
        acesso::definirFonte(nullptr);
        dm.reset();
    }

    // Inserts one row per call, setting each pair as text; fields not listed keep whatever the
    // cursor gives a new row.
    void incluir(const QString &tabela, const QList<QPair<const char *, const char *>> &campos)
    {
        dados::Cursor c(dm->banco(), tabela);
        c.abrir();
        c.inserir();
        for (const auto &p : campos) c.definirTexto(QString::fromUtf8(p.first), QString::fromUtf8(p.second));
        c.gravar();
    }

    // Same as incluir, for values built at run time.
    void incluirTextos(const QString &tabela, const QList<QPair<QString, QString>> &campos)
    {
        dados::Cursor c(dm->banco(), tabela);
        c.abrir();
        c.inserir();
        for (const auto &p : campos) c.definirTexto(p.first, p.second);
        c.gravar();
    }

    // Quatro clientes: nome de 80 caracteres e acentos, um só com código,
    // valores com e sem centavos; o quarto abre a segunda página (três por página).
    void clientes(int quantos = 4)
    {
        const QList<QList<QPair<const char *, const char *>>> todos = {
            {{"CODCLI", "000001"},
             {"RAZAOSOCIAL", "COMPANHIA PAULISTA DE DISTRIBUIÇÃO E LOGÍSTICA INTEGRADA DE MERCADORIAS ÁGEIS SA"},
             {"NOMEFAN", "PAULISTA LOGÍSTICA"}, {"CNPJ", "12.345.678/0001-90"}, {"INSCREST", "123.456.789.110"},
             {"EMAIL", "compras@paulista.com.br"}, {"ENDERECO1", "AV. PAULISTA, 1000 - CONJ. 52"},
             {"BAIRRO1", "BELA VISTA"}, {"CIDADE1", "SÃO PAULO"}, {"UF1", "SP"}, {"CEP1", "01310-100"},
             {"DDD1", "11"}, {"TELEFONE1_1", "3251-1000"}, {"TIPOTEL1_1", "COMERC."}, {"TELEFONE1_2", "98765-4321"},
             {"TIPOTEL1_2", "CELULAR"}, {"CONTATO1", "JOÃO & MARIA <COMPRAS>"},
             {"ENDERECO2", "RUA AUGUSTA, 200"}, {"BAIRRO2", "CONSOLAÇÃO"}, {"CIDADE2", "SÃO PAULO"}, {"UF2", "SP"},
             {"CEP2", "01304-000"}, {"DDD2", "11"}, {"TELEFONE2_1", "3255-2000"}, {"TIPOTEL2_1", "FAX"},
             {"TELEFONE2_2", ""}, {"TIPOTEL2_2", ""}, {"CONTATO2", "FINANCEIRO"}, {"BANCO", "BANCO DO BRASIL"},
             {"AGENCIA", "1234-5"}, {"CONTAC", "98765-0"}, {"VALOR", "1234,5"}, {"SITUACAO", "ATIVO"},
             {"DATA", "15/03/2007"}},
            {{"CODCLI", "000002"}},
            {{"CODCLI", "000003"}, {"RAZAOSOCIAL", "PADARIA PÃO DOURADO"}, {"NOMEFAN", "PÃO DOURADO"},
             {"CNPJ", "123.456.789-09"}, {"INSCREST", "12.345.678-9"}, {"ENDERECO1", "RUA XV DE NOVEMBRO, 12"},
             {"BAIRRO1", "CENTRO"}, {"CIDADE1", "CURITIBA"}, {"UF1", "PR"}, {"CEP1", "80020-310"}, {"DDD1", "41"},
             {"TELEFONE1_1", "3322-1100"}, {"TIPOTEL1_1", "COMERC."}, {"CONTATO1", "SR. ANTÔNIO"},
             {"VALOR", "25"}, {"SITUACAO", "BLOQUEADO"}, {"DATA", "01/02/2007"}},
            {{"CODCLI", "000010"}, {"RAZAOSOCIAL", "OFICINA DO ZÉ"}, {"NOMEFAN", "ZÉ MOTOS"}, {"VALOR", "0,5"},
             {"SITUACAO", "ATIVO"}, {"DATA", "28/02/2007"}},
        };
        // quantos is capped by the list, so asking for 10 inserts the 4 clients.
        for (int i = 0; i < quantos && i < todos.size(); ++i) incluir(QStringLiteral("tbclientes"), todos[i]);
    }

    void motociclistas(int quantos)
    {
        // The first two riders are always inserted: motociclistas(0) still leaves 2 rows, and
        // motociclistas(5) adds codes 000003 to 000005, zero-padded to six digits.
        incluir(QStringLiteral("tbmotociclista"),
                {{"COD", "000001"}, {"NOME", "JOSÉ CARLOS DA SILVA PEREIRA"}, {"CPF", "123.456.789-09"},
                 {"RG", "12.345.678-X"}, {"CNH", "01234567890"}, {"CATEGORIA", "A"}, {"DTNASC", "05/07/1980"},
                 {"ENDERECO", "RUA DOS MOTOQUEIROS, 77"}, {"BAIRRO", "MOOCA"}, {"CIDADE", "SÃO PAULO"}, {"UF", "SP"},
                 {"CEP", "03101-000"}, {"DDD1", "11"}, {"TELEFONE1", "2692-1234"}, {"TIPOTEL1", "RESID."},
                 {"DDD2", "11"}, {"TELEFONE2", "99876-5432"}, {"TIPOTEL2", "CELULAR"}, {"MARCA", "HONDA"},
                 {"MODELO", "CG 150 TITAN"}, {"ANO", "2005/2006"}, {"PLACA", "DEF-1234"},
                 {"OBSERVACAO", "PREFERE ENTREGAS NA ZONA LESTE; NÃO VAI AO ABC"}, {"VALOR", "12,5"},
                 {"SALARIO", "850"}, {"SITUACAO", "ATIVO"}, {"DATA", "10/01/2007"}});
        incluir(QStringLiteral("tbmotociclista"), {{"COD", "000002"}});
        for (int i = 3; i <= quantos; ++i)
            incluirTextos(QStringLiteral("tbmotociclista"),
                          {{QStringLiteral("COD"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))},
                           {QStringLiteral("NOME"), QStringLiteral("MOTOBOY NÚMERO %1").arg(i)},
                           {QStringLiteral("VALOR"), QStringLiteral("10")},
                           {QStringLiteral("SITUACAO"), QStringLiteral("ATIVO")},
                           {QStringLiteral("DATA"), QStringLiteral("02/01/2007")}});
    }

    void despesas(int quantos)
    {
        // Expense 1 carries a long accented name and expense 2 a blank date, the edge cases a
        // listing must show.
        for (int i = 1; i <= quantos; ++i)
            incluirTextos(QStringLiteral("tbdespesa"),
                          {{QStringLiteral("COD"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))},
                           {QStringLiteral("DESPESA"),
                            i == 1 ? U("ÓLEO, COMBUSTÍVEL E MANUTENÇÃO DA MOTOCICLETA")
                                   : QStringLiteral("DESPESA %1").arg(i)},
                           {QStringLiteral("DATA"), i == 2 ? QString() : QStringLiteral("03/03/2007")}});
    }

    // Contexto como o diálogo prepara, sobre a tabela inteira em ordem de código.
    saida::Contexto contexto(const QString &tabela, const QString &ordem, saida::TipoImpressao tipo)
    {
        // Each call replaces the query and line source held by the fixture, so only the most
        // recent context has a valid linhas pointer.
        consulta = std::make_unique<dados::Consulta>(dm->banco(), tabela);
        consulta->ordenarPor(ordem);
        // The line source reads through the query, so the query must outlive it.
        linhas = std::make_unique<saida::LinhasConsulta>(*consulta);
        saida::Contexto c;
        c.tipo = tipo;
        // No extension is given; each engine appends its own.
        c.caminho = pasta.filePath(QStringLiteral("saida"));
        c.linhas = linhas.get();
        c.empresa = empresaDoPrograma();
        c.pastaDados = dm->pastaDados();
        return c;
    }

    QTemporaryDir pasta;
    std::unique_ptr<TDataModule1> dm;
    // Declared before linhas, so members are destroyed in reverse order and the line source goes
    // before the query it reads.
    std::unique_ptr<dados::Consulta> consulta;
    std::unique_ptr<saida::LinhasConsulta> linhas;
};
