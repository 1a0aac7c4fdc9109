#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

// Avisos do fabricante guardados na pasta de referência (Backup/Relatorio/Tbv):
// as figuras 1.jpg a 6.jpg e os textos. Só leitura local, sem rede.
namespace avisos {

constexpr int kFiguras = 6;
// Limites do que se aceita de um aviso: arquivo maior é tido como estragado.
constexpr qint64 kMaxFigura = 2 * 1024 * 1024;
constexpr qint64 kMaxTexto = 256 * 1024;

QString pasta(const QString &pastaDados);
// Nome fixo da figura n (1 a 6): "1.jpg" ... "6.jpg".
QString nomeFigura(int n);
// Texto baixado quando há conexão; texto mostrado sem conexão.
inline QString nomeTextoBaixado() { return QStringLiteral("textodemo.txt"); }
inline QString nomeTextoLocal() { return QStringLiteral("Texto.txt"); }

// A figura, conferida pelo leitor de imagens; nula quando falta, passa do
// limite ou não é uma imagem.
QImage lerFigura(const QString &arquivo);
QImage lerFigura(const QByteArray &conteudo);
// O texto como texto simples (UTF-8, ou Windows-1252 quando não é UTF-8
// válido), linhas na ordem; vazio quando falta ou passa do limite.
QString lerTexto(const QString &arquivo);
// O endereço do fabricante só vale em http ou https com servidor; vazio
// (inválido) nos demais casos.
QUrl enderecoFabricante(const QString &valor);

}  // namespace avisos
