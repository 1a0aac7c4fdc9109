#include "common/campomascara.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QValidator>

// O validador é o ponto por onde passa toda mudança de texto do QLineEdit,
// inclusive setText() e clear() vindos de outras telas: é aqui que o texto
// é encaixado na máscara antes de textChanged ser emitido.
class ValidadorMascara : public QValidator {
public:
    explicit ValidadorMascara(CampoMascara *campo) : QValidator(campo), m_campo(campo) {}
    State validate(QString &entrada, int &pos) const override
    {
        if (!m_campo->m_posicoes.isEmpty()) {
            int forma = 0;
            entrada = m_campo->ajustar(entrada, &forma);
            m_campo->usarForma(forma);
            pos = qBound(0, pos, int(entrada.size()));
        }
        return Acceptable;
    }

private:
    CampoMascara *m_campo;
};

CampoMascara::CampoMascara(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new ValidadorMascara(this));
    // Arrastar texto para dentro desarrumaria as posições.
    setDragEnabled(false);
    setAcceptDrops(false);
}

CampoMascara::CampoMascara(const QString &mascara, QWidget *parent) : CampoMascara(parent)
{
    setMascara(mascara);
}

CampoMascara *CampoMascara::data(const QString &nome, QWidget *parent)
{
    auto *e = new CampoMascara(QStringLiteral("!99/99/9999;1;_"), parent);
    e->setObjectName(nome);
    return e;
}

QVector<CampoMascara::Forma> CampoMascara::interpretar(const QString &mascara, QChar *branco)
{
    QVector<Forma> formas(1);
    Caixa caixa = Caixa::Livre;
    int i = 0;
    const int n = mascara.size();
    for (; i < n; ++i) {
        const QChar c = mascara.at(i);
        if (c == QLatin1Char(';')) break;
        Posicao p;
        switch (c.unicode()) {
        case '!':
            continue;
        case '|':
            formas.append(Forma());
            caixa = Caixa::Livre;
            continue;
        case '>':
            if (i + 1 < n && mascara.at(i + 1) == QLatin1Char('<')) {
                caixa = Caixa::Livre;
                ++i;
            } else {
                caixa = Caixa::Maiuscula;
            }
            continue;
        case '<':
            caixa = Caixa::Minuscula;
            continue;
        case '\\':
            if (i + 1 < n) p.literal = mascara.at(++i);
            break;
        case '0':
        case '9':
            p.tipo = Tipo::Digito;
            break;
        case '#':
            p.tipo = Tipo::DigitoSinal;
            break;
        case 'L':
        case 'l':
            p.tipo = Tipo::Letra;
            break;
        case 'A':
        case 'a':
            p.tipo = Tipo::LetraDigito;
            break;
        case 'C':
        case 'c':
            p.tipo = Tipo::Qualquer;
            break;
        default:
            p.literal = c;
            break;
        }
        p.caixa = caixa;
        formas.last().append(p);
    }
    // Depois do padrão: ";1;_" (literais guardados; caractere de branco).
    if (branco) {
        *branco = QLatin1Char('_');
        const QStringList campos = mascara.mid(i + 1).split(QLatin1Char(';'));
        if (i < n && campos.size() >= 2 && !campos.at(1).isEmpty()) *branco = campos.at(1).at(0);
    }
    return formas;
}

QString CampoMascara::textoVazio(const QString &mascara)
{
    QString r;
    // O vetor das formas fica numa variável: no for direto sobre
    // interpretar(...).constFirst() ele morreria antes do laço.
    const QVector<Forma> formas = interpretar(mascara, nullptr);
    for (const Posicao &p : formas.constFirst())
        r.append(p.tipo == Tipo::Literal ? p.literal : QLatin1Char(' '));
    return r;
}

QString CampoMascara::textoVazio() const { return textoVazio(m_mascara); }

void CampoMascara::setMascara(const QString &mascara)
{
    m_mascara = mascara;
    m_formas = interpretar(mascara, &m_branco);
    usarForma(0);
    if (!m_posicoes.isEmpty()) aplicar(ajustar(text()), 0);
    update();
}

