#pragma once

#include <QString>
#include <atomic>
#include <exception>
#include <functional>

namespace dados {

// Lançada no laço quando o usuário pediu para parar. Não é um ErroDados:
// quem a pega desfaz o que começou e diz "Operação cancelada.", nunca a
// mostra como falha.
class OperacaoCancelada : public std::exception {
public:
    const char *what() const noexcept override;
};

// Andamento de um trabalho longo (relatório, importação, cópia): os laços
// contam o que já fizeram, do total quando se sabe, e perguntam se foi
// cancelado. Sem telas: quem mostra (common/tarefalonga.h) assina o aviso,
// chamado a cada mudança, e decide quando redesenhar. O pedido de cancelar
// pode vir de outra linha (um sinal do sistema); o resto é da linha do laço.
class Andamento {
public:
    // Aviso de quem acompanha; pode cancelar (é por ele que o clique chega).
    void definirAviso(std::function<void()> aviso) { m_aviso = std::move(aviso); }

    // Começa uma etapa (uma tabela, uma passada pelas linhas). total < 0:
    // desconhecido.
    void comecar(const QString &legenda, qint64 total = -1, const QString &unidade = QStringLiteral("registros"));
    // O mesmo com um total caro de saber (um COUNT): só é contado se alguém
    // perguntar, quando a janela aparece.
    void comecar(const QString &legenda, std::function<qint64()> contarDepois);
    // Mais um feito; lança OperacaoCancelada se pediram para parar.
    void avancar();
    // Quantos já foram; não lança (quem chama confere cancelado() no seu passo).
    void definirFeitos(qint64 feitos);
    // Fim da etapa (a janela some); outra pode começar depois.
    void terminar();

    void cancelar() noexcept { m_cancelado = true; }
    bool cancelado() const noexcept { return m_cancelado.load(std::memory_order_relaxed); }
    // Para quem já recebe um sinalizador (migração, cópia do banco).
    const std::atomic_bool &sinal() const noexcept { return m_cancelado; }
    // Lança OperacaoCancelada se pediram para parar.
    void conferir() const;

    bool emCurso() const { return m_emCurso; }
    const QString &legenda() const { return m_legenda; }
    const QString &unidade() const { return m_unidade; }
    qint64 feitos() const { return m_feitos; }
    bool totalConhecido() const { return m_total >= 0; }
    // O total; conta agora se ficou para depois. -1: desconhecido.
    qint64 total();
    // Cresce a cada etapa: quem acompanha vê que outra começou.
    int etapa() const { return m_etapa; }

private:
    void iniciar(const QString &legenda, qint64 total, const QString &unidade, std::function<qint64()> contar);
    void avisar()
    {
        if (m_aviso) m_aviso();
    }

    std::function<void()> m_aviso;
    std::function<qint64()> m_contar;
    QString m_legenda;
    QString m_unidade;
    qint64 m_feitos = 0;
    qint64 m_total = -1;
    int m_etapa = 0;
    bool m_emCurso = false;
    std::atomic_bool m_cancelado{false};
};

}  // namespace dados
