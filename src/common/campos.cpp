#include "campos.h"

#include "campomascara.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace campos {

namespace {

const char *const kTeclaPropria = "campos_teclaPropria";

struct Config {
    bool enter = false;
    bool valor = false;
    std::function<void()> antesEnter;
    QList<std::function<void()>> saida;
};

// Passos de saída em andamento: a troca de foco que eles provocam não é
// uma saída do usuário.
int g_rodandoSaida = 0;
// Quantas vezes algum passo de saída rodou; sair() usa para saber se a troca
// de foco já disparou os passos.
quint64 g_execucoes = 0;
QWidget *g_focoDevolvido = nullptr;

// Recebe cópia dos passos: um passo que liga outro campo pode realocar o
// cadastro de configurações no meio da execução.
bool rodarSaida(QWidget *campo, const QList<std::function<void()>> passos)
{
    QWidget *anterior = g_focoDevolvido;
    g_focoDevolvido = nullptr;
    ++g_rodandoSaida;
    ++g_execucoes;
    QPointer<QWidget> vivo(campo);
    for (const auto &passo : passos) {
        passo();
        if (!vivo || g_focoDevolvido == campo) break;
    }
    --g_rodandoSaida;
    const bool devolvido = vivo && g_focoDevolvido == campo;
    g_focoDevolvido = anterior;
    return devolvido;
}

// Um só filtro para todos os campos de todas as telas.
class FiltroCampos : public QObject {
public:
    static FiltroCampos *instancia()
    {
        static QPointer<FiltroCampos> unico;
        if (!unico) unico = new FiltroCampos(qApp);
        return unico;
    }

    Config &config(QWidget *w)
    {
        auto it = m_configs.find(w);
        if (it == m_configs.end()) {
            w->installEventFilter(this);
            connect(w, &QObject::destroyed, this, [this, w] { m_configs.remove(w); });
            it = m_configs.insert(w, Config());
        }
        return it.value();
    }

    const Config *achar(const QObject *w) const
    {
        auto it = m_configs.constFind(w);
        return it == m_configs.constEnd() ? nullptr : &it.value();
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::FocusOut) return false;
        const Config *c = achar(o);
        if (!c || !o->isWidgetType()) return false;
        auto *w = static_cast<QWidget *>(o);
        if (e->type() == QEvent::KeyPress) return tecla(w, *c, static_cast<QKeyEvent *>(e));
        return saida(w, *c, static_cast<QFocusEvent *>(e));
    }

private:
    using QObject::QObject;

    static bool tecla(QWidget *w, const Config &c, QKeyEvent *k)
    {
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                           && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (enter && (c.enter || c.valor)) {
            const auto antes = c.antesEnter;  // a tela pode mexer nas configurações
            QPointer<QWidget> vivo(w);
            if (antes) antes();
            if (vivo) AvancarFoco(vivo);
            return true;
        }
        if (!c.valor) return false;
        switch (k->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Delete:
            return false;
        default:
            break;
        }
        const QString t = k->text();
        if (t.isEmpty()) return false;  // movimento, Home, End...
        const QChar ch = t.at(0);
        if (t.size() == 1
            && ((ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char(',')
                || ch == QLatin1Char('\b')))
            return false;
        QApplication::beep();
        return true;
    }

    static bool saida(QWidget *w, const Config &c, QFocusEvent *f)
    {
        switch (f->reason()) {
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
            return false;
        default:
            break;
        }
        if (g_rodandoSaida > 0 || c.saida.isEmpty()) return false;
        if (!w->isEnabled() || !w->isVisible()) return false;
        const bool devolvido = rodarSaida(w, c.saida);
        // Com o foco de volta o QLineEdit não deve tratar a saída (apagaria
        // o cursor de um campo que continua focado).
        return devolvido || w->hasFocus();
    }

    QHash<const QObject *, Config> m_configs;
};

Config &config(QWidget *w) { return FiltroCampos::instancia()->config(w); }

class ValidadorCaixa : public QValidator {
public:
    ValidadorCaixa(bool maiusculas, QObject *pai) : QValidator(pai), m_maiusculas(maiusculas) {}
    State validate(QString &entrada, int &pos) const override
    {
        entrada = m_maiusculas ? entrada.toUpper() : entrada.toLower();
        pos = qBound(0, pos, int(entrada.size()));
        return Acceptable;
    }

private:
    bool m_maiusculas;
};

void forcarCaixa(QLineEdit *campo, bool maiusculas, int tamanhoMaximo)
{
    if (tamanhoMaximo > 0) campo->setMaxLength(tamanhoMaximo);
    // O campo com máscara já tem o próprio validador; a caixa dele vem da máscara.
    if (qobject_cast<CampoMascara *>(campo)) return;
    campo->setValidator(new ValidadorCaixa(maiusculas, campo));
    // Reaplica ao texto que já estava no campo.
    const QString t = campo->text();
    campo->setText(maiusculas ? t.toUpper() : t.toLower());
}

}  // namespace