void CampoMascara::usarForma(int k)
{
    k = qBound(0, k, int(m_formas.size()) - 1);
    m_forma = k;
    m_posicoes = m_formas.at(k);
}

bool CampoMascara::aceitaEm(const Posicao &p, QChar *c)
{
    if (p.caixa == Caixa::Maiuscula) *c = c->toUpper();
    else if (p.caixa == Caixa::Minuscula) *c = c->toLower();
    const bool digito = *c >= QLatin1Char('0') && *c <= QLatin1Char('9');
    switch (p.tipo) {
    case Tipo::Literal: return false;
    case Tipo::Digito: return digito;
    case Tipo::DigitoSinal: return digito || *c == QLatin1Char('+') || *c == QLatin1Char('-');
    case Tipo::Letra: return c->isLetter();
    case Tipo::LetraDigito: return digito || c->isLetter();
    case Tipo::Qualquer: return c->isPrint() && *c != QLatin1Char(' ');
    }
    return false;
}

// Texto do tamanho da forma com cada literal no lugar.
bool CampoMascara::posicional(const Forma &f, const QString &s)
{
    if (s.size() != f.size()) return false;
    for (int i = 0; i < f.size(); ++i)
        if (f.at(i).tipo == Tipo::Literal && s.at(i) != f.at(i).literal) return false;
    return true;
}

QString CampoMascara::encaixarPosicional(const Forma &f, const QString &s, bool *inteiro)
{
    QString r(f.size(), QLatin1Char(' '));
    bool ok = true;
    for (int i = 0; i < f.size(); ++i) {
        QChar c = s.at(i);
        if (f.at(i).tipo == Tipo::Literal) r[i] = f.at(i).literal;
        else if (aceitaEm(f.at(i), &c)) r[i] = c;
        else if (c != QLatin1Char(' ')) ok = false;
    }
    if (inteiro) *inteiro = ok;
    return r;
}

// Texto incompleto ou só com os digitáveis: preenche na ordem, pulando os
// literais que vierem no lugar certo. inteiro: nada recusado nem sobrando.
QString CampoMascara::encaixarEmOrdem(const Forma &f, const QString &s, bool *inteiro)
{
    QString r(f.size(), QLatin1Char(' '));
    bool ok = true;
    int j = 0;
    for (int i = 0; i < f.size(); ++i) {
        if (f.at(i).tipo == Tipo::Literal) {
            r[i] = f.at(i).literal;
            if (j < s.size() && s.at(j) == f.at(i).literal) ++j;
            continue;
        }
        if (j < s.size()) {
            QChar c = s.at(j++);
            if (aceitaEm(f.at(i), &c)) r[i] = c;
            else if (c != QLatin1Char(' ')) ok = false;
        }
    }
    if (inteiro) *inteiro = ok && j == s.size();
    return r;
}

// Põe os caracteres digitáveis (brancos como espaço) nas posições livres da
// forma, na ordem; false se algum não cabe ou não é aceito ali.
bool CampoMascara::dispor(const Forma &f, const QString &conteudo, QString *r)
{
    QString t(f.size(), QLatin1Char(' '));
    int j = 0;
    for (int i = 0; i < f.size(); ++i) {
        if (f.at(i).tipo == Tipo::Literal) {
            t[i] = f.at(i).literal;
        } else if (j < conteudo.size()) {
            QChar c = conteudo.at(j++);
            if (c != QLatin1Char(' ') && !aceitaEm(f.at(i), &c)) return false;
            t[i] = c;
        }
    }
    if (j < conteudo.size()) return false;
    *r = t;
    return true;
}

