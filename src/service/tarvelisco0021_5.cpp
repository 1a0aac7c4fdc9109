/*
 * Collects the print fields for a service order and sets up the order print dialog. The dialog
 * adds a barcode check box to the standard document dialog. When the context is prepared, it finds
 * the open order screen TTarvelisco0021_0. camposDocumento then builds a map keyed by each
 * widget's object name from that screen. It adds the yes/no choices as "True"/"False" text, the
 * TEXTO parameter, the courier's phone and the order's observation as stored in the database.
 */
#include "service/tarvelisco0021_5.h"

#include "common/campomascara.h"
#include "data/cursor.h"
#include "common/mensagens.h"
#include "service/parametrosordem.h"
#include "service/tarvelisco0021_0.h"
#include "common/telaoperacao.h"
#include "common/telas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
const saida::Membro kMembro{QStringLiteral("TTarvelisco0021_5"), QStringLiteral("21_0"), true,
                            QStringLiteral("Relatorios/OS"), false};

QString logico(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
}  // namespace

TTarvelisco0021_5::TTarvelisco0021_5(QWidget *parent) : DialogoDocumento(kMembro, parent)
{
    Ed_Bar = new QCheckBox(QStringLiteral("Código de Barras (Somente para Impressão Jato de Tinta)"), this);
    Ed_Bar->setObjectName(QStringLiteral("Ed_Bar"));
    // The barcode box goes into m_extras, not with the copy options, so ticking it never changes
    // Ed1 or Ed2.
    m_extras->addWidget(Ed_Bar);  // independente das vias
    LimparDialogo();
}

QString TTarvelisco0021_5::numeroDocumento() const
{
    // An empty result here means the order screen is not open.
    const auto *o = telas::buscar<TTarvelisco0021_0>(QStringLiteral("TTarvelisco0021_0"));
    return o ? o->Edcomanda->text() : QString();
}

QHash<QString, QString> TTarvelisco0021_5::camposDocumento(const TTarvelisco0021_0 &o, bool duasVias, bool codigoBarras)
{
    QHash<QString, QString> c;
    for (QLineEdit *e : {o.Edcomanda, o.Edcodcli, o.Edcliente, o.Edend, o.Edbairro, o.Edcid, o.Edddd, o.Edfone1,
                         o.Edfone2, o.Edsolicit, o.Edcodmot, o.Edmotoboy, o.Edmar, o.Edmod, o.Edatend, o.Edtotval})
        c.insert(e->objectName(), e->text());
    for (CampoMascara *e : {o.Eddata, o.Edcep, o.Edhora1, o.Edhora2, o.Edhora3, o.Edhora4, o.Edano, o.Edplac})
        c.insert(e->objectName(), e->texto());
    c.insert(QStringLiteral("Eduf"), o.Eduf->currentText());
    c.insert(QStringLiteral("Edobs"), o.Edobs->toPlainText());
    c.insert(QStringLiteral("Rbtel"), logico(o.Rbtel->isChecked()));
    c.insert(QStringLiteral("Ed2"), logico(duasVias));
    // Ed1 is always the opposite of Ed2, so exactly one of the two is "True" (one copy or two).
    c.insert(QStringLiteral("Ed1"), logico(!duasVias));
    c.insert(QStringLiteral("Ed_Bar"), logico(codigoBarras));
    c.insert(QStringLiteral("TEXTO"), parametros::ler(QStringLiteral("TEXTO")));

    dados::BancoDados &b = operacao::banco();
    {
        // O telefone do motociclista de código exatamente igual ao da tela.
        dados::Cursor m(b, QStringLiteral("tbmotociclista"));
        m.abrir();
        // An empty courier code skips the lookup entirely, giving MOTORISTA "False" and an empty
        // FONEMOT.
        const bool existe = !o.Edcodmot->text().isEmpty() && m.localizarChave({o.Edcodmot->text()});
        c.insert(QStringLiteral("MOTORISTA"), logico(existe));
        c.insert(QStringLiteral("FONEMOT"), existe ? m.texto(QStringLiteral("TELEFONE1")) : QString());
    }
    {
        // O gráfico imprime a observação gravada, não a que está na tela.
        dados::Cursor ord(b, QStringLiteral("tbordem"));
        ord.abrir();
        // Só a ordem de número igual ao da tela: a "mais próxima" seria outra.
        const bool achou = ord.localizarChave({o.Edcomanda->text()});
        c.insert(QStringLiteral("OBSERVACAO"), achou ? ord.texto(QStringLiteral("OBSERVACAO")) : QString());
    }
    return c;
}

void TTarvelisco0021_5::prepararContexto(saida::Contexto &ctx)
{
    const auto *o = telas::buscar<TTarvelisco0021_0>(QStringLiteral("TTarvelisco0021_0"));
    // With the order screen closed, ctx is left as it was and no fields are filled.
    if (!o) return;
    ctx.campos = camposDocumento(*o, Ed2->isChecked(), Ed_Bar->isChecked());
}
