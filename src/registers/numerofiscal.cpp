/*
 * Helpers for a CNPJ/CPF masked field. Two radio buttons swap the field's mask. An empty field, or
 * the bare mask of either format, counts as no number. conferir checks the digits with the
 * validator of the checked button, and on failure clears the field and gives focus back to it.
 */
#include "registers/numerofiscal.h"

#include "common/campomascara.h"
#include "common/campos.h"
#include "common/mensagens.h"

#include <QHBoxLayout>
#include <QRadioButton>

namespace numerofiscal {

QString mascaraCnpj() { return QStringLiteral("!99.999.999/9999-99;1;"); }
QString mascaraCpf() { return QStringLiteral("!999.999.999-99;1;"); }

bool semNumero(const QString &texto)
{
    // The text is compared with the empty text of both masks, so a field left blank under either
    // format skips validation.
    return texto.trimmed().isEmpty() || texto == CampoMascara::textoVazio(mascaraCnpj())
           || texto == CampoMascara::textoVazio(mascaraCpf());
}

void ligarBotoes(QRadioButton *rbCnpj, QRadioButton *rbCpf, CampoMascara *campo)
{
    auto trocar = [campo](const QString &mascara) {
        campo->setMascara(QString());
        campo->clear();
        campo->setMascara(mascara);
        campo->setFocus();
    };
    QObject::connect(rbCnpj, &QRadioButton::clicked, campo, [trocar] { trocar(mascaraCnpj()); });
    QObject::connect(rbCpf, &QRadioButton::clicked, campo, [trocar] { trocar(mascaraCpf()); });
}

QString erro(const QString &texto, bool cnpj, bool cpf)
{
    // An empty field passes. With neither button checked, nothing is validated; otherwise only the
    // checked button's validator runs.
    if (semNumero(texto)) return QString();
    if (cnpj && !campos::ValidarCnpj(texto)) return QStringLiteral("Número do CNPJ invalido.");
    if (cpf && !campos::ValidarCpf(texto)) return QStringLiteral("Número do CPF invalido.");
    return QString();
}

bool conferir(CampoMascara *campo, const QRadioButton *rbCnpj, const QRadioButton *rbCpf)
{
    const QString e = erro(campo->text(), rbCnpj->isChecked(), rbCpf->isChecked());
    if (e.isEmpty()) return true;
    campo->clear();
    campos::DevolverFoco(campo);
    msg::duvida(e);
    return false;
}

QWidget *botoes(QRadioButton *rbCnpj, QRadioButton *rbCpf)
{
    auto *w = new QWidget(rbCnpj->parentWidget());
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(rbCnpj);
    l->addWidget(rbCpf);
    return w;
}

}  // namespace numerofiscal
