/*
 * Helpers that keep the program's files private to their owner and replace files whole.
 * prepararPastaPrivada and restringirArquivo remove group and other permission bits. sincronizar
 * fsyncs a file or a folder entry, and trocarArquivo syncs a temporary file before renaming it
 * over the target. copiarArquivo writes into a hidden temporary beside the target and only then
 * gives it the final name. Failures return false, with strerror text in the optional erro.
 */
#include "data/arquivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dados {

namespace {

QString motivo(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

}  // namespace

bool prepararPastaPrivada(const QString &pasta, QString *erro)
{
    const QString p = QDir::cleanPath(QDir(pasta).absolutePath());
    const QFileInfo info(p);
    if (!info.exists()) {
        const QString acima = info.absolutePath();
        // A failed mkpath or mkdir only counts as failure when the path is still not a folder
        // afterwards, so another process creating it meanwhile is not an error.
        if (!QDir().mkpath(acima) || ::mkdir(QFile::encodeName(p).constData(), 0700) != 0) {
            const int e = errno;
            if (!QFileInfo(p).isDir()) {
                if (erro) *erro = motivo(e);
                return false;
            }
        }
    } else if (!info.isDir()) {
        if (erro) *erro = QStringLiteral("existe um arquivo com esse nome");
        return false;
    }
    // Only a folder owned by the effective user is changed, and only the owner and special bits
    // are kept: 0755 & 07700 gives 0700.
    struct stat st {};
    const QByteArray nome = QFile::encodeName(p);
    // Uma pasta criada por versão anterior (0755) deixa de ser lida por outros.
    if (::stat(nome.constData(), &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
        ::chmod(nome.constData(), st.st_mode & 07700);
    return true;
}

void restringirArquivo(const QString &arquivo)
{
    struct stat st {};
    const QByteArray nome = QFile::encodeName(arquivo);
    // Only regular files owned by the effective user are changed; for example 0644 & 0700 gives
    // 0600.
    if (::stat(nome.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) != 0)
        ::chmod(nome.constData(), st.st_mode & 0700);
}

bool sincronizar(const QString &caminho)
{
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // pastas em alguns sistemas de arquivos
    ::close(fd);
    return ok;
}

bool trocarArquivo(const QString &temporario, const QString &destino, QString *erro)
{
    if (!sincronizar(temporario)) {
        if (erro) *erro = motivo(errno);
        return false;
    }
    if (::rename(QFile::encodeName(temporario).constData(), QFile::encodeName(destino).constData()) != 0) {
        if (erro) *erro = motivo(errno);
        return false;
    }
    // The result of the folder sync is ignored, because the rename has already happened and the
    // call reports success.
    sincronizar(QFileInfo(destino).absolutePath());
    return true;
}

bool copiarArquivo(const QString &origem, const QString &destino, bool sobrescrever, QString *erro)
{
    auto falhar = [&](const QString &m) {
        if (erro) *erro = m;
        return false;
    };
    if (!sobrescrever && QFileInfo::exists(destino)) return falhar(motivo(EEXIST));
    QFile de(origem);
    if (!de.open(QIODevice::ReadOnly)) return falhar(de.errorString());
    const QFileInfo alvo(destino);
    // Oculto e fora dos filtros "tb*.*": uma cópia interrompida nunca é vista como cópia.
    QTemporaryFile tmp(alvo.absoluteDir().filePath(QLatin1Char('.') + alvo.fileName() + QStringLiteral("-XXXXXX")));
    if (!tmp.open()) return falhar(tmp.errorString());
    char bloco[65536];
    for (;;) {
        const qint64 n = de.read(bloco, sizeof bloco);
        if (n < 0) return falhar(de.errorString());
        if (n == 0) break;
        if (tmp.write(bloco, n) != n) return falhar(tmp.errorString());
    }
    // The data is flushed and fsynced before any name points at it, so the destination never shows
    // a partial copy.
    if (!tmp.flush() || ::fsync(tmp.handle()) != 0) return falhar(motivo(errno));
    tmp.close();
    const QByteArray t = QFile::encodeName(tmp.fileName());
    const QByteArray d = QFile::encodeName(destino);
    // link() não sobrescreve: quem chegou antes fica com o nome.
    if (sobrescrever ? ::rename(t.constData(), d.constData()) != 0 : ::link(t.constData(), d.constData()) != 0)
        return falhar(motivo(errno));
    // After rename the temporary name is gone, so auto-remove is turned off. After link the
    // temporary still holds its own name, and QTemporaryFile deletes that name, leaving only
    // destino.
    if (sobrescrever) tmp.setAutoRemove(false);
    sincronizar(alvo.absolutePath());
    return true;
}

}  // namespace dados
