/*
 * Builds a SQLite file from the program's own schema under a temporary name and moves it into
 * place only after the load succeeds. gerar opens the file without WAL or sync and runs every
 * Carga through carregar inside one transaction. It then reopens the file twice, so the missing
 * indexes are recreated and the journal switches to WAL. carregar drops the table's indexes,
 * prepares one INSERT over all declared fields and asks the Carga's callback for each row. campo
 * gives the position a callback must write into.
 */
#include "geracao.h"

#include "data/bancodados.h"
#include "data/errodados.h"
#include "data/textocampo.h"
#include "data/transacao.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace geracao {

namespace {

void carregar(dados::BancoDados &banco, const Carga &c)
{
    const dados::DefTabela &def = banco.tabela(c.tabela);
    QStringList indices;
    {
        QSqlQuery q(banco.conexao());
        // sql IS NOT NULL skips the automatic key indexes, which cannot be dropped.
        q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL "
                                 "AND tbl_name = ?"));
        q.bindValue(0, def.nome);
        q.exec();
        while (q.next()) indices.append(q.value(0).toString());
    }
    for (const QString &i : indices) banco.executar(QStringLiteral("DROP INDEX %1").arg(dados::citar(i)));

    QStringList cols, marcas;
    for (const dados::DefCampo &campo : def.campos) {
        cols.append(dados::citar(campo.nome));
        marcas.append(QStringLiteral("?"));
    }
    // Columns follow the order of def.campos, so v[k] binds to field k.
    QSqlQuery &ins = banco.preparada(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                         .arg(dados::citar(def.nome), cols.join(QLatin1Char(',')),
                                              marcas.join(QLatin1Char(','))));
    QVector<QVariant> v(def.campos.size());
    const QVariant vazio(QString(QLatin1String("")));
    for (int i = 1; i <= c.n; ++i) {
        // Refilled for each row, so nothing from the previous row leaks into fields the callback
        // leaves alone.
        v.fill(vazio);
        c.preencher(i, v);
        // Texto nulo viraria NULL, que o esquema recusa: vazio é "". O
        // contador sem valor fica NULL, para o banco numerá-lo.
        for (int k = 0; k < v.size(); ++k) {
            const bool semValor = v[k].toString().isEmpty();
            // An empty Auto field is bound as NULL so SQLite numbers it; any other empty field,
            // null included, is bound as "" rather than NULL.
            ins.bindValue(k, semValor && def.campos[k].tipo == dados::TipoCampo::Auto ? QVariant()
                             : semValor                                             ? vazio
                                                                                    : v[k]);
        }
        banco.executar(ins);
    }
    ins.finish();
}

}  // namespace

void gerar(const QString &destino, const QVector<Carga> &cargas)
{
    const QString tmp = destino + QStringLiteral(".gerando");
    QElapsedTimer relogio;
    relogio.start();
    int linhas = 0;
    for (const Carga &c : cargas) linhas += c.n;
    std::fprintf(stderr, "Gerando %s (%d linhas)...", qPrintable(QFileInfo(destino).fileName()), linhas);
    // Removes what an interrupted run left behind, including the WAL and shared-memory files.
    for (const char *suf : {"", "-wal", "-shm"}) QFile::remove(tmp + QLatin1String(suf));
    {
        // Arquivo novo, sem diário WAL nem sincronização: se a carga falhar
        // o arquivo provisório é só descartado.
        dados::BancoDados banco(tmp, dados::tabelas(), dados::BancoDados::Diario::ArquivoUnico);
        banco.executar(QStringLiteral("PRAGMA synchronous=OFF"));
        // A negative cache_size is in KiB: 262144 KiB is 256 MiB.
        banco.executar(QStringLiteral("PRAGMA cache_size=-262144"));
        dados::Transacao t(banco);
        for (const Carga &c : cargas) carregar(banco, c);
        t.confirmar();
    }
    // Taken before reopening, so the second printed time is the index building.
    const qint64 msLinhas = relogio.elapsed();
    // Reabrir recria os índices que faltam, como o programa faria; por fim o
    // arquivo passa ao diário WAL.
    { dados::BancoDados banco(tmp, dados::tabelas(), dados::BancoDados::Diario::ArquivoUnico); }
    { dados::BancoDados banco(tmp, dados::tabelas()); }
    std::fprintf(stderr, " linhas em %.1f s, índices em %.1f s\n", msLinhas / 1000.0,
                 (relogio.elapsed() - msLinhas) / 1000.0);
    // QFile::rename does not overwrite, so the old file and its sidecar files are removed first.
    for (const char *suf : {"", "-wal", "-shm"}) QFile::remove(destino + QLatin1String(suf));
    if (!QFile::rename(tmp, destino))
        throw dados::ErroDados(QStringLiteral("Não foi possível criar %1").arg(destino));
}

void gerarTabela(const QString &destino, const QString &tabela, int n, const Preencher &preencher)
{
    gerar(destino, {Carga{tabela, n, preencher}});
}

int campo(const QString &tabela, const char *nome)
{
    const dados::DefTabela *t = dados::tabela(tabela);
    const int i = t ? t->indiceCampo(QString::fromUtf8(nome)) : -1;
    if (i < 0) {
        std::fprintf(stderr, "campo %s.%s não declarado\n", qPrintable(tabela), nome);
        // Aborts instead of returning -1, which would index a row vector out of range.
        std::abort();
    }
    return i;
}

}  // namespace geracao
