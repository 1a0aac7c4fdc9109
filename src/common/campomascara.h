#pragma once

#include <QLineEdit>
#include <QVector>

// Campo com máscara de edição no formato "padrão;1;branco" ("!99/99/9999;1;_").
//
// O texto guardado no QLineEdit já é o texto que o programa lê: literais no
// lugar e brancos como espaços (data vazia = "  /  /    "). Por isso text(),
// texto() e a propriedade "text" dão sempre o mesmo resultado, e setText()
// de qualquer lugar passa pela máscara. O caractere de branco ('_') só é
// desenhado na tela.
//
// Padrão: '9'/'0' dígito, 'L'/'l' letra, 'A'/'a' letra ou dígito, 'C'/'c'
// qualquer caractere, '#' dígito ou sinal, '>' maiúsculas a seguir, '<'
// minúsculas, "<>" desliga, '\' torna o próximo literal, '!' aceito (com os
// literais guardados não muda o texto). Máscara vazia = campo comum.
//
// '|' separa formas do mesmo campo ("9999-9999|99999-9999;1;_"): o campo
// nasce e volta, vazio, na primeira; quando o que se digita não cabe na forma
// atual (o nono algarismo, a letra da placa nova) ele passa para a primeira
// forma em que cabe, com os caracteres na mesma ordem. setText escolhe a
// forma em que o texto está escrito, ou a primeira que o comporta inteiro.
class CampoMascara : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString mascara READ mascara WRITE setMascara)

public:
    explicit CampoMascara(QWidget *parent = nullptr);
    explicit CampoMascara(const QString &mascara, QWidget *parent = nullptr);

    // Campo de data "!99/99/9999;1;_" com o nome do controle; a conferência
    // na saída fica com quem o cria (ValidarData ou a regra da tela).
    static CampoMascara *data(const QString &nome, QWidget *parent);

    QString mascara() const { return m_mascara; }
    // Trocar a máscara reaplica o texto atual na nova; "" tira a máscara e
    // deixa o texto como está.
    void setMascara(const QString &mascara);

    QString texto() const { return text(); }
    // Aceita o texto completo ("31/12/2007") ou só os caracteres digitáveis
    // ("31122007"); o que não cabe na posição vira branco.
    void setTexto(const QString &texto) { setText(texto); }

    // Texto do campo sem nada digitado ("  /  /    "); "" sem máscara.
    QString textoVazio() const;
    bool vazio() const { return text() == textoVazio(); }
    static QString textoVazio(const QString &mascara);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    friend class ValidadorMascara;
    enum class Tipo : char { Literal, Digito, DigitoSinal, Letra, LetraDigito, Qualquer };
    enum class Caixa : char { Livre, Maiuscula, Minuscula };
    struct Posicao {
        Tipo tipo = Tipo::Literal;
        QChar literal;
        Caixa caixa = Caixa::Livre;
    };

    using Forma = QVector<Posicao>;

    static QVector<Forma> interpretar(const QString &mascara, QChar *branco);
    static bool aceitaEm(const Posicao &p, QChar *c);
    bool aceita(int pos, QChar *c) const { return aceitaEm(m_posicoes.at(pos), c); }
    static QString encaixarPosicional(const Forma &f, const QString &s, bool *inteiro);
    static QString encaixarEmOrdem(const Forma &f, const QString &s, bool *inteiro);
    static bool dispor(const Forma &f, const QString &conteudo, QString *r);
    static bool posicional(const Forma &f, const QString &s);
    QString ajustar(const QString &s, int *forma = nullptr) const;
    void usarForma(int k);
    bool trocarForma(const QString &s, int pos, QChar c);
    void aplicar(const QString &novo, int cursor);
    void aoMudarTexto();
    void digitar(QChar c);
    void colar(const QString &s);
    void apagarSelecao();
    int proximaEditavel(int pos) const;
    int anteriorEditavel(int pos) const;
    bool literal(int pos) const { return m_posicoes.at(pos).tipo == Tipo::Literal; }

    QString m_mascara;
    QVector<Forma> m_formas;
    int m_forma = 0;
    Forma m_posicoes;  // a forma atual
    QChar m_branco = QLatin1Char('_');
    bool m_ajustando = false;
};
