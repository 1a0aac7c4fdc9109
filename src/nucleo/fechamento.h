#pragma once

#include <QString>

// Contas dos relatórios de motoboy e de horas, sem telas nem tabelas: o
// fechamento do motoboy, a listagem das horas e o pagamento do salário fixo
// usam a mesma conta, e os três motores imprimem os mesmos números.
namespace relatorios {

// Minutos de um texto de horas "HH:MM", "HHH:MM" (ou mais algarismos nas
// horas); vazio, "0" e partes em branco ("  :") valem zero. Texto que não é
// hora lança dados::ErroDados.
qint64 minutosDeHoras(const QString &texto);

// "HHH:MM": horas com pelo menos três algarismos, minutos com dois.
QString horasTresDigitos(qint64 minutos);
// Padrão "##" das duas partes: zero sai vazio ("1:" é uma hora e zero minutos).
QString horasSemZeros(qint64 minutos);

// Soma de durações: cada texto entra pelos minutos, e o total é escrito a
// partir dos minutos (nunca relido de um texto de horas).
class SomaHoras {
public:
    void somar(const QString &texto) { m_minutos += minutosDeHoras(texto); }
    qint64 minutos() const { return m_minutos; }
    QString tresDigitos() const { return horasTresDigitos(m_minutos); }
    QString semZeros() const { return horasSemZeros(m_minutos); }

private:
    qint64 m_minutos = 0;
};

// Resultado do fechamento, com o dinheiro já arredondado a centavos.
struct Fechamento {
    qint64 minutosNormais = 0, minutos50 = 0, minutos100 = 0;
    double valorHora = 0;
    double valorNormais = 0, valor50 = 0, valor100 = 0;
    double valorOSFixas = 0;
    double totalDespesas = 0;
    double totalReceber = 0;  // horas + fixas - despesas

    QString horasNormais() const { return horasTresDigitos(minutosNormais); }
    QString horas50() const { return horasTresDigitos(minutos50); }
    QString horas100() const { return horasTresDigitos(minutos100); }
};

// Conta do fechamento do motoboy: ordens com valor fixo somam esse valor e
// não contam horas; as demais somam as horas de cada faixa; as horas valem o
// valor da hora do motoboy (50 % a 1,5 e 100 % a 2 vezes); as despesas do
// período saem do total.
class CalculoFechamento {
public:
    explicit CalculoFechamento(const QString &valorHora);

    // Campos VALMOT, TOTHORN, TOTHOR50 e TOTHOR100 de uma ordem.
    void ordem(const QString &valMot, const QString &horasN, const QString &horas50, const QString &horas100);
    // VALOR de uma despesa já dentro do período.
    void despesa(const QString &valor);

    Fechamento resultado() const;

private:
    Fechamento m_f;
};

// Pagamento do motoboy de salário fixo: salário menos as despesas.
double liquidoSalario(double salario, double totalDespesas);

}  // namespace relatorios
