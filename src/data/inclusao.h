#pragma once

#include "data/esquema.h"
#include "data/instrucaogravacao.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

namespace dados {

class BancoDados;

// Inclusão repetida de linhas numa tabela (cargas em lote): uma instrução
// preparada (InstrucaoGravacao), com cada texto convertido como o resto do
// programa grava.
class Inclusao {
public:
    Inclusao(BancoDados &banco, const QString &tabela, const QStringList &campos);
    Inclusao(const Inclusao &) = delete;
    Inclusao &operator=(const Inclusao &) = delete;

    // Um valor por campo, na ordem dada; lança ErroDados com o texto da
    // conversão recusada ou do banco.
    void incluir(const QStringList &valores);
    // Valores já na forma do banco, lidos de outro banco por
    // Cursor::valoresGuardados (cópia entre bancos): vão como estão, sem
    // conversão, inclusive o número de um contador automático.
    void incluirGuardados(const QVector<QVariant> &valores);

private:
    QString m_tabela;
    QVector<TipoCampo> m_tipos;  // de cada campo, na ordem dada
    QVector<QVariant> m_valores; // convertidos; ligados até a gravação
    InstrucaoGravacao m_instrucao;
};

}  // namespace dados
