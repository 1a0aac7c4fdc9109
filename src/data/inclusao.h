#pragma once

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace dados {

class BancoDados;
struct DefTabela;

// Inclusão repetida de linhas numa tabela (cargas em lote): uma instrução
// preparada, com cada texto convertido como o resto do programa grava.
class Inclusao {
public:
    Inclusao(BancoDados &banco, const QString &tabela, const QStringList &campos);
    // Um valor por campo, na ordem dada; lança ErroDados com o texto da
    // conversão recusada ou do banco.
    void incluir(const QStringList &valores);
    // Valores já na forma do banco, lidos de outro banco por
    // Cursor::valoresGuardados (cópia entre bancos): vão como estão, sem
    // conversão, inclusive o número de um contador automático.
    void incluirGuardados(const QVector<QVariant> &valores);

private:
    BancoDados &m_banco;
    const DefTabela &m_def;
    QStringList m_campos;
    QSqlQuery m_q;
};

}  // namespace dados
