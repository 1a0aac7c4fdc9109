#pragma once

#include "nucleo/vencimentos.h"

#include <QString>
#include <QVector>

namespace dados {
class BancoDados;
}

// Gravação das parcelas de uma duplicata/fatura em tbdupfat. Uma fatura é o
// par cliente + número; cada parcela é uma linha. Toda mudança de várias
// linhas é uma transação só: uma falha não muda nada.
namespace faturas {

extern const char *const kTabela;  // "tbdupfat"

struct Fatura {
    QString codcli, cliente, duplicata, valor, emissao;  // valor "##0.00", emissão "dd/mm/yyyy"
    QVector<Parcela> parcelas;
};

// Uma linha gravada de tbdupfat.
struct LinhaFatura {
    qint64 cont = 0;
    QString duplicata, parcela, codcli, cliente, valor, emissao, vencimento, pagamento, status, data1, data2;
};

// Número da parcela do rótulo "k/n" (0 quando o rótulo não tem número).
int numeroParcela(const QString &rotulo);

// Inclui uma fatura nova, numa transação; false, sem gravar nada, quando o
// cliente já tem fatura com esse número (também gravada por outra estação
// agora mesmo). Lança dados::ErroDados; nesse caso nada mudou.
bool incluir(dados::BancoDados &banco, const Fatura &f);
// Troca as linhas da fatura pelas parcelas dadas, numa transação. A parcela
// já paga (mesmo número) continua paga, com a sua data de pagamento. Com
// codcliOriginal/numeroOriginal, as linhas trocadas são as da fatura
// carregada, mesmo que o cliente ou o número tenham mudado; false, sem mudar
// nada, quando a chave nova já é de outra fatura. Lança dados::ErroDados;
// nesse caso nada mudou.
bool gravar(dados::BancoDados &banco, const Fatura &f, const QString &codcliOriginal = QString(),
            const QString &numeroOriginal = QString());

// A fatura já tem linhas gravadas.
bool existe(dados::BancoDados &banco, const QString &codcli, const QString &duplicata);

// As linhas da fatura na ordem da tabela.
QVector<LinhaFatura> carregar(dados::BancoDados &banco, const QString &codcli, const QString &duplicata);

// Apaga todas as linhas da fatura numa transação; devolve quantas.
int excluir(dados::BancoDados &banco, const QString &codcli, const QString &duplicata);

// Baixa da parcela de CONT dado: só uma parcela em aberto é paga.
enum class Baixa { Feita, JaPaga, Inexistente };
Baixa baixar(dados::BancoDados &banco, qint64 cont, const QString &pagamento);

}  // namespace faturas
