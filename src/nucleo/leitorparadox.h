#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Leitura de tabelas Paradox (.db) da versão anterior do sistema, só para
// leitura: o arquivo é aberto com "rb" e nada é gravado na pasta antiga.
// Cada valor sai em forma de texto como as telas o usam.
namespace paradox {

// Texto de um valor conforme o tipo de campo do Paradox: texto sem os brancos
// à direita, datas "dd/mm/aaaa", dinheiro "30,00", lógicos "True"/"False",
// nulo "". O texto é decodificado pela página de código da tabela. Os
// memorandos (textos longos) vêm do arquivo .MB de mesmo nome, também só lido.
class Leitor {
public:
    Leitor();
    ~Leitor();
    Leitor(const Leitor &) = delete;
    Leitor &operator=(const Leitor &) = delete;

    // false com a explicação em erro() (arquivo ausente, truncado, não Paradox).
    bool abrir(const QString &caminho);
    void fechar();

    int registros() const;
    const QStringList &campos() const { return m_campos; }
    int indiceCampo(const QString &nome) const;  // sem diferenciar maiúsculas; -1 se não existe

    // Lê o registro n (de 0); false com a explicação em erro().
    bool ler(int n);
    // Valor do campo i do último registro lido.
    QString texto(int i) const { return m_valores.value(i); }

    QString erro() const { return m_erro; }
    // Nome do codec usado para os textos (da página de código da tabela).
    QString codificacao() const { return m_codificacao; }

private:
    struct Estado;
    std::unique_ptr<Estado> m_e;
    QStringList m_campos;
    QStringList m_valores;
    QString m_erro;
    QString m_codificacao;
};

// Nome do codec de uma página de código do DOS/Windows (0 ou desconhecida:
// Windows-1252).
QString codecDaPagina(int pagina);

}  // namespace paradox
