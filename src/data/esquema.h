#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace dados {

// Forma lógica de cada campo; define como o texto da tela é guardado.
enum class TipoCampo {
    Texto,    // texto como digitado
    Data,     // "dd/mm/aaaa" na tela, ISO no banco para comparar como data
    Decimal,  // dinheiro e percentuais: o texto volta exatamente como foi escrito
    Logico,   // "True" / "False"
    Hora,     // "hh:mm" (totais em HHH:MM)
    Numero,   // número de verdade (tabelas de rascunho somadas em SQL)
    Auto      // contador numerado pelo banco
};

struct DefCampo {
    QString nome;
    TipoCampo tipo = TipoCampo::Texto;
    int largura = 0;  // limite de digitação; 0 = livre
};

struct DefIndice {
    QString nome;        // vazio para as ordens sem nome
    QStringList campos;  // campos da ordem, já resolvidos para o nome declarado
};

struct DefTabela {
    QString nome;             // nome da tabela no banco (minúsculas, sem ".db")
    QVector<DefCampo> campos;
    QStringList chave;        // ordem padrão; única quando não é campo automático
    QVector<DefIndice> indices;  // índices nomeados e demais ordens
    // Chaves únicas de versões antigas do arquivo, que saem ao abri-lo.
    QVector<QStringList> chavesAntigas;

    // Posição do campo, sem diferenciar maiúsculas; -1 quando não existe.
    int indiceCampo(const QString &nome) const;
    const DefCampo *campo(const QString &nome) const;
    // Ordem "A;B;C" ou nome de índice -> nomes declarados; vazio se inválida.
    QStringList resolverOrdem(const QString &ordem) const;
    QStringList resolverIndice(const QString &nomeIndice) const;
    int campoAuto() const;
};

// Todas as tabelas do banco principal.
const QVector<DefTabela> &tabelas();
// Tabelas de rascunho do relatório totalizador (arquivos próprios).
const QVector<DefTabela> &tabelasRascunho();
// Procura em ambas as listas, sem diferenciar maiúsculas.
const DefTabela *tabela(const QString &nome);

}  // namespace dados
