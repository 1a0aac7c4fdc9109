/*
 * Writes program output so that a target either receives the whole content or is left as it was.
 * The ArquivoSaida constructor resolves the destination and opens a mkstemp temporary, and gravar
 * appends to it, retrying every short write. concluir either fsyncs the temporary and renames it
 * over a regular file, or, for a device, copies the finished temporary into it. Every failure goes
 * through falhar, which deletes the temporary before throwing ErroSaida. The destructor does the
 * same when concluir never finished, and gravarArquivo runs the whole sequence for one buffer.
 */
#include "output/arquivosaida.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace saida {

// Common errno values get fixed Portuguese phrases; any other code falls back to strerror's text,
// decoded with the local 8-bit codec.
QString motivoSistema(int erro)
{
    switch (erro) {
    case ENOSPC: return QStringLiteral("não há espaço livre no disco");
    case EDQUOT: return QStringLiteral("a cota de disco do usuário acabou");
    case EACCES:
    case EPERM: return QStringLiteral("permissão negada");
    case EROFS: return QStringLiteral("o disco só permite leitura");
    case ENOENT: return QStringLiteral("a pasta não existe");
    case ENOTDIR: return QStringLiteral("uma parte do caminho não é uma pasta");
    case EISDIR: return QStringLiteral("o caminho é uma pasta");
    case ENAMETOOLONG: return QStringLiteral("o nome do arquivo é longo demais");
    case EIO: return QStringLiteral("erro de leitura ou gravação no disco");
    case EFBIG: return QStringLiteral("o arquivo ficou grande demais");
    case EMFILE:
    case ENFILE: return QStringLiteral("há arquivos abertos demais");
    case ELOOP: return QStringLiteral("o caminho tem atalhos demais");
    case EBUSY: return QStringLiteral("o dispositivo está ocupado");
    case ENXIO:
    case ENODEV: return QStringLiteral("o dispositivo não está disponível");
    default: break;
    }
    return QString::fromLocal8Bit(std::strerror(erro));
}

namespace {

QByteArray nomeLocal(const QString &s) { return QFile::encodeName(s); }

// write may accept fewer bytes than asked, so the loop advances the pointer until everything is
// written; EINTR just retries.
bool gravarTudo(int fd, const char *dados, qint64 tamanho)
{
    while (tamanho > 0) {
        const ssize_t n = ::write(fd, dados, size_t(tamanho));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A zero-byte write would loop forever, so it is reported as EIO, giving falhar a real
        // errno to describe.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        dados += n;
        tamanho -= n;
    }
    return true;
}

mode_t modoNovo()
{
    // The umask can only be read by setting it, so it is restored at once; with umask 022 the
    // result is 0666 & ~022 = 0644.
    const mode_t m = ::umask(0);
    ::umask(m);
    return 0666 & ~m;
}

}  // namespace

