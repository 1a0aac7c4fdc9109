/*
 * Reads and writes the access password in the first record of tbsenha, each call through its own
 * new cursor, and leaves hashing and comparison to dados. conferir rewrites a stored password into
 * the new form after a match. ContadorFalhas counts failures per instance and closes the main
 * window from the third one on.
 */
#include "common/senhaacesso.h"

#include "common/acessodados.h"
#include "data/bancodados.h"
#include "data/cursor.h"
#include "common/mensagens.h"
#include "data/senhas.h"
#include "common/telas.h"

#include <QMetaObject>

namespace senhaacesso {

namespace {
const QString kSenha = QStringLiteral("SENHA");
}

Resultado conferir(const QString &digitada)
{
    dados::Cursor param(acesso::banco(), QStringLiteral("tbsenha"));
    param.abrir();
    const QString guardada = param.texto(kSenha);
    // With no stored password, SemSenha is returned before any comparison.
    if (!dados::senhaDefinida(guardada)) return Resultado::SemSenha;
    QString novaForma;
    if (dados::conferirSenha(guardada, digitada, &novaForma) != dados::ResultadoSenha::Confere)
        return Resultado::Incorreta;
    // A non-empty novaForma means the stored text is in an older form; if the record cannot be
    // edited the old form stays and the password still counts as correct.
    if (!novaForma.isEmpty() && param.editar()) {
        param.definirTexto(kSenha, novaForma);
        param.gravar();
    }
    return Resultado::Correta;
}

bool definida()
{
    dados::Cursor param(acesso::banco(), QStringLiteral("tbsenha"));
    param.abrir();
    return dados::senhaDefinida(param.texto(kSenha));
}

void gravar(const QString &senha)
{
    dados::Cursor param(acesso::banco(), QStringLiteral("tbsenha"));
    param.abrir();
    // Incluir um segundo registro de parâmetros deixaria a senha num registro
    // sem a marca REF e os demais parâmetros noutro: altera-se o existente.
    if (param.temRegistro()) {
        if (!param.editar()) {
            msg::aviso(QStringLiteral("Este registro está sendo alterado por outro usuário."));
            return;
        }
    } else {
        param.inserir();
        param.definirTexto(QStringLiteral("REF"), QStringLiteral("1"));
    }
    param.definirTexto(kSenha, dados::gerarHashSenha(senha));
    param.gravar();
}

void encerrarPrograma()
{
    // Nothing happens when the main window is not found; the call goes by method name.
    if (QWidget *principal = telas::buscar(QStringLiteral("TTarvelisco000_0")))
        QMetaObject::invokeMethod(principal, "encerrar");
}

void ContadorFalhas::registrarFalha(const QString &mensagem)
{
    msg::aviso(mensagem);
    // The count never resets, so every failure after the third also calls encerrarPrograma.
    if (++m_falhas >= 3) encerrarPrograma();
}

}  // namespace senhaacesso
