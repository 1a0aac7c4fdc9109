#pragma once

#include <QDateTime>
#include <QString>

namespace dados {

class Andamento;
class BancoDados;

// Quantas cópias de segurança ficam na pasta (as mais recentes).
constexpr int kCopiasGuardadas = 7;

// Cópia consistente do banco aberto, pela cópia online do SQLite, em
// PASTA/tarvelisco-AAAAMMDD-HHMMSS.sqlite3, quando ainda não há cópia com a
// data de `agora`; depois apaga as mais antigas além das sete últimas.
// Devolve o caminho da cópia feita (vazio se a do dia já existia); lança
// ErroDados se falhar, sem deixar arquivo pela metade. Com andamento, conta
// as páginas copiadas; cancelada, lança OperacaoCancelada e não deixa cópia.
QString copiarBancoDoDia(BancoDados &banco, const QString &pasta, const QDateTime &agora, Andamento *andamento = nullptr);

// Cópia consistente do arquivo de banco `origem` (mesmo com outra conexão
// aberta nele) no arquivo novo `destino`, abrindo a origem só para leitura:
// quem abre a cópia (migração de versão, diário) não toca o original. Lança
// ErroDados se falhar.
void copiarArquivoBanco(const QString &origem, const QString &destino);

// Apaga os temporários de cópias interrompidas (programa morto no meio da
// cópia), que ninguém mais apagaria. Só no início, com a pasta de dados já
// travada: nenhuma cópia pode estar em andamento. Devolve quantos apagou.
int apagarCopiasInterrompidas(const QString &pasta);

}  // namespace dados
