#pragma once

#include "common/mensagens.h"
#include "fumaca.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>

// Peças comuns dos benchmarks que rodam motores de saída.
namespace medicao {

// Responde OK a toda caixa de mensagem ("Arquivo gerado com sucesso.").
struct Silencio : msg::Interceptador {
    msg::Resposta responder(const msg::Mensagem &) override { return msg::Resposta::Ok; }
};

// Memória residente do processo, em KiB.
inline long residenteKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> p = f.readAll().split(' ');
    return p.size() > 1 ? p[1].toLong() * 4 : 0;
}

// main() dos benchmarks com widgets: plataforma sem tela e a aplicação Qt viva.
inline int rodar(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fumaca::inicializar(&argc, argv);
    return fumaca::rodar();
}

}  // namespace medicao
