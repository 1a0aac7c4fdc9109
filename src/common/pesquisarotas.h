#pragma once

#include "data/cursor.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// Roteamento da escolha de uma pesquisa: a tabela (diálogo, chave de quem
// chamou) -> quem recebe o registro. Cada tela de destino registra a sua linha
// ao ser criada; assim a pesquisa não precisa conhecer as telas.
namespace pesquisa {

class DialogoPesquisa;

// Escreve o registro escolhido nos controles da tela. Devolve false quando a
// tela recusa (já mostrou a mensagem): o diálogo fica aberto na mesma linha.
using Copia = std::function<bool(const dados::Cursor &registro, DialogoPesquisa &dialogo)>;

struct Rota {
    QPointer<QWidget> tela;  // mostrada de novo depois da cópia
    Copia copiar;
    QPointer<QWidget> foco;  // próximo campo a preencher; nulo = nenhum
};

// Registra (ou troca) a linha do diálogo "classeDialogo" para a chave dada.
void registrarRota(const QString &classeDialogo, const QString &chave, QWidget *tela, Copia copiar,
                   QWidget *foco = nullptr);

template <typename Dialogo>
void registrarRota(const QString &chave, QWidget *tela, Copia copiar, QWidget *foco = nullptr)
{
    registrarRota(QString::fromLatin1(Dialogo::staticMetaObject.className()), chave, tela, std::move(copiar), foco);
}

// Desfaz a linha (a tela deixou de existir ou trocou de destino).
void removerRota(const QString &classeDialogo, const QString &chave);

// A linha da tabela; nullptr quando ninguém registrou.
const Rota *rota(const QString &classeDialogo, const QString &chave);

// Mensagem de recusa de clientes e motociclistas bloqueados para essa linha;
// vazia quando a linha aceita qualquer situação.
QString recusaBloqueado(const QString &classeDialogo, const QString &chave);
// A mesma recusa para o código digitado na tela que usa essa linha.
QString recusaBloqueadoDigitado(const QString &classeDialogo, const QString &chave);

// O "&Retornar" do diálogo: confere a situação, entrega o registro corrente à
// tela da chave guardada, fecha o diálogo e o cursor, mostra a tela e põe o
// foco no próximo campo. Sem linha para a chave, nada acontece.
void DevolverSelecao(DialogoPesquisa *dialogo);

}  // namespace pesquisa
