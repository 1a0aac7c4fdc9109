#pragma once

#include <QString>
#include <memory>

class QTemporaryFile;

namespace saida {

// Entrega à fila do CUPS (comando lp, modo bruto) fora da linha da
// interface: o CUPS pode levar até um minuto para aceitar o trabalho, e a
// tela segue usável enquanto isso. O resultado (enviado ou o motivo da
// falha) aparece numa caixa quando o lp termina. Um envio por vez.
namespace fila {

constexpr int kTempoLpMs = 60000;

// Lança ErroSaida quando um envio ainda está em curso: conferido antes de
// montar o relatório, para um segundo clique não montar outro à toa.
void conferirLivre();

// Começa a enviar o arquivo (já completo e descarregado) para a fila; vazio
// é a fila padrão. Lança ErroSaida quando outro envio ainda está em curso.
void enviar(std::unique_ptr<QTemporaryFile> arquivo, const QString &nomeFila);

}  // namespace fila

}  // namespace saida
