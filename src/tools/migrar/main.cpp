// tarvelisco-migrar [--substituir] PASTA
// Copia todas as tabelas da versão anterior (tabelas Paradox da PASTA, que só
// é lida) para o banco do alias TarveliscoXP: o arquivo SQLite da pasta de
// dados ou o servidor, quando o alias é de servidor. Termina com 0 só quando
// cada tabela gravou tantos registros quantos leu.
#include "data/arquivos.h"
#include "data/datamodule.h"
#include "data/errodados.h"
#include "data/pastadados.h"
#include "data/servidor.h"
#include "registers/migracao.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QTextStream>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kSaidaErro = 1;
constexpr int kSaidaUso = 2;

std::atomic_bool g_cancelar{false};

// Ctrl+C (ou um kill) desfaz a tabela em curso e para, como o "Cancelar" da tela.
extern "C" void pedirCancelamento(int) { g_cancelar = true; }

QTextStream &saida()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &erros()
{
    static QTextStream s(stderr);
    return s;
}

void uso(QTextStream &s)
{
    s << "Uso: tarvelisco-migrar [--substituir] PASTA\n"
         "Copia todas as tabelas da versão anterior (tabelas Paradox da PASTA, que só é lida)\n"
         "para o banco de dados do alias TarveliscoXP.\n"
         "  --substituir  troca o que o banco já tem (ordens, recibos, duplicatas, caixa,\n"
         "                cadastros) pelos dados da versão anterior\n";
    s.flush();
}

// Progresso da tabela em curso: num terminal, uma linha reescrita no lugar
// (no máximo dez vezes por segundo); com a saída redirecionada, uma linha
// simples a cada décimo da tabela.
class Painel {
public:
    explicit Painel(bool terminal) : m_terminal(terminal) {}

    void inicio(const migracao::Tabela &t, int total)
    {
        encerrarLinha();
        m_tabela = QStringLiteral("%1 (%2)").arg(t.legenda, t.arquivo);
        m_total = total;
        m_decimo = -1;
        mostrar(0, true);
    }
    void avanco(int feitos) { mostrar(feitos, feitos == m_total); }

    // A linha reescrita no lugar termina antes de qualquer outro texto.
    void encerrarLinha()
    {
        if (!m_linhaAberta) return;
        saida() << '\n';
        saida().flush();
        m_linhaAberta = false;
    }

private:
    void mostrar(int feitos, bool sempre)
    {
        const QString linha = QStringLiteral("%1: %2 de %3").arg(m_tabela).arg(feitos).arg(m_total);
        if (m_terminal) {
            if (!sempre && m_relogio.isValid() && m_relogio.elapsed() < 100) return;
            m_relogio.start();
            saida() << "\r\033[K" << linha;
            m_linhaAberta = true;
        } else {
            const int decimo = m_total > 0 ? int(qint64(feitos) * 10 / m_total) : 10;
            if (decimo == m_decimo) return;
            m_decimo = decimo;
            saida() << linha << '\n';
        }
        saida().flush();
    }

    bool m_terminal;
    QString m_tabela;
    int m_total = 0;
    int m_decimo = -1;
    bool m_linhaAberta = false;
    QElapsedTimer m_relogio;
};

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bool substituir = false;
    QStringList pastas;
    for (const QString &a : app.arguments().mid(1)) {
        if (a == QLatin1String("--substituir")) {
            substituir = true;
        } else if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            uso(saida());
            return 0;
        } else if (a.startsWith(QLatin1Char('-'))) {
            erros() << "Opção desconhecida: " << a << '\n';
            uso(erros());
            return kSaidaUso;
        } else {
            pastas.append(a);
        }
    }
    if (pastas.size() != 1) {
        uso(erros());
        return kSaidaUso;
    }
    const QFileInfo antiga(pastas.first());
    if (!antiga.isDir()) {
        erros() << "A pasta " << QDir::toNativeSeparators(antiga.absoluteFilePath()) << " não existe.\n";
        return kSaidaErro;
    }

    QString aviso;
    const QString pastaDados = dados::resolverPastaDados(&aviso);
    if (!aviso.isEmpty()) erros() << aviso << '\n';
    const std::optional<dados::Servidor> servidor = dados::servidorDoAlias();
    if (servidor && !servidor->problema().isEmpty()) {
        erros() << servidor->problema() << '\n';
        return kSaidaErro;
    }
    // A pasta de dados fica travada como pelo programa: nada de migrar com o
    // Tarvelisco aberto sobre os mesmos dados nesta máquina.
    QString motivo;
    if (!dados::prepararPastaPrivada(pastaDados, &motivo)) {
        erros() << "Não foi possível criar a pasta de dados " << QDir::toNativeSeparators(pastaDados) << " ("
                << motivo << ").\n";
        return kSaidaErro;
    }
    QLockFile trava(QDir(pastaDados).filePath(dados::arquivoTrava()));
    trava.setStaleLockTime(0);
    if (!trava.tryLock(0)) {
        erros() << "O Tarvelisco está aberto com a pasta de dados " << QDir::toNativeSeparators(pastaDados)
                << "; feche-o e rode a migração de novo.\n";
        return kSaidaErro;
    }

    Painel painel(isatty(STDOUT_FILENO));
    migracao::Progresso progresso;
    progresso.inicio = [&](const migracao::Tabela &t, int total) { painel.inicio(t, total); };
    progresso.avanco = [&](int feitos) { painel.avanco(feitos); };
    progresso.cancelar = &g_cancelar;
    std::signal(SIGINT, pedirCancelamento);
    std::signal(SIGTERM, pedirCancelamento);

    migracao::Resultado r;
    try {
        TDataModule1 dm(pastaDados, servidor);
        dados::BancoDados &banco = dm.banco();
        saida() << "Origem: " << QDir::toNativeSeparators(antiga.absoluteFilePath()) << '\n'
                << "Destino: " << (servidor ? servidor->descricao() : QDir::toNativeSeparators(banco.arquivo()))
                << '\n';
        saida().flush();
        if (!substituir && !migracao::ocupadas(banco).isEmpty()) {
            r = migracao::migrar(banco, antiga.absoluteFilePath(), false);
            erros() << r.recusa << "\nPara trocá-los pelos dados da versão anterior, rode de novo com --substituir.\n";
            return kSaidaErro;
        }
        r = migracao::migrar(banco, antiga.absoluteFilePath(), substituir, progresso);
    } catch (const dados::ErroDados &e) {
        painel.encerrarLinha();
        erros() << e.mensagem() << '\n';
        return kSaidaErro;
    }
    painel.encerrarLinha();
    if (!r.recusa.isEmpty()) {
        erros() << r.recusa << '\n';
        return kSaidaErro;
    }
    for (const QString &e : r.erros()) erros() << e << '\n';
    erros().flush();
    saida() << '\n';
    for (const QString &l : migracao::quadro(r)) saida() << l << '\n';
    if (r.cancelada)
        saida() << "Migração cancelada: a tabela em curso foi desfeita e as seguintes não foram migradas.\n";
    else if (r.ok())
        saida() << "Migração concluída: todas as contagens conferem.\n";
    else
        saida() << "Migração com diferenças: confira as tabelas marcadas acima.\n";
    saida().flush();
    return r.ok() ? 0 : kSaidaErro;
}
