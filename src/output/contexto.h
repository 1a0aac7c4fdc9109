#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace dados {
class FonteDados;
}  // namespace dados

namespace dados {
class BancoDados;
class Consulta;
class Cursor;
}  // namespace dados

namespace saida {

// Escolha do grupo "Tipo de Impressora" do diálogo.
enum class TipoImpressao { Nenhum, Grafico, Matricial, Html, Arquivo };

// Linhas de um relatório, lidas em fluxo: só a linha corrente fica na
// memória, seja qual for o tamanho da listagem.
class Linhas {
public:
    virtual ~Linhas() = default;
    // Volta para antes da primeira linha (a prévia gráfica redesenha as páginas).
    virtual void reiniciar() = 0;
    // Avança para a próxima linha; false no fim.
    virtual bool proximo() = 0;
    // Texto do campo na linha corrente (nome sem diferenciar maiúsculas).
    virtual QString texto(const QString &campo) const = 0;
    // Posição do campo, achada uma vez antes das linhas: textoEm(posição)
    // lê a linha corrente sem procurar o nome a cada linha. Sem versão
    // própria, a posição só guarda o nome e textoEm volta a texto(nome).
    virtual int posicao(const QString &campo);
    virtual QString textoEm(int posicao) const;
    // textoEm(posição) acrescentado a destino (quem monta a linha no lugar).
    virtual void acrescentarEm(int posicao, QString &destino) const { destino += textoEm(posicao); }
    // Quantas linhas há (uma contagem à parte, só para a janela de
    // andamento); -1 quando não se sabe.
    virtual qint64 total() { return -1; }

private:
    QStringList m_nomes;  // posição -> nome, na versão comum
};

// Sobre uma consulta já montada pela tela; reiniciar reexecuta a consulta.
class LinhasConsulta : public Linhas {
public:
    explicit LinhasConsulta(dados::Consulta &c) : m_consulta(&c) {}
    void reiniciar() override;
    bool proximo() override;
    QString texto(const QString &campo) const override;
    int posicao(const QString &campo) override;
    QString textoEm(int posicao) const override;
    void acrescentarEm(int posicao, QString &destino) const override;
    qint64 total() override;

private:
    dados::Consulta *m_consulta;
};

// Sobre um cursor, na ordem corrente dele, do primeiro ao último registro.
class LinhasCursor : public Linhas {
public:
    explicit LinhasCursor(dados::Cursor &c) : m_cursor(&c) {}
    void reiniciar() override { m_antesDoPrimeiro = true; }
    bool proximo() override;
    QString texto(const QString &campo) const override;
    qint64 total() override;

private:
    dados::Cursor *m_cursor;
    bool m_antesDoPrimeiro = true;
};

// Registro da empresa (primeira linha de tbempresa), lido uma vez por relatório.
struct Empresa {
    QString razaoSocial, nomeFan, endereco1, bairro1, cidade1, uf1, cep1, ddd1, telefone1_1, telefone1_2, site, email;
    QString chavePix;  // vazia: documentos sem cobrança PIX
    // Abre a tabela num cursor próprio, lê a primeira linha e fecha; sem linha, tudo vazio.
    static Empresa ler(dados::Cursor &tabelaEmpresa);
    // Num cursor próprio: o compartilhado da tela de empresa não muda de posição.
    static Empresa ler(dados::BancoDados &banco);
};

// Tudo o que um relatório lê: nada de telas, só valores já preparados.
struct Contexto {
    TipoImpressao tipo = TipoImpressao::Nenhum;
    QString caminho;            // texto de Edcam, sem extensão
    Linhas *linhas = nullptr;   // conjunto principal (consulta ou tabela da tela)
    QHash<QString, QString> campos;  // campos da tela por objectName: "Eddata1" -> "01/02/2007"
    Empresa empresa;
    QString pastaDados;         // onde está logo.bmp
    QString alvoMatricial;      // impressora matricial configurada ("impressora/matricial")
    QString creditoFabricante;  // linha de crédito do HTML
    std::function<void()> fecharDados;     // fecha tabela e consulta da tela
    std::function<void()> fecharDialogo;   // fecha o diálogo e traz de volta a tela de origem

    QString campo(const QString &nome) const { return campos.value(nome); }
};

// Empresa, pasta, impressora e crédito tirados do módulo de dados: os
// motores leem só o contexto.
void lerDados(Contexto &ctx, dados::FonteDados &dm);

// Final comum dos motores: fecha os dados e, exceto nas listagens de
// cadastro (que deixam o diálogo aberto), fecha o diálogo.
void terminarRelatorio(const QString &chave, Contexto &ctx);

// Roda um motor: erro de saída ou de dados lançado por gerar() é avisado e o
// relatório para ali, sem o final comum. Com avisarArquivo, o arquivo gerado
// é avisado antes do final. Cada passada pelas linhas conta na janela de
// andamento; o "Cancelar" dela para o relatório sem deixar arquivo (nem o
// temporário) e diz "Operação cancelada.".
bool executarMotor(const QString &chave, Contexto &ctx, bool avisarArquivo, const std::function<void()> &gerar);

}  // namespace saida
