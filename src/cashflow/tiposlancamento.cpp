#include "tiposlancamento.h"

#include "campos.h"
#include "cursor.h"
#include "datamodule.h"
#include "mensagens.h"

#include <QLineEdit>

namespace caixa {

QString mensagemTipoInexistente() { return QStringLiteral("Código do lançamento inexistente."); }

std::unique_ptr<dados::Cursor> tipoLancamento(const QString &codigo)
{
    const QString t = codigo.trimmed();
    if (t.isEmpty()) return nullptr;
    for (QChar c : t)
        if (!c.isDigit()) return nullptr;  // a chave é número: letras não vão à tabela
    auto c = std::make_unique<dados::Cursor>(TDataModule1::instancia()->banco(), QStringLiteral("tbcadlanc"));
    c->abrir();
    if (!c->localizarChave({t})) return nullptr;
    return c;
}

bool conferirTipoLancamento(QLineEdit *codigo, QLineEdit *descricao, QWidget *focoDepois)
{
    if (codigo->text().isEmpty()) return true;
    const auto c = tipoLancamento(codigo->text());
    if (!c) {
        msg::duvida(mensagemTipoInexistente());
        codigo->clear();
        descricao->clear();
        campos::DevolverFoco(codigo);
        return false;
    }
    codigo->setText(c->texto(QStringLiteral("Codigo")));
    descricao->setText(c->texto(QStringLiteral("Descricao")));
    if (focoDepois) focoDepois->setFocus();
    return true;
}

void ligarTipoLancamento(QLineEdit *codigo, QLineEdit *descricao, QWidget *focoDepois)
{
    campos::aoSair(codigo, [=] { conferirTipoLancamento(codigo, descricao, focoDepois); });
}

}  // namespace caixa
