#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <stdexcept>

class QFileDevice;

namespace saida {

// Falha ao abrir, gravar ou entregar a saída; a mensagem já vem em português.
class ErroSaida : public std::runtime_error {
public:
    explicit ErroSaida(const QString &m) : std::runtime_error(m.toStdString()), m_mensagem(m) {}
    const QString &mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// Alvo da impressora matricial: caminho de arquivo ou dispositivo, ou
// "lp:FILA" (fila do CUPS em modo bruto; "lp:" é a fila padrão). Sem alvo
// definido aqui vale a configuração "impressora/matricial".
void definirAlvoMatricial(const QString &alvo);
QString alvoMatricial();

// Saída de texto em Windows-1252 com linhas terminadas em CR LF. Tudo vai
// antes para um arquivo temporário; só concluir() entrega o resultado, de
// modo que um relatório interrompido não deixa saída pela metade.
class CanalTexto {
public:
    static std::unique_ptr<CanalTexto> arquivo(const QString &caminho);
    static std::unique_ptr<CanalTexto> impressora(const QString &alvo);
    ~CanalTexto();

    void linha(const QString &texto);
    void linhaCondensada(const QString &texto);  // SI na frente, sem montar outro texto
    void bruto(const QByteArray &bytes);
    void concluir();
    const QString &destino() const { return m_destino; }

private:
    enum class Entrega { Arquivo, Dispositivo, Fila };
    CanalTexto(Entrega e, const QString &destino);
    void descarregar();

    Entrega m_entrega;
    QString m_destino;  // caminho final, dispositivo ou fila
    std::unique_ptr<QFileDevice> m_arquivo;
    QByteArray m_buffer;
    bool m_concluido = false;
};

// Codifica em Windows-1252 por tabela (rápido o bastante para listagens
// grandes); caracteres fora da página de código viram "?", nunca o SUB
// (0x1A) que a impressora tomaria por controle.
void acrescentar1252(QByteArray &destino, QStringView texto);
QByteArray paraWindows1252(const QString &texto);

}  // namespace saida
