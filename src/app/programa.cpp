#include "app/programa.h"

#include "data/arquivos.h"
#include "data/copiaseguranca.h"
#include "data/andamento.h"
#include "common/tarefalonga.h"
#include "common/telaandamento.h"
#include "common/acessodados.h"
#include "data/datamodule.h"
#include "data/errodados.h"
#include "common/mensagens.h"
#include "data/pastadados.h"
#include "data/servidor.h"
#include "common/pesquisacadastros.h"
#include "service/pesquisaordem.h"
#include "nucleo/relogio.h"
#include "service/pesquisasoperacao.h"
#include "app/tabelasrascunho.h"
#include "app/tarvelisco000_0.h"
#include "app/tarvelisco0014_01.h"
#include "service/tarvelisco0014_02.h"
#include "registers/tarvelisco0014_03.h"
#include "registers/tarvelisco0014_06.h"
#include "service/tarvelisco0014_04.h"
#include "app/tarvelisco0015_0.h"
#include "app/tarvelisco0016_0.h"
#include "app/tarvelisco0017_0.h"
#include "service/tarvelisco0021_0.h"
#include "service/tarvelisco0021_3.h"
#include "service/tarvelisco0021_5.h"
#include "app/tarvelisco00inic_0.h"
#include "service/tarvelisco0022_0.h"
#include "service/tarvelisco0022_4.h"
#include "service/tarvelisco0031_0.h"
#include "app/tarvelisco00sbr_0.h"
#include "common/telas.h"
#include "invoices/telasfaturas.h"
#include "reports/telasrelatorios.h"
#include "cashflow/telascaixa.h"
#include "registers/tarvelisco0011_0.h"
#include "registers/tarvelisco0012_0.h"
#include "registers/tarvelisco0013_0.h"
#include "registers/tarvelisco00emp_0.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

Programa::Programa(OpcoesPrograma opcoes) : m_opcoes(std::move(opcoes)) {}

Programa::~Programa()
{
    m_principal.reset();  // as telas são filhas da janela principal
    if (m_dados) acesso::definirFonte(nullptr);
    m_dados.reset();
}

bool Programa::iniciar()
{
    std::unique_ptr<TTarvelisco00Inic_0> abertura;
    if (m_opcoes.abertura) {
        abertura = std::make_unique<TTarvelisco00Inic_0>();
        abertura->show();
        QApplication::processEvents();
    }
    QString aviso;
    const QString pasta = m_opcoes.pastaDados.isEmpty() ? dados::resolverPastaDados(&aviso) : m_opcoes.pastaDados;
    if (m_opcoes.instanciaUnica) {
        // A trava fica ao lado do banco: qualquer cópia sobre a mesma pasta de
        // dados a vê, seja qual for o usuário ou a sessão que a iniciou.
        QString motivo;
        if (!dados::prepararPastaPrivada(pasta, &motivo)) {
            msg::erro(QStringLiteral("Não foi possível criar a pasta de dados %1 (%2).")
                          .arg(QDir::toNativeSeparators(pasta), motivo),
                      msg::tituloPrincipal());
            return false;
        }
        m_trava = std::make_unique<QLockFile>(QDir(pasta).filePath(dados::arquivoTrava()));
        m_trava->setStaleLockTime(0);
        if (!m_trava->tryLock(0)) {
            msg::informacao(QStringLiteral("O sistema já foi inicializado!"), msg::tituloPrincipal());
            return false;
        }
    }

    try {
        std::optional<dados::Servidor> servidor = dados::servidorDoAlias();
        if (!m_opcoes.servidor.isEmpty()) servidor = dados::Servidor{m_opcoes.servidor};
        m_dados = std::make_unique<TDataModule1>(pasta, servidor);
    } catch (const dados::ErroDados &e) {
        msg::erro(e.mensagem(), msg::tituloPrincipal());
        return false;
    }
    acesso::definirFonte(m_dados.get());
    if (!aviso.isEmpty()) msg::aviso(aviso, msg::tituloPrincipal());
    dados::apagarCopiasInterrompidas(m_dados->caminho(QStringLiteral("Backup")));
    for (const QString &a : m_dados->configuracoes().avisos()) msg::aviso(a, msg::tituloPrincipal());
    QLocale::setDefault(QLocale(m_dados->configuracoes().valor(QStringLiteral("geral/localidade"))));

    for (const QString &erro : restaurarTabelasRascunho(m_dados->pastaDados())) msg::simples(erro);

    m_principal = std::make_unique<TTarvelisco000_0>();
    criarTelas();
    m_principal->atualizarMenu();
    return true;
}

