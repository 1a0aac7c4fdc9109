#pragma once

#include "data/esquema.h"

#include <QVariant>

namespace dados {

// Conversões entre a forma de texto das telas e o valor guardado no banco.
// Um texto que o tipo não aceita (data impossível, valor com letras) é
// recusado com a mensagem em *erro.
QVariant textoParaBanco(TipoCampo tipo, const QString &texto, QString *erro);
QString bancoParaTexto(TipoCampo tipo, const QVariant &valor);

// "31/12/2007" -> "2007-12-31"; vazio ou máscara em branco -> "".
// Devolve um QString nulo quando a data não existe.
QString dataParaIso(const QString &texto);
QString isoParaData(const QString &iso);

// Identificador entre aspas duplas ("50%1", "100%").
QString citar(const QString &identificador);

}  // namespace dados
