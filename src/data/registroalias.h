#pragma once

#include <QString>
#include <QVector>
#include <optional>

namespace dados {

// Registro de aliases do banco: um arquivo INI "aliases.ini" na pasta de
// $TARVELISCO_CONFIG (ou /etc/tarvelisco), um grupo por alias, com TIPO e
// PARAMETROS escritos como estão, sem aspas nem escapes.
struct Alias {
    QString nome;
    QString tipo;
    QString parametros;
};

QString arquivoRegistroAlias();

// $HOME/TarveliscoXP: a pasta de dados quando nenhum alias foi registrado.
QString pastaPadrao();

class RegistroAlias {
public:
    explicit RegistroAlias(const QString &arquivo = arquivoRegistroAlias());

    bool carregar();  // arquivo ausente = registro vazio
    bool salvar() const;

    std::optional<Alias> buscar(const QString &nome) const;  // sem diferenciar maiúsculas
    bool excluir(const QString &nome);
    bool adicionar(const Alias &alias);  // false se o nome já existe ou é vazio
    const QVector<Alias> &aliases() const { return m_aliases; }

private:
    QString m_arquivo;
    QVector<Alias> m_aliases;
};

// Valor de um item "NOME:"valor"" da cadeia de parâmetros.
QString parametroAlias(const QString &parametros, const QString &nome);

// Tipos servidos por uma pasta local de dados.
bool tipoAliasLocal(const QString &tipo);

}  // namespace dados
