#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

namespace dados {
class BancoDados;
}

// Migração completa da versão anterior: todas as tabelas Paradox de dados
// (cadastros, ordens, recibos, despesas dos motociclistas, duplicatas, caixa,
// empresa e os parâmetros que não são senha) para o banco atual, cada tabela
// numa transação. Sem telas: o comando tarvelisco-migrar e a tela "Migração
// Completa" mostram o progresso e o resultado.
namespace migracao {

enum class Modo {
    Cadastro,    // código existente é alterado, novo é incluído (a regra da importação)
    Movimento,   // histórico: o destino precisa estar vazio (ou ser substituído)
    Unico,       // o registro antigo toma o lugar do atual (dados da empresa)
    Parametros,  // só os campos dados entram no registro de parâmetros atual
};

struct Tabela {
    QString arquivo;      // nome do arquivo na pasta antiga (achado sem diferenciar maiúsculas)
    QString tabela;       // tabela atual
    QString legenda;      // para o progresso e o quadro final
    Modo modo;
    QStringList novos;    // campos que a versão anterior não tinha
    QStringList somente;  // só estes campos; vazio = todos
};

// As tabelas, na ordem da migração.
const QVector<Tabela> &tabelas();

enum class Situacao { NaoMigrada, Migrada, Falhou, Cancelada };

struct Contagem {
    const Tabela *tabela = nullptr;
    int lidos = -1;    // registros da tabela antiga (-1: não aberta)
    int gravados = 0;  // registros gravados e confirmados
    Situacao situacao = Situacao::NaoMigrada;
    QString erro;      // na falha: o arquivo, o registro e o motivo
};

struct Resultado {
    // Migração recusada antes de gravar qualquer coisa (destino com
    // movimento, arquivo ausente ou estragado): o motivo.
    QString recusa;
    QVector<Contagem> contagens;  // uma por tabela, na ordem de tabelas()
    bool cancelada = false;
    // Nada recusado nem cancelado, e cada tabela migrada com tantos
    // registros gravados quantos lidos.
    bool ok() const;
    // As falhas das tabelas, uma por linha.
    QStringList erros() const;
};

struct Progresso {
    std::function<void(const Tabela &, int total)> inicio;  // tabela começando
    std::function<void(int feitos)> avanco;                 // um registro gravado
    // Ligado (por um botão ou por um sinal), a tabela em curso é desfeita e
    // a migração para.
    const std::atomic_bool *cancelar = nullptr;
};

// Legendas (em minúsculas) das tabelas de movimento que já têm registros no
// banco: sem substituir, a migração é recusada.
QStringList ocupadas(dados::BancoDados &banco);

// "a, b e c": as legendas numa frase, na tela e no comando.
QString enumerar(const QStringList &itens);

// Confere tudo antes de gravar (destino sem movimento, a menos que
// substituir; todos os arquivos legíveis e com os campos) e copia tabela por
// tabela. A pasta antiga só é lida. Com substituir, as linhas de cada tabela
// (menos os parâmetros, que guardam a senha de acesso) são trocadas dentro
// da transação dela. A falha num registro desfaz só aquela tabela, com o
// arquivo, o registro e o motivo; as outras seguem.
Resultado migrar(dados::BancoDados &banco, const QString &pasta, bool substituir, const Progresso &progresso = {});

// Quadro das contagens: cabeçalho e uma linha por tabela, colunas alinhadas.
QStringList quadro(const Resultado &r);

}  // namespace migracao
