#include "app/painelrede.h"

#include "app/avisos.h"
#include "app/baixaavisos.h"
#include "common/campos.h"
#include "data/configuracoes.h"
#include "common/mensagens.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QPixmap>
#include <QRadioButton>
#include <QSysInfo>
#include <QTextEdit>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

struct PainelRede::EstadoConsulta {
    std::atomic_bool cancelar{false};
    std::mutex trava;
};

namespace {
constexpr int kEsperaParadaMs = 1000;
}

namespace rede {

QString ipLocal()
{
    QString loopback;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        const auto f = i.flags();
        if (!(f & QNetworkInterface::IsUp) || !(f & QNetworkInterface::IsRunning)) continue;
        for (const QNetworkAddressEntry &e : i.addressEntries()) {
            const QHostAddress a = e.ip();
            if (a.protocol() != QAbstractSocket::IPv4Protocol) continue;
            if (a.isLoopback()) {
                if (loopback.isEmpty()) loopback = a.toString();
            } else {
                return a.toString();
            }
        }
    }
    return loopback;
}

QString nomeMaquina() { return QSysInfo::machineHostName(); }

QString usuarioLogado()
{
    // A conta do processo, não o que o ambiente diz ser.
    if (const passwd *p = getpwuid(geteuid()); p && p->pw_name) return QString::fromLocal8Bit(p->pw_name);
    return qEnvironmentVariable("USER");
}

QString tipoConexao()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::TransportMedium);
    const QNetworkInformation *i = QNetworkInformation::instance();
    if (!i) return QString();
    switch (i->transportMedium()) {
    case QNetworkInformation::TransportMedium::Ethernet:
    case QNetworkInformation::TransportMedium::WiFi:
        return QStringLiteral("Lan");
    case QNetworkInformation::TransportMedium::Cellular:
        return QStringLiteral("Modem");
    default:
        return QString();
    }
}

}  // namespace rede

namespace {

QGroupBox *grupo(const char *titulo, QWidget *conteudo, QWidget *pai)
{
    auto *g = new QGroupBox(QString::fromUtf8(titulo), pai);
    auto *l = new QHBoxLayout(g);
    l->setContentsMargins(4, 2, 4, 2);
    conteudo->setParent(g);
    l->addWidget(conteudo);
    return g;
}

// Campo de informação: maiúsculas e limite de digitação como o campo pede,
// mas o texto que o programa escreve nunca é cortado.
QLineEdit *campoInfo(const char *nome, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    campos::MaiusculasForcadas(e, 10);
    e->setEnabled(false);
    return e;
}

}  // namespace

PainelRede::PainelRede(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PainelRede"));

    auto *ci = new QWidget(this);
    m_on = new QRadioButton(QStringLiteral("On"), ci);
    m_on->setObjectName(QStringLiteral("Ed_1"));
    m_off = new QRadioButton(QStringLiteral("Off"), ci);
    m_off->setObjectName(QStringLiteral("Ed_2"));
    for (QRadioButton *r : {m_on, m_off}) r->setEnabled(false);
    auto *lci = new QHBoxLayout(ci);
    lci->setContentsMargins(0, 0, 0, 0);
    lci->addWidget(m_on);
    lci->addWidget(m_off);

    m_tipo = new QLineEdit(this);
    m_tipo->setObjectName(QStringLiteral("Ed_Tip"));
    m_tipo->setEnabled(false);
    m_ip = campoInfo("Ed_Ip", this);
    m_ipWeb = campoInfo("Ed_IpW", this);
    m_maquina = campoInfo("Ed_Maq", this);
    m_usuario = campoInfo("Ed_Usu", this);

    m_texto = new QTextEdit(this);
    m_texto->setObjectName(QStringLiteral("Ed_Texto"));
    m_texto->setReadOnly(true);
    m_texto->setAcceptRichText(false);
    m_texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_texto->setEnabled(false);
    m_texto->setFixedHeight(90);

    auto *g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(grupo("  CI :  ", ci, this), 0, 0);
    g->addWidget(grupo("Tipo de Conex. : ", m_tipo, this), 0, 1);
    g->addWidget(grupo(" Seu IP. (Local) : ", m_ip, this), 1, 0);
    g->addWidget(grupo(" Número da sua conexão web (IP) : ", m_ipWeb, this), 1, 1);
    g->addWidget(grupo(" Nome da Máquina : ", m_maquina, this), 2, 0);
    g->addWidget(grupo(" Máquina Logada com Úsuario : ", m_usuario, this), 2, 1);
    g->addWidget(m_texto, 3, 0, 1, 2);

    // Seis figuras em duas linhas de três, esticadas, com a mãozinha.
    auto *figuras = new QWidget(this);
    auto *gf = new QGridLayout(figuras);
    gf->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < avisos::kFiguras; ++i) {
        auto *f = new QLabel(figuras);
        f->setObjectName(QStringLiteral("Image%1").arg(i + 2));
        f->setScaledContents(true);
        f->setFixedSize(120, 80);
        f->setFrameShape(QFrame::StyledPanel);
        f->setCursor(Qt::PointingHandCursor);
        f->installEventFilter(this);
        gf->addWidget(f, i / 3, i % 3);
        m_figuras[i] = f;
    }
    g->addWidget(figuras, 4, 0, 1, 2, Qt::AlignHCenter);
}

