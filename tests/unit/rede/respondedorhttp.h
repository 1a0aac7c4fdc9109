#pragma once

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

// Servidor HTTP mínimo na interface de loopback, para os testes: cada
// caminho tem sua resposta; um caminho marcado como "mudo" aceita a conexão
// e nunca responde. Roda no laço de eventos do teste.
class RespondedorHttp : public QObject {
public:
    struct Resposta {
        int status = 200;
        QByteArray corpo;
        bool mudo = false;
    };

    RespondedorHttp()
    {
        m_servidor.listen(QHostAddress::LocalHost);
        QObject::connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_servidor.nextPendingConnection()) {
                ++conexoes;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { ler(s); });
            }
        });
    }
    QString endereco(const QString &caminho = QString()) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_servidor.serverPort()).arg(caminho);
    }

    QHash<QByteArray, Resposta> respostas;  // caminho ("/x") -> resposta
    int conexoes = 0;

private:
    void ler(QTcpSocket *s)
    {
        QByteArray &pedido = m_pedidos[s];
        pedido += s->readAll();
        if (!pedido.contains("\r\n\r\n")) return;
        const QByteArray caminho = pedido.split(' ').value(1);
        const Resposta r = respostas.value(caminho, Resposta{404, QByteArray("nada")});
        if (r.mudo) return;
        const QByteArray texto = r.status == 200 ? "OK" : "Not Found";
        s->write("HTTP/1.1 " + QByteArray::number(r.status) + ' ' + texto + "\r\nContent-Length: " +
                 QByteArray::number(r.corpo.size()) + "\r\nConnection: close\r\n\r\n" + r.corpo);
        s->disconnectFromHost();
    }

    QTcpServer m_servidor;
    QHash<QTcpSocket *, QByteArray> m_pedidos;
};
