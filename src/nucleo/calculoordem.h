#pragma once

#include <QString>

// Preço da ordem de serviço: minutos cobrados em três faixas (normal, +50 %,
// +100 %), seguro, taxa de perímetro, porcentagem e a parte do motorista.
// Tudo é cálculo puro sobre os textos dos controles da tela de ordem: a tela
// lê seus controles para EntradaOrdem, chama uma função e copia de volta
// todos os textos do resultado. Nenhuma função aqui abre tabela ou janela.
namespace servico {

// Campos "hh:mm" do primeiro registro de tbsenha.db, como estão na tabela.
// Vazio ou máscara em branco ("  :") usa o padrão: 02:00, 18:00 e 22:00.
struct ParametrosPreco {
    QString minimoHoras;  // MINIMOH
    QString limite50;     // 50%1
    QString limite100;    // 100%
};

// Controle que marca o começo do tempo contado.
enum class InicioContagem {
    Saida,    // Edhora1, Rbhora1
    Inicial,  // Edhora2, Rbhora2
};

// O que a tela tem nos controles que entram no preço, texto como mostrado.
struct EntradaOrdem {
    ParametrosPreco parametros;

    QString horaSaida;    // Edhora1
    QString horaInicial;  // Edhora2
    QString horaFinal;    // Edhora3
    QString totalHoras;   // Edhora4

    bool contarSaida = false;    // Rbhora1
    bool contarInicial = false;  // Rbhora2
    bool valorFixo = false;      // Rbvalor: Edvalor é o próprio valor do serviço

    QString valor = QStringLiteral("0,00");         // Edvalor: valor da hora ou valor fixo
    QString seguro = QStringLiteral("0,00");        // Edseguro
    QString taxaPerim = QStringLiteral("0,00");     // Edtaxap
    QString porcentagem = QStringLiteral("0");      // Edporc
    QString valorTotal = QStringLiteral("0,00");    // Edtotval
    QString valorServico = QStringLiteral("0,00");  // Lbtotval (não aparece na tela)

    bool valorMotoristaDigitado = false;              // Rbvalmot
    QString valorMotorista = QStringLiteral("0,00");  // Edvalmot

    // Cadastro do motorista de Edcodmot, lido pela tela: só o código exato
    // conta. Sem motorista, a parte dele nas faixas fica zerada.
    bool motoristaEncontrado = false;
    QString valorHoraMotorista;  // VALOR de tbmotociclista.db; vazio vale 0
};

// Textos que as operações devolvem à tela; a tela copia todos de volta.
struct TextosTela {
    QString totalHoras;      // Edhora4
    QString valor;           // Edvalor
    QString seguro;          // Edseguro
    QString taxaPerim;       // Edtaxap
    QString porcentagem;     // Edporc
    QString valorTotal;      // Edtotval
    QString valorServico;    // Lbtotval
    QString valorMotorista;  // Edvalmot
};

// Resultado do último cálculo, guardado pela tela até gravar ou limpar.
struct Faixas {
    int minutosNormal = 0;
    int minutos50 = 0;
    int minutos100 = 0;
    QString horasNormal = QStringLiteral("000:00");  // TOTHORN
    QString horas50 = QStringLiteral("000:00");      // TOTHOR50
    QString horas100 = QStringLiteral("000:00");     // TOTHOR100
    QString valorNormal = QStringLiteral("0,00");    // VALORN
    QString valor50 = QStringLiteral("0,00");        // VALOR50
    QString valor100 = QStringLiteral("0,00");       // VALOR100
    QString motoristaNormal = QStringLiteral("0,00");
    QString motorista50 = QStringLiteral("0,00");
    QString motorista100 = QStringLiteral("0,00");
};

// 'erro' não vazio: um texto não pôde ser lido como número ou hora; a tela
// mostra a mensagem de erro geral e não copia nada de volta.
struct ResultadoOrdem {
    QString erro;
    TextosTela tela;
    Faixas faixas;
};

// Cálculo completo a partir do controle de início e de Edhora3.
ResultadoOrdem CalcularOrdem(const EntradaOrdem &entrada, InicioContagem inicio);

// Saída de um campo de valor: recalcula só o total, sem refazer as faixas.
enum class CampoValor {
    Valor,           // Edvalor
    Seguro,          // Edseguro
    TaxaPerim,       // Edtaxap
    Porcentagem,     // Edporc
    ValorMotorista,  // Edvalmot
};

struct ResultadoSaida {
    QString erro;
    TextosTela tela;
};

ResultadoSaida SairCampoValor(const EntradaOrdem &entrada, CampoValor campo);

// Campos de preço gravados em tbordem.db.
struct CamposPrecoOrdem {
    QString hora1, hora2, hora3, hora4;             // HORA1..HORA4, vazios quando em branco
    QString totHorN, totHor50, totHor100;           // TOTHORN, TOTHOR50, TOTHOR100
    QString valorN, valor50, valor100;              // VALORN, VALOR50, VALOR100
    QString valor, seguro, taxaPerim, porcTaxa;     // VALOR, SEGURO, TAXAPERIM, PORCTAXA
    QString totVal, totTaxa;                        // TOTVAL, TOTTAXA
    QString pacote1, pacote2;                       // "True"/"False"
    QString valMot, totValMot;                      // VALMOT, TOTVALMOT
};

struct ResultadoGravacao {
    QString erro;
    TextosTela tela;
    Faixas faixas;
    CamposPrecoOrdem campos;
};

// Recalcula conforme os botões marcados e monta os campos a gravar. Sem
// horário para calcular, zera as faixas e mantém os totais da tela.
ResultadoGravacao PrepararGravacao(const EntradaOrdem &entrada);

// Saída de Edhora1, Edhora2 ou Edhora3: mensagem a mostrar (caixa de
// informação, foco volta ao campo) ou vazio quando a hora é aceita.
QString ValidarHora(const QString &hora);

// Depois de aceitar Edhora3: verdadeiro quando o final ficou antes da saída
// ou do início; a tela avisa MensagemOutraOrdem() e põe "24:00" no final.
bool FinalAntesDoInicio(const QString &horaSaida, const QString &horaInicial, const QString &horaFinal);
QString MensagemOutraOrdem();

// Clique em Rbhora1/Rbhora2 (a tela já desligou Rbvalor): mensagem a
// mostrar, limpando os dois botões, ou vazio para chamar CalcularOrdem.
QString ConferirEscolhaInicio(const EntradaOrdem &entrada, InicioContagem inicio);

}  // namespace servico