void PainelRede::preencher(const QString &pastaDados, const dados::Configuracoes &config)
{
    m_pasta = avisos::pasta(pastaDados);
    m_site = config.valor(QStringLiteral("fabricante/site"));
    // Sem a busca de conexão (nada configurado ou ainda não respondida) vale
    // o caminho sem conexão: só o que a máquina sabe de si e os avisos guardados.
    m_off->setChecked(true);
    m_tipo->setText(QStringLiteral("Não existe conexão"));
    m_ip->setText(rede::ipLocal());
    m_ipWeb->clear();
    m_maquina->setText(rede::nomeMaquina());
    m_usuario->setText(rede::usuarioLogado());
    mostrarAvisos(avisos::nomeTextoLocal());

    pararConsulta();
    const rede::ConfigRede rc = rede::ConfigRede::ler(config);
    if (rc.vazia()) return;  // nada configurado: nenhum socket
    auto estado = std::make_shared<EstadoConsulta>();
    m_estado = estado;
    m_consulta = QThread::create([this, rc, pasta = m_pasta, estado] {
        const rede::Resultado r = rede::consultar(rc, pasta, &estado->cancelar);
        // Parada pedida: o painel pode já não existir. A trava impede que ele
        // seja destruído entre a conferência e o envio.
        const std::lock_guard<std::mutex> trava(estado->trava);
        if (estado->cancelar) return;
        QMetaObject::invokeMethod(
            this,
            [this, r] {
                if (r.conectado) {
                    m_on->setChecked(true);
                    m_tipo->setText(rede::tipoConexao());
                    m_ipWeb->setText(r.ipPublico);
                    mostrarAvisos(avisos::nomeTextoBaixado());
                }
                if (!r.falhas.isEmpty()) msg::aviso(r.falhas.join(QLatin1Char('\n')), msg::tituloPrincipal());
                Q_EMIT consultaTerminada();
            },
            Qt::QueuedConnection);
    });
    // Uma consulta abandonada pela parada se apaga sozinha quando acabar.
    connect(m_consulta, &QThread::finished, m_consulta, &QObject::deleteLater);
    m_consulta->start();
}

PainelRede::~PainelRede() { pararConsulta(); }

void PainelRede::pararConsulta()
{
    if (!m_estado) return;
    {
        const std::lock_guard<std::mutex> trava(m_estado->trava);
        m_estado->cancelar = true;
    }
    // Cada pedido vê a parada em pouco tempo e tem prazo total; mesmo assim
    // a saída do programa não fica presa à rede: passado o prazo, a linha
    // segue sozinha até o fim, sem tocar mais no painel.
    if (m_consulta && m_consulta->wait(QDeadlineTimer(kEsperaParadaMs))) delete m_consulta.data();
    m_consulta = nullptr;
    m_estado.reset();
}

void PainelRede::mostrarAvisos(const QString &arquivoTexto)
{
    const QDir d(m_pasta);
    for (int i = 0; i < avisos::kFiguras; ++i) {
        const QImage img = avisos::lerFigura(d.filePath(avisos::nomeFigura(i + 1)));
        // Figura que falta ou não se lê fica vazia.
        m_figuras[i]->setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(img));
    }
    m_texto->setPlainText(avisos::lerTexto(d.filePath(arquivoTexto)));
}

void PainelRede::abrirFabricante()
{
    if (m_site.trimmed().isEmpty()) return;  // sem endereço configurado, o clique não faz nada
    const QUrl u = avisos::enderecoFabricante(m_site);
    if (u.isEmpty()) {
        msg::aviso(QStringLiteral("O endereço do fabricante nas configurações (\"%1\") não é um endereço http ou "
                                  "https; ele não foi aberto.")
                       .arg(m_site),
                   msg::tituloPrincipal());
        return;
    }
    if (!msg::abrirEndereco(u))
        msg::aviso(QStringLiteral("Não foi possível abrir o endereço %1 no navegador.").arg(u.toString()),
                   msg::tituloPrincipal());
}

bool PainelRede::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        for (QLabel *f : m_figuras)
            if (o == f) {
                abrirFabricante();
                return true;
            }
    }
    return QWidget::eventFilter(o, e);
}
