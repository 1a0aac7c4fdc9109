#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace saida {

// Falha ao abrir, gravar ou entregar a saída; a mensagem já vem em português.
class ErroSaida : public std::runtime_error {
public:
    explicit ErroSaida(const QString &m) : std::runtime_error(m.toStdString()), m_mensagem(m) {}
    const QString &mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// O motivo de um erro do sistema (errno), em português.
QString motivoSistema(int erro);

// Todo arquivo de saída do programa (texto, HTML, a porta da impressora,
// PDF) passa por aqui: ou sai inteiro ou não sai. O conteúdo vai para um
// temporário na mesma pasta, cada gravação é conferida, e só concluir()
// sincroniza com o disco e troca o temporário pelo arquivo final. Um
// caminho que leva a um dispositivo (porta da impressora, /dev/full) não
// pode ser trocado: o texto é montado num temporário e copiado no fim,
// também conferido. Sem concluir(), o temporário é apagado e nada muda.
class ArquivoSaida {
public:
    explicit ArquivoSaida(const QString &caminho);  // lança ErroSaida
    ~ArquivoSaida();
    ArquivoSaida(const ArquivoSaida &) = delete;
    ArquivoSaida &operator=(const ArquivoSaida &) = delete;

    void gravar(const char *dados, qint64 tamanho);
    void gravar(const QByteArray &b) { gravar(b.constData(), b.size()); }
    void concluir();
    const QString &caminho() const { return m_caminho; }

private:
    [[noreturn]] void falhar(int erro);
    void descartar();

    QString m_caminho;      // como o usuário deu
    QString m_final;        // destino real, com os atalhos resolvidos
    QString m_temporario;
    int m_fd = -1;
    bool m_dispositivo = false;
    bool m_concluido = false;
};

// O arquivo inteiro de uma vez, pelo mesmo caminho seguro.
void gravarArquivo(const QString &caminho, const QByteArray &conteudo);

}  // namespace saida
