#pragma once

#include <QString>
#include <memory>

class QLineEdit;
class QWidget;

namespace dados {
class Cursor;
}

namespace caixa {

QString mensagemTipoInexistente();

// Tipo de lançamento de código exatamente igual ao digitado; nullptr quando
// não existe ou o texto não é um número (o código é numerado pela tabela).
std::unique_ptr<dados::Cursor> tipoLancamento(const QString &codigo);

// Saída do campo do tipo: vazio não faz nada; inexistente avisa, esvazia o
// código e a descrição e devolve o foco; achado escreve código e descrição
// e leva o foco a focoDepois (se dado).
void ligarTipoLancamento(QLineEdit *codigo, QLineEdit *descricao, QWidget *focoDepois);
// O mesmo passo, rodado agora (botão clicado com o campo ainda focado);
// false quando recusou.
bool conferirTipoLancamento(QLineEdit *codigo, QLineEdit *descricao, QWidget *focoDepois = nullptr);

}  // namespace caixa
