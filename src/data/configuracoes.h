#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace dados {

// Configurações da instalação: "tarvelisco.ini" na pasta de dados, criado
// com os valores padrão no primeiro início. Guarda o que não pode ficar
// embutido no programa (impressora, rede, usuário entregue, localidade).
class Configuracoes {
public:
    explicit Configuracoes(const QString &pastaDados);

    // Valor da chave ("grupo/nome"); o padrão quando ausente ou inválido.
    QString valor(const QString &chave) const;
    void definir(const QString &chave, const QString &valor);
    QString arquivo() const;

    // Valores recusados na leitura (já trocados pelo padrão), em português.
    const QStringList &avisos() const { return m_avisos; }

    static QString padrao(const QString &chave);
    static QStringList chaves();

private:
    mutable QSettings m_ini;
    QStringList m_avisos;
};

}  // namespace dados
