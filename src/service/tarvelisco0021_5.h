#pragma once

#include "dialogoimpressao.h"

class QCheckBox;
class TTarvelisco0021_0;

// Tipos de Impressão da ordem de serviço (chave "21_0"): além do tipo, o
// número de vias e o código de barras do documento gráfico.
class TTarvelisco0021_5 : public saida::TDialogoImpressao {
    Q_OBJECT
public:
    explicit TTarvelisco0021_5(QWidget *parent = nullptr);
    ~TTarvelisco0021_5() override;

    QCheckBox *Ed2 = nullptr;     // "2 Vias ou Formulario Comum"
    QCheckBox *Ed1 = nullptr;     // "1 Via ou Formulario Carbonado"
    QCheckBox *Ed_Bar = nullptr;  // código de barras, só no gráfico

    // Limpa e mostra sobre a tela de ordem (modal para a aplicação).
    void mostrar(TTarvelisco0021_0 *ordem);

    QString caminhoPadrao() const override;
    void LimparDialogo() override;

    // Campos da tela e dos cadastros que o documento lê (também para testes).
    static QHash<QString, QString> camposDocumento(const TTarvelisco0021_0 &ordem, bool duasVias, bool codigoBarras);

public slots:
    void Btn_ImprimirClick() override;

protected:
    void prepararContexto(saida::Contexto &ctx) override;
};
