#pragma once

#include "common/mensagens.h"
#include "roteiro.h"

#include <QObject>
#include <QQueue>
#include <QTimer>

#include <memory>

class Programa;
namespace dados {
class BancoDados;
}

// Roda os passos de um roteiro dentro do laço de eventos do programa real.
// Cada passo sai de um temporizador: se um passo abre uma janela modal, os
// passos seguintes continuam dentro do laço dela.
// O "hoje" vale para o roteiro inteiro: aplicado antes de montar o
// programa, as telas criadas no início já nascem com essa data (a data de
// um recibo novo, por exemplo, não depende do dia em que o roteiro roda).
void fixarRelogioAntes(const QVector<Passo> &passos);

class Executor : public QObject, public msg::Interceptador {
    Q_OBJECT
public:
    Executor(Programa &programa, const QString &arquivoRoteiro, QVector<Passo> passos, QObject *parent = nullptr);
    ~Executor() override;

    // Roda até o fim; devolve 0 se todos os passos passaram.
    int executar();

    msg::Resposta responder(const msg::Mensagem &m) override;
    QString escolherPasta(const QString &titulo, const QString &inicio) override;
    void marcarEncerrado() { m_encerrado = true; }

private:
    void proximoPasso();
    bool rodar(const Passo &p);
    bool falha(const QString &esperado, const QString &encontrado);
    void terminar(int codigo);

    QObject *objeto(const QString &nome);
    QWidget *widget(const QString &nome);
    QString textoDe(QObject *o) const;
    void ativarJanela(QWidget *w);
    QString caminho(const QString &c) const;

    bool passoDigitar(const QStringList &a);
    bool passoTecla(const QStringList &a);
    bool passoSair(const QStringList &a);
    bool passoClicar(const QStringList &a);
    bool passoEscolher(const QStringList &a);
    bool passoLinha(const QStringList &a);
    bool passoPreparar(const QStringList &a);
    bool passoMensagem(const QStringList &a);
    bool passoCampo(const QStringList &a);
    bool passoContar(const QStringList &a);
    std::unique_ptr<dados::BancoDados> bancoRascunho(const QString &tabela);
    bool passoArquivo(const QStringList &a, bool igual);

    Programa &m_programa;
    QString m_arquivo;
    QVector<Passo> m_passos;
    int m_indice = 0;
    const Passo *m_atual = nullptr;
    bool m_terminado = false;
    int m_codigo = 0;
    bool m_encerrado = false;
    QQueue<msg::Mensagem> m_mensagens;
    QQueue<msg::Resposta> m_respostas;
    QQueue<QString> m_pastas;
    QPair<QString, QString> m_semResposta;  // esperado, encontrado
    QTimer m_timer;
};
