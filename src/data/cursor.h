#pragma once

#include "data/esquema.h"

#include <QBitArray>
#include <QHash>
#include <QVariant>
#include <QVector>

struct sqlite3_stmt;

namespace dados {

class BancoDados;

// Posição guardada de um cursor (identificador da linha e valores da ordem).
struct Marcador {
    qint64 id = -1;
    QVector<QVariant> chave;
    bool valido() const { return id >= 0; }
};

// Cursor sobre uma tabela, com as operações de navegação e edição que as
// telas usam. Nunca carrega a tabela inteira: cada movimento é uma busca
// indexada pela ordem corrente (com o identificador da linha desempatando),
// e a leitura sequencial vem em lotes pequenos.
class Cursor {
public:
    enum class Estado { Fechado, Navegando, Inserindo, Editando };

    Cursor(BancoDados &banco, const QString &tabela);
    ~Cursor();
    Cursor(const Cursor &) = delete;
    Cursor &operator=(const Cursor &) = delete;

    const DefTabela &def() const { return *m_def; }
    BancoDados &banco() const { return *m_banco; }

    // Abrir posiciona no primeiro registro; reabrir relê a tabela.
    void abrir();
    void fechar();
    bool aberto() const { return m_estado != Estado::Fechado; }
    Estado estado() const { return m_estado; }

    // Ordem por lista "A;B;C" ou por índice nomeado; false se não existe.
    bool definirOrdem(const QString &campos);
    bool definirIndice(const QString &nome);
    QStringList ordem() const;

    bool primeiro();
    bool ultimo();
    bool proximo();   // no fim, fica no último registro com fim() verdadeiro
    bool anterior();
    bool fim() const { return m_fim; }
    bool inicio() const { return m_inicio; }
    bool temRegistro() const { return m_id >= 0; }
    qint64 contar() const;

    // Só as linhas com o campo igual ao texto (pesquisa de um só tipo de
    // lançamento): vale para toda busca e contagem deste cursor.
    void restringir(const QString &campo, const QString &texto);
    // Condição da restrição para o WHERE ("1=1" sem ela) e os valores dela,
    // para quem monta consultas próprias sobre as linhas deste cursor.
    QString restricao() const { return m_restricao.isEmpty() ? QStringLiteral("1=1") : m_restricao; }
    const QVector<QVariant> &valoresRestricao() const { return m_valoresRestricao; }

    Marcador marcador() const;
    bool irPara(const Marcador &m);

    // Primeiro registro com chave >= valores (nos primeiros campos da ordem).
    // Nunca falha: quem chama compara o campo com o texto procurado.
    void localizarProximo(const QStringList &valores);
    // Registro com chave igual aos valores; false deixa a posição como estava.
    bool localizarChave(const QStringList &valores);

    QString texto(const QString &campo) const;
    void definirTexto(const QString &campo, const QString &texto);
    // Os valores do registro corrente como o banco os guarda, na ordem dos
    // campos, sem a volta pela forma de texto das telas: a cópia para outro
    // banco leva cada valor exatamente como está (ver Inclusao::incluirGuardados).
    QVector<QVariant> valoresGuardados() const;

    void inserir();
    // false quando outro usuário já edita o registro.
    bool editar();
    void gravar();
    void cancelar();
    void excluir();
    // Relê o registro corrente (mudanças feitas por outro cursor aparecem).
    void atualizar();

    // Usado pelo banco ao ser destruído antes do cursor.
    void desligarDoBanco();

private:
    // Linhas lidas de uma vez, com os valores de todas num só bloco: uma
    // alocação por lote, não uma por linha (com dezenas de campos, a de cada
    // linha passava do limite em que o malloc reorganiza os blocos livres).
    // O registro corrente é a linha m_posLote do lote, lida ali mesmo.
    // No SQLite os textos ficam como vieram (UTF-8, todos num bloco) e cada
    // valor vira QVariant só quando é pedido: uma busca que lê dois campos de
    // cinquenta não paga cinquenta QString.
    struct Bruto {
        int tipo = 0;      // tipo do SQLite; 0 = já convertido em valores
        int tamanho = 0;   // do texto
        qint64 inteiro = 0;  // ou o início do texto em textos
        double real = 0;
    };
    struct Lote {
        QVector<qint64> ids;
        mutable QVector<QVariant> valores;  // ids.size() linhas de campos.size() valores
        mutable QVector<Bruto> brutos;      // o mesmo arranjo; vazio no servidor
        QByteArray textos;
        int size() const { return int(ids.size()); }
        bool isEmpty() const { return ids.isEmpty(); }
    };

    // Formas das buscas: a condição sobre os n primeiros campos da ordem
    // (n = tamanho da ordem + 1 inclui o rowid).
    enum class Condicao : quint8 { Todas, Depois, Antes, APartir, Igual, PorId };
    struct Forma {
        QString sql;
        sqlite3_stmt *direta = nullptr;  // achada uma vez na LeituraDireta
    };

    QString clausulaOrdem(bool inversa) const;
    QString tuplaOrdem(int n) const;
    QString montarSql(Condicao condicao, int n, bool inversa, int limite) const;
    const Forma &forma(Condicao condicao, int n, bool inversa, int limite) const;
    void esquecerFormas();
    QVector<QVariant> chaveAtual() const;
    Lote buscar(Condicao condicao, const QVector<QVariant> &params, bool inversa, int limite) const;
    bool posicionar(Lote &&r);
    void trocarLote(Lote &&novo);
    void irParaLinhaDoLote(int pos);
    const QVariant &valor(int campo) const;
    void semRegistro();
    QVector<QVariant> converterChave(const QStringList &valores) const;
    int campoObrigatorio(const QString &nome) const;
    void exigirAberto() const;
    void liberarTrava();
    bool lerPorId(qint64 id);

    BancoDados *m_banco;
    const DefTabela *m_def;
    QString m_colunas;  // lista do SELECT, fixa para a tabela
    // SQL (e instrução) de cada forma de busca já usada, até a ordem ou a
    // restrição mudar: montar o SQL e procurá-lo entre as instruções
    // preparadas custava tanto quanto a busca indexada.
    mutable QHash<quint32, Forma> m_formas;
    // Posição de cada nome de campo já pedido (ver campoObrigatorio).
    mutable QHash<QString, int> m_posicoes;
    Estado m_estado = Estado::Fechado;
    QVector<int> m_ordem;  // posições dos campos da ordem corrente
    QString m_restricao;
    QVector<QVariant> m_valoresRestricao;

    qint64 m_id = -1;
    bool m_fim = true;
    bool m_inicio = true;

    // Lote lido adiante para a leitura sequencial.
    Lote m_lote;
    mutable Lote m_reserva;  // blocos do lote anterior, para a próxima busca
    int m_posLote = 0;
    int m_tamLote = 16;

    QVector<QVariant> m_buffer;  // registro em edição/inclusão
    QBitArray m_alterados;
    qint64 m_idTravado = -1;
};

}  // namespace dados
