/*
 * Turns SQLite result codes and PostgreSQL SQLSTATE values into ErroDados with Portuguese messages
 * that name the file or server and say what the user can do. erroBanco first checks the whole
 * extended code for key violations, then switches on the primary code to pick a template, and
 * fills it with the file path in native separators and the database text. erroServidor tests a
 * lost connection before any specific SQLSTATE. Duplicate keys and connection failures carry a
 * Tipo that callers can test; every other case is Tipo::Geral.
 */
#include "data/errosbanco.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace dados {

QString pastaCopias(const QString &arquivoBanco)
{
    // absoluteDir resolves a relative file against the current directory and cleanPath drops "."
    // and "..", so "dados/../b.sqlite3" gives "<current dir>/Backup".
    return QDir::cleanPath(QFileInfo(arquivoBanco).absoluteDir().filePath(QStringLiteral("Backup")));
}

ErroDados erroBanco(const QString &arquivo, int codigo, const QString &textoBanco)
{
    // Compared before masking because these are extended codes of SQLITE_CONSTRAINT. Other
    // constraint failures, such as NOT NULL or CHECK, reach the switch, where SQLITE_CONSTRAINT
    // has no case and so takes the general message.
    if (codigo == SQLITE_CONSTRAINT_UNIQUE || codigo == SQLITE_CONSTRAINT_PRIMARYKEY)
        return ErroDados(QStringLiteral("Violação de chave: já existe um registro com esta chave."),
                         ErroDados::Tipo::ChaveDuplicada);
    QString modelo;  // %1: o arquivo; %2: o texto do banco
    // Keeping only the low byte reduces any extended code to its primary code, so
    // SQLITE_IOERR_WRITE lands in the SQLITE_IOERR case and SQLITE_BUSY_SNAPSHOT in SQLITE_BUSY.
    switch (codigo & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        // The backup folder is joined into the template text here; only %1 and %2 are filled
        // afterwards.
        modelo = QStringLiteral("O banco de dados %1 está danificado ou não é um banco de dados do sistema (%2). "
                                "Feche o sistema e troque o arquivo pela cópia de segurança mais recente, que fica "
                                "na pasta ") +
                 QDir::toNativeSeparators(pastaCopias(arquivo)) +
                 QStringLiteral(" (arquivos tarvelisco-AAAAMMDD-HHMMSS.sqlite3).");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        modelo = QStringLiteral("O banco de dados %1 está bloqueado por outro programa (%2). "
                                "Feche o outro programa que usa o arquivo e tente de novo.");
        break;
    case SQLITE_FULL:
        modelo = QStringLiteral("Não há espaço em disco para gravar no banco de dados %1 (%2). "
                                "Libere espaço no disco e tente de novo; nada foi gravado.");
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        modelo = QStringLiteral("O banco de dados %1 não pode ser aberto ou gravado (%2). Verifique se o arquivo e a "
                                "pasta existem e se o usuário pode ler e gravar neles.");
        break;
    case SQLITE_IOERR:
        modelo = QStringLiteral("Erro de leitura ou gravação no disco com o banco de dados %1 (%2). "
                                "Verifique o disco e tente de novo.");
        break;
    default:
        // Codes without their own template give only the database text, without the file name.
        return ErroDados(QStringLiteral("Erro no banco de dados: %1").arg(textoBanco));
    }
    // The two-argument arg fills %1 and %2 in a single pass, so a "%2" that appears inside the
    // file path is not expanded again.
    return ErroDados(modelo.arg(QDir::toNativeSeparators(arquivo), textoBanco));
}

ErroDados erroConexaoServidor(const QString &servidor, const QString &textoBanco)
{
    // Always Tipo::Conexao, so callers can tell a failed start apart from other errors.
    return ErroDados(QStringLiteral("Não foi possível conectar ao servidor de banco de dados %1 (%2). Verifique se o "
                                    "servidor está ligado e acessível pela rede, se o banco existe e se a senha do "
                                    "usuário está no arquivo .pgpass, e inicie o sistema outra vez.")
                         .arg(servidor, textoBanco.trimmed()),
                     ErroDados::Tipo::Conexao);
}

ErroDados erroServidor(const QString &servidor, const QString &sqlstate, const QString &textoBanco,
                       bool conexaoPerdida)
{
    // Trimmed once and used by every message below. When conexaoPerdida is set it wins over any
    // SQLSTATE, including an empty one.
    const QString texto = textoBanco.trimmed();
    // Classe 08: conexão; 57P01-57P03: servidor desligado ou reiniciando.
    if (conexaoPerdida || sqlstate.startsWith(QLatin1String("08")) || sqlstate.startsWith(QLatin1String("57P")))
        return ErroDados(QStringLiteral("A conexão com o servidor de banco de dados %1 foi perdida (%2). A operação "
                                        "não foi concluída e nada dela ficou pela metade. Quando o servidor voltar, "
                                        "confira o registro na tela e repita a operação.")
                             .arg(servidor, texto),
                         ErroDados::Tipo::Conexao);
    // Same text and Tipo as the SQLite key violation, so callers handle both backends with
    // chaveDuplicada().
    if (sqlstate == QLatin1String("23505"))
        return ErroDados(QStringLiteral("Violação de chave: já existe um registro com esta chave."),
                         ErroDados::Tipo::ChaveDuplicada);
    if (sqlstate == QLatin1String("53100"))
        return ErroDados(QStringLiteral("O servidor de banco de dados %1 está sem espaço em disco (%2); nada foi "
                                        "gravado. Avise quem cuida do servidor.")
                             .arg(servidor, texto));
    // Deadlock, serialization failure and lock not available all get the "try again" message. They
    // stay Tipo::Geral, so nothing retries them automatically.
    if (sqlstate == QLatin1String("40P01") || sqlstate == QLatin1String("40001") || sqlstate == QLatin1String("55P03"))
        return ErroDados(QStringLiteral("Outra estação gravava os mesmos registros no servidor %1 (%2); nada foi "
                                        "gravado. Tente de novo.")
                             .arg(servidor, texto));
    // Class 28 is an authorization failure and 42501 is missing privilege.
    if (sqlstate.startsWith(QLatin1String("28")) || sqlstate == QLatin1String("42501"))
        return ErroDados(QStringLiteral("O servidor de banco de dados %1 recusou o acesso (%2). Confira o usuário, "
                                        "a senha no arquivo .pgpass e as permissões no banco.")
                             .arg(servidor, texto));
    // Any SQLSTATE not matched above, including an empty one, gets the general message without the
    // server name.
    return ErroDados(QStringLiteral("Erro no banco de dados: %1").arg(texto));
}

}  // namespace dados
