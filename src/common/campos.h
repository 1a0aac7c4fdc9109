#pragma once

// Convenções de campo de todas as telas: Enter como Tab, filtro de teclas
// de dinheiro, formatação de valor e conferência de data na saída do campo,
// caixa alta/baixa e as listas fixas. Tudo é ligado por um único filtro de
// eventos compartilhado; a tela só chama a função com o campo.
//
// "Saída" de um campo = o foco vai para outro controle da mesma janela.
// Mudanças de foco por ativação de janela, menus e popups não contam, de
// modo que a caixa de mensagem aberta por um passo de saída não o dispara
// de novo. Um campo desabilitado ou escondido com o foco também não roda o
// passo (o usuário não saiu dele). Os passos rodam antes de o novo controle
// receber o foco: um clique num botão que toma o foco vê o campo já tratado.

#include "common/validacoes.h"

#include <QStringList>
#include <functional>

class QAbstractButton;
class QLineEdit;
class QObject;
class QWidget;

namespace campos {

// ---- Listas fixas ----
const QStringList &Estados();        // as 27 siglas, "AC" ... "TO"
const QStringList &TiposTelefone();  // "Linha", "Celular", "Fax"
const QStringList &Situacoes();      // "ATIVO", "BLOQUEADO"

// ---- Máscaras comuns ----
// Telefone de oito ou nove algarismos ("9999-9999" ou "99999-9999").
const QString &MascaraTelefone();
// Placa antiga "AAA-9999" ou Mercosul "AAA9A99", letras em maiúsculas.
const QString &MascaraPlaca();

// ---- Teclas ----
// Enter (ou Enter do teclado numérico) é engolido e o foco vai para o
// próximo controle da ordem de tabulação; nada é inserido. Serve para
// QLineEdit, CampoMascara e QComboBox. antes, se dado, roda antes de o foco
// andar (para telas que fazem algo a mais no Enter de um campo).
void EnterComoTab(QWidget *campo, std::function<void()> antes = {});

// Dígitos, vírgula e Backspace passam; Enter age como EnterComoTab; qualquer
// outro caractere é engolido com o bipe. Teclas de movimento, Delete, Tab e
// Esc seguem normais.
void FiltrarTeclaValor(QLineEdit *campo);

// Marca um campo que tem tratamento de tecla próprio: EnterComoTabNaTela o
// deixa de fora.
void TeclaPropria(QWidget *campo);

// Liga EnterComoTab em todo QLineEdit, CampoMascara e QComboBox dentro da
// tela, menos os marcados com TeclaPropria, os que já têm filtro de valor e
// as peças internas de combos e spin boxes. Chamar depois de montar a tela.
void EnterComoTabNaTela(QWidget *tela);

// O próximo controle na ordem de tabulação (o que Tab focaria), ou nullptr.
QWidget *ProximoCampo(QWidget *campo);
// Move o foco de campo para o próximo, como Tab.
void AvancarFoco(QWidget *campo);

// ---- Saída do campo ----
// Acrescenta um passo de saída ao campo; os passos rodam na ordem em que
// foram ligados. Se um passo devolve o foco (DevolverFoco), os seguintes
// não rodam.
void aoSair(QWidget *campo, std::function<void()> passo);

// Roda agora os passos de saída do campo, sem mexer no foco.
void executarSaida(QWidget *campo);

// O "sair C" dos roteiros: tira o foco do campo para o próximo controle e
// garante que os passos de saída rodaram uma vez, mesmo com a janela
// inativa (onde o Qt não manda eventos de foco).
void sair(QWidget *campo);

// Regra dos botões que não tomam o foco (barra de ferramentas) e dos botões
// de diálogo: antes da ação, a saída pendente do campo focado roda.
//
// ConcluirSaida(origem): o campo que tem o foco na janela de origem (o
// botão, a barra ou o próprio diálogo) roda agora os seus passos de saída,
// como se o usuário tivesse saído dele. Devolve false quando a saída
// recusa: um passo devolveu o foco ao campo (DevolverFoco: valor ou data
// errada, código inexistente) ou mostrou uma mensagem (carregou outro
// registro e avisou); quem chama então não executa a ação. Um passo que
// passa e leva o foco adiante não recusa. Devolve true sem campo focado, sem
// passos de saída, com o campo desabilitado ou escondido, ou quando o foco
// está dentro da própria origem. Os passos podem voltar a rodar quando o
// campo perder o foco de verdade (são feitos para isso: formatar de novo o
// que já está formatado não muda nada).
bool ConcluirSaida(QWidget *origem);

// Liga o clique do botão à ação com a regra acima: ConcluirSaida(botao);
// se recusar, nada acontece; senão a ação roda dentro de msg::protegido
// (recuperar, se dado, arruma a tela depois de uma falha).
void AoClicar(QAbstractButton *botao, QObject *contexto, std::function<void()> acao,
              std::function<void()> recuperar = {});
// O mesmo caminho protegido sem conferir o campo: botões que descartam o
// digitado (Cancelar, Limpar, Retornar) ou só abrem uma pesquisa.
void AoClicarSemSaida(QAbstractButton *botao, QObject *contexto, std::function<void()> acao,
                      std::function<void()> recuperar = {});

// Dentro de um passo de saída: põe o foco de volta no campo, sem disparar a
// saída do controle que ia recebê-lo, e encerra os passos seguintes.
void DevolverFoco(QWidget *campo);

// ---- Dinheiro ----
// Liga a formatação "##0.00" na saída do campo.
void FormatarValor(QLineEdit *campo);
// Formata já; com texto que não é número mostra o erro de conversão, deixa o
// texto como está, devolve o foco e retorna false.
bool FormatarValorAgora(QLineEdit *campo);

// ---- Datas ----
// Liga a conferência de data na saída do campo (normalmente um CampoMascara
// com máscara de data). nascimento: faixa de anos 1900 a 2100.
void ValidarData(QLineEdit *campo, bool nascimento = false);
// Confere já, mostra as mensagens e devolve o foco quando há erro; true se
// a data passou.
bool ValidarDataAgora(QLineEdit *campo, bool nascimento = false);

// ---- Caixa e tamanho ----
// Todo texto do campo (digitado ou posto por setText) fica em maiúsculas /
// minúsculas. tamanhoMaximo > 0 também limita o tamanho, como TamanhoMaximo.
void MaiusculasForcadas(QLineEdit *campo, int tamanhoMaximo = 0);
void MinusculasForcadas(QLineEdit *campo, int tamanhoMaximo = 0);
// Limite de digitação: teclas digitadas e texto colado (teclado, menu de
// contexto, arrastar) não passam de 'tamanho' caracteres; o que o programa
// escreve com setText, e o valor formatado na saída, nunca é cortado. Serve
// também para a edição de uma lista editável (lista->lineEdit()). Numa
// CampoMascara com máscara o limite é a própria máscara.
void TamanhoMaximo(QLineEdit *campo, int tamanho);

}  // namespace campos
