#pragma once

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

// Servidor HTTP mínimo na interface de loopback, para os testes: cada
// caminho tem sua resposta; um caminho marcado como "mudo" aceita a conexão
// e nunca responde; um caminho que "goteja" manda o corpo um byte por vez,
// sem nunca ficar em silêncio. Roda no laço de eventos do teste.
class RespondedorHttp : public QObject {
public:
    struct Resposta {
        int status = 200;
        QByteArray corpo;
        bool mudo = false;
        int gotejarMs = 0;  // intervalo entre os bytes do corpo; 0: tudo de uma vez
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
    int abandonos = 0;     // clientes que fecharam antes do fim do gotejamento
    qint64 gotejados = 0;  // bytes já mandados aos poucos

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
                 QByteArray::number(r.corpo.size()) + "\r\nConnection: close\r\n\r\n");
        if (r.gotejarMs > 0) {
            gotejar(s, r);
            return;
        }
        s->write(r.corpo);
        s->disconnectFromHost();
    }

    void gotejar(QTcpSocket *s, const Resposta &r)
    {
        auto *t = new QTimer(s);
        auto enviados = std::make_shared<qint64>(0);
        QObject::connect(t, &QTimer::timeout, s, [this, s, t, enviados, corpo = r.corpo] {
            s->write(corpo.mid(*enviados, 1));
            ++*enviados;
            ++gotejados;
            if (*enviados < corpo.size()) return;
            t->stop();
            s->disconnectFromHost();
        });
        QObject::connect(s, &QTcpSocket::disconnected, this, [this, t, enviados, total = r.corpo.size()] {
            if (*enviados < total) ++abandonos;
            t->stop();
        });
        t->start(r.gotejarMs);
    }

    QTcpServer m_servidor;
    QHash<QTcpSocket *, QByteArray> m_pedidos;
};
