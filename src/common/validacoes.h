#pragma once

// A conferência de saída de um campo de data, que devolve as caixas de
// mensagem a mostrar; as conferências puras estão em conferencias.h.

#include "nucleo/conferencias.h"
#include "common/mensagens.h"

#include <QList>
#include <QString>

namespace campos {

struct ResultadoData {
    QList<msg::Mensagem> mensagens;  // na ordem em que aparecem
    bool focoDeVolta = false;        // o foco volta para o campo
    bool valida() const { return !focoDeVolta; }
};

// A conferência feita ao sair de um campo de data. nascimento liga a faixa
// de anos 1900 a 2100, que só vale para a data de nascimento do motoboy.
ResultadoData VerificarData(const QString &texto, bool nascimento = false);

// Textos das mensagens de data.
namespace textos {
inline QString dia31() { return QStringLiteral("Dia incorreto, pois neste mês não tem dia 31"); }
inline QString dia29a31() { return QStringLiteral("Dia incorreto, pois neste mês não tem dia 29, 30 ou 31"); }
inline QString dia30e31() { return QStringLiteral("Dia incorreto, pois neste mês não tem dia 30 ou 31"); }
inline QString diaIncorreto() { return QStringLiteral("Dia incorreto!"); }
inline QString mesIncorreto() { return QStringLiteral("Mês incorreto!"); }
inline QString anoIncorreto() { return QStringLiteral("Ano incorreto!"); }
}  // namespace textos

}  // namespace campos
