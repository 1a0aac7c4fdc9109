#pragma once

#include "output/dialogoimpressao.h"

class QCheckBox;

// "Tipos de Impressão" dos documentos das telas de operação (ordem de
// serviço, recibo): uma ou duas vias, que se excluem, e o caminho padrão
// seguido do número do documento mostrado na tela, refeito a cada abertura.
class DialogoDocumento : public saida::TDialogoImpressao {
    Q_OBJECT
public:
    DialogoDocumento(const saida::Membro &membro, QWidget *parent = nullptr);
    ~DialogoDocumento() override;

    QCheckBox *Ed2 = nullptr;  // "2 Vias ou Formulario Comum"
    QCheckBox *Ed1 = nullptr;  // "1 Via ou Formulario Carbonado"

    // Limpa e mostra sobre a tela do documento (modal para a aplicação).
    void mostrar(QWidget *tela);

    QString caminhoPadrao() const override;
    void LimparDialogo() override;

public slots:
    // Exige o tipo e uma das vias antes do despacho.
    void Btn_ImprimirClick() override;

protected:
    // Número do documento na tela que abriu o diálogo.
    virtual QString numeroDocumento() const = 0;
};
