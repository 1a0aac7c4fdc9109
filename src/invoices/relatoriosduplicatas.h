#pragma once

#include "reports/telarelatorio.h"

// As seis telas de relatório de duplicatas/faturas: em aberto (pelo
// vencimento), pagas (pelo pagamento) e emitidas (pela emissão), de todos os
// clientes no período ou de um cliente.
class TelaRelatorioDuplicatas : public relatorios::TelaRelatorio {
    Q_OBJECT
public:
    enum Tipo { Aberto, Pagas, Emitidas };
    TelaRelatorioDuplicatas(Tipo tipo, bool cliente, QWidget *parent = nullptr);

protected:
    QString conferir() override;
    bool preparar() override;

private:
    Tipo m_tipo;
};

namespace faturas {
void criarTelasRelatorios(QWidget *pai);
}
