// Preço da ordem com textos arbitrários nos valores e horas: os textos vêm
// dos controles e das tabelas (importação, outro programa), então nada aqui
// pode derrubar o programa; valores fora da regra voltam como erro.
#include "nucleo/calculoordem.h"

#include <QStringList>

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    // Campos separados por '|'.
    std::vector<QString> partes;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    for (const QString &p : texto.split(QLatin1Char('|'))) partes.push_back(p);
    auto parte = [&](size_t i) { return i < partes.size() ? partes[i] : QString(); };

    servico::EntradaOrdem e;
    e.horaSaida = parte(0);
    e.horaInicial = parte(1);
    e.horaFinal = parte(2);
    e.valor = parte(3);
    e.seguro = parte(4);
    e.taxaPerim = parte(5);
    e.porcentagem = parte(6);
    e.valorHoraMotorista = parte(7);
    e.valorMotorista = parte(8);
    e.parametros.minimoHoras = parte(9);
    const unsigned bandeiras = tamanho ? dados[0] : 0;
    e.contarSaida = bandeiras & 1;
    e.contarInicial = bandeiras & 2;
    e.valorFixo = bandeiras & 4;
    e.motoristaEncontrado = bandeiras & 8;
    e.valorMotoristaDigitado = bandeiras & 16;
    servico::CalcularOrdem(e, servico::InicioContagem::Saida);
    servico::CalcularOrdem(e, servico::InicioContagem::Inicial);
    servico::PrepararGravacao(e);
    return 0;
}
