/*
 * Test FTP server on loopback. Each control connection gets its lines parsed into commands, and
 * EPSV opens a second listener for the data channel. RETR and the data connection may arrive in
 * either order: each stores its half (the pending content, or the socket in m_canal) and calls
 * enviar, which sends only when both are present. Every verb received is appended to comandos.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// Servidor FTP mínimo na interface de loopback, só modo passivo (EPSV) e
// download, para os testes. Roda no laço de eventos do teste.
class RespondedorFtp : public QObject {
public:
    RespondedorFtp()
    {
        m_controle.listen(QHostAddress::LocalHost);
        QObject::connect(&m_controle, &QTcpServer::newConnection, this, [this] {
            // A single newConnection signal may cover several sockets, so the loop takes every
            // pending one.
            while (QTcpSocket *s = m_controle.nextPendingConnection()) {
                s->write("220 pronto\r\n");
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    while (s->canReadLine()) comando(s, s->readLine().trimmed());
                });
            }
        });
        QObject::connect(&m_dados, &QTcpServer::newConnection, this, [this] {
            m_canal = m_dados.nextPendingConnection();
            enviar();
        });
    }
    QString endereco() const { return QStringLiteral("ftp://127.0.0.1:%1/").arg(m_controle.serverPort()); }

    QHash<QByteArray, QByteArray> arquivos;  // "httpdocs/1.jpg" -> conteúdo
    QByteArray usuario = "avisos", senha = "segredo";
    QList<QByteArray> comandos;  // verbos recebidos, em ordem

private:
    void comando(QTcpSocket *s, const QByteArray &linha)
    {
        const qsizetype espaco = linha.indexOf(' ');
        // "retr 1.jpg" gives verb "RETR" and arg "1.jpg"; a line with no space is all verb, with
        // an empty arg.
        const QByteArray verbo = linha.left(espaco < 0 ? linha.size() : espaco).toUpper();
        const QByteArray arg = espaco < 0 ? QByteArray() : linha.mid(espaco + 1);
        comandos << verbo;
        if (verbo == "USER") s->write(arg == usuario ? "331 senha\r\n" : "530 nao\r\n");
        else if (verbo == "PASS") s->write(arg == senha ? "230 ok\r\n" : "530 nao\r\n");
        else if (verbo == "PWD") s->write("257 \"/\"\r\n");
        else if (verbo == "CWD") {
            m_dir = arg;
            s->write("250 ok\r\n");
        } else if (verbo == "TYPE") s->write("200 ok\r\n");
        else if (verbo == "EPSV") {
            // The data listener is opened once and reused, so later EPSV replies give the same
            // port.
            if (!m_dados.isListening()) m_dados.listen(QHostAddress::LocalHost);
            s->write("229 passivo (|||" + QByteArray::number(m_dados.serverPort()) + "|)\r\n");
        } else if (verbo == "SIZE") {
            // The key joins the last CWD argument and the name as sent: CWD httpdocs then SIZE
            // 1.jpg looks up "httpdocs/1.jpg". Before any CWD the key is "/1.jpg".
            const auto it = arquivos.constFind(m_dir + '/' + arg);
            s->write(it == arquivos.cend() ? QByteArray("550 nao existe\r\n")
                                           : "213 " + QByteArray::number(it->size()) + "\r\n");
        } else if (verbo == "RETR") {
            const auto it = arquivos.constFind(m_dir + '/' + arg);
            if (it == arquivos.cend()) {
                s->write("550 nao existe\r\n");
                return;
            }
            s->write("150 enviando\r\n");
            m_pendente = *it;
            m_temPendente = true;
            m_cliente = s;
            enviar();
        } else if (verbo == "QUIT") {
            s->write("221 tchau\r\n");
            s->disconnectFromHost();
        } else {
            s->write("502 nao implementado\r\n");
        }
    }
    void enviar()
    {
        // Whichever of RETR or the data connection comes second does the send. Both flags are
        // cleared so one transfer uses each channel once.
        if (!m_temPendente || !m_canal) return;
        m_temPendente = false;
        QTcpSocket *canal = m_canal;
        m_canal = nullptr;
        canal->write(m_pendente);
        QPointer<QTcpSocket> cliente = m_cliente;
        // 226 is written only after the data socket disconnects, and is skipped if the control
        // socket is gone.
        QObject::connect(canal, &QTcpSocket::disconnected, canal, [canal, cliente] {
            if (cliente) cliente->write("226 pronto\r\n");
            canal->deleteLater();
        });
        canal->disconnectFromHost();
    }

    QTcpServer m_controle, m_dados;
    QPointer<QTcpSocket> m_canal, m_cliente;
    QByteArray m_dir, m_pendente;
    bool m_temPendente = false;
};
