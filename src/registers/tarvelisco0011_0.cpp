/*
 * Builds the client registration screen on TelaCadastro, bound to tbclientes and keyed by CODCLI.
 * The constructor creates each field bound to its column and lays out identification, two address
 * blocks, bank data and a footer. It then wires the CNPJ/CPF buttons, the CNPJ exit check and the
 * address copy. Ed_CnpjExit looks up the typed number through a separate cursor on the CNPJ index
 * and, if another client owns it, loads that client instead; otherwise it validates the digits.
 * prepararGravacao reruns that check before saving and refuses the save if the screen changed.
 */
#include "registers/tarvelisco0011_0.h"

#include "common/campomascara.h"
#include "common/campos.h"
#include "data/cursor.h"
#include "output/dialogoimpressao.h"
#include "common/mensagens.h"
#include "registers/numerofiscal.h"
#include "common/pesquisacadastros.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// These settings tie the generic register screen to the clients table: sort column, code field,
// search dialog name and key, and the delete and required-name messages.
TelaCadastro::Config configuracao()
{
    TelaCadastro::Config c;
    c.tabela = QStringLiteral("tbclientes");
    c.ordem = QStringLiteral("Codcli");
    c.campoCodigo = QStringLiteral("CODCLI");
    c.pesquisa = QStringLiteral("TTarvelisco0011_1");
    c.chavePesquisa = QStringLiteral("clientes");
    c.perguntaExcluir = QStringLiteral("Deseja excluir este cliente?");
    c.nomeObrigatorio = QStringLiteral("Razão social do cliente deve ser preenchido.");
    return c;
}

}  // namespace

