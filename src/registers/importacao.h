#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace dados {
class BancoDados;
}

// Importação dos cadastros da versão anterior (tabelas Paradox) para as
// tabelas atuais. Sem telas: quem chama mostra o progresso e as mensagens.
namespace importacao {

struct TabelaAntiga {
    QString arquivo;    // nome do arquivo na pasta antiga (achado sem diferenciar maiúsculas)
    QString tabela;     // tabela atual
    QString codigo;     // campo do código
    QString legenda;    // texto da janela de progresso
    QStringList novos;  // campos que a versão anterior não tinha: preservados
};

// Clientes, motociclistas e despesas, na ordem da importação.
const QVector<TabelaAntiga> &tabelasAntigas();

// PATH do alias "Tarvelisco" no registro; sem ele, $HOME/Tarvelisco.
QString pastaAntiga();

// Há algum arquivo "tb*.*" (sem diferenciar maiúsculas) na pasta?
bool existemDadosAntigos(const QString &pasta);

// Caminho do arquivo de nome dado na pasta, sem diferenciar maiúsculas;
// vazio quando não existe.
QString acharArquivo(const QString &pasta, const QString &nome);

struct Progresso {
    std::function<void(const TabelaAntiga &, int total)> inicio;  // tabela aberta
    std::function<void(int feitos)> avanco;                      // um registro copiado
};

// Copia uma tabela numa só transação: código existente é alterado (menos os
// campos novos), código novo é incluído. Tabela vazia ou com o primeiro
// código vazio é pulada. Numa falha nada desta tabela fica gravado e *erro
// diz o arquivo e o motivo. Devolve o número de registros copiados, -1 na falha.
int importarTabela(dados::BancoDados &banco, const QString &pasta, const TabelaAntiga &t,
                   const Progresso &progresso, QString *erro);

}  // namespace importacao
