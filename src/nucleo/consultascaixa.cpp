#include "nucleo/consultascaixa.h"

#include "data/consulta.h"

namespace caixa::consultas {

namespace {

// Os campos que os três motores leem: o status, o código e a nota do
// lançamento não são impressos.
const QString kCamposImpressos = QStringLiteral("NumLanc;Descricao;CodDesp;DescDesp;Entrada;Saida;DtVenc;DtPag");

}  // namespace

void consolidacao(dados::Consulta &q, const QString &de, const QString &ate)
{
    q.limpar();
    q.onde(QStringLiteral("DtPag"), QStringLiteral(">="), de)
        .onde(QStringLiteral("DtPag"), QStringLiteral("<="), ate)
        .selecionar(kCamposImpressos)
        .ordenarPor(QStringLiteral("DtPag;NumLanc"));
}

void contas(dados::Consulta &q, const QString &status, const QString &codDesp, const QString &de, const QString &ate)
{
    q.limpar();
    q.onde(QStringLiteral("Status"), QStringLiteral("="), status);
    if (!codDesp.isEmpty()) q.onde(QStringLiteral("CodDesp"), QStringLiteral("="), codDesp);
    q.onde(QStringLiteral("DtVenc"), QStringLiteral(">="), de)
        .onde(QStringLiteral("DtVenc"), QStringLiteral("<="), ate)
        .selecionar(kCamposImpressos)
        .ordenarPor(QStringLiteral("DtVenc;NumLanc"));
}

}  // namespace caixa::consultas