// A forma do texto: a em que ele está escrito com tudo aceito, senão a que
// o comporta inteiro na ordem; sem nenhuma, como num campo de uma forma só
// (o que não cabe vira branco).
QString CampoMascara::ajustar(const QString &s, int *forma) const
{
    QVector<int> ordem{m_forma};
    for (int i = 0; i < m_formas.size(); ++i)
        if (i != m_forma) ordem.append(i);
    int k = -1;
    QString r;
    for (int i : ordem) {
        bool inteiro = false;
        if (!posicional(m_formas.at(i), s)) continue;
        const QString t = encaixarPosicional(m_formas.at(i), s, &inteiro);
        if (inteiro || m_formas.size() == 1) {
            k = i;
            r = t;
            break;
        }
    }
    for (int i = 0; k < 0 && i < m_formas.size(); ++i) {
        bool inteiro = false;
        const QString t = encaixarEmOrdem(m_formas.at(i), s, &inteiro);
        if (inteiro) {
            k = i;
            r = t;
        }
    }
    for (int i = 0; k < 0 && i < m_formas.size(); ++i)
        if (posicional(m_formas.at(i), s)) {
            k = i;
            r = encaixarPosicional(m_formas.at(i), s, nullptr);
        }
    if (k < 0) {
        k = 0;
        r = encaixarEmOrdem(m_formas.constFirst(), s, nullptr);
    }
    // Sem nada digitado o campo volta à primeira forma: o texto vazio é um só.
    if (k > 0) {
        bool vazio = true;
        for (int i = 0; vazio && i < r.size(); ++i)
            if (m_formas.at(k).at(i).tipo != Tipo::Literal && r.at(i) != QLatin1Char(' ')) vazio = false;
        if (vazio) {
            k = 0;
            r = textoVazio(m_mascara);
        }
    }
    if (forma) *forma = k;
    return r;
}

void CampoMascara::aplicar(const QString &novo, int cursor)
{
    if (novo != text()) setText(novo);
    setCursorPosition(qBound(0, cursor, int(novo.size())));
}

int CampoMascara::proximaEditavel(int pos) const
{
    while (pos < m_posicoes.size() && literal(pos)) ++pos;
    return pos;
}

int CampoMascara::anteriorEditavel(int pos) const
{
    while (pos >= 0 && literal(pos)) --pos;
    return pos;
}

void CampoMascara::apagarSelecao()
{
    QString s = text();
    const int ini = selectionStart();
    const int fim = ini + selectedText().size();
    for (int i = ini; i < fim && i < s.size(); ++i)
        if (!literal(i)) s[i] = QLatin1Char(' ');
    aplicar(s, ini);
}

// Digitação por cima (sem deslocar o resto), como no campo com máscara do
// sistema antigo. Um separador digitado avança até depois dele: "1/" deixa
// o dia com um dígito e um branco e segue para o mês.
void CampoMascara::digitar(QChar c)
{
    QString s = text();
    int pos = cursorPosition();
    if (hasSelectedText()) {
        pos = selectionStart();
        const int fim = pos + selectedText().size();
        for (int i = pos; i < fim && i < s.size(); ++i)
            if (!literal(i)) s[i] = QLatin1Char(' ');
    }
    const int n = m_posicoes.size();

    if (pos < n && literal(pos) && m_posicoes.at(pos).literal == c) {
        aplicar(s, pos + 1);
        return;
    }
    const int p = proximaEditavel(pos);
    QChar ch = c;
    if (p < n && aceita(p, &ch)) {
        s[p] = ch;
        aplicar(s, proximaEditavel(p + 1));
        return;
    }
    // Separador logo atrás do cursor: o cursor já passou por ele sozinho
    // ("10/" depois de "10"), então não há o que fazer.
    if (pos > 0 && pos <= n && literal(pos - 1) && m_posicoes.at(pos - 1).literal == c) {
        aplicar(s, pos);
        return;
    }
    for (int i = pos; i < n; ++i) {
        if (!literal(i)) continue;
        if (m_posicoes.at(i).literal == c) {
            aplicar(s, i + 1);
            return;
        }
        break;
    }
    if (m_formas.size() > 1 && trocarForma(s, pos, c)) return;
    QApplication::beep();
}

