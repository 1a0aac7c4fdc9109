/*
 * Reads and writes service orders in tbordem, keyed by the text of COMANDA. incluir hands
 * operacao::incluirNumerado a writer that inserts a copy of the fields under the chosen number.
 * alterar locks the exact record through travar and rewrites it in place. excluir deletes the
 * exact record. escrever is shared by both writes: it cancels the cursor on a database error and
 * rethrows.
 */
#include "service/ordemregistro.h"

#include "data/cursor.h"
#include "data/errodados.h"
#include "common/inclusaonumerada.h"
#include "common/telaoperacao.h"

namespace ordem {

namespace {

const QString kTabela = QStringLiteral("tbordem");
const QString kNumero = QStringLiteral("COMANDA");

// Returns the COMANDA value from the field list, or a null QString when the list has no COMANDA
// entry.
QString numeroDe(const Campos &campos)
{
    for (const auto &c : campos)
        if (c.first == kNumero) return c.second;
    return {};
}

// A throw from definirTexto or gravar cancels the insert or edit, so nothing partial is stored.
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

// The optional erro pointer is passed straight to operacao::proximoNumero.
QString proximoNumero(QString *erro) { return operacao::proximoNumero(kTabela, kNumero, erro); }

std::unique_ptr<dados::Cursor> ler(const QString &numero) { return operacao::registroExato(kTabela, numero); }

// Every return path writes *motivo, so motivo must point to a valid Gravacao.
std::unique_ptr<dados::Cursor> travar(const QString &numero, Gravacao *motivo)
{
    auto o = ler(numero);
    if (!o) {
        *motivo = Gravacao::Inexistente;
        return nullptr;
    }
    // A failed editar means another user holds the record. The cursor is dropped and no lock is
    // kept.
    if (!o->editar()) {
        *motivo = Gravacao::Travado;
        return nullptr;
    }
    *motivo = Gravacao::Ok;
    return o;
}

Gravacao incluir(const Campos &campos, bool renumerar, QString *gravado)
{
    // Each attempt copies the fields and replaces COMANDA with the candidate n, so the caller's
    // list keeps the requested number.
    auto gravar = [&campos](const QString &n) {
        Campos c = campos;
        for (auto &cv : c)
            if (cv.first == kNumero) cv.second = n;
        dados::Cursor o(operacao::banco(), kTabela);
        o.abrir();
        o.inserir();
        escrever(o, c);
    };
    const QString numero = operacao::incluirNumerado(kTabela, kNumero, numeroDe(campos), renumerar, gravar);
    // An empty number from incluirNumerado is reported as JaExiste. In that case *gravado is left
    // untouched.
    if (numero.isEmpty()) return Gravacao::JaExiste;
    if (gravado) *gravado = numero;
    return Gravacao::Ok;
}

Gravacao alterar(const QString &numero, const Campos &campos)
{
    // motivo is not initialised here, but travar sets it on every path before it is returned.
    Gravacao motivo;
    auto o = travar(numero, &motivo);
    // escrever runs only while the lock is held. Its exception propagates out of alterar.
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
