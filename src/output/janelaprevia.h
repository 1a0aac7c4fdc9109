#pragma once

#include "output/folhasgravadas.h"

#include <QDateTime>
#include <QDialog>
#include <QPicture>

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;

namespace saida {

class Linhas;
class FolhaPrevia;

// Janela da prévia gráfica: mostra uma página das folhas gravadas por vez
// (só ela fica na memória), com navegação, zoom e impressão. A impressão
// desenha o relatório de novo direto na impressora, com o mesmo momento
// da prévia, lendo as linhas outra vez desde o início.
class JanelaPrevia : public QDialog {
    Q_OBJECT
public:
    JanelaPrevia(const grafico::Relatorio &r, Linhas *linhas, FolhasGravadas &folhas, const QDateTime &momento,
                 QWidget *parent = nullptr);

    int paginaAtual() const;
    void irPara(int pagina);
    // Zoom em relação ao tamanho real da página (1 = 100 %).
    void definirZoom(qreal zoom);
    qreal zoom() const { return m_zoom; }

private:
    void imprimir();
    void ajustarLargura();
    void atualizar();

    const grafico::Relatorio &m_rel;
    Linhas *m_linhas;
    FolhasGravadas &m_folhas;
    QDateTime m_momento;
    qreal m_zoom = 1;
    QScrollArea *m_rolagem = nullptr;
    FolhaPrevia *m_folha = nullptr;
    QSpinBox *m_pagina = nullptr;
    QLabel *m_total = nullptr;
    QAction *m_primeira = nullptr, *m_anterior = nullptr, *m_proxima = nullptr, *m_ultima = nullptr;
};

}  // namespace saida
