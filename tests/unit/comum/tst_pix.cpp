// Cobrança PIX: o CRC e o BR Code contra exemplos publicados, os campos de
// uma cobrança lidos de volta (tamanhos, ordem, valor, nome, cidade,
// identificador) e as formas de chave que a tela da empresa aceita.
#include "nucleo/pix.h"

#include <QVector>
#include <gtest/gtest.h>

namespace {

QString U(const char *s) { return QString::fromUtf8(s); }

// Exemplo de QR estático do manual de padrões do PIX (Banco Central).
const char *const kExemploManual =
    "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913Fulano de "
    "Tal6008BRASILIA62070503***63041D3D";

struct Campo {
    QString id, valor;
};

// Separa os campos "ID, tamanho em dois algarismos, valor"; um tamanho que
// passa do fim do texto é falha do teste.
QVector<Campo> decompor(const QString &texto)
{
    QVector<Campo> r;
    int i = 0;
    while (i < texto.size()) {
        bool ok = false;
        const int n = texto.mid(i + 2, 2).toInt(&ok);
        EXPECT_TRUE(ok && i + 4 + n <= texto.size()) << "tamanho inválido em " << i << ": " << texto.toStdString();
        if (!ok || i + 4 + n > texto.size()) return r;
        r.append({texto.mid(i, 2), texto.mid(i + 4, n)});
        i += 4 + n;
    }
    return r;
}

QString valorDe(const QVector<Campo> &campos, const char *id)
{
    for (const Campo &c : campos)
        if (c.id == QLatin1String(id)) return c.valor;
    return QString();
}

TEST(Pix, CrcDosExemplosPublicados)
{
    // Valor de conferência do CRC-16/CCITT-FALSE.
    EXPECT_EQ(pix::crc16("123456789"), U("29B1"));
    const QString exemplo = U(kExemploManual);
    EXPECT_EQ(pix::crc16(exemplo.chopped(4).toLatin1()), exemplo.right(4));
}

TEST(Pix, BrCodeDoExemploDoManual)
{
    pix::Cobranca c;
    c.chave = U("123e4567-e12b-12d1-a456-426655440000");
    c.nome = U("Fulano de Tal");
    c.cidade = U("BRASILIA");
    EXPECT_EQ(pix::brCode(c), U(kExemploManual));
}

// Cada cobrança decomposta: campos na ordem da regra, tamanhos certos, a
// conta com o GUI e a chave, e o CRC do próprio texto.
TEST(Pix, CamposDeUmaCobranca)
{
    const struct {
        const char *caso;
        qint64 centavos;
        const char *nome, *cidade, *identificador;
        const char *valor;  // nullptr: sem o campo 54
        const char *nomeImpresso, *cidadeImpressa, *txid;
    } casos[] = {
        {"recibo", 123456, "Rápido Motoboys", "São Paulo", "0000000042", "1234.56", "Rapido Motoboys", "Sao Paulo",
         "0000000042"},
        {"centavos", 5, "A", "B", "1", "0.05", "A", "B", "1"},
        {"valor zero", 0, "A", "B", "1", nullptr, "A", "B", "1"},
        {"valor negativo", -500, "A", "B", "1", nullptr, "A", "B", "1"},
        {"valor maior que o campo", 100000000000000, "A", "B", "1", nullptr, "A", "B", "1"},
        {"maior valor que cabe", 99999999999, "A", "B", "1", "999999999.99", "A", "B", "1"},
        {"nome e cidade cortados sem acentos", 100, "Padaria Pão de Açúcar Ltda ME", "São José dos Campos", "1",
         "1.00", "Padaria Pao de Acucar Ltd", "Sao Jose dos Ca", "1"},
        {"corte que termina em branco", 100, "Entregas Rápidas Ligeiro Sul", "Itapecerica da Serra", "1", "1.00",
         "Entregas Rapidas Ligeiro", "Itapecerica da", "1"},
        {"sem número", 100, "A", "B", "", "1.00", "A", "B", "***"},
        {"número com separadores", 100, "A", "B", "OS-12/3", "1.00", "A", "B", "OS123"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        pix::Cobranca c;
        c.chave = U("+5511987654321");
        c.centavos = k.centavos;
        c.nome = U(k.nome);
        c.cidade = U(k.cidade);
        c.identificador = U(k.identificador);
        const QString p = pix::brCode(c);
        const QVector<Campo> campos = decompor(p);
        QStringList ids;
        for (const Campo &f : campos) ids << f.id;
        QStringList esperados{U("00"), U("26"), U("52"), U("53"), U("54"), U("58"), U("59"), U("60"), U("62"), U("63")};
        if (!k.valor) esperados.removeAll(U("54"));
        ASSERT_EQ(ids, esperados) << p.toStdString();
        EXPECT_EQ(valorDe(campos, "00"), U("01"));
        const QVector<Campo> conta = decompor(valorDe(campos, "26"));
        ASSERT_EQ(conta.size(), 2);
        EXPECT_EQ(conta[0].id + conta[0].valor, U("00br.gov.bcb.pix"));
        EXPECT_EQ(conta[1].id + conta[1].valor, U("01+5511987654321"));
        EXPECT_EQ(valorDe(campos, "52"), U("0000"));
        EXPECT_EQ(valorDe(campos, "53"), U("986"));
        if (k.valor) {
            EXPECT_EQ(valorDe(campos, "54"), U(k.valor));
        }
        EXPECT_EQ(valorDe(campos, "58"), U("BR"));
        EXPECT_EQ(valorDe(campos, "59"), U(k.nomeImpresso));
        EXPECT_EQ(valorDe(campos, "60"), U(k.cidadeImpressa));
        const QVector<Campo> adicionais = decompor(valorDe(campos, "62"));
        ASSERT_EQ(adicionais.size(), 1);
        EXPECT_EQ(adicionais[0].id, U("05"));
        EXPECT_EQ(adicionais[0].valor, U(k.txid));
        EXPECT_TRUE(p.endsWith(U("6304") + valorDe(campos, "63")));
        EXPECT_EQ(valorDe(campos, "63"), pix::crc16(p.chopped(4).toLatin1()));
    }
}

// Os campos 26, 59 e 60 são obrigatórios: sem eles não há cobrança.
TEST(Pix, SemChaveNomeOuCidadeNaoHaCobranca)
{
    pix::Cobranca c;
    c.chave = U("+5511987654321");
    c.nome = U("A");
    c.cidade = U("B");
    ASSERT_FALSE(pix::brCode(c).isEmpty());
    for (QString pix::Cobranca::*membro : {&pix::Cobranca::chave, &pix::Cobranca::nome, &pix::Cobranca::cidade}) {
        pix::Cobranca sem = c;
        sem.*membro = QString();
        EXPECT_EQ(pix::brCode(sem), QString());
    }
    // Nome ou cidade só com o que não é ASCII nem letra acentuada: vazios no BR Code.
    for (QString pix::Cobranca::*membro : {&pix::Cobranca::nome, &pix::Cobranca::cidade}) {
        pix::Cobranca sem = c;
        sem.*membro = U(" € ");
        EXPECT_EQ(pix::brCode(sem), QString());
    }
}

TEST(Pix, ChavesAceitasERecusadas)
{
    using T = pix::TipoChave;
    const QString email77 = QString(U("a")).repeated(65) + U("@empresa.com");
    ASSERT_EQ(email77.size(), 77);
    const struct {
        QString texto;
        T tipo;
        QString valor;
    } casos[] = {
        {U(""), T::Nenhuma, U("")},
        {U("   "), T::Nenhuma, U("")},
        {U("123.456.789-09"), T::Cpf, U("12345678909")},
        {U(" 12345678909 "), T::Cpf, U("12345678909")},
        {U("123.456.789-08"), T::Invalida, U("")},
        {U("123456.789-09"), T::Invalida, U("")},
        {U("11.222.333/0001-81"), T::Cnpj, U("11222333000181")},
        {U("11222333000181"), T::Cnpj, U("11222333000181")},
        {U("11.222.333/0001-82"), T::Invalida, U("")},
        {U("+5511987654321"), T::Telefone, U("+5511987654321")},
        {U("+55 (11) 98765-4321"), T::Telefone, U("+5511987654321")},
        {U("+551133334444"), T::Telefone, U("+551133334444")},
        {U("+55119876543"), T::Invalida, U("")},
        {U("+55119876543210"), T::Invalida, U("")},
        {U("11987654321"), T::Invalida, U("")},
        {U("+5411987654321"), T::Invalida, U("")},
        {U("+55 11 9876x4321"), T::Invalida, U("")},
        {U("Contato@Empresa.com.br"), T::Email, U("contato@empresa.com.br")},
        {email77, T::Email, email77},
        {U("a") + email77, T::Invalida, U("")},
        {U("contato@empresa"), T::Invalida, U("")},
        {U("contato da empresa@empresa.com"), T::Invalida, U("")},
        {U("@empresa.com"), T::Invalida, U("")},
        {U("contato@-empresa.com"), T::Invalida, U("")},
        {U("123E4567-E12B-12D1-A456-426655440000"), T::Aleatoria, U("123e4567-e12b-12d1-a456-426655440000")},
        {U("123e4567e12b12d1a456426655440000"), T::Invalida, U("")},
        {U("123e4567-e12b-12d1-a456-42665544000g"), T::Invalida, U("")},
        {U("chave"), T::Invalida, U("")},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.texto.toStdString());
        const pix::Chave c = pix::lerChave(k.texto);
        EXPECT_EQ(c.tipo, k.tipo);
        EXPECT_EQ(c.valor, k.valor);
    }
}

}  // namespace