TTarvelisco0011_0::TTarvelisco0011_0(QWidget *parent)
    : TelaCadastro(QStringLiteral("TTarvelisco0011_0"), QStringLiteral("Cadastro de Clientes"), configuracao(), parent)
{
    mostrarData();

    Ed_Codcli = codigo("Ed_Codcli", QStringLiteral("CODCLI"));
    Rb_Cnpj = opcao("Rb_Cnpj", QStringLiteral("C.N.P.J."));
    Rb_Cpf = opcao("Rb_Cpf", QStringLiteral("C.P.F."));
    // The field is created with no mask. ligarBotoes applies the CNPJ or CPF mask when a button is
    // clicked, and aoLimpar removes it again.
    Ed_Cnpj = mascara("Ed_Cnpj", QStringLiteral("CNPJ"), QString());
    Ed_Razsoc = texto("Ed_Razsoc", QStringLiteral("RAZAOSOCIAL"), 80);
    Ed_Inscest = texto("Ed_Inscest", QStringLiteral("INSCREST"), 15);
    Ed_Nomefan = texto("Ed_Nomefan", QStringLiteral("NOMEFAN"), 80);
    Ed_Email = email("Ed_Email", QStringLiteral("EMAIL"), 40);

    FormatoEndereco formato;
    formato.rotuloEndereco = QStringLiteral("Endereço :");
    formato.rotuloUf = QStringLiteral("UF :");
    formato.rotuloContato = QStringLiteral("Contato :");
    formato.mascaraFone = campos::MascaraTelefone();
    formato.titulo = QStringLiteral("    Endereço de Administrativo :     ");
    // The same FormatoEndereco serves both blocks with only the title changed. Blocks 1 and 2 are
    // the numbers CopiarEndereco later passes to copiarEndereco.
    const BlocoEndereco adm = endereco<CampoMascara>(
        1, formato,
        {&Ed_End1, &Ed_Bairro1, &Ed_Cep1, &Ed_Cid1, &Cb_Est1, &Ed_Ddd1,
         &Ed_Tel1_1, &Cb_Tipofone1_1, &Ed_Tel1_2, &Cb_Tipofone1_2, &Ed_Contato1});
    formato.titulo = QStringLiteral("    Endereço para Faturamento :     ");
    const BlocoEndereco fat = endereco<CampoMascara>(
        2, formato,
        {&Ed_End2, &Ed_Bairro2, &Ed_Cep2, &Ed_Cid2, &Cb_Est2, &Ed_Ddd2,
         &Ed_Tel2_1, &Cb_Tipofone2_1, &Ed_Tel2_2, &Cb_Tipofone2_2, &Ed_Contato2});

    Ed_Banco = texto("Ed_Banco", QStringLiteral("BANCO"), 20);
    Ed_Agencia = texto("Ed_Agencia", QStringLiteral("AGENCIA"), 10);
    Ed_CCor = texto("Ed_CCor", QStringLiteral("CONTAC"), 10);
    Cb_Situacli = lista("Cb_Situacli", QStringLiteral("SITUACAO"), campos::Situacoes(), true, true, true);
    Ed_Valor = valor("Ed_Valor", QStringLiteral("VALOR"));
    Ed_Data = data("Ed_Data", QStringLiteral("DATA"), QStringLiteral("!99/99/9999;1;_"));
    leiaute::largura(Ed_Codcli, 6);
    leiaute::largura(Ed_Cnpj, 18);
    leiaute::largura(Ed_Agencia, 10);
    leiaute::largura(Ed_CCor, 10);
    leiaute::largura(Cb_Situacli, 10);
    leiaute::largura(Ed_Valor, 8);
    leiaute::largura(Ed_Data, 10);

    // Identificação.
    auto *ident = leiaute::grade();
    QWidget *cnpj = numerofiscal::botoes(Rb_Cnpj, Rb_Cpf);
    leiaute::linha(ident, 0, {{QStringLiteral("Código  :"), Ed_Codcli}, {QString(), cnpj}, {QString(), Ed_Cnpj},
                     {QStringLiteral("Insc. Estadual / R.G. :"), Ed_Inscest, 1}});
    leiaute::linha(ident, 1, {{QStringLiteral("Razão Social :"), Ed_Razsoc, 1}});
    leiaute::linha(ident, 2, {{QStringLiteral("Nome Fantasia :"), Ed_Nomefan, 3}, {QStringLiteral("e-mail :"), Ed_Email, 2}});
    corpo()->addLayout(ident);
    corpo()->addWidget(adm.caixa);
    corpo()->addWidget(fat.caixa);

    QGridLayout *gb;
    QGroupBox *banco = grupo(QStringLiteral("    Informações Bancárias :    "), &gb);
    leiaute::linha(gb, 0, {{QStringLiteral("Banco :"), Ed_Banco, 1}, {QStringLiteral("Agência :"), Ed_Agencia},
                  {QStringLiteral("Conta Corrente :"), Ed_CCor}});
    auto *rodape = new QGridLayout;
    rodape->setHorizontalSpacing(6);
    leiaute::linha(rodape, 0, {{QStringLiteral("Situação :"), Cb_Situacli}, {QStringLiteral("Valor da Hora :"), Ed_Valor},
                      {QStringLiteral("Data Últ. Alter. :"), Ed_Data}});
    corpo()->addWidget(banco);
    corpo()->addLayout(rodape);
    corpo()->addStretch(1);

    numerofiscal::ligarBotoes(Rb_Cnpj, Rb_Cpf, Ed_Cnpj);
    // Leaving the CNPJ field runs the duplicate and digit check. Enter on the first contact copies
    // the administrative address into the billing block.
    campos::aoSair(Ed_Cnpj, [this] { Ed_CnpjExit(); });
    campos::EnterComoTab(Ed_Contato1, [this] { CopiarEndereco(); });

    concluirMontagem(QList<QWidget *>{Rb_Cnpj, Rb_Cpf, Ed_Cnpj, Ed_Razsoc, Ed_Inscest, Ed_Nomefan, Ed_Email}
                     + adm.controles + fat.controles
                     + QList<QWidget *>{Ed_Banco, Ed_Agencia, Ed_CCor, Cb_Situacli, Ed_Valor});
    // The window is at least 860 pixels wide; otherwise it takes the size hint.
    resize(sizeHint().expandedTo(QSize(860, 0)));
}

