#include "common/barraferramentas.h"

#include "common/campos.h"

#include <QHBoxLayout>

namespace {
struct Def {
    const char *nome;
    const char *texto;
    const char *dica;
};
const Def kBotoes[BarraFerramentas::Total] = {
    {"Btn_Novo", "&Novo", "Inclusão de dados"},
    {"Btn_Alterar", "&Alterar", "Alteração de dados"},
    {"Btn_Gravar", "&Gravar", "Gravar dados digitados"},
    {"Btn_Cancel", "&Cancelar", "Cancelar operação"},
    {"Btn_Excluir", "&Excluir", "Exclusão de dados"},
    {"Btn_Consultar", "&Consultar", "Consultar dados"},
    {"Btn_Limpar", "&Limpar", "Limpar campos"},
    {"Btn_Imprimir", "&Imprimir", "Imprimir relatório"},
    {"Btn_Retornar", "&Retornar", "Retornar ao menu"},
};
}  // namespace

BarraFerramentas::BarraFerramentas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ToolBar1"));
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    for (int i = 0; i < Total; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(kBotoes[i].texto), this);
        b->setObjectName(QString::fromLatin1(kBotoes[i].nome));
        b->setToolTip(QString::fromUtf8(kBotoes[i].dica));
        b->setStatusTip(b->toolTip());
        b->setAutoDefault(false);
        // Como botões de barra de ferramentas: não tomam o foco; a saída do
        // campo em edição roda por ligar().
        b->setFocusPolicy(Qt::NoFocus);
        m_botoes[i] = b;
        l->addWidget(b);
    }
    l->addStretch();
}

void BarraFerramentas::habilitarSomente(std::initializer_list<Botao> botoes)
{
    for (QPushButton *b : m_botoes) b->setEnabled(false);
    for (Botao b : botoes) m_botoes[b]->setEnabled(true);
}

void BarraFerramentas::ligar(Botao b, QObject *contexto, std::function<void()> acao, std::function<void()> recuperar)
{
    // Cancelar, Limpar e Retornar descartam o que foi digitado: conferir o
    // campo antes prenderia o usuário num valor errado sem saída.
    if (b == Cancelar || b == Limpar || b == Retornar)
        campos::AoClicarSemSaida(m_botoes[b], contexto, std::move(acao), std::move(recuperar));
    else
        campos::AoClicar(m_botoes[b], contexto, std::move(acao), std::move(recuperar));
}
