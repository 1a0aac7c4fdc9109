#pragma once

#include "data/esquema.h"
#include "data/inclusao.h"
#include "data/instrucaogravacao.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

namespace dados {

class BancoDados;

// Gravação repetida pela chave da tabela (importação de cadastros): chave
// existente tem os campos dados alterados (os outros ficam como estão),
// chave nova é incluída. Faz o que Cursor::localizarChave + editar/inserir +
// gravar fazem, com os mesmos textos convertidos e as mesmas travas, mas
// com instruções preparadas uma vez e sem reler o registro gravado: numa
// importação de cem mil clientes o cursor custava três vezes a gravação.
class GravacaoPorChave {
public:
    // Os campos da chave precisam estar entre os campos; os de contador
    // automático ficam de fora (numerados pelo banco, como no cursor).
    GravacaoPorChave(BancoDados &banco, const QString &tabela, const QStringList &campos);
    // Avisa os cursores abertos na tabela, como cada gravação de um cursor.
    ~GravacaoPorChave();
    GravacaoPorChave(const GravacaoPorChave &) = delete;
    GravacaoPorChave &operator=(const GravacaoPorChave &) = delete;

    // Um texto por campo, na ordem dada. Lança ErroDados com o texto da
    // conversão recusada, do banco, ou com o registro travado por outro usuário.
    void gravar(const QStringList &valores);

private:
    qint64 buscar();

    BancoDados &m_banco;
    const DefTabela &m_def;
    QVector<int> m_posicoes;       // de cada campo gravado na lista recebida
    QVector<TipoCampo> m_tipos;    // de cada campo gravado
    QVector<int> m_chave;          // posições da chave entre os campos gravados
    QString m_sqlBusca;
    QVector<QVariant> m_valores;   // convertidos, na ordem dos campos gravados
    QVector<QVariant> m_valoresChave;
    QVector<QVariant> m_valoresAlteracao;  // os campos e o rowid por último
    Inclusao m_inclusao;
    InstrucaoGravacao m_alteracao;
    bool m_gravou = false;
};

}  // namespace dados
