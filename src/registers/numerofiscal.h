#pragma once

#include <QString>

class CampoMascara;
class QRadioButton;
class QWidget;

// O campo de CNPJ/CPF das telas de clientes e da empresa: os dois botões
// trocam a máscara, e a saída confere os dígitos do número escolhido.
namespace numerofiscal {

QString mascaraCnpj();  // "!99.999.999/9999-99;1;"
QString mascaraCpf();   // "!999.999.999-99;1;"

// Vazio, ou só a máscara de um dos dois sem nada digitado.
bool semNumero(const QString &texto);

// Os dois botões lado a lado, num widget para a grade da tela.
QWidget *botoes(QRadioButton *rbCnpj, QRadioButton *rbCpf);

// Liga os cliques: tira a máscara, esvazia, põe a do botão e foca o campo.
void ligarBotoes(QRadioButton *rbCnpj, QRadioButton *rbCpf, CampoMascara *campo);

// Mensagem para o número do campo segundo o botão marcado; vazia quando
// passa (sem botão marcado o número não é testado).
QString erro(const QString &texto, bool cnpj, bool cpf);

// Passo de saída: com número inválido mostra a mensagem, esvazia o campo e
// devolve o foco a ele; false nesse caso.
bool conferir(CampoMascara *campo, const QRadioButton *rbCnpj, const QRadioButton *rbCpf);

}  // namespace numerofiscal
