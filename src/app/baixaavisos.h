#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>

namespace dados {
class Configuracoes;
}

// Busca de conexão, endereço público e download dos avisos do fabricante.
// Tudo aqui bloqueia: roda fora da linha da interface, com tempos limite.
namespace rede {

constexpr int kTempoConexaoMs = 10000;   // conectar
constexpr int kTempoArquivoMs = 60000;   // um arquivo inteiro
constexpr qint64 kMaxResposta = 64 * 1024;  // resposta do serviço de endereço

struct ConfigRede {
    QStringList sitesTeste;   // endereços http(s) para ver se há conexão
    QString servicoEndereco;  // serviço que devolve o endereço público
    QString servidorAvisos;   // ftp:// ou ftps:// do servidor de avisos
    QString usuario;
    QString senha;

    static ConfigRede ler(const dados::Configuracoes &c);
    // Nada configurado: nada sai da máquina.
    bool vazia() const;
};

// Primeiro site que aceita a conexão TCP; false quando nenhum aceita ou
// quando *cancelar liga (visto entre um site e outro).
bool haConexao(const QStringList &sites, int tempoMs = kTempoConexaoMs, const std::atomic_bool *cancelar = nullptr);
// Só os algarismos e os pontos da resposta, na ordem; "ERRO" em qualquer
// falha. tempoMs vale para o pedido inteiro, não só para o silêncio: um
// serviço que manda um byte de vez em quando também é cortado. *cancelar é
// visto a cada 50 ms.
QString ipPublico(const QString &servico, int tempoMs = kTempoConexaoMs, const std::atomic_bool *cancelar = nullptr);
QString filtrarEndereco(const QByteArray &resposta);

struct Baixa {
    QString usuario;
    QString senha;
    qint64 limite = 0;
    bool figura = false;  // conferida pelo leitor de imagens antes de ficar
    int tempoConexaoMs = kTempoConexaoMs;
    int tempoArquivoMs = kTempoArquivoMs;  // a transferência inteira
    const char *protocolos = "ftp,ftps";  // FTP passivo; ftps:// também
    const std::atomic_bool *cancelar = nullptr;
};
// Baixa url em destino: em memória até o limite, conferido, e só então
// gravado num temporário renomeado, de modo que uma falha deixa o arquivo
// anterior intacto. Devolve o motivo da falha (vazio quando deu certo).
QString baixarArquivo(const QUrl &url, const QString &destino, const Baixa &b);

struct Resultado {
    bool conectado = false;
    QString ipPublico;
    QStringList falhas;  // uma mensagem por arquivo que não veio
};
// Sequência inteira: busca de conexão, endereço público e os sete arquivos
// (nomes locais fixos) na pasta de avisos.
Resultado consultar(const ConfigRede &c, const QString &pastaAvisos, const std::atomic_bool *cancelar = nullptr);

}  // namespace rede
