/*
 * This is the company data form, a single record in tbempresa with the legal name, CNPJ or CPF,
 * two addresses, bank details and the PIX key. The fields are built through TelaCadastro's
 * helpers, which bind each control to a column. The button handlers are overridden because there
 * is no code column: each action opens the cursor and takes its current record instead of
 * searching by key. CarregarEmpresa fills the form when a record with a razão social exists and
 * swaps Novo for Alterar. ativar, Gravar, Cancelar and Limpar all end by going through it.
 */
#include "registers/tarvelisco00emp_0.h"

#include "common/campomascara.h"
#include "common/campos.h"
#include "data/bancodados.h"
#include "data/cursor.h"
#include "common/mensagens.h"
#include "nucleo/pix.h"
#include "registers/numerofiscal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// ordem sorts the cursor by RazaoSocial. dataHojeAoLimpar false makes LimparCampos blank Ed_Data
// instead of writing today, so the footer only shows the date of a loaded record.
TelaCadastro::Config configuracao()
{
    TelaCadastro::Config c;
    c.tabela = QStringLiteral("tbempresa");
    c.ordem = QStringLiteral("RazaoSocial");
    c.perguntaExcluir = QStringLiteral("Deseja excluir este item?");
    c.nomeObrigatorio = QStringLiteral("Razão social do cliente deve ser preenchido.");
    c.dataHojeAoLimpar = false;
    return c;
}

}  // namespace

TTarvelisco00Emp_0::TTarvelisco00Emp_0(QWidget *parent)
    : TelaCadastro(QStringLiteral("TTarvelisco00Emp_0"), QStringLiteral("Dados da Empresa"), configuracao(), parent)
{
    // Aqui os textos ficam como digitados; só a inscrição vai em maiúsculas.
    Ed_Razsoc = texto("Ed_Razsoc", QStringLiteral("RAZAOSOCIAL"), 50, false);
    Rb_Cnpj = opcao("Rb_Cnpj", QStringLiteral("C.N.P.J."));
    Rb_Cpf = opcao("Rb_Cpf", QStringLiteral("C.P.F."));
    // Ed_Cnpj starts with no mask and a 20-character cap, and aoLimpar brings it back to that
    // empty mask.
    Ed_Cnpj = mascara("Ed_Cnpj", QStringLiteral("CNPJ"), QString());
    campos::TamanhoMaximo(Ed_Cnpj, 20);
    Ed_Inscest = texto("Ed_Inscest", QStringLiteral("INSCREST"), 20);
    Ed_Nomefan = texto("Ed_Nomefan", QStringLiteral("NOMEFAN"), 50, false);
    Ed_Site = texto("Ed_Site", QStringLiteral("SITE"), 40, false);
    Ed_Email = texto("Ed_Email", QStringLiteral("EMAIL"), 40, false);

    FormatoEndereco formato;
    formato.rotuloEndereco = QStringLiteral("Rua/Avenida :");
    formato.rotuloUf = QStringLiteral("Estado :");
    formato.rotuloContato = QStringLiteral("Responsável :");
    formato.tamanhoEndereco = 50;
    formato.maiusculas = false;
    // The phones of this screen are plain QLineEdit fields, so tamanhoFone is both their length
    // cap and their width in characters.
    formato.tamanhoFone = 10;
    formato.titulo = QStringLiteral("Endereço Administrativo :");
    // Block numbers 1 and 2 suffix every name. For example, n = 2 gives Ed_Cep2 bound to CEP2 and
    // Ed_Tel2_1 bound to TELEFONE2_1. CopiarEndereco relies on these two numbers.
    const BlocoEndereco adm = endereco<QLineEdit>(
        1, formato,
        {&Ed_End1, &Ed_Bairro1, &Ed_Cep1, &Ed_Cid1, &Cb_Est1, &Ed_Ddd1,
         &Ed_Tel1_1, &Cb_Tipofone1_1, &Ed_Tel1_2, &Cb_Tipofone1_2, &Ed_Contato1});
    formato.titulo = QStringLiteral("Endereço de Logística :");
    const BlocoEndereco logistica = endereco<QLineEdit>(
        2, formato,
        {&Ed_End2, &Ed_Bairro2, &Ed_Cep2, &Ed_Cid2, &Cb_Est2, &Ed_Ddd2,
         &Ed_Tel2_1, &Cb_Tipofone2_1, &Ed_Tel2_2, &Cb_Tipofone2_2, &Ed_Contato2});

    Ed_Banco = texto("Ed_Banco", QStringLiteral("BANCO"), 20, false);
    Ed_Agencia = texto("Ed_Agencia", QStringLiteral("AGENCIA"), 10, false);
    Ed_CCor = texto("Ed_CCor", QStringLiteral("CONTAC"), 10, false);
    Ed_Pix = texto("Ed_Pix", QStringLiteral("CHAVEPIX"), 77, false);
    Ed_Data = data("Ed_Data", QStringLiteral("DATA"), QStringLiteral("!99/99/9999;1;_"));
    leiaute::largura(Ed_Cnpj, 18);
    leiaute::largura(Ed_Agencia, 10);
    leiaute::largura(Ed_CCor, 10);
    leiaute::largura(Ed_Data, 10);

    auto *ident = leiaute::grade();
    QWidget *cnpj = numerofiscal::botoes(Rb_Cnpj, Rb_Cpf);
    leiaute::linha(ident, 0, {{QStringLiteral("Razão Social :"), Ed_Razsoc, 1}});
    leiaute::linha(ident, 1, {{QString(), cnpj}, {QString(), Ed_Cnpj}, {QStringLiteral("Insc. Est. / R.G. :"), Ed_Inscest, 1}});
    leiaute::linha(ident, 2, {{QStringLiteral("Nome Fantasia :"), Ed_Nomefan, 1}});
    leiaute::linha(ident, 3, {{QStringLiteral("Site :"), Ed_Site, 1}, {QStringLiteral("e-mail :"), Ed_Email, 1}});
    corpo()->addLayout(ident);
    corpo()->addWidget(adm.caixa);
    corpo()->addWidget(logistica.caixa);

    QGridLayout *gb;
    QGroupBox *banco = grupo(QStringLiteral("Informações Bancárias"), &gb);
    leiaute::linha(gb, 0, {{QStringLiteral("Banco :"), Ed_Banco, 1}, {QStringLiteral("Agência : "), Ed_Agencia},
                  {QStringLiteral("Conta Corrente :"), Ed_CCor}});
    leiaute::linha(gb, 1, {{QStringLiteral("Chave PIX :"), Ed_Pix, 1}});
    corpo()->addWidget(banco);
    auto *rodape = new QGridLayout;
    leiaute::linha(rodape, 0, {{QStringLiteral("Data da Última Alteração:"), Ed_Data}});
    corpo()->addLayout(rodape);
    corpo()->addStretch(1);

    numerofiscal::ligarBotoes(Rb_Cnpj, Rb_Cpf, Ed_Cnpj);
    campos::aoSair(Ed_Cnpj, [this] { numerofiscal::conferir(Ed_Cnpj, Rb_Cnpj, Rb_Cpf); });
    campos::aoSair(Ed_Pix, [this] { ConferirPix(); });
    // Enter in the last field of the administrative block copies that whole address into the
    // logistics block.
    campos::EnterComoTab(Ed_Contato1, [this] { CopiarEndereco(); });

    // Ed_Data is left out of the tab order, because HabilitarCampos keeps Tipo::Data controls
    // disabled.
    concluirMontagem(QList<QWidget *>{Ed_Razsoc, Rb_Cnpj, Rb_Cpf, Ed_Cnpj, Ed_Inscest, Ed_Nomefan, Ed_Site, Ed_Email}
                     + adm.controles + logistica.controles + QList<QWidget *>{Ed_Banco, Ed_Agencia, Ed_CCor, Ed_Pix});
    // The form is never narrower than 820 pixels, whatever its layout asks for.
    resize(sizeHint().expandedTo(QSize(820, 0)));
}

