#pragma once

#include <QDate>
#include <QDateTime>

// O relógio do programa: toda tela pede "hoje" e "agora" aqui, para que
// testes e roteiros possam fixar a data, ou a data e a hora.
namespace relogio {

QDate hoje();
// Com um momento fixado: esse momento, parado. Só com a data fixada: essa
// data e a hora corrente.
QDateTime agora();
void fixarHoje(const QDate &data);          // data inválida volta ao relógio do sistema
void fixarMomento(const QDateTime &momento);  // inválido volta ao relógio do sistema
QString hojeTexto();  // "dd/mm/aaaa"

}  // namespace relogio
