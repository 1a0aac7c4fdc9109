#pragma once

#include <QString>
#include <memory>
#include <QVector>
#include <utility>

namespace dados {
class Cursor;
}

// Leitura e gravação das ordens de serviço em tbordem, fora da tela:
// "&Novo" só inclui, "&Alterar" só regrava a ordem carregada e a exclusão
// age sobre o número exato.
namespace ordem {

using Campos = QVector<std::pair<QString, QString>>;  // campo, texto

enum class Gravacao { Ok, JaExiste, Inexistente, Travado };

// O maior COMANDA numérico mais um, com dez algarismos ("" sem número livre).
QString proximoNumero(QString *erro = nullptr);

// A ordem de número exatamente igual; nullptr quando não existe.
std::unique_ptr<dados::Cursor> ler(const QString &numero);
// A mesma ordem já em edição (com a trava do registro); nullptr e o motivo
// (Inexistente, Travado) em *motivo quando não dá.
std::unique_ptr<dados::Cursor> travar(const QString &numero, Gravacao *motivo);

// Inclui a ordem de campos[COMANDA] sem nunca regravar outra. Com
// 'renumerar' (o número é o que o "&Novo" propôs), um número que outra
// estação gravou antes dá lugar ao próximo livre; sem ele (número digitado),
// o número tomado devolve JaExiste e nada é gravado. O número gravado vai
// para *gravado. Texto que a tabela recusa lança dados::ErroDados (nada
// gravado).
Gravacao incluir(const Campos &campos, bool renumerar = false, QString *gravado = nullptr);
// Regrava a ordem de número igual a 'numero'; sem ela, nada é gravado.
Gravacao alterar(const QString &numero, const Campos &campos);
// Exclui a ordem de número igual; false quando não existe.
bool excluir(const QString &numero);

}  // namespace ordem
