#include "data/copiaseguranca.h"

#include "data/andamento.h"
#include "data/arquivos.h"
#include "data/bancodados.h"
#include "data/errodados.h"
#include "data/errosbanco.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <sqlite3.h>

namespace dados {

namespace {

const QString kPrefixoTemporario = QStringLiteral(".tarvelisco-copia-");

ErroDados falha(const QString &pasta, const QString &motivo)
{
    return ErroDados(QStringLiteral("Não foi possível gravar a cópia de segurança do banco de dados na pasta %1 (%2). "
                                    "Verifique o espaço e a permissão de gravação da pasta.")
                         .arg(QDir::toNativeSeparators(pasta), motivo));
}

// Copia página a página pela conexão aberta e deixa o destino num arquivo
// só. Com andamento, copia em lotes de páginas e conta cada lote; um pedido
// de cancelar para entre dois lotes (devolve SQLITE_INTERRUPT).
int copiarPaginas(sqlite3 *origem, sqlite3 *destino, Andamento *andamento = nullptr)
{
    sqlite3_backup *b = sqlite3_backup_init(destino, "main", origem, "main");
    if (!b) return sqlite3_errcode(destino);
    // Lotes de 4 MiB (páginas de 4 KiB): o bastante para a cópia não
    // perder tempo entre eles e pouco para a janela seguir o andamento.
    const int lote = andamento ? 1024 : -1;
    if (andamento) andamento->comecar(QStringLiteral("Gravando a cópia de segurança do banco de dados."), -1,
                                      QStringLiteral("páginas"));
    int r = SQLITE_OK;
    for (int tentativas = 0; tentativas < 100;) {
        if (andamento && andamento->cancelado()) {
            r = SQLITE_INTERRUPT;
            break;
        }
        r = sqlite3_backup_step(b, lote);
        if (r == SQLITE_BUSY || r == SQLITE_LOCKED) {
            ++tentativas;
            sqlite3_sleep(50);
            continue;
        }
        if (andamento && (r == SQLITE_OK || r == SQLITE_DONE)) {
            const int total = sqlite3_backup_pagecount(b);
            if (!andamento->totalConhecido()) andamento->comecar(andamento->legenda(), total, andamento->unidade());
            andamento->definirFeitos(total - sqlite3_backup_remaining(b));
        }
        if (r != SQLITE_OK) break;
        tentativas = 0;
    }
    const int fim = sqlite3_backup_finish(b);
    if (andamento) andamento->terminar();
    if (r != SQLITE_DONE) return r == SQLITE_OK ? SQLITE_ERROR : r;
    if (fim != SQLITE_OK) return fim;
    return sqlite3_exec(destino, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
}

}  // namespace

QString copiarBancoDoDia(BancoDados &banco, const QString &pasta, const QDateTime &agora, Andamento *andamento)
{
    // As tabelas no servidor são copiadas pelo pg_dump de quem cuida dele.
    if (!banco.sqlite()) return {};
    QString motivo;
    if (!prepararPastaPrivada(pasta, &motivo)) throw falha(pasta, motivo);
    const QDir dir(pasta);
    const QString dia = agora.toString(QStringLiteral("yyyyMMdd"));
    if (!dir.entryList({QStringLiteral("tarvelisco-%1-??????.sqlite3").arg(dia)}, QDir::Files).isEmpty()) return {};

    QTemporaryFile tmp(dir.filePath(kPrefixoTemporario + QStringLiteral("XXXXXX")));  // 0600
    if (!tmp.open()) throw falha(pasta, tmp.errorString());
    tmp.close();
    sqlite3 *copia = nullptr;
    int r = sqlite3_open_v2(QFile::encodeName(tmp.fileName()).constData(), &copia, SQLITE_OPEN_READWRITE, nullptr);
    if (r == SQLITE_OK) r = copiarPaginas(banco.sqlite(), copia, andamento);
    if (r != SQLITE_OK) motivo = QString::fromUtf8(copia ? sqlite3_errmsg(copia) : sqlite3_errstr(r));
    sqlite3_close(copia);
    // O temporário sai com o QTemporaryFile: nenhuma cópia pela metade fica.
    if (r == SQLITE_INTERRUPT && andamento && andamento->cancelado()) throw OperacaoCancelada();
    if (r != SQLITE_OK) throw falha(pasta, motivo);

    const QString destino = dir.filePath(QStringLiteral("tarvelisco-%1.sqlite3").arg(agora.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    if (!trocarArquivo(tmp.fileName(), destino, &motivo)) throw falha(pasta, motivo);
    tmp.setAutoRemove(false);

    const QStringList copias =
        // Literal partido: "??-" seria um trígrafo para o compilador.
        dir.entryList({QStringLiteral("tarvelisco-????????" "-??????.sqlite3")}, QDir::Files, QDir::Name);
    for (int i = 0; i < copias.size() - kCopiasGuardadas; ++i) QFile::remove(dir.filePath(copias[i]));
    return destino;
}

void copiarArquivoBanco(const QString &origem, const QString &destino)
{
    sqlite3 *de = nullptr;
    sqlite3 *para = nullptr;
    QString culpado = origem;  // o arquivo que a mensagem nomeia
    QString motivo;
    int r = sqlite3_open_v2(QFile::encodeName(origem).constData(), &de, SQLITE_OPEN_READONLY, nullptr);
    if (r != SQLITE_OK) {
        motivo = QString::fromUtf8(de ? sqlite3_errmsg(de) : sqlite3_errstr(r));
    } else {
        r = sqlite3_open_v2(QFile::encodeName(destino).constData(), &para, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr);
        if (r == SQLITE_OK) r = copiarPaginas(de, para);
        if (r != SQLITE_OK) {
            motivo = QString::fromUtf8(para ? sqlite3_errmsg(para) : sqlite3_errstr(r));
            // Danificado ou travado é a origem; o resto (espaço, permissão) é o destino.
            const int primario = r & 0xff;
            if (primario != SQLITE_CORRUPT && primario != SQLITE_NOTADB && primario != SQLITE_BUSY &&
                primario != SQLITE_LOCKED)
                culpado = destino;
        }
    }
    sqlite3_close(para);
    sqlite3_close(de);
    if (r != SQLITE_OK) {
        QFile::remove(destino);
        throw erroBanco(culpado, r, motivo);
    }
}

int apagarCopiasInterrompidas(const QString &pasta)
{
    const QDir dir(pasta);
    int apagadas = 0;
    for (const QString &nome : dir.entryList({kPrefixoTemporario + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        if (QFile::remove(dir.filePath(nome))) ++apagadas;
    return apagadas;
}

}  // namespace dados
