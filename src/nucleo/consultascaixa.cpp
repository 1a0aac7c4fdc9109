#include "nucleo/consultascaixa.h"

#include "data/consulta.h"

namespace caixa::consultas {

void consolidacao(dados::Consulta &q, const QString &de, const QString &ate)
{
    q.limpar();
    q.onde(QStringLiteral("DtPag"), QStringLiteral(">="), de)
        .onde(QStringLiteral("DtPag"), QStringLiteral("<="), ate)
        .ordenarPor(QStringLiteral("DtPag;NumLanc"));
}

void contas(dados::Consulta &q, const QString &status, const QString &codDesp, const QString &de, const QString &ate)
{
    q.limpar();
    q.onde(QStringLiteral("Status"), QStringLiteral("="), status);
    if (!codDesp.isEmpty()) q.onde(QStringLiteral("CodDesp"), QStringLiteral("="), codDesp);
    q.onde(QStringLiteral("DtVenc"), QStringLiteral(">="), de)
        .onde(QStringLiteral("DtVenc"), QStringLiteral("<="), ate)
        .ordenarPor(QStringLiteral("DtVenc;NumLanc"));
}

}  // namespace caixa::consultas
