#pragma once

#include "data/bancodados.h"
#include "data/configuracoes.h"
#include "data/cursor.h"
#include "data/fontedados.h"
#include "data/servidor.h"

#include <QObject>
#include <memory>
#include <optional>

// Módulo de dados: a pasta de dados, as configurações, o banco e um cursor
// compartilhado aberto por tabela. Existe um por programa; quem monta o
// programa o entrega às telas como fonte de dados.
class TDataModule1 : public QObject, public dados::FonteDados {
    Q_OBJECT
public:
    // Com servidor, as tabelas ficam nele; a pasta guarda o resto (configurações,
    // relatórios, tabelas de rascunho).
    explicit TDataModule1(const QString &pastaDados, const std::optional<dados::Servidor> &servidor = std::nullopt,
                          QObject *parent = nullptr);
    ~TDataModule1() override;

    const QString &pastaDados() const override { return m_pasta; }
    dados::Configuracoes &configuracoes() override { return *m_config; }
    dados::BancoDados &banco() override { return *m_banco; }

    // Cursor compartilhado da tabela (nome sem diferenciar maiúsculas).
    dados::Cursor &tabela(const QString &nome);

    // Relê o registro corrente de todos os cursores abertos (reativação do programa).
    void atualizarTodos();

    dados::Cursor *TBClientes = nullptr;
    dados::Cursor *TBMotociclista = nullptr;
    dados::Cursor *TBDespesa = nullptr;
    dados::Cursor *TBOrdem = nullptr;
    dados::Cursor *TBRecibo = nullptr;
    dados::Cursor *TBEmpresa = nullptr;
    dados::Cursor *TBEntrDesp = nullptr;
    dados::Cursor *TBSenha = nullptr;
    dados::Cursor *TBDupFat = nullptr;
    dados::Cursor *TBLancamento = nullptr;
    dados::Cursor *TBCadLanc = nullptr;
    dados::Cursor *TBUsuario = nullptr;

private:
    void criarRegistrosEntregues();
    void criarTabelasRascunho();
    void conferirBancoVazio() const;

    QString m_pasta;
    std::unique_ptr<dados::Configuracoes> m_config;
    std::unique_ptr<dados::BancoDados> m_banco;
    std::vector<std::unique_ptr<dados::Cursor>> m_cursores;
};

namespace dados {
// Nomes dos arquivos dentro da pasta de dados.
inline QString arquivoBanco() { return QStringLiteral("tarvelisco.sqlite3"); }
// Trava de quem usa a pasta (QLockFile): uma cópia do programa por vez.
inline QString arquivoTrava() { return QStringLiteral("CodigoParaExcucaoUnicaDoAplicativo.lock"); }
}  // namespace dados
