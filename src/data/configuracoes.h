#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace dados {

// Chave da senha do usuário entregue; só vale até o usuário ser criado.
constexpr const char *kChaveSenhaInicial = "usuario/senha_inicial";

// Configurações da instalação: "tarvelisco.ini" na pasta de dados, criado
// com os valores padrão no primeiro início. Guarda o que não pode ficar
// embutido no programa (impressora, rede, usuário entregue, localidade).
class Configuracoes {
public:
    // Lê o arquivo; um arquivo que existe e não se lê dá ErroDados e fica intacto.
    explicit Configuracoes(const QString &pastaDados);

    // Escreve os padrões que faltam (arquivo só do usuário).
    void gravarPadroes();
    // Tira do arquivo a senha inicial, depois que o usuário entregue existe.
    void esquecerSenhaInicial();

    // Valor da chave ("grupo/nome"); o padrão quando ausente ou inválido.
    QString valor(const QString &chave) const;
    void definir(const QString &chave, const QString &valor);
    QString arquivo() const;

    // Valores recusados na leitura (já trocados pelo padrão), em português.
    const QStringList &avisos() const { return m_avisos; }

    static QString padrao(const QString &chave);
    static QStringList chaves();

private:
    void gravar();

    mutable QSettings m_ini;
    QStringList m_avisos;
};

}  // namespace dados
