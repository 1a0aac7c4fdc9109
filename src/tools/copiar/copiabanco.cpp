/*
 * Copies every table of the data folder's SQLite file into an empty server database inside one
 * transaction. copiarBanco checks the server settings and the source file, then takes the folder's
 * lock file. It opens a copy of the source in a temporary folder and refuses a destination that
 * already has rows. It copies table by table, reporting through relatar, advances the destination
 * counters, recounts each table and only then calls confirmar. Every error before that point is
 * thrown as ErroDados, so confirmar is never reached.
 */
#include "tools/copiar/copiabanco.h"

#include "data/bancodados.h"
#include "data/copiaseguranca.h"
#include "data/cursor.h"
#include "data/datamodule.h"
#include "data/errodados.h"
#include "data/inclusao.h"
#include "data/transacao.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <memory>

using dados::ErroDados;

namespace {

// Registros entre duas linhas de andamento de uma tabela grande.
constexpr qint64 kAndamento = 10000;

// registros(1) gives "1 registro"; any other count, including 0, uses the plural.
QString registros(qint64 n)
{
    return n == 1 ? QStringLiteral("1 registro") : QStringLiteral("%1 registros").arg(n);
}

// Opens a cursor over the whole table and returns its row count.
qint64 contar(dados::BancoDados &banco, const QString &tabela)
{
    dados::Cursor c(banco, tabela);
    c.abrir();
    return c.contar();
}

// Abrir o banco migra um arquivo de versão anterior e troca o diário; a
// estação continua usando o original, então quem é aberto é uma cópia dele,
// feita só lendo. Uma recusa do conteúdo (versão, estrutura) fala da pasta
// de dados, não da temporária.
std::unique_ptr<dados::BancoDados> abrirCopiaDaOrigem(const QString &arquivo, const QTemporaryDir &temporaria,
                                                      const QString &pasta)
{
    // The copy keeps the same file name as in the data folder, but lives inside the temporary
    // folder.
    const QString copia = temporaria.filePath(dados::arquivoBanco());
    dados::copiarArquivoBanco(arquivo, copia);
    try {
        return std::make_unique<dados::BancoDados>(copia, dados::tabelas(), dados::BancoDados::Diario::ArquivoUnico);
    } catch (const ErroDados &e) {
        QString texto = e.mensagem();
        // The error type is kept; only the temporary path in the text is swapped for the data
        // folder the user gave.
        texto.replace(QDir::toNativeSeparators(temporaria.path()), QDir::toNativeSeparators(pasta));
        throw ErroDados(texto, e.tipo());
    }
}

// Every table is checked before refusing, so the message lists all non-empty ones at once, each as
// "name: N registros".
void recusarDestinoComRegistros(dados::BancoDados &destino)
{
    QStringList ocupadas;
    for (const dados::DefTabela &t : dados::tabelas()) {
        const qint64 n = contar(destino, t.nome);
        if (n > 0) ocupadas.append(QStringLiteral("%1: %2").arg(t.nome, registros(n)));
    }
    if (ocupadas.isEmpty()) return;
    throw ErroDados(QStringLiteral("O banco %1 já tem registros (%2). A cópia só é feita num banco vazio; nada foi "
                                   "gravado. Se o sistema já foi iniciado nesse banco, ele gravou o usuário e os "
                                   "parâmetros iniciais: crie outro banco vazio (createdb) e copie antes de iniciar o "
                                   "sistema nele.")
                        .arg(destino.arquivo(), ocupadas.join(QLatin1String(", "))));
}

// Devolve quantos registros a origem tem na tabela (todos foram incluídos).
qint64 copiarTabela(dados::BancoDados &origem, dados::BancoDados &destino, dados::Transacao &transacao,
                    const dados::DefTabela &t, const std::function<void(const QString &)> &relatar)
{
    dados::Cursor leitura(origem, t.nome);
    leitura.abrir();
    // Counted before the loop: the total feeds the progress lines, the error message and the later
    // verification.
    const qint64 total = leitura.contar();
    QStringList campos;
    // Rows are inserted with every field of the definition, in definition order.
    for (const dados::DefCampo &c : t.campos) campos.append(c.nome);
    dados::Inclusao inclusao(destino, t.nome, campos);
    qint64 feitos = 0;
    try {
        // An empty table never enters the loop and is reported as "0 registros".
        for (bool ha = leitura.temRegistro(); ha; ha = leitura.proximo()) {
            inclusao.incluirGuardados(leitura.valoresGuardados());
            ++feitos;
            // With a total of 20000, a progress line appears at 10000 only. At 20000, feitos <
            // total is false, so the final line is the only report and is not duplicated.
            if (feitos % kAndamento == 0 && feitos < total)
                relatar(QStringLiteral("%1: %2 de %3...").arg(t.nome).arg(feitos).arg(total));
        }
    } catch (const ErroDados &e) {
        // Desfeita já aqui: a instrução preparada da inclusão só se libera
        // fora da transação que o servidor abortou.
        try {
            // Errors from the rollback itself are swallowed so that the original insertion error
            // is the one rethrown.
            transacao.desfazer();
        } catch (const ErroDados &) {
            // Conexão perdida: o servidor desfez sozinho.
        }
        // feitos + 1 is the 1-based position of the row that failed: after 41 successful inserts
        // the message names row 42.
        throw ErroDados(QStringLiteral("A cópia parou na tabela %1, no registro %2 de %3: %4\nA cópia foi desfeita; "
                                       "nada foi gravado no servidor.")
                            .arg(t.nome)
                            .arg(feitos + 1)
                            .arg(total)
                            .arg(e.mensagem()),
                        e.tipo());
    }
    relatar(QStringLiteral("%1: %2").arg(t.nome, registros(feitos)));
    // Returns the source count, not feitos; copiarBanco later compares it with a fresh count on
    // the destination.
    return total;
}

}  // namespace

