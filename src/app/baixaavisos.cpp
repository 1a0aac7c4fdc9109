/*
 * Checks for a connection, fetches the public address and downloads the manufacturer notices, all
 * as blocking calls. consultar drives the sequence: a TCP probe through haConexao, an HTTP GET
 * through ipPublico, then one baixarArquivo per notice file through libcurl. The same optional
 * cancel flag reaches every step. It is checked between sites, every 50 ms in ipPublico, and by
 * the libcurl progress callback during downloads. Each download stays in memory up to its limit
 * and is written only after its checks pass.
 */
#include "app/baixaavisos.h"

#include "output/arquivosaida.h"
#include "app/avisos.h"
#include "data/configuracoes.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <curl/curl.h>

namespace rede {

ConfigRede ConfigRede::ler(const dados::Configuracoes &c)
{
    ConfigRede r;
    // Splits on commas, semicolons or whitespace and drops empty pieces, so "a.com; b.com" gives
    // two sites.
    r.sitesTeste = c.valor(QStringLiteral("rede/sites_teste"))
                       .split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
    r.servicoEndereco = c.valor(QStringLiteral("rede/servico_endereco")).trimmed();
    r.servidorAvisos = c.valor(QStringLiteral("avisos/servidor")).trimmed();
    r.usuario = c.valor(QStringLiteral("avisos/usuario"));
    r.senha = c.valor(QStringLiteral("avisos/senha"));
    return r;
}

// Credentials are not counted: a user and password with no address still means no traffic.
bool ConfigRede::vazia() const { return sitesTeste.isEmpty() && servicoEndereco.isEmpty() && servidorAvisos.isEmpty(); }

bool haConexao(const QStringList &sites, int tempoMs, const std::atomic_bool *cancelar)
{
    for (const QString &s : sites) {
        if (cancelar && cancelar->load()) return false;
        const QUrl u = QUrl::fromUserInput(s);
        if (u.host().isEmpty()) continue;
        QTcpSocket sock;
        sock.connectToHost(u.host(), u.port(u.scheme() == QLatin1String("https") ? 443 : 80));
        // Each site can take up to tempoMs, so the worst case is the number of sites times
        // tempoMs.
        if (sock.waitForConnected(tempoMs)) return true;
    }
    return false;
}

QString filtrarEndereco(const QByteArray &resposta)
{
    QString r;
    for (char c : resposta)
        if ((c >= '0' && c <= '9') || c == '.') r.append(QLatin1Char(c));
    return r.trimmed();
}

QString ipPublico(const QString &servico, int tempoMs, const std::atomic_bool *cancelar)
{
    const QString erro = QStringLiteral("ERRO");
    const QUrl u(servico, QUrl::StrictMode);
    // Any scheme other than http or https returns "ERRO" before any request is made.
    if (!u.isValid() || (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https"))) return erro;
    QNetworkAccessManager nam;
    nam.setTransferTimeout(tempoMs);
    QNetworkRequest req(u);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *r = nam.get(req);
    QByteArray corpo;
    bool excedeu = false;
    // Stops reading once the body passes kMaxResposta, so a large answer is cut instead of
    // buffered.
    QObject::connect(r, &QNetworkReply::readyRead, r, [&] {
        corpo += r->readAll();
        if (corpo.size() > kMaxResposta) {
            excedeu = true;
            r->abort();
        }
    });
    QEventLoop laco;
    QObject::connect(r, &QNetworkReply::finished, &laco, &QEventLoop::quit);
    // O tempo de transferência só conta o silêncio: o prazo total corta
    // também quem goteja, e o pedido de parada não espera por nenhum dos dois.
    QTimer prazo, vigia;
    prazo.setSingleShot(true);
    QObject::connect(&prazo, &QTimer::timeout, r, &QNetworkReply::abort);
    QObject::connect(&vigia, &QTimer::timeout, r, [r, cancelar] {
        if (cancelar && cancelar->load()) r->abort();
    });
    // A reply that has already finished skips the loop, because the finished signal that would
    // quit it has already gone out.
    if (!r->isFinished()) {
        prazo.start(tempoMs);
        if (cancelar) vigia.start(50);
        laco.exec();
    }
    // Picks up bytes that arrived after the last readyRead.
    if (r->isOpen()) corpo += r->readAll();
    // An abort by the deadline or by a cancel leaves an error on the reply, so both cases return
    // "ERRO".
    const bool ok = r->error() == QNetworkReply::NoError && !excedeu && corpo.size() <= kMaxResposta;
    r->deleteLater();
    return ok ? filtrarEndereco(corpo) : erro;
}

namespace {

// State shared with the libcurl callbacks through their user pointer.
struct Recepcao {
    QByteArray dados;
    qint64 limite = 0;
    bool excedeu = false;
    const std::atomic_bool *cancelar = nullptr;
};

// Write callback. Returning anything other than the byte count makes libcurl stop with a write
// error. excedeu tells an over-limit stop apart from other write errors.
size_t receber(char *p, size_t tamanho, size_t n, void *usuario)
{
    auto *r = static_cast<Recepcao *>(usuario);
    const qint64 t = qint64(tamanho * n);
    if (r->dados.size() + t > r->limite) {
        r->excedeu = true;
        return 0;  // o libcurl para com erro de escrita
    }
    r->dados.append(p, t);
    return size_t(t);
}

// A non-zero return aborts the transfer, so a cancel takes effect in the middle of a file.
int progresso(void *usuario, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto *r = static_cast<Recepcao *>(usuario);
    return r->cancelar && r->cancelar->load() ? 1 : 0;
}

struct IniciaCurl {
    IniciaCurl() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

}  // namespace

QString baixarArquivo(const QUrl &url, const QString &destino, const Baixa &b)
{
    // The function-local static runs curl_global_init once, on the first download.
    static IniciaCurl inicia;
    CURL *c = curl_easy_init();
    if (!c) return QStringLiteral("falha ao iniciar a transferência");
    Recepcao r;
    r.limite = b.limite;
    r.cancelar = b.cancelar;
    const QByteArray endereco = url.toEncoded();
    const QByteArray u = b.usuario.toUtf8(), s = b.senha.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, endereco.constData());
    // Only the listed protocols are allowed; any other scheme ends as CURLE_UNSUPPORTED_PROTOCOL.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, b.protocolos);
    if (!u.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, u.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, s.constData());
    }
    // Keeps libcurl from using signals for its timeouts, since this runs outside the main thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(b.tempoConexaoMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(b.tempoArquivoMs));
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);  // modo passivo (sem CURLOPT_FTPPORT)
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    // Rejects the file early when the server announces its size; receber covers transfers whose
    // size is not announced.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(b.limite));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, receber);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progresso);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &r);
    // Turns on the progress callback, which carries the cancel check.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    const CURLcode res = curl_easy_perform(c);
    curl_easy_cleanup(c);

    // The over-limit case is tested first, because receber's refusal comes back from libcurl as a
    // plain write error.
    if (r.excedeu || res == CURLE_FILESIZE_EXCEEDED)
        return QStringLiteral("arquivo maior que o limite de %1 bytes").arg(b.limite);
    if (res == CURLE_REMOTE_FILE_NOT_FOUND || res == CURLE_HTTP_RETURNED_ERROR)
        return QStringLiteral("arquivo não encontrado no servidor");
    if (res == CURLE_OPERATION_TIMEDOUT) return QStringLiteral("tempo esgotado");
    if (res == CURLE_UNSUPPORTED_PROTOCOL) return QStringLiteral("protocolo não aceito (só ftp:// ou ftps://)");
    if (res != CURLE_OK) return QString::fromUtf8(curl_easy_strerror(res));
    // Figures are decoded before they are saved; the text file gets no content check.
    if (b.figura && avisos::lerFigura(r.dados).isNull()) return QStringLiteral("o arquivo recebido não é uma figura");

    // O mesmo gravador das saídas: temporário conferido, sincronizado e
    // renomeado; uma falha deixa o aviso anterior como estava.
    try {
        saida::gravarArquivo(destino, r.dados);
    } catch (const saida::ErroSaida &e) {
        return e.mensagem();
    }
    return QString();
}

Resultado consultar(const ConfigRede &c, const QString &pastaAvisos, const std::atomic_bool *cancelar)
{
    Resultado r;
    if (c.vazia()) return r;
    // Sem sites de teste, quem decide é o próprio servidor de avisos.
    r.conectado = c.sitesTeste.isEmpty() || haConexao(c.sitesTeste, kTempoConexaoMs, cancelar);
    if (!r.conectado) return r;
    if (!c.servicoEndereco.isEmpty()) r.ipPublico = ipPublico(c.servicoEndereco, kTempoConexaoMs, cancelar);
    if (c.servidorAvisos.isEmpty()) return r;

    QUrl base(c.servidorAvisos, QUrl::StrictMode);
    if (!base.path().endsWith(QLatin1Char('/'))) base.setPath(base.path() + QLatin1Char('/'));
    QStringList nomes;
    for (int i = 1; i <= avisos::kFiguras; ++i) nomes << avisos::nomeFigura(i);
    nomes << avisos::nomeTextoBaixado();
    const QDir pasta(pastaAvisos);
    for (const QString &nome : nomes) {
        // A cancel stops before the next file; files already saved stay in place.
        if (cancelar && cancelar->load()) break;
        Baixa b;
        b.usuario = c.usuario;
        b.senha = c.senha;
        b.figura = nome != avisos::nomeTextoBaixado();
        b.limite = b.figura ? avisos::kMaxFigura : avisos::kMaxTexto;
        b.cancelar = cancelar;
        const QString motivo =
            baixarArquivo(base.resolved(QUrl(QStringLiteral("httpdocs/") + nome)), pasta.filePath(nome), b);
        if (motivo.isEmpty()) continue;
        r.falhas << QStringLiteral("O aviso %1 não foi baixado (%2); fica o anterior.").arg(nome, motivo);
        // Servidor fora do ar ou conta recusada: os demais arquivos dariam o mesmo erro.
        if (!motivo.startsWith(QLatin1String("arquivo")) && !motivo.startsWith(QLatin1String("o arquivo"))) break;
    }
    return r;
}

}  // namespace rede
