#pragma once

#include <QDate>
#include <QDateTime>

// O relógio do programa: toda tela pede "hoje" e "agora" aqui, para que
// testes e roteiros possam fixar a data.
namespace relogio {

QDate hoje();
QDateTime agora();  // com data fixada: essa data e a hora corrente
void fixarHoje(const QDate &data);  // data inválida volta ao relógio do sistema
QString hojeTexto();  // "dd/mm/aaaa"

}  // namespace relogio
