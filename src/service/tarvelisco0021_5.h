#pragma once

#include "service/dialogodocumento.h"

class QCheckBox;
class TTarvelisco0021_0;

// Tipos de Impressão da ordem de serviço (chave "21_0"): além do tipo, o
// número de vias e o código de barras do documento gráfico.
class TTarvelisco0021_5 : public DialogoDocumento {
    Q_OBJECT
public:
    explicit TTarvelisco0021_5(QWidget *parent = nullptr);

    QCheckBox *Ed_Bar = nullptr;  // código de barras, só no gráfico

    // Campos da tela e dos cadastros que o documento lê (também para testes).
    static QHash<QString, QString> camposDocumento(const TTarvelisco0021_0 &ordem, bool duasVias, bool codigoBarras);

protected:
    QString numeroDocumento() const override;
    void prepararContexto(saida::Contexto &ctx) override;
};
