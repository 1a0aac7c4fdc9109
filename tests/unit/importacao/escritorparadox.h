#pragma once

// Escreve tabelas Paradox de teste com o próprio gravador do pxlib, para os
// testes e o benchmark da importação (nada vem pronto de fora).

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QVector>

#include <cstring>

extern "C" {
#include <paradox.h>
}

namespace paradoxteste {

struct Campo {
    QByteArray nome;
    char tipo;     // pxfAlpha, pxfDate, pxfCurrency, ...
    int tamanho;   // bytes no registro
    int decimais = 0;  // casas decimais do BCD
};

inline Campo alfa(const char *nome, int tamanho) { return {nome, pxfAlpha, tamanho}; }
inline Campo data(const char *nome) { return {nome, pxfDate, 4}; }
inline Campo dinheiro(const char *nome) { return {nome, pxfCurrency, 8}; }
inline Campo numero(const char *nome) { return {nome, pxfNumber, 8}; }
inline Campo logico(const char *nome) { return {nome, pxfLogical, 1}; }
inline Campo inteiro(const char *nome) { return {nome, pxfLong, 4}; }
inline Campo curto(const char *nome) { return {nome, pxfShort, 2}; }
inline Campo hora(const char *nome) { return {nome, pxfTime, 4}; }
inline Campo carimbo(const char *nome) { return {nome, pxfTimestamp, 8}; }
inline Campo bcd(const char *nome, int decimais) { return {nome, pxfBCD, 17, decimais}; }
inline Campo autoinc(const char *nome) { return {nome, pxfAutoInc, 4}; }
// Memorando: os primeiros "inicio" bytes do texto ficam no registro, o resto
// no arquivo .MB de mesmo nome.
inline Campo memorando(const char *nome, int inicio) { return {nome, pxfMemoBLOb, inicio + 10}; }

// Grava a tabela; cada linha traz os valores em texto na ordem dos campos
// ("" = nulo; datas "dd/mm/aaaa", números com ponto, lógicos "1"/"0",
// horas e carimbos em milissegundos).
inline bool escrever(const QString &caminho, const QVector<Campo> &campos, const QVector<QStringList> &linhas,
                     int paginaCodigo = 1252, const char *codec = "windows-1252")
{
    pxdoc_t *doc = PX_new();
    auto *defs = static_cast<pxfield_t *>(doc->malloc(doc, sizeof(pxfield_t) * campos.size(), "teste"));
    for (int i = 0; i < campos.size(); ++i) {
        defs[i].px_fname = static_cast<char *>(doc->malloc(doc, campos[i].nome.size() + 1, "teste"));
        std::strcpy(defs[i].px_fname, campos[i].nome.constData());
        defs[i].px_ftype = campos[i].tipo;
        defs[i].px_flen = campos[i].tamanho;
        defs[i].px_fdc = campos[i].decimais;
    }
    if (PX_create_file(doc, defs, int(campos.size()), QFile::encodeName(caminho).constData(),
                       pxfFileTypNonIndexDB) < 0) {
        PX_delete(doc);
        return false;
    }
    if (paginaCodigo) PX_set_value(doc, "codepage", float(paginaCodigo));
    for (const Campo &c : campos) {
        if (c.tipo != pxfMemoBLOb) continue;
        const QFileInfo db(caminho);
        if (PX_set_blob_file(doc, QFile::encodeName(db.dir().filePath(db.completeBaseName() + ".MB")).constData()) < 0) {
            PX_delete(doc);
            return false;
        }
        break;
    }
    bool ok = true;
    QStringEncoder enc(codec);
    int tam = 0;
    for (const Campo &c : campos) tam += c.tamanho;
    QByteArray reg(tam, '\0');
    for (const QStringList &linha : linhas) {
        reg.fill('\0');
        int pos = 0;
        for (int i = 0; i < campos.size(); ++i) {
            const Campo &c = campos[i];
            char *p = reg.data() + pos;
            pos += c.tamanho;
            const QString v = linha.value(i);
            if (v.isEmpty()) continue;
            switch (c.tipo) {
            case pxfAlpha: {
                QByteArray b = enc.encode(v);
                b = b.left(c.tamanho);
                std::memcpy(p, b.constData(), size_t(b.size()));
                break;
            }
            case pxfDate: {
                const QDate d = QDate::fromString(v, QStringLiteral("dd/MM/yyyy"));
                PX_put_data_long(doc, p, 4, int(PX_GregorianToSdn(d.year(), d.month(), d.day()) - 1721425));
                break;
            }
            case pxfCurrency:
            case pxfNumber:
            case pxfTimestamp: PX_put_data_double(doc, p, 8, v.toDouble()); break;
            case pxfTime: PX_put_data_long(doc, p, 4, v.toInt()); break;
            case pxfBCD: {
                QByteArray t = v.toLatin1();
                PX_put_data_bcd(doc, p, c.decimais, t.data());
                break;
            }
            case pxfLogical: PX_put_data_byte(doc, p, 1, char(v.toInt())); break;
            case pxfMemoBLOb: {
                QByteArray b = enc.encode(v);
                ok = ok && PX_put_data_blob(doc, p, c.tamanho, b.data(), int(b.size())) >= 0;
                break;
            }
            case pxfAutoInc:
            case pxfLong: PX_put_data_long(doc, p, 4, v.toInt()); break;
            case pxfShort: PX_put_data_short(doc, p, 2, short(v.toInt())); break;
            default: break;
            }
        }
        PX_put_record(doc, reg.data());
    }
    PX_close(doc);
    PX_delete(doc);
    return ok;
}

// Bytes do arquivo (vazio se não existe).
inline QByteArray conteudo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool gravarConteudo(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Números de 16 bits do arquivo (little-endian), para estragar tabelas de
// propósito: cabeçalho e início de cada bloco (próximo, anterior, posição do
// último registro).
inline int le16(const QByteArray &b, int pos) { return quint8(b[pos]) | quint8(b[pos + 1]) << 8; }
inline void poe16(QByteArray &b, int pos, int v)
{
    b[pos] = char(v & 0xff);
    b[pos + 1] = char(v >> 8 & 0xff);
}
inline int inicioDoBloco(const QByteArray &b, int n) { return le16(b, 0x02) + (n - 1) * quint8(b[0x05]) * 1024; }
// Início do primeiro registro da tabela.
inline int primeiroRegistro(const QByteArray &b) { return inicioDoBloco(b, le16(b, 0x0E)) + 6; }

// Campos das três tabelas da versão anterior, todos como texto salvo os
// valores (dinheiro) e as datas.
inline QVector<Campo> camposClientes()
{
    QVector<Campo> c{alfa("CODCLI", 6), alfa("RAZAOSOCIAL", 80), alfa("NOMEFAN", 80), alfa("CNPJ", 18),
                     alfa("INSCREST", 15)};
    for (const char *s : {"1", "2"}) {
        const QByteArray n(s);
        c += {alfa("ENDERECO" + n, 60), alfa("BAIRRO" + n, 30), alfa("CEP" + n, 9), alfa("CIDADE" + n, 30),
              alfa("UF" + n, 2), alfa("DDD" + n, 3), alfa("TELEFONE" + n + "_1", 9), alfa("TIPOTEL" + n + "_1", 10),
              alfa("TELEFONE" + n + "_2", 9), alfa("TIPOTEL" + n + "_2", 10), alfa("CONTATO" + n, 80)};
    }
    c += {alfa("BANCO", 20), alfa("AGENCIA", 10), alfa("CONTAC", 10), dinheiro("VALOR"), alfa("SITUACAO", 10),
          data("DATA")};
    return c;
}

inline QVector<Campo> camposMotociclistas()
{
    return {alfa("COD", 6),        alfa("NOME", 60),      alfa("CPF", 14),       alfa("RG", 20),
            alfa("CNH", 15),       alfa("CATEGORIA", 6),  alfa("ENDERECO", 60),  alfa("BAIRRO", 30),
            alfa("CIDADE", 30),    alfa("UF", 2),         alfa("CEP", 9),        alfa("DDD1", 3),
            alfa("TELEFONE1", 9),  alfa("TIPOTEL1", 10),  alfa("DDD2", 3),       alfa("TELEFONE2", 9),
            alfa("TIPOTEL2", 10),  alfa("OBSERVACAO", 50), alfa("MARCA", 20),    alfa("MODELO", 20),
            alfa("ANO", 9),        alfa("PLACA", 8),      alfa("SITUACAO", 10),  dinheiro("VALOR"),
            dinheiro("SALARIO"),   data("DATA")};
}

inline QVector<Campo> camposDespesas() { return {alfa("COD", 6), alfa("DESPESA", 45), data("DATA")}; }

// Linha de cliente com código, razão social, valor e data; o resto vazio
// salvo cidade e situação.
inline QStringList cliente(const QString &cod, const QString &razao, const QString &valor, const QString &data)
{
    const QVector<Campo> c = camposClientes();
    QStringList l;
    for (int i = 0; i < c.size(); ++i) l << QString();
    l[0] = cod;
    l[1] = razao;
    l[8] = QStringLiteral("São Paulo");
    l[c.size() - 3] = valor;
    l[c.size() - 2] = QStringLiteral("ATIVO");
    l[c.size() - 1] = data;
    return l;
}

// Linha de motociclista com código e nome; o resto vazio.
inline QStringList motociclista(const QString &cod, const QString &nome)
{
    QStringList l;
    for (int i = 0; i < camposMotociclistas().size(); ++i) l << QString();
    l[0] = cod;
    l[1] = nome;
    return l;
}

}  // namespace paradoxteste
