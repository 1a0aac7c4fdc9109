#pragma once

#include "output/arquivosaida.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QTemporaryFile;

namespace saida {

// Alvo da impressora matricial: caminho de arquivo ou dispositivo, ou
// "lp:FILA" (fila do CUPS em modo bruto; "lp:" é a fila padrão). Sem alvo
// definido aqui vale o configurado (Contexto::alvoMatricial).
void definirAlvoMatricial(const QString &alvo);
QString alvoMatricial(const QString &configurado);

// Saída de texto em Windows-1252 com linhas terminadas em CR LF. Tudo vai
// antes para um arquivo temporário; só concluir() entrega o resultado, de
// modo que um relatório interrompido ou um disco cheio não deixa saída pela
// metade. Para a fila do CUPS, concluir() só começa o envio, que segue
// fora da linha da interface (filaimpressao.h).
class CanalTexto {
public:
    static std::unique_ptr<CanalTexto> arquivo(const QString &caminho);
    static std::unique_ptr<CanalTexto> impressora(const QString &alvo);
    ~CanalTexto();

    void linha(const QString &texto);
    // SI na frente (e os códigos antes e depois do texto, se dados), sem
    // montar outro texto.
    void linhaCondensada(const QString &texto, const char *antes = "", const char *depois = "");
    void bruto(const QByteArray &bytes);
    void concluir();
    const QString &destino() const { return m_destino; }

private:
    explicit CanalTexto(const QString &destino);
    void descarregar();

    QString m_destino;  // caminho final (arquivo ou dispositivo) ou fila do CUPS
    std::unique_ptr<ArquivoSaida> m_arquivo;  // arquivo ou dispositivo
    std::unique_ptr<QTemporaryFile> m_fila;   // texto para o lp
    QByteArray m_buffer;
};

// Codifica em Windows-1252 por tabela (rápido o bastante para listagens
// grandes); caracteres fora da página de código viram "?", nunca o SUB
// (0x1A) que a impressora tomaria por controle.
void acrescentar1252(QByteArray &destino, QStringView texto);
QByteArray paraWindows1252(const QString &texto);

}  // namespace saida