ArquivoSaida::ArquivoSaida(const QString &caminho) : m_caminho(caminho)
{
    const QFileInfo fi(caminho);
    m_final = fi.absoluteFilePath();
    // Um atalho é seguido: o arquivo trocado é aquele para onde ele aponta.
    if (fi.isSymLink()) {
        // canonicalFilePath is empty when the link target does not exist yet, so the raw target is
        // used and a dangling link still names the file to create.
        const QString alvo = fi.canonicalFilePath();
        m_final = alvo.isEmpty() ? fi.symLinkTarget() : alvo;
    }
    mode_t modo = modoNovo();
    struct stat st {};
    // When stat fails (nothing there yet), the defaults stand: regular file, mode from the umask.
    if (::stat(nomeLocal(m_final).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            throw ErroSaida(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2.").arg(caminho, motivoSistema(EISDIR)));
        // Anything that is not a regular file (character device, FIFO) cannot be replaced by
        // rename and takes the copy path in concluir.
        m_dispositivo = !S_ISREG(st.st_mode);
        // Replacing an existing file keeps its permission bits.
        modo = st.st_mode & 07777;
        // For a device, missing write permission is reported now, before any report content is
        // produced.
        if (m_dispositivo && ::access(nomeLocal(m_final).constData(), W_OK) != 0) {
            const int e = errno;
            throw ErroSaida(QStringLiteral("Não foi possível gravar em \"%1\": %2.").arg(caminho, motivoSistema(e)));
        }
    }
    // The temporary sits beside the final file so the rename stays on one filesystem; a device has
    // no such folder, so the system temp folder is used.
    const QString pasta = m_dispositivo ? QDir::tempPath() : QFileInfo(m_final).absolutePath();
    // mkstemp replaces the XXXXXX in place, which is why the template is a mutable QByteArray that
    // is decoded back into m_temporario afterwards.
    QByteArray modelo = nomeLocal(QDir(pasta).filePath(QStringLiteral(".%1-XXXXXX").arg(QFileInfo(m_final).fileName())));
    m_fd = ::mkstemp(modelo.data());
    if (m_fd < 0) {
        const int e = errno;
        throw ErroSaida(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2.").arg(caminho, motivoSistema(e)));
    }
    m_temporario = QFile::decodeName(modelo);
    // mkstemp creates the file readable only by its owner; fchmod gives it the final file's mode
    // before the rename publishes it.
    if (!m_dispositivo) ::fchmod(m_fd, modo);
}

ArquivoSaida::~ArquivoSaida()
{
    // After a successful concluir, nothing remains to remove; otherwise the temporary is closed
    // and deleted.
    if (!m_concluido) descartar();
}

void ArquivoSaida::descartar()
{
    // Resets the descriptor and the name, so a second call closes and unlinks nothing.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_temporario.isEmpty()) ::unlink(nomeLocal(m_temporario).constData());
    m_temporario.clear();
}

void ArquivoSaida::falhar(int erro)
{
    descartar();
    throw ErroSaida(QStringLiteral("Erro ao gravar o arquivo \"%1\": %2. O arquivo não foi gerado.")
                        .arg(m_caminho, motivoSistema(erro)));
}

void ArquivoSaida::gravar(const char *dados, qint64 tamanho)
{
    // After descartar, m_fd is -1, so later calls fail with EBADF instead of writing to a closed
    // descriptor.
    if (m_fd < 0) falhar(EBADF);
    if (!gravarTudo(m_fd, dados, tamanho)) falhar(errno);
}

void ArquivoSaida::concluir()
{
    if (m_fd < 0) falhar(EBADF);
    if (m_dispositivo) {
        // Só copia para o dispositivo o texto já completo.
        if (::lseek(m_fd, 0, SEEK_SET) < 0) falhar(errno);
        // No O_CREAT: only a device that already exists is opened.
        const int porta = ::open(nomeLocal(m_final).constData(), O_WRONLY | O_CLOEXEC);
        if (porta < 0) falhar(errno);
        char bloco[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(m_fd, bloco, sizeof bloco);
            if (n < 0 && errno == EINTR) continue;
            // Any read or write error closes the device and aborts; n == 0 is end of file and ends
            // the copy.
            if (n < 0 || (n > 0 && !gravarTudo(porta, bloco, n))) {
                const int e = errno;
                ::close(porta);
                falhar(e);
            }
            if (n == 0) break;
        }
        // Dispositivos de caractere não sabem sincronizar: só vale o erro de verdade.
        if (::fsync(porta) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) {
            const int e = errno;
            ::close(porta);
            falhar(e);
        }
        if (::close(porta) != 0) falhar(errno);
        // The temporary in the temp folder is removed only after the device accepted everything
        // and closed without error.
        descartar();
        m_concluido = true;
        return;
    }
    if (::fsync(m_fd) != 0) falhar(errno);
    const int fd = m_fd;
    // m_fd is cleared before close, so a failing close does not lead falhar/descartar to close the
    // same descriptor again.
    m_fd = -1;
    if (::close(fd) != 0) falhar(errno);
    // The data is fsynced and the descriptor closed before the rename, so the final name never
    // points at incomplete content.
    if (::rename(nomeLocal(m_temporario).constData(), nomeLocal(m_final).constData()) != 0) falhar(errno);
    // From here the name belongs to the final file, so nothing may unlink it.
    m_temporario.clear();
    m_concluido = true;
    // A troca de nome também precisa chegar ao disco.
    const int dir = ::open(nomeLocal(QFileInfo(m_final).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Syncing the folder is best effort: the file is already in place and m_concluido set, so
    // errors here are ignored.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void gravarArquivo(const QString &caminho, const QByteArray &conteudo)
{
    // If gravar or concluir throws, the destructor of a deletes the temporary and the destination
    // stays untouched.
    ArquivoSaida a(caminho);
    a.gravar(conteudo);
    a.concluir();
}

}  // namespace saida