QWidget *TTarvelisco00Emp_0::focoNovo() const { return Ed_Razsoc; }
QWidget *TTarvelisco00Emp_0::campoNome() const { return Ed_Razsoc; }

void TTarvelisco00Emp_0::aoLimpar()
{
    // The CNPJ or CPF mask is dropped, so a cleared form starts with neither format chosen.
    Ed_Cnpj->setMascara(QString());
    Ed_Cnpj->clear();
}

// As saídas do CNPJ e da chave PIX podem não ter rodado (a barra não toma o foco).
bool TTarvelisco00Emp_0::prepararGravacao()
{
    // The check short-circuits: when the CNPJ check fails, the PIX key is not checked and only one
    // warning appears.
    if (!numerofiscal::conferir(Ed_Cnpj, Rb_Cnpj, Rb_Cpf) || !ConferirPix()) return false;
    // A cidade é campo obrigatório da cobrança PIX: sem ela o QR não seria pago.
    if (!Ed_Pix->text().trimmed().isEmpty() && Ed_Cid1->text().trimmed().isEmpty()) {
        Ed_Cid1->setFocus();
        msg::aviso(QStringLiteral("Informe a cidade do endereço administrativo: ela vai na cobrança PIX."));
        return false;
    }
    return true;
}

bool TTarvelisco00Emp_0::ConferirPix()
{
    // Any type other than Invalida passes, whatever lerChave returns for an empty field.
    if (pix::lerChave(Ed_Pix->text()).tipo != pix::TipoChave::Invalida) return true;
    campos::DevolverFoco(Ed_Pix);
    msg::aviso(pix::mensagemChaveInvalida());
    return false;
}

void TTarvelisco00Emp_0::ModoConsulta()
{
    // Compared with the base's seven buttons, Alterar, Consultar and Imprimir are left out.
    // CarregarEmpresa turns Alterar back on, and Novo off, once a record is shown.
    TelaCadastro::ModoConsulta();
    ToolBar1->habilitarSomente({BarraFerramentas::Novo, BarraFerramentas::Excluir, BarraFerramentas::Limpar,
                                BarraFerramentas::Retornar});
}

