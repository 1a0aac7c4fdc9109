#include "clusterpg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVersionNumber>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

namespace testes {

namespace {

const QString usuarioBanco = QStringLiteral("tarvelisco");
const QString prefixoPasta = QStringLiteral("tarvelisco-pg-");
// Arquivos da pasta do cluster: o pid do processo dono (some ao soltar) e a porta.
const QString arquivoDono = QStringLiteral("dono");
const QString arquivoPorta = QStringLiteral("porta");

struct Identidade {
    uid_t uid;
    gid_t gid;
};

struct Execucao {
    bool ok = false;
    QString saida;
    QString erro;
};

// Roda um programa com prazo: nenhum passo do cluster pode segurar o teste.
// Com identidade, o filho troca de usuário antes do exec (o servidor não
// roda como root).
Execucao executar(const QString &programa, const QStringList &args, int segundos, const QString &pastaTrabalho = {},
                  const Identidade *identidade = nullptr)
{
    QProcess p;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    // PGDATABASE, PGOPTIONS etc. da máquina não entram no cluster dos testes.
    for (const QString &k : amb.keys())
        if (k.startsWith(QLatin1String("PG"))) amb.remove(k);
    amb.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(amb);
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!pastaTrabalho.isEmpty()) p.setWorkingDirectory(pastaTrabalho);
    if (identidade) {
        const uid_t uid = identidade->uid;
        const gid_t gid = identidade->gid;
        p.setChildProcessModifier([uid, gid] {
            if (::setgroups(1, &gid) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(126);
        });
    }
    const QString nome = QFileInfo(programa).fileName();
    Execucao r;
    p.start(programa, args);
    if (!p.waitForStarted(10000)) {
        r.erro = QStringLiteral("%1 não iniciou: %2").arg(nome, p.errorString());
        return r;
    }
    if (!p.waitForFinished(segundos * 1000)) {
        p.kill();
        p.waitForFinished(5000);
        r.erro = QStringLiteral("%1 não terminou em %2 s").arg(nome).arg(segundos);
        return r;
    }
    r.saida = QString::fromLocal8Bit(p.readAll()).trimmed();
    if (p.exitStatus() != QProcess::NormalExit)
        r.erro = QStringLiteral("%1 caiu").arg(nome);
    else if (identidade && p.exitCode() == 126)
        r.erro = QStringLiteral("%1: não foi possível trocar para o usuário postgres").arg(nome);
    else if (p.exitCode() != 0)
        r.erro = QStringLiteral("%1 falhou (código %2)").arg(nome).arg(p.exitCode());
    r.ok = r.erro.isEmpty();
    if (!r.ok && !r.saida.isEmpty()) r.erro += QStringLiteral(": ") + r.saida.right(1500);
    return r;
}

bool completa(const QString &bin)
{
    for (const char *p : {"initdb", "pg_ctl", "createdb"})
        if (!QFileInfo(bin + QLatin1Char('/') + QLatin1String(p)).isExecutable()) return false;
    return !bin.isEmpty();
}

// Pasta dos binários do servidor: TARVELISCO_PG_BIN, a maior versão do
// Debian (/usr/lib/postgresql/N/bin), pg_config --bindir ou o initdb do PATH.
QString acharBinarios(QString *erro)
{
    const QString dada = qEnvironmentVariable("TARVELISCO_PG_BIN");
    if (!dada.isEmpty()) {
        if (completa(dada)) return dada;
        *erro = QStringLiteral("TARVELISCO_PG_BIN=%1 não tem initdb, pg_ctl e createdb").arg(dada);
        return {};
    }
    QStringList versoes = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(versoes.begin(), versoes.end(), [](const QString &a, const QString &b) {
        return QVersionNumber::fromString(a) > QVersionNumber::fromString(b);
    });
    for (const QString &v : versoes) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(v);
        if (completa(bin)) return bin;
    }
    const QString pgConfig = QStandardPaths::findExecutable(QStringLiteral("pg_config"));
    if (!pgConfig.isEmpty()) {
        const Execucao r = executar(pgConfig, {QStringLiteral("--bindir")}, 10);
        if (r.ok && completa(r.saida)) return r.saida;
    }
    const QString initdb = QStandardPaths::findExecutable(QStringLiteral("initdb"));
    if (!initdb.isEmpty() && completa(QFileInfo(initdb).absolutePath())) return QFileInfo(initdb).absolutePath();
    *erro = QStringLiteral("PostgreSQL não encontrado: sem initdb, pg_ctl e createdb em /usr/lib/postgresql/*/bin "
                           "nem no PATH (pacote Debian postgresql)");
    return {};
}

// Valor numa string de conexão libpq: entre aspas quando tem espaço ou aspas.
QString valorLibpq(const QString &v)
{
    static const QRegularExpression especiais(QStringLiteral("[\\s'\\\\]"));
    if (!v.isEmpty() && !v.contains(especiais)) return v;
    QString e = v;
    e.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    e.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + e + QLatin1Char('\'');
}

// Onde nascem as pastas dos clusters. O caminho do socket
// (<pasta>/.s.PGSQL.<porta>) tem de caber em 107 bytes, e como root o usuário
// postgres precisa atravessar a raiz: então /tmp, e não um TMPDIR longo ou
// particular.
QString raizTemporaria()
{
    const QString tmp = QDir::tempPath();
    if (::geteuid() == 0 || QFile::encodeName(tmp).size() > 60) return QStringLiteral("/tmp");
    return tmp;
}

QString lerArquivo(const QString &caminho, qint64 ultimosBytes = -1)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    if (ultimosBytes > 0 && f.size() > ultimosBytes) f.seek(f.size() - ultimosBytes);
    return QString::fromUtf8(f.readAll()).trimmed();
}