const QStringList &Estados()
{
    static const QStringList lista = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("SE"),
        QStringLiteral("SP"), QStringLiteral("TO")};
    return lista;
}

const QStringList &TiposTelefone()
{
    static const QStringList lista = {QStringLiteral("Linha"), QStringLiteral("Celular"), QStringLiteral("Fax")};
    return lista;
}

const QStringList &Situacoes()
{
    static const QStringList lista = {QStringLiteral("ATIVO"), QStringLiteral("BLOQUEADO")};
    return lista;
}

void EnterComoTab(QWidget *campo, std::function<void()> antes)
{
    Config &c = config(campo);
    c.enter = true;
    if (antes) c.antesEnter = std::move(antes);
}

void FiltrarTeclaValor(QLineEdit *campo) { config(campo).valor = true; }

void TeclaPropria(QWidget *campo) { campo->setProperty(kTeclaPropria, true); }

void EnterComoTabNaTela(QWidget *tela)
{
    const auto filhos = tela->findChildren<QWidget *>();
    for (QWidget *w : filhos) {
        const bool edicao = qobject_cast<QLineEdit *>(w) != nullptr;
        if (!edicao && !qobject_cast<QComboBox *>(w)) continue;
        if (w->property(kTeclaPropria).toBool()) continue;
        QWidget *pai = w->parentWidget();
        if (edicao && (qobject_cast<QComboBox *>(pai) || qobject_cast<QAbstractSpinBox *>(pai))) continue;
        Config &c = config(w);
        if (!c.valor) c.enter = true;
    }
}

QWidget *ProximoCampo(QWidget *campo)
{
    QWidget *janela = campo->window();
    for (QWidget *w = campo->nextInFocusChain(); w && w != campo; w = w->nextInFocusChain()) {
        if (w->window() != janela || campo->isAncestorOf(w)) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
        if (!w->isEnabled() || !w->isVisibleTo(janela)) continue;
        return w;
    }
    return nullptr;
}

void AvancarFoco(QWidget *campo)
{
    if (QWidget *p = ProximoCampo(campo)) p->setFocus(Qt::TabFocusReason);
}

void aoSair(QWidget *campo, std::function<void()> passo) { config(campo).saida.append(std::move(passo)); }

void executarSaida(QWidget *campo)
{
    const Config *c = FiltroCampos::instancia()->achar(campo);
    if (c && !c->saida.isEmpty()) rodarSaida(campo, c->saida);
}

void sair(QWidget *campo)
{
    const quint64 antes = g_execucoes;
    QPointer<QWidget> proximo = ProximoCampo(campo);
    if (proximo && campo->hasFocus()) proximo->setFocus(Qt::TabFocusReason);
    if (g_execucoes != antes) return;
    // Janela inativa ou campo sem o foco: roda os passos aqui e só então
    // move o foco, sem disparar a saída de quem o tinha.
    const Config *c = FiltroCampos::instancia()->achar(campo);
    const bool devolvido = c && !c->saida.isEmpty() && rodarSaida(campo, c->saida);
    if (!devolvido && proximo) {
        ++g_rodandoSaida;
        proximo->setFocus(Qt::TabFocusReason);
        --g_rodandoSaida;
    }
}

void DevolverFoco(QWidget *campo)
{
    g_focoDevolvido = campo;
    ++g_rodandoSaida;
    campo->setFocus(Qt::OtherFocusReason);
    --g_rodandoSaida;
    if (auto *ed = qobject_cast<QLineEdit *>(campo)) ed->selectAll();
}

void FormatarValor(QLineEdit *campo)
{
    aoSair(campo, [campo] { FormatarValorAgora(campo); });
}

bool FormatarValorAgora(QLineEdit *campo)
{
    const ResultadoValor r = FormatarTextoValor(campo->text());
    if (r.ok) {
        if (campo->text() != r.texto) campo->setText(r.texto);
        return true;
    }
    DevolverFoco(campo);
    msg::erro(r.erro, QString());
    return false;
}

void ValidarData(QLineEdit *campo, bool nascimento)
{
    aoSair(campo, [campo, nascimento] { ValidarDataAgora(campo, nascimento); });
}

bool ValidarDataAgora(QLineEdit *campo, bool nascimento)
{
    const ResultadoData r = VerificarData(campo->text(), nascimento);
    if (r.focoDeVolta) DevolverFoco(campo);
    for (const msg::Mensagem &m : r.mensagens) msg::mostrar(m);
    return r.valida();
}

void MaiusculasForcadas(QLineEdit *campo, int tamanhoMaximo) { forcarCaixa(campo, true, tamanhoMaximo); }

void MinusculasForcadas(QLineEdit *campo, int tamanhoMaximo) { forcarCaixa(campo, false, tamanhoMaximo); }

void TamanhoMaximo(QLineEdit *campo, int tamanho) { campo->setMaxLength(tamanho); }

}  // namespace campos