QString usoCopiarBanco()
{
    return QStringLiteral(
        "Uso: tarvelisco-copiar-banco PASTA-DE-DADOS \"CONEXAO\"\n"
        "Copia o banco de dados da pasta (tarvelisco.sqlite3) para um banco PostgreSQL vazio.\n"
        "CONEXAO é a string de conexão do libpq, por exemplo \"host=servidor dbname=tarvelisco\";\n"
        "a senha não vai nela: fica no arquivo ~/.pgpass do usuário.");
}

qint64 copiarBanco(const QString &pastaDados, const dados::Servidor &servidor,
                   const std::function<void(const QString &)> &relatar)
{
    const QString problema = servidor.problema();
    // An invalid connection setting is refused before any file is touched.
    if (!problema.isEmpty()) throw ErroDados(problema);

    // An absolute, cleaned path keeps the lock file, the messages and the path substitution in
    // abrirCopiaDaOrigem consistent.
    const QString pasta = QDir::cleanPath(QDir(pastaDados).absolutePath());
    const QString arquivo = QDir(pasta).filePath(dados::arquivoBanco());
    if (!QFileInfo(arquivo).isFile())
        throw ErroDados(QStringLiteral("A pasta %1 não tem o banco de dados %2; nada foi copiado.")
                            .arg(QDir::toNativeSeparators(pasta), dados::arquivoBanco()));

    // O sistema aberto na pasta continuaria gravando no arquivo depois da
    // leitura, e esses registros ficariam fora do servidor.
    QLockFile trava(QDir(pasta).filePath(dados::arquivoTrava()));
    // A stale time of 0 means an existing lock is never treated as stale and taken over.
    trava.setStaleLockTime(0);
    // tryLock(0) does not wait. Only LockFailedError, a lock held by someone else, refuses the
    // copy; any other lock error lets it go on.
    if (!trava.tryLock(0) && trava.error() == QLockFile::LockFailedError)
        throw ErroDados(QStringLiteral("O sistema está aberto com a pasta de dados %1. Feche-o em todas as sessões e "
                                       "rode a cópia outra vez; nada foi copiado.")
                            .arg(QDir::toNativeSeparators(pasta)));

    // QTemporaryDir fills in the XXXXXX and removes the folder on destruction. origem is declared
    // after it, so the source copy is closed before the folder goes.
    QTemporaryDir temporaria(QDir(QDir::tempPath()).filePath(QStringLiteral("tarvelisco-copia-XXXXXX")));
    if (!temporaria.isValid())
        throw ErroDados(QStringLiteral("Não foi possível criar a pasta temporária da cópia (%1); nada foi copiado.")
                            .arg(temporaria.errorString()));
    const std::unique_ptr<dados::BancoDados> origem = abrirCopiaDaOrigem(arquivo, temporaria, pasta);

    dados::BancoDados destino(servidor, dados::tabelas());
    // The transaction is opened before the emptiness check, so the counts, the inserts and the
    // final recount all happen inside it.
    dados::Transacao transacao(destino);
    recusarDestinoComRegistros(destino);

    // Keeps each table's source count for the verification after the copy.
    QHash<QString, qint64> naOrigem;
    qint64 total = 0;
    for (const dados::DefTabela &t : dados::tabelas()) {
        naOrigem[t.nome] = copiarTabela(*origem, destino, transacao, t, relatar);
        total += naOrigem[t.nome];
    }
    // Runs only after every row is inserted. Each table's counter is then advanced with the
    // source's last counter value, still inside the transaction.
    destino.ajustarContadores();
    for (const dados::DefTabela &t : dados::tabelas())
        destino.avancarContador(t.nome, origem->ultimoContador(t.nome));

    // Conferida dentro da transação: uma linha que não entrou (ou que outra
    // estação incluiu no meio) desfaz tudo.
    for (const dados::DefTabela &t : dados::tabelas()) {
        const qint64 copiados = contar(destino, t.nome);
        if (copiados != naOrigem[t.nome])
            throw ErroDados(QStringLiteral("A tabela %1 tem %2 na origem e ficaria com %3 no servidor. A cópia foi "
                                           "desfeita; nada foi gravado no servidor.")
                                .arg(t.nome, registros(naOrigem[t.nome]), registros(copiados)));
    }
    // Reached only when every table's destination count equals its source count.
    transacao.confirmar();
    relatar(QStringLiteral("Cópia concluída: %1 em %2 tabelas, no banco %3.")
                .arg(registros(total))
                .arg(dados::tabelas().size())
                .arg(destino.arquivo()));
    // Sum of the source counts, which the verification has shown equal to what the server now
    // holds.
    return total;
}
