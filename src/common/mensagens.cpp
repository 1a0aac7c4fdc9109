/*
 * Routes every message box, folder choice and link opening through one place. When an
 * Interceptador is installed it answers; otherwise real modal Qt dialogs and desktop services are
 * used. The short forms (aviso, erro, confirmar and the rest) only fill a Mensagem and call
 * mostrar, so they are counted and intercepted like any other box. protegido runs a slot's action,
 * turns any exception into one of these boxes, then runs an optional recovery step.
 */
#include "common/mensagens.h"

#include "data/andamento.h"
#include "data/errodados.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace msg {

namespace {

// Stored without taking ownership: nothing here deletes it, so it must stay alive until it is
// replaced or reset to nullptr.
Interceptador *g_interceptador = nullptr;
quint64 g_mostradas = 0;

QMessageBox::Icon iconeQt(Icone i)
{
    switch (i) {
    case Icone::Informacao: return QMessageBox::Information;
    case Icone::Aviso: return QMessageBox::Warning;
    case Icone::Pergunta: return QMessageBox::Question;
    case Icone::Erro: return QMessageBox::Critical;
    case Icone::Nenhum: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void definirInterceptador(Interceptador *i) { g_interceptador = i; }

quint64 caixasMostradas() { return g_mostradas; }

Resposta mostrar(const Mensagem &m)
{
    // Counted before the interceptor check, so intercepted answers also advance caixasMostradas.
    ++g_mostradas;
    if (g_interceptador) return g_interceptador->responder(m);
    // Parented to the active window so it opens over it. There are no standard buttons; the
    // captions come from the addButton calls below.
    QMessageBox caixa(iconeQt(m.icone), m.titulo, m.texto, QMessageBox::NoButton, QApplication::activeWindow());
    if (m.botoes == Botoes::SimNao) {
        QPushButton *sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
        QPushButton *nao = caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
        caixa.setDefaultButton(m.padrao == Resposta::Sim ? sim : nao);
        // Escape triggers Não, and any way of closing other than clicking Sim gives Nao.
        caixa.setEscapeButton(nao);
        caixa.exec();
        return caixa.clickedButton() == sim ? Resposta::Sim : Resposta::Nao;
    }
    caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    caixa.exec();
    // The OK form returns Ok however the box was closed.
    return Resposta::Ok;
}

QString escolherPasta(QWidget *pai, const QString &titulo, const QString &inicio)
{
    if (g_interceptador) return g_interceptador->escolherPasta(titulo, inicio);
    return QFileDialog::getExistingDirectory(pai, titulo, inicio);
}

bool abrirEndereco(const QUrl &endereco)
{
    if (g_interceptador) return g_interceptador->abrirEndereco(endereco);
    return QDesktopServices::openUrl(endereco);
}

namespace {
void comIcone(Icone icone, const QString &texto, const QString &titulo)
{
    // The arguments swap order here: callers pass texto then titulo, but Mensagem holds titulo
    // first.
    mostrar({titulo, texto, icone, Botoes::Ok, Resposta::Ok});
}
}  // namespace

void aviso(const QString &texto, const QString &titulo) { comIcone(Icone::Aviso, texto, titulo); }
void informacao(const QString &texto, const QString &titulo) { comIcone(Icone::Informacao, texto, titulo); }
void duvida(const QString &texto, const QString &titulo) { comIcone(Icone::Pergunta, texto, titulo); }
void erro(const QString &texto, const QString &titulo) { comIcone(Icone::Erro, texto, titulo); }
void simples(const QString &texto, const QString &titulo) { comIcone(Icone::Nenhum, texto, titulo); }
void cancelada() { aviso(QStringLiteral("Operação cancelada.")); }

bool confirmar(const QString &texto, const QString &titulo)
{
    return mostrar({titulo, texto, Icone::Pergunta, Botoes::SimNao, Resposta::Nao}) == Resposta::Sim;
}

bool protegido(const std::function<void()> &acao, const std::function<void()> &recuperar)
{
    QString texto;
    bool parou = false;
    try {
        acao();
        return true;
    } catch (const dados::OperacaoCancelada &) {
        parou = true;
    } catch (const dados::ErroDados &e) {
        texto = e.mensagem();
    } catch (const std::exception &e) {
        texto = QStringLiteral("Erro inesperado: %1").arg(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        texto = QStringLiteral("Erro inesperado na operação.");
    }
    if (parou)
        cancelada();
    else
        erro(texto, QStringLiteral("Tarvelisco"));
    // The default {} is an empty function and tests false, so recovery is skipped.
    if (recuperar) {
        try {
            recuperar();
        } catch (...) {
            // A tela já avisou; uma segunda falha ao arrumar não sobe.
        }
    }
    // Cancellation and failure both return false, so callers cannot tell them apart from the
    // result.
    return false;
}

}  // namespace msg