// Saída normal: a cópia de segurança do dia, se ainda não foi feita.
void Programa::encerrar()
{
    if (!m_dados) return;
    try {
        TarefaLonga tarefa;
        dados::copiarBancoDoDia(m_dados->banco(), m_dados->caminho(QStringLiteral("Backup")), relogio::agora(),
                                &tarefa.andamento());
    } catch (const dados::OperacaoCancelada &) {
        msg::cancelada();
    } catch (const dados::ErroDados &e) {
        msg::erro(e.mensagem(), msg::tituloPrincipal());
    }
}

void Programa::mostrar()
{
    m_principal->showMaximized();
    m_principal->ativar();
}

int Programa::executar()
{
    // Pela fila: a recusa do formato da data encerra ainda dentro de
    // mostrar(), antes de o laço de eventos rodar, e um quit() ali se
    // perderia, deixando o processo vivo com a trava da pasta.
    QObject::connect(m_principal.get(), &TTarvelisco000_0::encerrou, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    mostrar();
    const int codigo = QApplication::exec();
    encerrar();
    return codigo;
}

// Cada tela é criada uma vez e vive até o fim do programa.
void Programa::criarTelas()
{
    QWidget *p = m_principal.get();
    new TTarvelisco0014_01(p);
    new TTarvelisco0014_011(p);
    new TTarvelisco0015_0(p);
    new TTarvelisco00Sbr_0(p);
    new TTarvelisco0011_0(p);
    new TTarvelisco0012_0(p);
    new TTarvelisco0013_0(p);
    new TTarvelisco00Emp_0(p);
    new TTarvelisco0014_02(p);
    new TTarvelisco0014_021(p);
    new TTarvelisco0014_03(p);
    new TTarvelisco0014_031(p);
    new TTarvelisco0014_04(p);
    new TTarvelisco0014_041(p);
    new TTarvelisco0014_05(p);
    new TTarvelisco0014_06(p);
    new TTarvelisco0014_061(p);
    new TTarvelisco00Prog_0(p);
    new TTarvelisco0016_0(p);
    new TTarvelisco0017_0(p);
    // As pesquisas dos cadastros (a ordem de serviço usa as de clientes e de
    // motociclistas); as telas de cadastro podem já tê-las criado.
    if (!telas::buscar(QStringLiteral("TTarvelisco0011_1"))) new TTarvelisco0011_1(p);
    if (!telas::buscar(QStringLiteral("TTarvelisco0012_1"))) new TTarvelisco0012_1(p);
    if (!telas::buscar(QStringLiteral("TTarvelisco0013_1"))) new TTarvelisco0013_1(p);
    new TTarvelisco0021_1(p);
    new TTarvelisco0021_0(p);
    new TTarvelisco0021_3(p);
    new TTarvelisco0021_5(p);
    new TTarvelisco0022_1(p);
    new TTarvelisco0022_0(p);
    new TTarvelisco0022_4(p);
    if (!telas::buscar(QStringLiteral("TTarvelisco0013_1"))) new TTarvelisco0013_1(p);
    new TTarvelisco0031_1(p);
    new TTarvelisco0031_0(p);
    relatorios::criarTelasRelatorios(p);
    caixa::criarTelasCaixa(p);
    faturas::criarTelas(p);
}
