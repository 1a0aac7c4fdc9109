#pragma once

#include <QString>
#include <QVector>

class QIODevice;

// Conferência da estrutura de uma tabela Paradox antes de o pxlib abri-la.
// O pxlib confia no arquivo: com um cabeçalho incoerente ele lê fora do
// arquivo, e com a cadeia de blocos em laço a abertura nunca termina (ele
// conta os registros seguindo os blocos até achar o fim).
namespace paradox {

// Motivo da recusa (texto para o usuário) ou vazio se o arquivo é coerente:
// cabeçalho de acordo com o tamanho do arquivo, cada bloco da cadeia dentro
// do arquivo e visitado uma só vez, e os registros contados nos blocos iguais
// aos anunciados. Lê só o cabeçalho e os 6 bytes iniciais de cada bloco.
// Coerente o arquivo, *blocos (se dado) recebe os blocos na ordem da cadeia,
// que é a ordem dos registros.
struct BlocoDeDados {
    qint64 primeiroByte;  // posição no arquivo do primeiro registro do bloco
    int registros;
};
QString conferirEstrutura(QIODevice &arquivo, QVector<BlocoDeDados> *blocos = nullptr);

}  // namespace paradox
