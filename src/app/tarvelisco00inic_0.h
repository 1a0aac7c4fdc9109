#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>

// Janela de abertura: sem borda, área de 313 x 121 na posição 240, 226 da
// tela, fundo branco e uma figura esticada que a preenche.
class TTarvelisco00Inic_0 : public QWidget {
public:
    TTarvelisco00Inic_0();

    static constexpr int kLargura = 313;
    static constexpr int kAltura = 121;
    static QString titulo() { return QStringLiteral("Tarvelisco Quorvane"); }
    static QString subtitulo() { return QStringLiteral("Sistema para Controle de Empresa de Motoboy"); }

    // A figura da abertura; o título e o subtítulo saem inteiros, com a
    // fonte reduzida até caberem na largura.
    static QImage figura();
    static QFont fonteQueCabe(const QString &texto, QFont base, int largura);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage m_figura;
};
