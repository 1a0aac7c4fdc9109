#pragma once

#include <QString>

namespace dados {

// Trava de registro tomada ao entrar em edição. Com SQLite uma só estação
// guarda os dados, então basta uma tabela de travas do processo; um motor de
// servidor implementa esta interface com travas de linha de verdade.
class TravaRegistros {
public:
    virtual ~TravaRegistros() = default;
    // false quando outro dono já tem o registro.
    virtual bool travar(const QString &arquivo, const QString &tabela, qint64 id, const void *dono) = 0;
    virtual void liberar(const QString &arquivo, const QString &tabela, qint64 id, const void *dono) = 0;
};

// Travas guardadas na memória do processo, compartilhadas por todas as
// conexões abertas nele.
TravaRegistros &travasDoProcesso();

}  // namespace dados