bool gravarArquivo(const QString &caminho, const QByteArray &conteudo, QIODevice::OpenMode modo = QIODevice::WriteOnly)
{
    QFile f(caminho);
    return f.open(modo) && f.write(conteudo) == conteudo.size() && f.flush();
}

// Clusters cujo processo dono morreu sem parar o seu (teste morto por tempo,
// sinal): parados e apagados pelo próximo que cria um, para não se acumularem.
void varrerAbandonados(const QString &raiz)
{
    const QStringList pastas = QDir(raiz).entryList({prefixoPasta + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &nome : pastas) {
        const QString pasta = raiz + QLatin1Char('/') + nome;
        const QFileInfo dono(pasta + QLatin1Char('/') + arquivoDono);
        if (!dono.exists() || dono.ownerId() != ::geteuid()) continue;
        const pid_t pid = lerArquivo(dono.filePath()).toInt();
        if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        QString erro;
        ClusterPg::reatar(pasta, &erro); // o destrutor para e apaga
    }
}

struct Compartilhado {
    std::unique_ptr<ClusterPg> cluster;
    QString motivo;
    bool tentado = false;
};

// Nunca destruído: quem para o cluster é encerrarCompartilhado, enquanto o
// Qt ainda está de pé.
Compartilhado &compartilhadoEstado()
{
    static auto *e = new Compartilhado;
    return *e;
}

void encerrarCompartilhado()
{
    compartilhadoEstado().cluster.reset();
}

} // namespace

ClusterPg *ClusterPg::compartilhado()
{
    Compartilhado &e = compartilhadoEstado();
    if (!e.tentado) {
        e.tentado = true;
        // Sob a fixture do CTest (TARVELISCO_PG_CLUSTER) todos os casos usam o
        // cluster já de pé, cada um com bancos próprios: subir um por caso
        // custaria segundos a cada teste.
        const QString fixture = qEnvironmentVariable("TARVELISCO_PG_CLUSTER");
        if (!fixture.isEmpty()) {
            QFile f(fixture + QStringLiteral("/cluster.txt"));
            if (!f.open(QIODevice::ReadOnly)) {
                e.motivo = QStringLiteral("o cluster da fixture não subiu (%1 sem cluster.txt)").arg(fixture);
                return nullptr;
            }
            e.cluster = reatar(QString::fromUtf8(f.readLine()).trimmed(), &e.motivo);
            if (e.cluster) e.cluster->soltar();  // quem para é a fixture
            return e.cluster.get();
        }
        e.cluster = criar(&e.motivo);
        if (e.cluster) {
            // Na destruição da aplicação o laço de eventos ainda existe para o
            // QProcess do pg_ctl; o atexit cobre quem sai sem destruí-la.
            if (QCoreApplication::instance()) qAddPostRoutine(encerrarCompartilhado);
            std::atexit(encerrarCompartilhado);
        }
    }
    return e.cluster.get();
}

