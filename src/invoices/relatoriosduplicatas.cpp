/*
 * Builds the six duplicate report screens from one table, kMembros, indexed by report type and by
 * whether the report is for one client. conferir refuses bad dates before any query. preparar
 * fills the query through relatorios::consultas::duplicatas, passing the client code only on the
 * per-client screens.
 */
#include "invoices/relatoriosduplicatas.h"

#include "common/campomascara.h"
#include "common/campos.h"
#include "data/consulta.h"
#include "nucleo/consultas.h"
#include "nucleo/duplicatas.h"

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

// An empty chavePesquisa marks the per-period screens, which have no client search.
struct Membro {
    const char *classe, *titulo, *dialogo, *chave, *caminho, *chavePesquisa;
};
// [tipo][cliente]
const Membro kMembros[3][2] = {
    {{"TTarvelisco0049_01", "Duplicatas em Aberto por Período", "TTarvelisco0049_011", "49_01", "Relatorios/Rel09", ""},
     {"TTarvelisco0049_02", "Duplicatas em Aberto por Cliente", "TTarvelisco0049_021", "49_02", "Relatorios/Rel10",
      "duplic_aberto"}},
    {{"TTarvelisco004a_01", "Duplicatas Pagas por Período", "TTarvelisco004a_011", "4a_01", "Relatorios/Rel11", ""},
     {"TTarvelisco004a_02", "Duplicatas Pagas por Cliente", "TTarvelisco004a_021", "4a_02", "Relatorios/Rel12",
      "duplic_paga"}},
    {{"TTarvelisco004b_01", "Duplicatas Emitidas por Período", "TTarvelisco004b_011", "4b_01", "Relatorios/Rel13", ""},
     {"TTarvelisco004b_02", "Duplicatas Emitidas por Cliente", "TTarvelisco004b_021", "4b_02", "Relatorios/Rel14",
      "duplic_emit"}},
};

relatorios::Definicao definicaoMembro(TelaRelatorioDuplicatas::Tipo tipo, bool cliente)
{
    // Rows follow the Tipo enum order Aberto, Pagas, Emitidas, so tipo indexes them directly.
    // Column 1 is the per-client screen.
    const Membro &m = kMembros[tipo][cliente ? 1 : 0];
    return {u(m.classe), u(m.titulo), saida::Membro{u(m.dialogo), u(m.chave), true, u(m.caminho)},
            cliente ? relatorios::Pessoa::Cliente : relatorios::Pessoa::Nenhuma, u(m.chavePesquisa)};
}

}  // namespace

TelaRelatorioDuplicatas::TelaRelatorioDuplicatas(Tipo tipo, bool cliente, QWidget *parent)
    : TelaRelatorio(definicaoMembro(tipo, cliente), parent), m_tipo(tipo)
{
}

QString TelaRelatorioDuplicatas::conferir()
{
    // Data em branco ou impossível para o relatório antes de qualquer consulta.
    for (const CampoMascara *d : {Eddata1, Eddata2})
        if (!campos::TextoParaData(d->text()).isValid()) return campos::mensagemDataInvalida(d->text());
    return QString();
}

bool TelaRelatorioDuplicatas::preparar()
{
    dados::Consulta &q = novaConsulta(QString::fromLatin1(faturas::kTabela));
    const bool cliente = definicao().pessoa == relatorios::Pessoa::Cliente;
    // m_tipo is cast to the query's own enum, so both enums must keep the same order.
    relatorios::consultas::duplicatas(q, relatorios::consultas::Duplicatas(m_tipo),
                                      cliente ? std::optional<QString>(codigo()) : std::nullopt, de(), ate());
    // Returns false when no row matched.
    return !q.vazia();
}

namespace faturas {

void criarTelasRelatorios(QWidget *pai)
{
    for (auto tipo : {TelaRelatorioDuplicatas::Aberto, TelaRelatorioDuplicatas::Pagas, TelaRelatorioDuplicatas::Emitidas})
        for (bool cliente : {false, true}) new TelaRelatorioDuplicatas(tipo, cliente, pai);
}

}  // namespace faturas
