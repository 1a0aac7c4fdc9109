#pragma once

#include "output/grafico.h"

#include <QString>
#include <QStringList>

namespace dados {
class BancoDados;
}

// Documento da duplicata/fatura: uma página A4 por parcela, com a fatura na
// metade de cima ("FATURA") e a mesma na de baixo ("DUPLICATA"). Sai direto
// na impressora padrão, sem prévia; nos roteiros cada página vira um PDF na
// pasta de prévias.
namespace faturas {

struct DadosEmpresa {
    QString razaoSocial, cnpj, inscrEst, endereco, bairro, cidade, uf, cep, telefone1, telefone2;
    static DadosEmpresa ler(dados::BancoDados &banco);  // primeira linha de tbempresa
};

struct DadosDocumento {
    QString emissao, valor, numero, nome, cnpj, inscest;
    // Faturamento e cobrança, na ordem: endereço, bairro, cidade, UF, CEP,
    // telefone, telefone.
    QStringList faturamento, cobranca;
    QStringList vencimentos;  // um por página
    QString pastaDados;       // onde está logo.bmp
};

// Linhas do bloco da empresa (nome, endereço, bairro, telefone, CNPJ,
// inscrição), vazias quando a empresa não tem razão social.
QStringList blocoEmpresa(const DadosEmpresa &e);

// A página de um vencimento.
grafico::Relatorio montarPagina(const DadosDocumento &d, const DadosEmpresa &e, const QString &vencimento);

// Imprime uma página por vencimento. Lança dados::ErroDados com a mensagem
// para o usuário quando não há impressora ou a impressão falha.
void imprimir(const DadosDocumento &d, const DadosEmpresa &e);

}  // namespace faturas