QString ClusterPg::motivo()
{
    return compartilhadoEstado().motivo;
}

bool ClusterPg::exigido()
{
    const QByteArray v = qgetenv("TARVELISCO_EXIGIR_PG");
    return !v.isEmpty() && v != "0";
}

// Binários e usuário do servidor, comuns a criar() e reatar().
bool ClusterPg::inicializar()
{
    m_bin = acharBinarios(&m_erro);
    if (m_bin.isEmpty()) return false;
    if (::geteuid() == 0) {
        const passwd *pw = ::getpwnam("postgres");
        if (!pw) {
            m_erro = QStringLiteral("rodando como root e sem o usuário postgres do sistema: o initdb não roda como root");
            return false;
        }
        m_trocarUsuario = true;
        m_uid = pw->pw_uid;
        m_gid = pw->pw_gid;
    }
    return true;
}

bool ClusterPg::rodar(const QString &programa, const QStringList &args, int segundos, bool comoServidor)
{
    const Identidade identidade{m_uid, m_gid};
    const bool trocar = comoServidor && m_trocarUsuario;
    const Execucao r = executar(m_bin + QLatin1Char('/') + programa, args, segundos, m_pasta, trocar ? &identidade : nullptr);
    if (!r.ok) m_erro = r.erro;
    return r.ok;
}

QString ClusterPg::dados() const
{
    return m_pasta + QStringLiteral("/dados");
}

std::unique_ptr<ClusterPg> ClusterPg::criar(QString *erro)
{
    std::unique_ptr<ClusterPg> c(new ClusterPg);
    auto falha = [&](const QString &m) {
        *erro = QStringLiteral("cluster PostgreSQL dos testes: %1").arg(m);
        return std::unique_ptr<ClusterPg>();
    };
    if (!c->inicializar()) return falha(c->m_erro);
    const QString raiz = raizTemporaria();
    varrerAbandonados(raiz);

    QByteArray modelo = QFile::encodeName(raiz + QLatin1Char('/') + prefixoPasta + QStringLiteral("XXXXXX"));
    if (!::mkdtemp(modelo.data())) return falha(QStringLiteral("não foi possível criar a pasta em %1").arg(raiz));
    c->m_pasta = QFile::decodeName(modelo);
    if (!gravarArquivo(c->m_pasta + QLatin1Char('/') + arquivoDono, QByteArray::number(::getpid())))
        return falha(QStringLiteral("não foi possível gravar em %1").arg(c->m_pasta));
    if (c->m_trocarUsuario && ::chown(modelo.constData(), c->m_uid, c->m_gid) != 0)
        return falha(QStringLiteral("não foi possível passar %1 ao usuário postgres").arg(c->m_pasta));

    if (!c->rodar(QStringLiteral("initdb"),
                  {QStringLiteral("-D"), c->dados(), QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"),
                   QStringLiteral("UTF8"), QStringLiteral("--locale=C"), QStringLiteral("--no-sync"), QStringLiteral("-U"),
                   usuarioBanco},
                  120, true))
        return falha(c->m_erro);

    // Sem TCP: a porta só dá nome ao socket, numa pasta que é só deste
    // cluster, então qualquer número serve e dois clusters não se esbarram.
    // Sem fsync: os testes derrubam o servidor, nunca a máquina, e o cache do
    // sistema guarda o confirmado; com ele cada recuperação da queda
    // sincroniza a pasta toda e leva segundos numa máquina ocupada.
    c->m_porta = static_cast<int>(QRandomGenerator::global()->bounded(20000, 60000));
    QString pastaConf = c->m_pasta;
    pastaConf.replace(QLatin1Char('\''), QLatin1String("''"));
    const QString conf = QStringLiteral("\n# Cluster descartável dos testes do Tarvelisco\n"
                                        "listen_addresses = ''\n"
                                        "unix_socket_directories = '%1'\n"
                                        "port = %2\n"
                                        "fsync = off\n")
                             .arg(pastaConf)
                             .arg(c->m_porta);
    if (!gravarArquivo(c->dados() + QStringLiteral("/postgresql.conf"), conf.toUtf8(), QIODevice::Append)
        || !gravarArquivo(c->m_pasta + QLatin1Char('/') + arquivoPorta, QByteArray::number(c->m_porta)))
        return falha(QStringLiteral("não foi possível gravar a configuração em %1").arg(c->m_pasta));

    if (!c->iniciar()) return falha(c->m_erro);
    return c;
}

