#pragma once

#include <QSqlQuery>
#include <QVariant>
#include <QVector>

struct sqlite3_stmt;

namespace dados {

class BancoDados;

// Uma instrução de gravação preparada uma vez e executada muitas (cargas e
// importações). No SQLite roda direto na conexão que o Qt abriu, como as
// leituras dos cursores: o driver do Qt montava um nome por parâmetro e
// convertia cada valor, o que custava mais que a própria gravação.
class InstrucaoGravacao {
public:
    // Lança ErroDados quando o banco recusa o SQL.
    InstrucaoGravacao(BancoDados &banco, const QString &sql);
    ~InstrucaoGravacao();
    InstrucaoGravacao(const InstrucaoGravacao &) = delete;
    InstrucaoGravacao &operator=(const InstrucaoGravacao &) = delete;

    // Um valor por "?", na ordem. Os textos ficam ligados sem cópia até o
    // fim do passo, então os valores precisam viver até lá (valores que não
    // são texto nem número viram texto no próprio vetor). Lança ErroDados.
    void executar(QVector<QVariant> &valores);

private:
    BancoDados &m_banco;
    QSqlQuery m_q;  // no servidor
    sqlite3_stmt *m_direta = nullptr;
};

}  // namespace dados
