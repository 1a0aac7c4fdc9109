#pragma once

#include <QDir>
#include <QString>

namespace dados {

class BancoDados;
class Configuracoes;

// O que as telas, os relatórios e as saídas usam dos dados do programa: o
// banco, as configurações e a pasta de dados. O módulo de dados é a fonte do
// programa; os testes podem montar a sua.
class FonteDados {
public:
    virtual ~FonteDados() = default;
    virtual BancoDados &banco() = 0;
    virtual Configuracoes &configuracoes() = 0;
    virtual const QString &pastaDados() const = 0;

    // "Relatorios/cadcli" -> pasta de dados + resto.
    QString caminho(const QString &relativo) const { return QDir(pastaDados()).filePath(relativo); }
};

}  // namespace dados
