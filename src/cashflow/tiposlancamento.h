#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;
class TelaBarra;

namespace caixa {

QString mensagemTipoInexistente();

// Código do tipo de lançamento numa tela: a saída do campo procura o código
// exato (só algarismos; a tabela numera), recusa o inexistente esvaziando
// código e descrição, e o achado escreve os dois e leva o foco a focoDepois;
// a escolha na pesquisa (chave de quem chama) faz a mesma cópia e o botão a
// abre.
void ligarTipoLancamento(TelaBarra &tela, QLineEdit *codigo, QLineEdit *descricao, QPushButton *botaoPesquisa,
                         const QString &chave, QWidget *focoDepois);
// O mesmo passo da saída, rodado agora; false quando recusou.
bool conferirTipoLancamento(QLineEdit *codigo, QLineEdit *descricao);

}  // namespace caixa
