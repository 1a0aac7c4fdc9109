#pragma once

#include "service/dialogodocumento.h"

class TTarvelisco0022_0;

// Tipos de Impressão do recibo (chave "22_0"): uma ou duas vias; o HTML
// fica no caminho padrão, só "Criar um Arquivo" deixa mudar o caminho.
class TTarvelisco0022_4 : public DialogoDocumento {
    Q_OBJECT
public:
    explicit TTarvelisco0022_4(QWidget *parent = nullptr);

    // Campos da tela e do cliente de código exatamente igual que o
    // documento lê (também para testes).
    static QHash<QString, QString> camposDocumento(const TTarvelisco0022_0 &recibo, bool duasVias);

protected:
    QString numeroDocumento() const override;
    void prepararContexto(saida::Contexto &ctx) override;
};