void TTarvelisco00Emp_0::CarregarEmpresa()
{
    abrirCursor();
    // A record whose razão social is blank counts as absent, so Novo stays enabled and the fields
    // stay empty.
    if (m_cursor->temRegistro() && !m_cursor->texto(QStringLiteral("RAZAOSOCIAL")).trimmed().isEmpty()) {
        carregar(*m_cursor);
        ToolBar1->botao(BarraFerramentas::Novo)->setEnabled(false);
        ToolBar1->botao(BarraFerramentas::Alterar)->setEnabled(true);
    }
    // The cursor is closed after loading. Every button opens it again before using it.
    m_cursor->fechar();
}

void TTarvelisco00Emp_0::ativar()
{
    // Reativar no meio de uma edição não pode trocar o que já foi digitado.
    if (!emEdicao()) CarregarEmpresa();
}

void TTarvelisco00Emp_0::Btn_NovoClick()
{
    // This follows the base Novo without proximoCodigo or m_codigo, because this screen has no
    // code field. The cursor is opened here, and the operation is set through definirOperacao.
    LimparCampos();
    ModoEdicao();
    HabilitarCampos();
    abrirCursor();
    Ed_Razsoc->setFocus();
    listasFixas();
    definirOperacao(Operacao::Inclusao);
}

void TTarvelisco00Emp_0::Btn_AlterarClick()
{
    // A blank name means no record is loaded, because CarregarEmpresa fills the form only when
    // RAZAOSOCIAL has text.
    if (Ed_Razsoc->text().isEmpty()) {
        msg::aviso(QStringLiteral("Selecione o registro que será alterado."));
        return;
    }
    abrirCursor();
    // With no key, existence is checked on the cursor's current record. Btn_CancelClick then
    // reloads whatever record is left.
    if (!m_cursor->temRegistro()) {
        m_cursor->fechar();
        msg::aviso(QStringLiteral("Este registro foi excluído por outro usuário."));
        Btn_CancelClick();
        return;
    }
    // On failure, travarRegistro closes the cursor and warns, so the screen stays in consultation.
    if (!travarRegistro()) return;
    ModoEdicao();
    HabilitarCampos();
    definirOperacao(Operacao::Alteracao);
    Ed_Razsoc->setFocus();
}

void TTarvelisco00Emp_0::Btn_GravarClick()
{
    if (!prepararGravacao() || !ValidarRegistro()) return;
    abrirCursor();
    // A tabela guarda uma empresa só: o "&Novo" só inclui quando não há
    // nenhuma e o "&Alterar" só muda a que carregou.
    // Um registro sem razão social não aparece na tela (o "&Novo" fica
    // oferecido); a inclusão o reaproveita em vez de pôr um segundo.
    const bool existe = m_cursor->temRegistro();
    // The test for a blank name here lets an Inclusão reach gravarRegistro with existe true. That
    // record is then edited in place.
    if (operacao() == Operacao::Inclusao && existe
        && !m_cursor->texto(QStringLiteral("RAZAOSOCIAL")).trimmed().isEmpty()) {
        m_cursor->fechar();
        msg::aviso(QStringLiteral("Os dados da empresa já foram cadastrados por outro usuário; nada foi gravado."));
        return;
    }
    if (operacao() == Operacao::Alteracao && !existe) {
        m_cursor->fechar();
        msg::aviso(QStringLiteral("Este registro foi excluído por outro usuário; nada foi gravado."));
        return;
    }
    // On success, the form reloads from the table, which also sets the Novo and Alterar buttons
    // for the record just written.
    if (!gravarRegistro(existe)) return;
    ModoConsulta();
    LimparCampos();
    // Reloading shows the saved values and leaves Novo disabled and Alterar enabled.
    CarregarEmpresa();
}

void TTarvelisco00Emp_0::Btn_CancelClick()
{
    ModoConsulta();
    LimparCampos();
    CarregarEmpresa();
}

// Limpar reloads the company instead of leaving the form empty, the same as Cancelar.
void TTarvelisco00Emp_0::Btn_LimparClick() { Btn_CancelClick(); }

void TTarvelisco00Emp_0::Btn_ExcluirClick()
{
    if (Ed_Razsoc->text().trimmed().isEmpty()) {
        msg::aviso(QStringLiteral("Selecione o registro que será excluído"));
        return;
    }
    if (!msg::confirmar(m_config.perguntaExcluir)) return;
    abrirCursor();
    // This deletes whatever record the cursor lands on, without comparing it with the name on
    // screen.
    if (m_cursor->temRegistro()) m_cursor->excluir();
    m_cursor->fechar();
    m_cursor->banco().atualizarCursores();
    LimparCampos();
    ModoConsulta();
}

void TTarvelisco00Emp_0::Btn_RetornarClick()
{
    // Unlike the base Retornar, this neither clears the form nor looks for a search dialog.
    if (m_cursor->aberto()) m_cursor->fechar();
    close();
}

void TTarvelisco00Emp_0::CopiarEndereco() { copiarEndereco(1, 2); }