QWidget *TTarvelisco0011_0::focoNovo() const { return Ed_Cnpj; }
QWidget *TTarvelisco0011_0::focoAlterar() const { return Ed_Inscest; }
QWidget *TTarvelisco0011_0::campoNome() const { return Ed_Razsoc; }

void TTarvelisco0011_0::aoLimpar()
{
    // Clearing drops the mask too, so a fresh screen has no format until a button is chosen.
    Ed_Cnpj->setMascara(QString());
    Ed_Cnpj->clear();
}

void TTarvelisco0011_0::aoNovo()
{
    // New clients start as ATIVO. If that item were missing, findText would give -1 and the combo
    // would show no selection.
    Cb_Situacli->setCurrentIndex(Cb_Situacli->findText(QStringLiteral("ATIVO")));
}

void TTarvelisco0011_0::Ed_CnpjExit()
{
    const QString t = Ed_Cnpj->text();
    // Sem número não há o que procurar: uma máscara vazia gravada antes
    // "acharia" outro cliente igualmente sem número.
    if (numerofiscal::semNumero(t)) return;

    // Cursor só para a consulta: o do cadastro pode estar com a trava do
    // "&Alterar", que não deve ser solta aqui.
    dados::Cursor c(cursor().banco(), QStringLiteral("tbclientes"));
    c.definirIndice(QStringLiteral("CNPJ"));
    c.abrir();
    // Whatever row the search leaves current is checked below. It counts as a duplicate only with
    // an equal trimmed CNPJ and a different client code.
    c.localizarProximo({t});
    // O próprio cliente em alteração não é "outro" cliente já cadastrado:
    // recarregá-lo apagaria o que já foi digitado.
    if (c.temRegistro() && c.texto(QStringLiteral("CNPJ")).trimmed() == t.trimmed()
        && c.texto(QStringLiteral("CODCLI")).trimmed() != Ed_Codcli->text().trimmed()) {
        msg::duvida(QStringLiteral("Número do CNPJ ou CPF já cadastrado."));
        // The duplicate client's record replaces the screen contents. If the screen was editing,
        // the operation becomes an alteration of that client, and focus skips past the CNPJ to
        // Ed_Inscest.
        carregar(c);
        if (emEdicao()) definirOperacao(Operacao::Alteracao);
        Ed_Inscest->setFocus();
        return;
    }
    // Only a number not owned by another client reaches the digit check, which clears the field on
    // failure.
    numerofiscal::conferir(Ed_Cnpj, Rb_Cnpj, Rb_Cpf);
}

bool TTarvelisco0011_0::prepararGravacao()
{
    if (!TelaCadastro::prepararGravacao()) return false;
    // Clicar na barra não tira o foco do CNPJ, então a saída dele pode não
    // ter rodado: sem isto um número inválido ou de outro cliente entraria.
    // Se a conferência trocou o que está na tela, o usuário revê antes.
    const QString codigo = Ed_Codcli->text();
    const QString numero = Ed_Cnpj->text();
    // Ed_CnpjExit may load another client or clear an invalid number, and comparing code and
    // number before and after detects either. For example, typing client 12's CNPJ while editing
    // client 5 changes Ed_Codcli to 12, so the save returns false.
    Ed_CnpjExit();
    return Ed_Codcli->text() == codigo && Ed_Cnpj->text() == numero;
}

void TTarvelisco0011_0::CopiarEndereco() { copiarEndereco(1, 2); }

void TTarvelisco0011_0::Btn_ImprimirClick() { saida::mostrarDialogoCadastro(saida::Cadastro::Clientes, this); }

pesquisa::DialogoPesquisa *TTarvelisco0011_0::criarPesquisa() { return new TTarvelisco0011_1(parentWidget()); }
