#include "service/ordemregistro.h"

#include "data/cursor.h"
#include "data/errodados.h"
#include "common/telaoperacao.h"

namespace ordem {

namespace {

const QString kTabela = QStringLiteral("tbordem");

QString numeroDe(const Campos &campos)
{
    for (const auto &c : campos)
        if (c.first == QLatin1String("COMANDA")) return c.second;
    return {};
}

void escrever(dados::Cursor &o, const Campos &campos)
{
    try {
        // Texto nulo (sem login, campo nunca preenchido) grava vazio, não NULL.
        for (const auto &c : campos) o.definirTexto(c.first, c.second.isNull() ? QStringLiteral("") : c.second);
        o.gravar();  // uma gravação durável por ordem
    } catch (const dados::ErroDados &) {
        o.cancelar();
        throw;
    }
}

}  // namespace

QString proximoNumero(QString *erro) { return operacao::proximoNumero(kTabela, QStringLiteral("COMANDA"), erro); }

std::unique_ptr<dados::Cursor> ler(const QString &numero) { return operacao::registroExato(kTabela, numero); }

std::unique_ptr<dados::Cursor> travar(const QString &numero, Gravacao *motivo)
{
    auto o = ler(numero);
    if (!o) {
        *motivo = Gravacao::Inexistente;
        return nullptr;
    }
    if (!o->editar()) {
        *motivo = Gravacao::Travado;
        return nullptr;
    }
    *motivo = Gravacao::Ok;
    return o;
}

Gravacao incluir(const Campos &campos)
{
    if (operacao::registroExato(kTabela, numeroDe(campos))) return Gravacao::JaExiste;
    dados::Cursor o(operacao::banco(), kTabela);
    o.abrir();
    o.inserir();
    escrever(o, campos);
    return Gravacao::Ok;
}

Gravacao alterar(const QString &numero, const Campos &campos)
{
    Gravacao motivo;
    auto o = travar(numero, &motivo);
    if (o) escrever(*o, campos);
    return motivo;
}

bool excluir(const QString &numero)
{
    auto o = ler(numero);
    if (!o) return false;
    o->excluir();
    return true;
}

}  // namespace ordem
