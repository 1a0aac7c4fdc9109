#include "data/errosbanco.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace dados {

QString pastaCopias(const QString &arquivoBanco)
{
    return QDir::cleanPath(QFileInfo(arquivoBanco).absoluteDir().filePath(QStringLiteral("Backup")));
}

ErroDados erroBanco(const QString &arquivo, int codigo, const QString &textoBanco)
{
    if (codigo == SQLITE_CONSTRAINT_UNIQUE || codigo == SQLITE_CONSTRAINT_PRIMARYKEY)
        return ErroDados(QStringLiteral("Violação de chave: já existe um registro com esta chave."));
    QString modelo;  // %1: o arquivo; %2: o texto do banco
    switch (codigo & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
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
        return ErroDados(QStringLiteral("Erro no banco de dados: %1").arg(textoBanco));
    }
    return ErroDados(modelo.arg(QDir::toNativeSeparators(arquivo), textoBanco));
}

}  // namespace dados
