/*
 * Shows fixed help text that describes each menu of the system in a read-only rich text box, with
 * a Return button that closes the window. The text is built from the HTML in kTexto and set once
 * in the constructor, so changing the help means editing that string.
 */
#include "app/tarvelisco00sbr_0.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// A raw string literal holding HTML, one heading per menu; it is decoded as UTF-8 at setHtml, so
// the source must stay UTF-8 for the accented letters to show correctly.
const char *kTexto = R"(<h3>MENU CADASTRO</h3>
<p><b>Clientes</b> — inclui, altera, consulta, bloqueia e exclui os clientes, com endereços administrativo e de faturamento, dados bancários e o valor da hora.<br>
<b>Motorista</b> — cadastro dos motoboys: documentos, endereço, telefones, moto, valor por hora e salário fixo.<br>
<b>Despesas</b> — tipos de despesa lançados contra os motoboys (combustível, manutenção...).<br>
<b>Parametros Iniciais</b> — protegidos pela senha de acesso: troca da senha de acesso, mínimo de horas cobrado por ordem de serviço, importação dos cadastros da versão anterior e texto impresso no rodapé da ordem de serviço.<br>
<b>Permissão de Acesso</b> — mostra o usuário do sistema e as permissões de cada menu.<br>
<b>Usuários</b> — protegido pela senha de acesso: inclui os usuários do sistema, marca as permissões de cada um, redefine a senha, bloqueia, desbloqueia e exclui.</p>
<h3>MENU EMISSÃO</h3>
<p><b>Ordem de Serviço</b> — emite a ordem de serviço: cliente, motoboy, horários, cálculo das horas normais, a 50% e a 100%, seguro, taxa, percentual e o valor do motoboy; imprime o documento.<br>
<b>Recibo do Cliente</b> — emite recibos com o valor por extenso.</p>
<h3>MENU DESPESAS</h3>
<p><b>Despesas do Motorista</b> — lança as despesas de cada motoboy, descontadas no fechamento.</p>
<h3>MENU RELATORIOS</h3>
<p>Fechamento do caixa por período e por cliente, fechamento do motorista, despesas do motorista, horas do motorista, ordens de serviço emitidas, pagamento do motorista com salário fixo, totalizador de serviços, duplicatas/faturas em aberto, pagas e emitidas (por período ou por cliente) e contas à receber e à pagar. Cada relatório sai na impressora gráfica com visualização, na matricial, em arquivo texto ou em HTML.</p>
<h3>DUPLICATAS/FATURAS</h3>
<p><b>Emissão</b> — emite duplicatas/faturas em parcelas mensais e imprime cada parcela.<br>
<b>Consultas</b> — consulta as duplicatas/faturas emitidas.<br>
<b>Baixa</b> — registra o pagamento de uma parcela.</p>
<h3>FLUXO DE CAIXA</h3>
<p><b>Cadastro de Lançamento</b> — tipos de lançamento do caixa.<br>
<b>Contas à Receber</b> e <b>Contas à Pagar</b> — lançamentos com vencimento e pagamento.<br>
<b>Consolidação do Caixa</b> — entradas e saídas pagas num período, com o saldo.</p>
<h3>MENU BACKUP</h3>
<p>Cópias de segurança dos dados ficam na pasta de dados do sistema, na subpasta Backup.</p>
<h3>MENU SAIR</h3>
<p><b>Abandonar o Sistema</b> — encerra o programa.<br>
<b>Dados da Empresa</b> — os dados da própria empresa, impressos no cabeçalho dos relatórios.<br>
<b>Descrição dos Módulos do Sistema</b> — esta tela.<br>
<b>Trocar Senha</b> — o usuário que entrou troca a própria senha.</p>)";

}  // namespace

TTarvelisco00Sbr_0::TTarvelisco00Sbr_0(QWidget *parent)
    : Tela(QStringLiteral("TTarvelisco00Sbr_0"), QStringLiteral("Descrição dos Módulos do Sistema TarveliscoXP"), parent)
{
    auto *texto = new QTextEdit(this);
    // The object name is set apart from the C++ variable name.
    texto->setObjectName(QStringLiteral("RichEdit1"));
    // Read-only, so the user can scroll and copy but cannot change the help.
    texto->setReadOnly(true);
    // The scroll bar stays visible even when the text fits.
    texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    texto->setHtml(QString::fromUtf8(kTexto));
    auto *retornar = new QPushButton(QStringLiteral("&Retornar"), this);
    retornar->setObjectName(QStringLiteral("Btn_Retornar"));
    retornar->setToolTip(QStringLiteral("Retornar ao menu"));
    // Return only closes this window.
    connect(retornar, &QPushButton::clicked, this, &QWidget::close);
    auto *l = new QVBoxLayout(this);
    l->addWidget(texto);
    auto *b = new QHBoxLayout;
    // The stretch pushes the button to the right edge.
    b->addStretch();
    b->addWidget(retornar);
    l->addLayout(b);
    // This is only the starting size; nothing fixes it, so the window can still be resized.
    resize(640, 480);
}
