#pragma once

#include "common/mensagens.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

// As caixas de mensagem de um teste, capturadas em vez de mostradas: enquanto
// o objeto existe, toda caixa fica guardada em "vistas". OK responde OK; uma
// pergunta leva a próxima resposta de "respostas", senão respostaPadrao, senão
// o botão padrão da própria caixa. Uma escolha de pasta leva a próxima de
// "pastas" (sem nenhuma, é abandonada).
class CaixasCapturadas : public msg::Interceptador {
public:
    CaixasCapturadas() { msg::definirInterceptador(this); }
    ~CaixasCapturadas() override { msg::definirInterceptador(nullptr); }
    CaixasCapturadas(const CaixasCapturadas &) = delete;
    CaixasCapturadas &operator=(const CaixasCapturadas &) = delete;

    msg::Resposta responder(const msg::Mensagem &m) override
    {
        vistas.append(m);
        if (aoResponder) aoResponder(m);
        if (m.botoes == msg::Botoes::Ok) return msg::Resposta::Ok;
        if (!respostas.isEmpty()) return respostas.dequeue();
        return respostaPadrao.value_or(m.padrao);
    }
    QString escolherPasta(const QString &, const QString &) override
    {
        return pastas.isEmpty() ? QString() : pastas.dequeue();
    }

    bool abrirEndereco(const QUrl &endereco) override
    {
        enderecos.append(endereco);
        return true;
    }

    QStringList textos() const
    {
        QStringList r;
        for (const msg::Mensagem &m : vistas) r << m.texto;
        return r;
    }

    QList<msg::Mensagem> vistas;
    QQueue<msg::Resposta> respostas;
    std::optional<msg::Resposta> respostaPadrao;
    std::function<void(const msg::Mensagem &)> aoResponder;
    QQueue<QString> pastas;
    QList<QUrl> enderecos;  // abertos no navegador
};
