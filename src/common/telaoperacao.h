#pragma once

#include "common/codigocadastro.h"
#include "common/telabarra.h"

#include <QList>

class QLineEdit;
class QVBoxLayout;

// Peças comuns das telas de operação (ordem de serviço, recibo, despesas do
// motoboy e as que vierem): numeração de documentos; a busca do código de
// cadastro está em codigocadastro.h.
namespace operacao {

// Próximo número de documento de dez algarismos: o maior número guardado
// mais um. Uma busca indexada pelo fim da ordem do campo; chaves que não são
// números (importadas, digitadas à mão) são puladas. Sem número livre
// (9999999999 guardado) devolve "" e a mensagem em *erro.
QString proximoNumero(const QString &tabela, const QString &campo, QString *erro = nullptr);

}  // namespace operacao

// Tela de operação: sobre a peça da barra, os estados de consulta e de
// edição, o negrito dos campos desabilitados e o registro exato da tela para
// Alterar e Excluir. Cada tela declara os controles e os ganchos.
class TelaOperacao : public TelaBarra {
    Q_OBJECT
public:
    TelaOperacao(const QString &classe, const QString &titulo, QWidget *parent = nullptr);

    // Campo desabilitado fica em negrito; habilitado, em tipo normal.
    static void habilitar(QWidget *w, bool sim);
    bool emEdicao() const { return m_editando; }

protected:
    // Barra no topo com a data à direita; o resto da tela vai em corpo().
    QVBoxLayout *corpo() const { return m_corpo; }

    // Controles de dados da tela (todos desabilitados e em negrito na
    // consulta) e os que a edição habilita.
    void definirCampos(const QList<QWidget *> &dados, const QList<QWidget *> &editaveis);
    // Estados: botões exatamente os dados; campos como definirCampos diz.
    void modoConsulta(std::initializer_list<BarraFerramentas::Botao> botoes);
    void modoEdicao(std::initializer_list<BarraFerramentas::Botao> botoes);

    // Número da tela vazio: a mensagem "Selecione ..." e false.
    static bool exigirSelecao(const QLineEdit *numero, const QString &mensagem);

private:
    QVBoxLayout *m_corpo = nullptr;
    QList<QWidget *> m_dados, m_editaveis;
    bool m_editando = false;
};
