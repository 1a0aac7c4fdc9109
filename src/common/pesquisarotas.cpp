/*
 * Keeps one table for the whole process that maps a search dialog's class name plus the caller's
 * key to the screen that receives the chosen record, and a fixed table of keys that refuse blocked
 * records. Screens add their line with registrarRota and drop it with removerRota. DevolverSelecao
 * looks the pair up and checks the record's SITUACAO against the refusal table. It then runs the
 * line's copy function, and only after that closes the cursor and the dialog and brings the target
 * screen forward. A line without a copy function counts as absent.
 */
#include "common/pesquisarotas.h"

#include "common/mensagens.h"
#include "common/pesquisa.h"
#include "common/tela.h"

#include <QHash>

namespace pesquisa {

namespace {

// A static inside a function, so the table exists on first use whatever order statics in other
// files are set up in.
QHash<QString, Rota> &tabelaRotas()
{
    static QHash<QString, Rota> r;
    return r;
}

// The newline keeps pairs apart: dialog "A" with key "BC" and dialog "AB" with key "C" give
// different table keys, as long as no name holds a newline.
QString chaveRota(const QString &classeDialogo, const QString &chave)
{
    return classeDialogo + QLatin1Char('\n') + chave;
}

// Both lookups below walk the table in order and use the first entry whose dialog and key both
// match.
struct Recusa {
    const char *dialogo;
    const char *chave;
    const char *mensagem;
    const char *digitado = nullptr;  // código digitado na tela, quando difere
};

// Quem não aceita cliente ou motociclista bloqueado. Os cadastros ("clientes",
// "motociclista") aceitam: é lá que se desbloqueia. O texto da ordem de
// serviço para motociclista é o do sistema original, letra por letra.
const Recusa kRecusas[] = {
    {"TTarvelisco0011_1", "ordem_servico", "Situação do Cliente BLOQUEADO."},
    {"TTarvelisco0011_1", "recibo", "Situação do Cliente BLOQUEADO."},
    {"TTarvelisco0011_1", "fechamento_cliente", "Situação do Cliente BLOQUEADO."},
    {"TTarvelisco0011_1", "duplic_aberto", "Situação do Cliente BLOQUEADO."},
    {"TTarvelisco0011_1", "duplic_paga", "Situação do Cliente BLOQUEADO."},
    {"TTarvelisco0011_1", "duplic_emit", "Situação do Cliente BLOQUEADO."},
    {"TTarvelisco0011_1", "duplicata", "Situação do Cliente BLOQUEADO."},
    {"TTarvelisco0011_1", "pagar_duplic", "Situação do Cliente BLOQUEADO."},
    {"TTarvelisco0011_1", "entrada", "Situação do Cliente BLOQUEADO."},
    {"TTarvelisco0012_1", "ordem_servico", "Situação do Motoristarista BLOQUEADO.", "Situação do Motorista BLOQUEADO."},
    {"TTarvelisco0012_1", "entrada_despesa", "Situação do Motoboy BLOQUEADO."},
    {"TTarvelisco0012_1", "fechamento_motoboy", "Situação do Motoboy BLOQUEADO."},
    {"TTarvelisco0012_1", "despesa_motoboy", "Situação do Motoboy BLOQUEADO."},
    {"TTarvelisco0012_1", "listagem_horas", "Situação do Motoboy BLOQUEADO."},
    {"TTarvelisco0012_1", "mot_fixo", "Situação do Motoboy BLOQUEADO."},
};

}  // namespace

void registrarRota(const QString &classeDialogo, const QString &chave, QWidget *tela, Copia copiar, QWidget *foco)
{
    tabelaRotas().insert(chaveRota(classeDialogo, chave), Rota{tela, std::move(copiar), foco});
}

void removerRota(const QString &classeDialogo, const QString &chave)
{
    tabelaRotas().remove(chaveRota(classeDialogo, chave));
}

const Rota *rota(const QString &classeDialogo, const QString &chave)
{
    const auto it = tabelaRotas().constFind(chaveRota(classeDialogo, chave));
    // The pointer goes into the hash itself and stays valid only until the next insert or remove
    // in the table.
    return it == tabelaRotas().constEnd() || !it->copiar ? nullptr : &it.value();
}

QString recusaBloqueado(const QString &classeDialogo, const QString &chave)
{
    for (const Recusa &r : kRecusas)
        if (classeDialogo == QLatin1String(r.dialogo) && chave == QLatin1String(r.chave))
            return QString::fromUtf8(r.mensagem);
    return {};
}

QString recusaBloqueadoDigitado(const QString &classeDialogo, const QString &chave)
{
    for (const Recusa &r : kRecusas)
        if (classeDialogo == QLatin1String(r.dialogo) && chave == QLatin1String(r.chave))
            return QString::fromUtf8(r.digitado ? r.digitado : r.mensagem);
    return {};
}

void DevolverSelecao(DialogoPesquisa *dialogo)
{
    if (!dialogo) return;
    const QString classe = dialogo->objectName();
    const Rota *r = rota(classe, dialogo->chave());
    if (!r) return;
    dados::Cursor &registro = dialogo->cursor();
    if (!registro.aberto()) return;

    const QString recusa = recusaBloqueado(classe, dialogo->chave());
    // Only the exact text BLOQUEADO, after trimming spaces, refuses; the dialog stays open on the
    // same record.
    if (!recusa.isEmpty() && registro.texto(QStringLiteral("SITUACAO")).trimmed() == QLatin1String("BLOQUEADO")) {
        msg::duvida(recusa);
        return;
    }
    // Cópia da linha: a tela pode registrar de novo durante a cópia.
    const Rota linha = *r;
    // A false result means the screen refused and already spoke, so cursor and dialog are left
    // untouched.
    if (!linha.copiar(registro, *dialogo)) return;

    // Runs only after a successful copy, since the copy reads from the cursor while it is still
    // open.
    dialogo->fecharCursor();
    dialogo->close();
    // Tela screens use their own exibir; any other widget is shown, raised and activated here; a
    // screen already destroyed leaves the QPointer null and nothing is shown.
    if (auto *t = qobject_cast<Tela *>(linha.tela.data())) t->exibir();
    else if (linha.tela) {
        linha.tela->show();
        linha.tela->raise();
        linha.tela->activateWindow();
    }
    if (linha.foco) linha.foco->setFocus();
}

}  // namespace pesquisa
