#pragma once

#include "common/pesquisa.h"

// "Pesquisa de Duplicatas/Faturas Emitidas": uma linha por parcela; a escolha
// carrega a fatura inteira na emissão.
class TTarvelisco0051_1 : public pesquisa::DialogoPesquisa {
    Q_OBJECT
public:
    explicit TTarvelisco0051_1(QWidget *parent = nullptr);
};

namespace faturas {
// Colunas das grades de parcelas (pesquisa e consulta), na ordem da tela.
QVector<pesquisa::Coluna> colunasDuplicatas();
}  // namespace faturas
