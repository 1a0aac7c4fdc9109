#include "data/datamodule.h"

#include "data/arquivos.h"
#include "data/errodados.h"
#include "data/errosbanco.h"
#include "data/arquivotabela.h"
#include "data/senhas.h"

#include <QDir>
#include <QFileInfo>

TDataModule1::TDataModule1(const QString &pastaDados, const std::optional<dados::Servidor> &servidor, QObject *parent)
    : QObject(parent), m_pasta(QDir::cleanPath(QDir(pastaDados).absolutePath()))
{
    QString motivo;
    if (!dados::prepararPastaPrivada(m_pasta, &motivo))
        throw dados::ErroDados(QStringLiteral("Não foi possível criar a pasta de dados %1 (%2).")
                                   .arg(QDir::toNativeSeparators(m_pasta), motivo));
    // Tudo o que pode recusar o início vem antes de qualquer gravação.
    if (!servidor) conferirBancoVazio();
    m_config = std::make_unique<dados::Configuracoes>(m_pasta);
    m_banco = servidor ? std::make_unique<dados::BancoDados>(*servidor, dados::tabelas())
                       : std::make_unique<dados::BancoDados>(caminho(dados::arquivoBanco()), dados::tabelas());
    m_config->gravarPadroes();
    QDir(m_pasta).mkpath(QStringLiteral("Relatorios"));

    dados::Cursor **compartilhados[] = {&TBClientes, &TBMotociclista, &TBDespesa,    &TBOrdem,
                                        &TBRecibo,   &TBEmpresa,      &TBEntrDesp,   &TBSenha,
                                        &TBDupFat,   &TBLancamento,   &TBCadLanc,    &TBUsuario};
    const auto &defs = dados::tabelas();
    for (int i = 0; i < defs.size(); ++i) {
        m_cursores.push_back(std::make_unique<dados::Cursor>(*m_banco, defs[i].nome));
        *compartilhados[i] = m_cursores.back().get();
    }
    criarRegistrosEntregues();
    criarTabelasRascunho();
    for (auto &c : m_cursores) c->abrir();
}

TDataModule1::~TDataModule1()
{
    m_cursores.clear();
}

dados::Cursor &TDataModule1::tabela(const QString &nome)
{
    const QString n = m_banco->tabela(nome).nome;
    for (auto &c : m_cursores)
        if (c->def().nome == n) return *c;
    throw dados::ErroDados(QStringLiteral("Tabela '%1' não encontrada.").arg(nome));
}

void TDataModule1::atualizarTodos() { m_banco->atualizarCursores(); }

// Registros entregues com o sistema: o usuário inicial (nome e senha das
// configurações, todas as permissões) e o registro de parâmetros com a marca REF.
void TDataModule1::criarRegistrosEntregues()
{
    dados::Cursor usuarios(*m_banco, QStringLiteral("tbusuario"));
    usuarios.abrir();
    if (!usuarios.temRegistro()) {
        usuarios.inserir();
        usuarios.definirTexto(QStringLiteral("Usuario"), m_config->valor(QStringLiteral("usuario/nome")));
        const QString senha = m_config->valor(QStringLiteral("usuario/senha_inicial"));
        usuarios.definirTexto(QStringLiteral("Login1"), dados::gerarHashSenha(senha));
        usuarios.definirTexto(QStringLiteral("Login2"), dados::gerarHashSenha(senha));
        for (const dados::DefCampo &c : usuarios.def().campos)
            if (c.tipo == dados::TipoCampo::Logico) usuarios.definirTexto(c.nome, QStringLiteral("True"));
        usuarios.gravar();
    }
    // Com o usuário gravado (como hash), a senha inicial sai das configurações.
    m_config->esquecerSenhaInicial();
    dados::Cursor parametros(*m_banco, QStringLiteral("tbsenha"));
    parametros.abrir();
    if (!parametros.temRegistro()) {
        parametros.inserir();
        parametros.definirTexto(QStringLiteral("REF"), QStringLiteral("1"));
        parametros.definirTexto(QStringLiteral("MINIMOH"), QStringLiteral("02:00"));
        parametros.definirTexto(QStringLiteral("50%1"), QStringLiteral("18:00"));
        parametros.definirTexto(QStringLiteral("100%"), QStringLiteral("22:00"));
        parametros.gravar();
    }
}

// As tabelas de rascunho do relatório totalizador são arquivos próprios,
// copiados como arquivos a cada início: ficam num arquivo só (sem diário WAL).
// Um arquivo vazio ou sem a tabela (queda no meio de um início) é refeito.
void TDataModule1::criarTabelasRascunho()
{
    for (const dados::DefTabela &t : dados::tabelasRascunho()) {
        const QString arquivo = caminho(t.nome + QStringLiteral(".db"));
        if (!dados::arquivoTemTabela(arquivo, t)) dados::criarArquivoTabela(arquivo, t);
    }
}

// Um banco de 0 bytes ao lado de outros dados do sistema não é instalação
// nova: algo o esvaziou. Nada é criado por cima até o usuário decidir.
void TDataModule1::conferirBancoVazio() const
{
    const QFileInfo banco(caminho(dados::arquivoBanco()));
    if (!banco.exists() || banco.size() != 0) return;
    const QDir pasta(m_pasta);
    const bool outrosDados = pasta.exists(QStringLiteral("tarvelisco.ini")) || pasta.exists(QStringLiteral("Backup")) ||
                             !pasta.entryList({QStringLiteral("tbrelatorio*.*")}, QDir::Files).isEmpty();
    if (!outrosDados) return;
    throw dados::ErroDados(QStringLiteral("O banco de dados %1 está vazio (0 bytes), mas a pasta %2 já tem outros dados "
                                          "do sistema. Nada foi alterado. Troque o arquivo pela cópia de segurança "
                                          "mais recente da pasta %3, ou apague o arquivo vazio para começar um banco "
                                          "novo, e inicie o sistema outra vez.")
                               .arg(QDir::toNativeSeparators(banco.absoluteFilePath()),
                                    QDir::toNativeSeparators(m_pasta),
                                    QDir::toNativeSeparators(dados::pastaCopias(banco.absoluteFilePath()))));
}
