#pragma once

#include <QString>
#include <memory>
#include <sys/types.h>

namespace testes {

// Servidor PostgreSQL descartável: initdb + pg_ctl numa pasta temporária, só
// socket Unix (listen_addresses=''), parado e apagado no fim. Como root o
// servidor roda como o usuário "postgres" do sistema, porque o initdb e o
// postgres recusam o root; os clientes (createdb, o próprio teste) entram
// pelo socket como o superusuário "tarvelisco", com autenticação trust.
class ClusterPg {
public:
    // Um por processo de teste, criado na primeira chamada, parado e apagado
    // na saída; nullptr se não há PostgreSQL ou ele não subiu (o porquê fica
    // em motivo()).
    static ClusterPg *compartilhado();
    static QString motivo();
    // TARVELISCO_EXIGIR_PG=1 (a CI): faltar o servidor é falha, não teste pulado.
    static bool exigido();

    // Um cluster só de quem chama; nullptr e *erro preenchido se falhar.
    static std::unique_ptr<ClusterPg> criar(QString *erro);
    // Retoma o cluster deixado em pasta por outro processo (criar() + soltar()).
    static std::unique_ptr<ClusterPg> reatar(const QString &pasta, QString *erro);

    ~ClusterPg();
    ClusterPg(const ClusterPg &) = delete;
    ClusterPg &operator=(const ClusterPg &) = delete;

    // O destrutor para o servidor e apaga a pasta; depois de soltar() os dois
    // ficam para quem guardou pasta() (a fixture do CTest).
    void soltar();

    // String de conexão libpq: "host=<pasta> port=N user=tarvelisco", e a
    // mesma seguida de " dbname=banco".
    QString base() const;
    QString conexao(const QString &banco) const;
    // Cria um banco vazio de nome único e devolve a conexão com ele; vazio
    // se falhar (o porquê em erro()).
    QString novoBanco();
    // Parada imediata (como uma queda: sem checkpoint) e nova partida, que
    // só volta quando o servidor aceita conexões.
    bool parar();
    bool iniciar();
    QString pasta() const { return m_pasta; }
    // Por que a última operação falhou.
    QString erro() const { return m_erro; }

private:
    ClusterPg() = default;
    bool inicializar();
    bool rodar(const QString &programa, const QStringList &args, int segundos, bool comoServidor);
    QString dados() const;

    QString m_pasta;
    QString m_bin;
    int m_porta = 0;
    bool m_apagar = true;
    bool m_rodando = false;
    // Com euid 0 o servidor roda com este usuário.
    bool m_trocarUsuario = false;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    int m_bancos = 0;
    QString m_erro;
};

} // namespace testes
