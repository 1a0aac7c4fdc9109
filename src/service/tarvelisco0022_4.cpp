/*
 * Sets up the print dialog for receipts. When the context is prepared, it finds the open receipt
 * screen and turns its fields into a map keyed by object name. It adds the two-copy choice and the
 * address and phone of the client whose code exactly matches the one on screen.
 */
#include "service/tarvelisco0022_4.h"

#include "common/campomascara.h"
#include "service/tarvelisco0022_0.h"
#include "common/telas.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {
const saida::Membro kMembro{QStringLiteral("TTarvelisco0022_4"), QStringLiteral("22_0"), true,
                            QStringLiteral("Relatorios/Recibo"), true};

const TTarvelisco0022_0 *recibo() { return telas::buscar<TTarvelisco0022_0>(QStringLiteral("TTarvelisco0022_0")); }
}  // namespace

TTarvelisco0022_4::TTarvelisco0022_4(QWidget *parent) : DialogoDocumento(kMembro, parent) { LimparDialogo(); }

QString TTarvelisco0022_4::numeroDocumento() const
{
    const TTarvelisco0022_0 *r = recibo();
    // An empty number means the receipt screen is not open.
    return r ? r->Edrecibo->text() : QString();
}

QHash<QString, QString> TTarvelisco0022_4::camposDocumento(const TTarvelisco0022_0 &r, bool duasVias)
{
    QHash<QString, QString> c;
    for (QLineEdit *e : {r.Edrecibo, r.Edcodcli, r.Edcliente, r.Edcnpj, r.Edinscest, r.Edvalor, r.Edextenso, r.Edref,
                         r.Edlocal})
        c.insert(e->objectName(), e->text());
    // The date is read through CampoMascara::texto rather than the raw mask text.
    c.insert(QStringLiteral("Eddata"), r.Eddata->texto());
    c.insert(QStringLiteral("Ed2"), duasVias ? QStringLiteral("True") : QStringLiteral("False"));
    // Endereço e telefone do cliente de código igual; o "mais próximo" seria
    // o de outro cliente. Cliente que não existe mais: campos vazios.
    const auto cli = operacao::registroExato(QStringLiteral("tbclientes"), r.Edcodcli->text());
    for (const char *campo : {"ENDERECO1", "BAIRRO1", "CIDADE1", "UF1", "TELEFONE1_1"})
        c.insert(QLatin1String(campo), cli ? cli->texto(QLatin1String(campo)) : QString());
    return c;
}

void TTarvelisco0022_4::prepararContexto(saida::Contexto &ctx)
{
    // With the receipt screen closed, ctx.campos is left untouched.
    if (const TTarvelisco0022_0 *r = recibo()) ctx.campos = camposDocumento(*r, Ed2->isChecked());
}
