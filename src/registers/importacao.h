#pragma once

#include "data/esquema.h"
#include "nucleo/leitorparadox.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace dados {
class BancoDados;
}

// Importação dos cadastros da versão anterior (tabelas Paradox) para as
// tabelas atuais. Sem telas: quem chama mostra o progresso e as mensagens.
// A migração completa (registers/migracao.h) copia pelas mesmas peças.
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

// Valor lido da tabela antiga na forma de texto do campo atual: a hora sem
// os segundos ("08:30:00" -> "08:30"), a data de um carimbo sem a hora e o
// dinheiro com as duas casas ("12,5" -> "12,50"; com mais casas fica como
// está, para nada se perder). O resto vai como o leitor entrega; o que o
// campo não aceita é recusado depois, na gravação.
QString paraCampo(dados::TipoCampo tipo, const QString &lido);

// Uma tabela antiga aberta para a cópia: cada campo da tabela atual ligado à
// coluna de mesmo nome e cada valor já na forma do campo atual (paraCampo).
class Origem {
public:
    // novos: campos atuais que a versão anterior não tinha, deixados de fora;
    // somente: só estes campos (vazio = todos). false com o motivo em erro():
    // arquivo ausente, estragado, ou sem um dos campos.
    bool abrir(const QString &pasta, const QString &arquivo, const dados::DefTabela &destino,
               const QStringList &novos, const QStringList &somente = {});

    // O arquivo achado na pasta (ou o nome pedido, quando não existe).
    const QString &caminho() const { return m_caminho; }
    int registros() const { return m_leitor.registros(); }
    // Lê o registro n (de 0); false com o motivo em erro().
    bool ler(int n);
    // Campos atuais copiados e o valor de cada um no último registro lido.
    const QStringList &campos() const { return m_campos; }
    const QStringList &valores() const { return m_valores; }
    QString valor(const QString &campo) const;
    QString erro() const { return m_erro; }
    // "Erro ao importar o arquivo "caminho": motivo."
    QString falha(const QString &motivo) const;

private:
    paradox::Leitor m_leitor;
    QString m_caminho;
    QStringList m_campos;
    QVector<int> m_colunas;  // coluna da tabela antiga de cada campo
    QVector<dados::TipoCampo> m_tipos;
    QStringList m_valores;
    QString m_erro;
};

struct Progresso {
    std::function<void(const TabelaAntiga &, int total)> inicio;  // tabela aberta
    std::function<void(int feitos)> avanco;                      // um registro copiado
};

// Copia uma tabela numa só transação: código existente é alterado (menos os
// campos novos), código novo é incluído (dados::GravacaoPorChave; numa
// tabela vazia, em carga em lote). Tabela vazia ou com o primeiro
// código vazio é pulada. Numa falha nada desta tabela fica gravado e *erro
// diz o arquivo e o motivo. Devolve o número de registros copiados, -1 na falha.
int importarTabela(dados::BancoDados &banco, const QString &pasta, const TabelaAntiga &t,
                   const Progresso &progresso, QString *erro);

}  // namespace importacao
