#include "registers/importacao.h"

#include "data/bancodados.h"
#include "data/cursor.h"
#include "data/errodados.h"
#include "nucleo/leitorparadox.h"
#include "data/registroalias.h"
#include "data/transacao.h"

#include <QDir>

namespace importacao {

const QVector<TabelaAntiga> &tabelasAntigas()
{
    static const QVector<TabelaAntiga> t{
        {QStringLiteral("tbclientes.db"), QStringLiteral("tbclientes"), QStringLiteral("CODCLI"),
         QStringLiteral("Importando os dados dos clientes."), {QStringLiteral("EMAIL")}},
        {QStringLiteral("tbmotociclista.DB"), QStringLiteral("tbmotociclista"), QStringLiteral("COD"),
         QStringLiteral("Importando os dados dos motociclistas."), {QStringLiteral("DTNASC")}},
        {QStringLiteral("tbdespesa.DB"), QStringLiteral("tbdespesa"), QStringLiteral("COD"),
         QStringLiteral("Importando os dados das despesas."), {}},
    };
    return t;
}

QString pastaAntiga()
{
    dados::RegistroAlias registro;
    if (registro.carregar()) {
        if (const auto a = registro.buscar(QStringLiteral("Tarvelisco"))) {
            const QString caminho = dados::parametroAlias(a->parametros, QStringLiteral("PATH"));
            if (!caminho.isEmpty()) return caminho;
        }
    }
    return QDir(QDir::homePath()).filePath(QStringLiteral("Tarvelisco"));
}

bool existemDadosAntigos(const QString &pasta)
{
    const QDir d(pasta);
    for (const QString &n : d.entryList(QDir::Files))
        if (n.startsWith(QLatin1String("tb"), Qt::CaseInsensitive) && n.contains(QLatin1Char('.'))) return true;
    return false;
}

QString acharArquivo(const QString &pasta, const QString &nome)
{
    const QDir d(pasta);
    for (const QString &n : d.entryList(QDir::Files))
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return d.filePath(n);
    return QString();
}

namespace {

// Par campo atual -> coluna da tabela antiga.
struct Copia {
    QString campo;
    int coluna;
};

}  // namespace

int importarTabela(dados::BancoDados &banco, const QString &pasta, const TabelaAntiga &t,
                   const Progresso &progresso, QString *erro)
{
    const QString caminho = acharArquivo(pasta, t.arquivo);
    auto falha = [&](const QString &motivo) {
        if (erro)
            *erro = QStringLiteral("Erro ao importar o arquivo \"%1\": %2.")
                        .arg(caminho.isEmpty() ? QDir(pasta).filePath(t.arquivo) : caminho, motivo);
        return -1;
    };
    if (caminho.isEmpty()) return falha(QStringLiteral("o arquivo não existe"));

    paradox::Leitor leitor;
    if (!leitor.abrir(caminho)) return falha(leitor.erro());

    dados::Cursor cursor(banco, t.tabela);
    QVector<Copia> copias;
    for (const dados::DefCampo &c : cursor.def().campos) {
        if (t.novos.contains(c.nome, Qt::CaseInsensitive)) continue;
        const int coluna = leitor.indiceCampo(c.nome);
        if (coluna < 0) return falha(QStringLiteral("falta o campo %1").arg(c.nome));
        copias.append({c.nome, coluna});
    }
    const int colCodigo = leitor.indiceCampo(t.codigo);

    const int total = leitor.registros();
    if (progresso.inicio) progresso.inicio(t, total);
    if (total == 0) return 0;
    if (!leitor.ler(0)) return falha(leitor.erro());
    if (leitor.texto(colCodigo).isEmpty()) return 0;

    int feitos = 0;
    try {
        dados::Transacao transacao(banco);
        cursor.abrir();
        for (int n = 0; n < total; ++n) {
            if (n > 0 && !leitor.ler(n)) return falha(leitor.erro());
            const QString codigo = leitor.texto(colCodigo);
            if (cursor.localizarChave({codigo})) {
                if (!cursor.editar())
                    return falha(QStringLiteral("o código %1 está sendo alterado por outro usuário").arg(codigo));
            } else {
                cursor.inserir();
            }
            for (const Copia &c : copias) cursor.definirTexto(c.campo, leitor.texto(c.coluna));
            cursor.gravar();
            ++feitos;
            if (progresso.avanco) progresso.avanco(feitos);
        }
        cursor.fechar();
        transacao.confirmar();
    } catch (const dados::ErroDados &e) {
        return falha(QStringLiteral("registro %1: %2").arg(feitos + 1).arg(e.mensagem()));
    }
    return feitos;
}

}  // namespace importacao