// O caractere não cabe na forma atual: procura, na ordem, outra forma em que
// os caracteres já digitados, com este no lugar do cursor, caibam. Um literal
// digitado serve se a outra forma tem esse literal logo antes do cursor
// ("98765-" passa o telefone para a forma de nove algarismos).
bool CampoMascara::trocarForma(const QString &s, int pos, QChar c)
{
    const int n = m_posicoes.size();
    QString conteudo;
    int indice = -1;
    for (int i = 0; i < n; ++i) {
        if (literal(i)) continue;
        if (indice < 0 && i >= pos) indice = conteudo.size();
        conteudo.append(s.at(i));
    }
    if (indice < 0) indice = conteudo.size();
    QString apos = conteudo;
    if (indice < apos.size()) apos[indice] = c;
    else apos.append(c);
    while (conteudo.endsWith(QLatin1Char(' '))) conteudo.chop(1);
    while (apos.endsWith(QLatin1Char(' '))) apos.chop(1);

    // Posição, na forma f, do editável de número 'indice'.
    auto posicaoDoEditavel = [](const Forma &f, int indice) {
        for (int i = 0, e = 0; i < f.size(); ++i)
            if (f.at(i).tipo != Tipo::Literal && e++ == indice) return i;
        return int(f.size());
    };
    for (int k = 0; k < m_formas.size(); ++k) {
        if (k == m_forma) continue;
        const Forma &f = m_formas.at(k);
        const int p = posicaoDoEditavel(f, indice);
        QString r;
        if (p > 0 && f.at(p - 1).tipo == Tipo::Literal && f.at(p - 1).literal == c && indice >= conteudo.size()
            && dispor(f, conteudo, &r)) {
            usarForma(k);
            aplicar(r, p);
            return true;
        }
        if (p < f.size() && dispor(f, apos, &r)) {
            usarForma(k);
            aplicar(r, proximaEditavel(p + 1));
            return true;
        }
    }
    return false;
}

void CampoMascara::colar(const QString &texto)
{
    for (QChar c : texto)
        if (c.isPrint()) digitar(c);
}

void CampoMascara::keyPressEvent(QKeyEvent *e)
{
    if (m_posicoes.isEmpty()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        if (!isReadOnly()) colar(QApplication::clipboard()->text());
        return;
    }
    if (e->matches(QKeySequence::Cut)) {
        if (!isReadOnly() && hasSelectedText()) {
            copy();
            apagarSelecao();
        }
        return;
    }
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Backspace) {
        if (hasSelectedText()) {
            apagarSelecao();
        } else {
            const int p = anteriorEditavel(cursorPosition() - 1);
            if (p >= 0) {
                QString s = text();
                s[p] = QLatin1Char(' ');
                aplicar(s, p);
            }
        }
        return;
    }
    if (e->key() == Qt::Key_Delete) {
        if (hasSelectedText()) {
            apagarSelecao();
        } else {
            const int p = proximaEditavel(cursorPosition());
            if (p < m_posicoes.size()) {
                QString s = text();
                s[p] = QLatin1Char(' ');
                aplicar(s, p);
            }
        }
        return;
    }
    const QString t = e->text();
    if (!t.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && t.at(0).isPrint()) {
        for (QChar c : t) digitar(c);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void CampoMascara::paintEvent(QPaintEvent *e)
{
    QLineEdit::paintEvent(e);
    if (m_posicoes.isEmpty() || m_branco == QLatin1Char(' ') || echoMode() != QLineEdit::Normal) return;
    // Os brancos ficam como espaços no texto; aqui se desenha o sublinhado
    // em cada posição a preencher. A posição x sai do retângulo do cursor,
    // que o QLineEdit desenha 5 px para dentro do retângulo devolvido.
    const QString t = text();
    const QFontMetricsF fm(font());
    const QRect rc = cursorRect();
    const qreal xRef = rc.left() + 5 - fm.horizontalAdvance(t.left(cursorPosition()));
    const qreal base = rc.top() + fm.ascent() + 1;
    const qreal largura = fm.horizontalAdvance(QLatin1Char(' '));
    QPainter p(this);
    p.setClipRect(contentsRect());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    for (int i = 0; i < t.size() && i < m_posicoes.size(); ++i) {
        if (literal(i) || t.at(i) != QLatin1Char(' ')) continue;
        const qreal x = xRef + fm.horizontalAdvance(t.left(i));
        p.drawLine(QPointF(x + 0.5, base), QPointF(x + largura - 0.5, base));
    }
}
