#include "common/inclusaonumerada.h"

#include "common/codigocadastro.h"
#include "common/mensagens.h"
#include "common/telaoperacao.h"
#include "data/bancodados.h"
#include "data/consulta.h"
#include "data/errodados.h"
#include "data/transacao.h"
#include "nucleo/numeracao.h"

namespace operacao {

namespace {

bool numeroGravado(const QString &tabela, const QString &campo, const QString &numero)
{
    dados::Consulta q(banco(), tabela);
    q.onde(campo, QStringLiteral("="), numero);
    return !q.vazia();
}

// O maior número gravado mais um, e sempre depois do tomado: chaves fora do
// padrão (um número curto digitado) não fazem a busca voltar ao mesmo número.
QString seguinte(const QString &tabela, const QString &campo, const QString &tomado)
{
    QString erro;
    QString n = proximoNumero(tabela, campo, &erro);
    if (!n.isEmpty() && n.toLongLong() <= tomado.toLongLong()) {
        const numeracao::Proximo p = numeracao::proximoNumero(tomado, numeracao::kDigitosDocumento);
        n = p.numero;
        erro = p.erro;
    }
    if (n.isEmpty()) throw dados::ErroDados(erro);
    return n;
}

}  // namespace

QString incluirNumerado(const QString &tabela, const QString &campo, const QString &numero, bool renumerar,
                        const std::function<void(const QString &)> &gravar)
{
    QString tentativa = numero;
    for (;;) {
        try {
            dados::Transacao t(banco());
            banco().travarInclusoes(tabela);
            if (!numeroGravado(tabela, campo, tentativa)) {
                gravar(tentativa);
                t.confirmar();
                return tentativa;
            }
        } catch (const dados::ErroDados &e) {
            // Chave duplicada de quem gravou o número sem passar pela trava;
            // qualquer outra recusa (outra chave, conexão) sobe.
            if (!e.chaveDuplicada() || !numeroGravado(tabela, campo, tentativa)) throw;
        }
        if (!renumerar) return QString();
        tentativa = seguinte(tabela, campo, tentativa);
    }
}

void avisarNumeroTrocado(const QString &pedido, const QString &gravado, const QString &gravadoComo)
{
    if (gravado.isEmpty() || gravado == pedido) return;
    msg::informacao(QStringLiteral("O número %1 foi usado por outra estação; %2 com o número %3.")
                        .arg(pedido, gravadoComo, gravado));
}

}  // namespace operacao
