#pragma once

#include "data/cursor.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QLineEdit;

namespace dados {
class BancoDados;
}

// Código de cadastro digitado numa tela (cliente, motociclista, tipo de
// lançamento): uma só regra para a saída do campo e para a escolha na
// pesquisa.
namespace operacao {

dados::BancoDados &banco();

// Registro de chave exatamente igual; nullptr quando não existe.
std::unique_ptr<dados::Cursor> registroExato(const QString &tabela, const QString &valorChave);

struct RegraCodigo {
    QString tabela;         // "tbclientes"
    QString campoChave;     // "CODCLI"
    QString dialogo;        // pesquisa do cadastro ("TTarvelisco0011_1")
    QString chave;          // chave de quem chama ("recibo")
    QString inexistente;    // "Código do cliente inexistente."
    // Zeros à esquerda até este tamanho; 0 procura como digitado e só aceita
    // algarismos (chave numerada pela tabela).
    int digitos = 6;
    // Recusa própria da tela além do bloqueado (vazia aceita); vale também
    // para a escolha na pesquisa.
    std::function<QString(const dados::Cursor &)> recusaPropria = {};
    // Campos esvaziados junto com o código na recusa (a descrição mostrada).
    QList<QLineEdit *> limparNaRecusa = {};
};

// Saída do campo de código: completa com zeros, procura o código exato e
// recusa o inexistente, o bloqueado (mensagem da tabela de recusas das
// pesquisas, a mesma da escolha na pesquisa) e o que a recusa própria
// recusar. Recusado: campos vazios, foco de volta, devolve nullptr. Campo
// vazio: nullptr sem mensagem.
std::unique_ptr<dados::Cursor> buscarCodigo(QLineEdit *campo, const RegraCodigo &regra);

}  // namespace operacao