std::unique_ptr<ClusterPg> ClusterPg::reatar(const QString &pasta, QString *erro)
{
    std::unique_ptr<ClusterPg> c(new ClusterPg);
    c->m_apagar = false; // uma pasta que não é cluster nunca é apagada por engano
    if (!c->inicializar()) {
        *erro = c->m_erro;
        return {};
    }
    if (!QFileInfo(pasta + QStringLiteral("/dados/PG_VERSION")).exists()) {
        *erro = QStringLiteral("%1 não é a pasta de um cluster PostgreSQL dos testes").arg(pasta);
        return {};
    }
    c->m_pasta = QDir(pasta).absolutePath();
    c->m_porta = lerArquivo(c->m_pasta + QLatin1Char('/') + arquivoPorta).toInt();
    c->m_apagar = true;
    return c;
}

ClusterPg::~ClusterPg()
{
    if (!m_apagar || m_pasta.isEmpty()) return;
    if (QFileInfo::exists(dados() + QStringLiteral("/postmaster.pid")))
        rodar(QStringLiteral("pg_ctl"),
              {QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"),
               QStringLiteral("-t"), QStringLiteral("30"), QStringLiteral("-s"), QStringLiteral("-D"), dados()},
              40, true);
    QDir(m_pasta).removeRecursively();
}

void ClusterPg::soltar()
{
    m_apagar = false;
    QFile::remove(m_pasta + QLatin1Char('/') + arquivoDono);
}

QString ClusterPg::base() const
{
    return QStringLiteral("host=%1 port=%2 user=%3").arg(valorLibpq(m_pasta)).arg(m_porta).arg(usuarioBanco);
}

QString ClusterPg::conexao(const QString &banco) const
{
    return base() + QStringLiteral(" dbname=") + valorLibpq(banco);
}

QString ClusterPg::novoBanco()
{
    // O pid separa os processos que dividem o cluster da fixture do CTest.
    const QString nome = QStringLiteral("t_%1_%2_%3")
                             .arg(::getpid())
                             .arg(++m_bancos)
                             .arg(QRandomGenerator::global()->bounded(0x10000), 4, 16, QLatin1Char('0'));
    if (!rodar(QStringLiteral("createdb"),
               {QStringLiteral("-h"), m_pasta, QStringLiteral("-p"), QString::number(m_porta), QStringLiteral("-U"),
                usuarioBanco, QStringLiteral("-w"), nome},
               60, false))
        return {};
    return conexao(nome);
}

bool ClusterPg::parar()
{
    return rodar(QStringLiteral("pg_ctl"),
                 {QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"),
                  QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-s"), QStringLiteral("-D"), dados()},
                 75, true);
}

bool ClusterPg::iniciar()
{
    const QString log = m_pasta + QStringLiteral("/servidor.log");
    if (rodar(QStringLiteral("pg_ctl"),
              {QStringLiteral("start"), QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-s"),
               QStringLiteral("-D"), dados(), QStringLiteral("-l"), log},
              75, true))
        return true;
    const QString fim = lerArquivo(log, 1500);
    if (!fim.isEmpty()) m_erro += QStringLiteral("\n") + fim;
    return false;
}

} // namespace testes
