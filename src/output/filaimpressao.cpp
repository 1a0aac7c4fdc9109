/*
 * Sends a finished temporary file to a CUPS queue by running lp in raw mode as a child process, so
 * the interface keeps running. Envio owns the file, the process and a timer; the static QPointer
 * behind atual() marks the one send in progress, and enviar refuses a second through
 * conferirLivre. When lp finishes, fails to start or is killed by the timer, terminar shows the
 * result in a message box and the object deletes itself.
 */
#include "output/filaimpressao.h"

#include "output/arquivosaida.h"
#include "common/mensagens.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>

namespace saida::fila {

namespace {

// O envio em curso: o processo lp, o arquivo que ele lê e o prazo.
class Envio : public QObject {
public:
    // Parented to the application, so the send outlives the dialog that started it; the file stays
    // open until the object is deleted, since lp reads it by name.
    Envio(std::unique_ptr<QTemporaryFile> arquivo, const QString &nomeFila)
        : QObject(QCoreApplication::instance()), m_arquivo(std::move(arquivo)), m_fila(nomeFila)
    {
        QStringList args;
        // An empty queue name leaves out -d, so lp uses its default destination.
        if (!m_fila.isEmpty()) args << QStringLiteral("-d") << m_fila;
        args << QStringLiteral("-o") << QStringLiteral("raw") << m_arquivo->fileName();
        m_prazo.setSingleShot(true);
        connect(&m_prazo, &QTimer::timeout, this, [this] {
            // Set before the kill so terminar, reached through finished, reports the timeout
            // rather than lp's error output.
            m_esgotado = true;
            m_lp.kill();
        });
        connect(&m_lp, &QProcess::finished, this, [this] { terminar(); });
        connect(&m_lp, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
            // Only FailedToStart ends the send here, because finished is not emitted when lp never
            // starts.
            if (e == QProcess::FailedToStart) terminar();
        });
        m_prazo.start(kTempoLpMs);
        m_lp.start(QStringLiteral("lp"), args);
    }

private:
    void terminar()
    {
        // Guards against a second call.
        if (m_terminado) return;
        m_terminado = true;
        m_prazo.stop();
        const bool ok = !m_esgotado && m_lp.error() != QProcess::FailedToStart &&
                        m_lp.exitStatus() == QProcess::NormalExit && m_lp.exitCode() == 0;
        QString detalhe;
        if (!ok) {
            detalhe = m_esgotado ? QStringLiteral("o CUPS não respondeu em %1 segundos").arg(kTempoLpMs / 1000)
                                 : QString::fromLocal8Bit(m_lp.readAllStandardError()).trimmed();
            if (detalhe.isEmpty()) detalhe = m_lp.errorString();
        }
        const QString nome = m_fila.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(m_fila);
        // A fila fica livre antes da caixa: um novo envio não espera o OK.
        deleteLater();
        atual().clear();
        if (ok)
            msg::informacao(QStringLiteral("Relatório enviado para a impressora%1.").arg(nome));
        else
            msg::erro(QStringLiteral("Não foi possível enviar o relatório para a impressora%1: %2").arg(nome, detalhe));
    }

public:
    static QPointer<Envio> &atual()
    {
        static QPointer<Envio> e;
        return e;
    }

private:
    std::unique_ptr<QTemporaryFile> m_arquivo;
    QString m_fila;
    QProcess m_lp;
    QTimer m_prazo;
    bool m_esgotado = false;
    bool m_terminado = false;
};

}  // namespace

void conferirLivre()
{
    if (!Envio::atual().isNull())
        throw ErroSaida(QStringLiteral("A impressão anterior ainda está sendo enviada para a impressora. "
                                       "Aguarde o aviso de que terminou e imprima de novo."));
}

void enviar(std::unique_ptr<QTemporaryFile> arquivo, const QString &nomeFila)
{
    conferirLivre();
    Envio::atual() = new Envio(std::move(arquivo), nomeFila);
}

}  // namespace saida::fila
