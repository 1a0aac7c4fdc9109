#include "common/campos.h"

#include "common/campomascara.h"
#include "data/dinheiro.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QComboBox>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <memory>

namespace campos {

namespace {

const char *const kTeclaPropria = "campos_teclaPropria";

struct Config {
    bool enter = false;
    bool valor = false;
    int tamanho = 0;             // limite de digitação; 0 = sem limite
    QPointer<QLineEdit> alvo;    // onde o limite vale (a edição de uma lista)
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
    bool falhou = false;
    for (const auto &passo : passos) {
        // Uma falha de dados num passo (uma consulta, por exemplo) aparece
        // aqui mesmo e encerra a saída como uma recusa.
        falhou = !msg::protegido(passo);
        if (falhou || !vivo || g_focoDevolvido == campo) break;
    }
    --g_rodandoSaida;
    const bool devolvido = vivo && (g_focoDevolvido == campo || falhou);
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
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::FocusOut:
        case QEvent::ContextMenu:
        case QEvent::Drop:
            break;
        default:
            return false;
        }
        const Config *c = achar(o);
        if (!c || !o->isWidgetType()) return false;
        auto *w = static_cast<QWidget *>(o);
        switch (e->type()) {
        case QEvent::KeyPress: return tecla(w, *c, static_cast<QKeyEvent *>(e));
        case QEvent::ContextMenu: return menuLimitado(*c, static_cast<QContextMenuEvent *>(e));
        case QEvent::Drop: return soltarLimitado(*c, static_cast<QDropEvent *>(e));
        default: return saida(w, *c, static_cast<QFocusEvent *>(e));
        }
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
            if (antes && !msg::protegido(antes)) return true;
            if (vivo) AvancarFoco(vivo);
            return true;
        }
        if (c.valor && !teclaDeValor(k)) {
            QApplication::beep();
            return true;
        }
        return teclaLimitada(c, k);
    }

    // Dígitos, vírgula, Backspace e as teclas sem texto (movimento, Delete,
    // Tab, Esc) passam no campo de dinheiro; os atalhos de edição também
    // (selecionar tudo, copiar, recortar, desfazer), e colar só quando o
    // texto colado é de dígitos e vírgula.
    static bool teclaDeValor(QKeyEvent *k)
    {
        for (QKeySequence::StandardKey atalho : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                                 QKeySequence::Undo, QKeySequence::Redo})
            if (k->matches(atalho)) return true;
        if (k->matches(QKeySequence::Paste)) return textoDeValor(QApplication::clipboard()->text());
        switch (k->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Delete:
            return true;
        default:
            break;
        }
        const QString t = k->text();
        if (t.isEmpty()) return true;  // movimento, Home, End...
        return t.size() == 1 && (t.at(0) == QLatin1Char('\b') || textoDeValor(t));
    }

    static bool textoDeValor(const QString &t)
    {
        if (t.isEmpty()) return false;
        for (QChar ch : t)
            if (!((ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char(','))) return false;
        return true;
    }

    // O campo onde o limite de tamanho vale agora; nullptr sem limite (ou
    // quando a máscara já limita).
    static QLineEdit *limitado(const Config &c)
    {
        if (c.tamanho <= 0 || !c.alvo || c.alvo->isReadOnly()) return nullptr;
        if (auto *m = qobject_cast<CampoMascara *>(c.alvo.data()); m && !m->mascara().isEmpty()) return nullptr;
        return c.alvo;
    }

    // Quanto ainda cabe, contando que o texto selecionado será substituído.
    static int espaco(int tamanho, QLineEdit *ed)
    {
        return tamanho - (int(ed->text().size()) - int(ed->selectedText().size()));
    }

    static void colar(int tamanho, QLineEdit *ed, QString texto)
    {
        texto.remove(QLatin1Char('\r'));
        texto.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const int cabe = qMax(0, espaco(tamanho, ed));
        if (texto.size() > cabe) {
            texto.truncate(cabe);
            // Não parte um caractere fora do plano básico ao meio.
            if (!texto.isEmpty() && texto.back().isHighSurrogate()) texto.chop(1);
            QApplication::beep();
        }
        if (!texto.isEmpty() || ed->hasSelectedText()) ed->insert(texto);
    }

    static bool teclaLimitada(const Config &c, QKeyEvent *k)
    {
        QLineEdit *ed = limitado(c);
        if (!ed) return false;
        if (k->matches(QKeySequence::Paste)) {
            colar(c.tamanho, ed, QApplication::clipboard()->text());
            return true;
        }
        if (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
        const QString t = k->text();
        if (t.isEmpty() || (t.size() == 1 && !t.at(0).isPrint())) return false;  // Backspace, Esc...
        if (t.size() <= espaco(c.tamanho, ed)) return false;
        QApplication::beep();
        return true;
    }

    // O menu de contexto do campo, com o "Colar" passando pelo limite.
    static bool menuLimitado(const Config &c, QContextMenuEvent *e)
    {
        QLineEdit *ed = limitado(c);
        if (!ed) return false;
        std::unique_ptr<QMenu> menu(ed->createStandardContextMenu());
        for (QAction *a : menu->actions()) {
            if (a->objectName() != QLatin1String("edit-paste")) continue;
            a->disconnect();
            QObject::connect(a, &QAction::triggered, ed,
                             [ed, t = c.tamanho] { colar(t, ed, QApplication::clipboard()->text()); });
        }
        menu->exec(e->globalPos());
        return true;
    }

    static bool soltarLimitado(const Config &c, QDropEvent *e)
    {
        QLineEdit *ed = limitado(c);
        if (!ed || !e->mimeData()->hasText()) return false;
        if (e->mimeData()->text().size() <= espaco(c.tamanho, ed)) return false;
        QApplication::beep();
        e->ignore();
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
    if (tamanhoMaximo > 0) TamanhoMaximo(campo, tamanhoMaximo);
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

const QString &MascaraTelefone()
{
    static const QString m = QStringLiteral("9999-9999|99999-9999;1;_");
    return m;
}

const QString &MascaraPlaca()
{
    static const QString m = QStringLiteral(">LLL-9999|>LLL9L99;1;_");
    return m;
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

namespace {

// O campo dono dos passos de saída: a edição de uma lista responde pela lista.
QWidget *donoDaSaida(QWidget *w)
{
    for (int i = 0; w && i < 2; ++i, w = w->parentWidget()) {
        const Config *c = FiltroCampos::instancia()->achar(w);
        if (c && !c->saida.isEmpty()) return w;
        if (!qobject_cast<QComboBox *>(w->parentWidget())) break;
    }
    return nullptr;
}

}  // namespace

bool ConcluirSaida(QWidget *origem)
{
    if (!origem || g_rodandoSaida > 0) return true;
    QWidget *janela = origem->window();
    QWidget *focado = janela->focusWidget();
    if (!focado || focado == origem || origem->isAncestorOf(focado)) return true;
    QWidget *campo = donoDaSaida(focado);
    if (!campo || !campo->isEnabled() || !campo->isVisible()) return true;
    // Só recusa quem avisou algo ou devolveu o foco ao campo. O passo que
    // passou e levou o foco adiante (o código achado manda para o valor) não
    // engole o clique.
    const quint64 caixas = msg::caixasMostradas();
    if (rodarSaida(campo, FiltroCampos::instancia()->achar(campo)->saida)) return false;
    return msg::caixasMostradas() == caixas;
}

void AoClicar(QAbstractButton *botao, QObject *contexto, std::function<void()> acao, std::function<void()> recuperar)
{
    QObject::connect(botao, &QAbstractButton::clicked, contexto,
                     [botao, acao = std::move(acao), recuperar = std::move(recuperar)] {
                         if (!ConcluirSaida(botao)) return;
                         msg::protegido(acao, recuperar);
                     });
}

void AoClicarSemSaida(QAbstractButton *botao, QObject *contexto, std::function<void()> acao,
                      std::function<void()> recuperar)
{
    QObject::connect(botao, &QAbstractButton::clicked, contexto,
                     [acao = std::move(acao), recuperar = std::move(recuperar)] { msg::protegido(acao, recuperar); });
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
    bool ok = false;
    QString erro;
    const QString texto = dinheiro::Reformatar(campo->text(), &ok, &erro);
    if (ok) {
        if (campo->text() != texto) campo->setText(texto);
        return true;
    }
    DevolverFoco(campo);
    msg::erro(erro, QString());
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

void TamanhoMaximo(QLineEdit *campo, int tamanho)
{
    // Nada de setMaxLength: ele corta também o setText.
    Config &c = config(campo);
    c.tamanho = tamanho;
    c.alvo = campo;
    // A lista editável recebe as teclas e as repassa à edição sem passar
    // pelos filtros dela: o limite fica também na lista.
    if (auto *lista = qobject_cast<QComboBox *>(campo->parentWidget()); lista && lista->lineEdit() == campo) {
        Config &cl = config(lista);
        cl.tamanho = tamanho;
        cl.alvo = campo;
    }
}

}  // namespace campos
