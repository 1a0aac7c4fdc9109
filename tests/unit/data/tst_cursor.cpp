/*
 * Drives Cursor through navigation, orderings, key and prefix searches, editing, deletion and
 * record locks, on both engines. In CursorClientes, the five clients have codes, names and dates
 * each in a different order, so every ordering gives a distinct sequence. BancoNovo starts from
 * empty tables. Some tests pair two cursors on one connection, or on a second connection from
 * abrir, to check that locks and saved changes reach the other side. Ties in an ordering break by
 * insertion order and must stay stable across the cursor's read-ahead batches.
 */
#include "bancotemporario.h"
#include "motores.h"
#include "data/errodados.h"
#include "data/textocampo.h"
#include "data/transacao.h"

#include <QSet>

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

class CursorClientes : public BancoNosMotores {
protected:
    void SetUp() override
    {
        BancoNosMotores::SetUp();
        // Without a PostgreSQL test cluster, banco stays empty and no rows are inserted.
        if (!banco) return;
        // Códigos fora da ordem dos nomes e das datas, nomes repetidos.
        const char *linhas[][3] = {
            {"000003", "CARLOS", "05/01/2008"}, {"000001", "BRUNO", "31/12/2007"},
            {"000004", "ANA", "01/02/2007"},    {"000002", "CARLOS", "15/06/2007"},
            {"000005", "DANIEL", "10/10/2009"},
        };
        for (auto &l : linhas)
            incluir(T("tbclientes"),
                    {{T("CODCLI"), T(l[0])}, {T("RAZAOSOCIAL"), T(l[1])}, {T("DATA"), T(l[2])}});
    }

    // fim only turns true after proximo fails past the last row, so the loop reads the last row
    // before stopping.
    static QStringList percorrer(dados::Cursor &c, const char *campo)
    {
        QStringList r;
        for (c.primeiro(); !c.fim(); c.proximo()) r << c.texto(T(campo));
        return r;
    }
};

TEST_P(CursorClientes, OrdemPadraoPelaChave)
{
    // Rows were inserted with codes 3, 1, 4, 2, 5. With no ordering set, the cursor follows the
    // key and yields 1 to 5.
    dados::Cursor c(*banco, T("tbclientes"));
    c.abrir();
    EXPECT_EQ(percorrer(c, "CODCLI"), (QStringList{T("000001"), T("000002"), T("000003"), T("000004"), T("000005")}));
    EXPECT_EQ(c.contar(), 5);
}

TEST_P(CursorClientes, OrdensPorListaDeCamposEIndiceNomeado)
{
    dados::Cursor c(*banco, T("tbclientes"));
    c.abrir();
    ASSERT_TRUE(c.definirIndice(T("RAZAOSOCIAL")));
    // Nomes iguais desempatam pela ordem de inclusão.
    EXPECT_EQ(percorrer(c, "CODCLI"), (QStringList{T("000004"), T("000001"), T("000003"), T("000002"), T("000005")}));
    ASSERT_TRUE(c.definirOrdem(T("Data")));  // datas ordenam como datas, não como texto
    EXPECT_EQ(percorrer(c, "DATA"),
              (QStringList{T("01/02/2007"), T("15/06/2007"), T("31/12/2007"), T("05/01/2008"), T("10/10/2009")}));
    // Unknown names make definirOrdem and definirIndice return false rather than throw.
    EXPECT_FALSE(c.definirOrdem(T("NAOEXISTE")));
    EXPECT_FALSE(c.definirIndice(T("BAIRRO1")));
}

TEST_P(CursorClientes, FimEInicio)
{
    dados::Cursor c(*banco, T("tbclientes"));
    c.abrir();
    // Right after abrir, the cursor sits on the first row, so inicio is true but fim is false.
    EXPECT_FALSE(c.fim());
    EXPECT_TRUE(c.inicio());
    ASSERT_TRUE(c.ultimo());
    EXPECT_EQ(c.texto(T("CODCLI")), T("000005"));
    EXPECT_FALSE(c.proximo());
    EXPECT_TRUE(c.fim());
    EXPECT_EQ(c.texto(T("CODCLI")), T("000005"));  // fica no último
    ASSERT_TRUE(c.anterior());
    EXPECT_EQ(c.texto(T("CODCLI")), T("000004"));
    c.primeiro();
    EXPECT_FALSE(c.anterior());
    EXPECT_TRUE(c.inicio());
}

class BancoNovo : public BancoNosMotores {};

TEST_P(BancoNovo, TabelaVazia)
{
    dados::Cursor c(*banco, T("tbclientes"));
    c.abrir();
    // On an empty table, reads give empty text and searches find nothing without throwing. Only
    // editar throws.
    EXPECT_TRUE(c.fim());
    EXPECT_FALSE(c.temRegistro());
    EXPECT_EQ(c.texto(T("CODCLI")), T(""));
    EXPECT_FALSE(c.proximo());
    EXPECT_EQ(c.contar(), 0);
    c.localizarProximo({T("000001")});
    EXPECT_FALSE(c.temRegistro());
    EXPECT_THROW(c.editar(), dados::ErroDados);
}

TEST_P(CursorClientes, LocalizarProximoEChave)
{
    dados::Cursor c(*banco, T("tbclientes"));
    c.abrir();
    c.localizarProximo({T("000003")});
    EXPECT_EQ(c.texto(T("CODCLI")), T("000003"));
    // Compared as text, the seven-character 0000025 is above 000002, which it extends, and below
    // 000003 at the sixth character.
    c.localizarProximo({T("0000025")});  // entre dois códigos: o seguinte
    EXPECT_EQ(c.texto(T("CODCLI")), T("000003"));
    c.localizarProximo({T("999999")});  // depois do último: fica no último
    EXPECT_EQ(c.texto(T("CODCLI")), T("000005"));
    EXPECT_TRUE(c.fim());

    c.primeiro();
    // localizarChave needs an exact key, unlike localizarProximo, which settles on the nearest
    // following one.
    EXPECT_FALSE(c.localizarChave({T("000009")}));
    EXPECT_EQ(c.texto(T("CODCLI")), T("000001"));  // posição mantida
    EXPECT_TRUE(c.localizarChave({T("000004")}));
    EXPECT_EQ(c.texto(T("RAZAOSOCIAL")), T("ANA"));

    ASSERT_TRUE(c.definirIndice(T("RAZAOSOCIAL")));
    c.localizarProximo({T("C")});  // busca incremental por prefixo
    EXPECT_EQ(c.texto(T("RAZAOSOCIAL")), T("CARLOS"));
    EXPECT_TRUE(c.proximo());
    EXPECT_EQ(c.texto(T("RAZAOSOCIAL")), T("CARLOS"));
    EXPECT_TRUE(c.proximo());
    EXPECT_EQ(c.texto(T("RAZAOSOCIAL")), T("DANIEL"));

    // Under the Data ordering the value compares as a date, so the search reaches 000003, the
    // first client dated on or after it.
    ASSERT_TRUE(c.definirOrdem(T("Data")));
    c.localizarProximo({T("01/01/2008")});
    EXPECT_EQ(c.texto(T("CODCLI")), T("000003"));
}

TEST_P(CursorClientes, OrdemDeVariosCamposNasOrdens)
{
    const char *ordens[][4] = {{"000001", "FATURADO", "02/01/2008", "A"}, {"000001", "À VISTA", "03/01/2008", "B"},
                               {"000001", "FATURADO", "01/01/2008", "C"}, {"000002", "À VISTA", "01/01/2008", "D"}};
    for (auto &o : ordens)
        incluir(T("tbordem"), {{T("CODCLI"), T(o[0])}, {T("PAGAMENTO"), T(o[1])}, {T("DATA"), T(o[2])},
                               {T("COMANDA"), T(o[3])}});
    dados::Cursor c(*banco, T("tbordem"));
    c.abrir();
    // Semicolons separate the fields of a compound order. For client 000001, FATURADO precedes À
    // VISTA because F is below the UTF-8 lead byte of À. Its two FATURADO rows then follow their
    // dates, giving C, A, B, then client 000002's D.
    ASSERT_TRUE(c.definirOrdem(T("CodCli;Pagamento;Data")));
    EXPECT_EQ(percorrer(c, "COMANDA"), (QStringList{T("C"), T("A"), T("B"), T("D")}));
    // A key shorter than the ordering matches on its leading fields only.
    c.localizarProximo({T("000001"), T("FATURADO"), T("02/01/2008")});
    EXPECT_EQ(c.texto(T("COMANDA")), T("A"));
    EXPECT_TRUE(c.localizarChave({T("000002"), T("À VISTA")}));
    EXPECT_EQ(c.texto(T("COMANDA")), T("D"));
}

TEST_P(CursorClientes, MarcadorVoltaAoRegistro)
{
    dados::Cursor c(*banco, T("tbclientes"));
    c.abrir();
    c.localizarChave({T("000003")});
    const dados::Marcador m = c.marcador();
    c.primeiro();
    ASSERT_TRUE(c.irPara(m));
    EXPECT_EQ(c.texto(T("CODCLI")), T("000003"));
}

TEST_P(CursorClientes, EditarGravarCancelar)
{
    dados::Cursor c(*banco, T("tbclientes"));
    c.abrir();
    ASSERT_TRUE(c.localizarChave({T("000002")}));
    ASSERT_TRUE(c.editar());
    c.definirTexto(T("RAZAOSOCIAL"), T("NOVO NOME"));
    EXPECT_EQ(c.texto(T("RAZAOSOCIAL")), T("NOVO NOME"));
    c.cancelar();
    EXPECT_EQ(c.texto(T("RAZAOSOCIAL")), T("CARLOS"));

    ASSERT_TRUE(c.editar());
    c.definirTexto(T("RAZAOSOCIAL"), T("NOVO NOME"));
    c.gravar();
    EXPECT_EQ(c.estado(), dados::Cursor::Estado::Navegando);
    // A separate cursor reads the row back from the table, proving that gravar wrote it.
    dados::Cursor outro(*banco, T("tbclientes"));
    outro.abrir();
    ASSERT_TRUE(outro.localizarChave({T("000002")}));
    EXPECT_EQ(outro.texto(T("RAZAOSOCIAL")), T("NOVO NOME"));
    EXPECT_EQ(outro.texto(T("DATA")), T("15/06/2007"));  // campo não mexido fica igual

    EXPECT_THROW(outro.definirTexto(T("RAZAOSOCIAL"), T("X")), dados::ErroDados);  // fora de edição
}

TEST_P(CursorClientes, ChaveDuplicadaRecusada)
{
    dados::Cursor c(*banco, T("tbclientes"));
    c.abrir();
    c.inserir();
    c.definirTexto(T("CODCLI"), T("000001"));
    // The key collides with the existing 000001. gravar throws but keeps the cursor in insert
    // mode.
    EXPECT_THROW(c.gravar(), dados::ErroDados);
    EXPECT_EQ(c.estado(), dados::Cursor::Estado::Inserindo);  // o que foi digitado não se perde
    c.cancelar();
    EXPECT_EQ(c.contar(), 5);
}

TEST_P(CursorClientes, TravaDeRegistroEntreCursores)
{
    dados::Cursor a(*banco, T("tbclientes"));
    dados::Cursor b(*banco, T("tbclientes"));
    a.abrir();
    b.abrir();
    // Both cursors start on the first row. A lock refusal makes editar return false, while excluir
    // on a locked row throws. Moving b to the second row shows that the lock covers a single
    // record.
    ASSERT_TRUE(a.editar());
    EXPECT_FALSE(b.editar());                      // mesmo registro: recusado
    EXPECT_THROW(b.excluir(), dados::ErroDados);  // e não pode ser excluído
    b.proximo();
    EXPECT_TRUE(b.editar());  // outro registro: livre
    b.cancelar();
    b.primeiro();
    a.gravar();  // gravar libera
    EXPECT_TRUE(b.editar());
    b.cancelar();
    ASSERT_TRUE(a.editar());
    a.fechar();  // fechar também libera
    EXPECT_TRUE(b.editar());
}

TEST_P(CursorClientes, ExcluirPosicionaNoSeguinte)
{
    dados::Cursor c(*banco, T("tbclientes"));
    c.abrir();
    c.localizarChave({T("000003")});
    // After excluir, the cursor stands on the row that followed the deleted one.
    c.excluir();
    EXPECT_EQ(c.texto(T("CODCLI")), T("000004"));
    c.ultimo();
    c.excluir();
    EXPECT_EQ(c.texto(T("CODCLI")), T("000004"));  // era o último: fica no anterior
    EXPECT_EQ(c.contar(), 3);
}

TEST_P(CursorClientes, GravacaoAtualizaOutrosCursoresAbertos)
{
    dados::Cursor leitor(*banco, T("tbclientes"));
    leitor.abrir();
    leitor.localizarChave({T("000002")});
    dados::Cursor escritor(*banco, T("tbclientes"));
    escritor.abrir();
    escritor.localizarChave({T("000002")});
    ASSERT_TRUE(escritor.editar());
    escritor.definirTexto(T("RAZAOSOCIAL"), T("ALTERADO"));
    escritor.gravar();
    // leitor never re-reads explicitly: a save through another cursor of the same connection
    // refreshes it.
    EXPECT_EQ(leitor.texto(T("RAZAOSOCIAL")), T("ALTERADO"));
    escritor.excluir();
    EXPECT_EQ(leitor.texto(T("CODCLI")), T("000003"));  // o corrente sumiu: vai ao seguinte
}

TEST_P(CursorClientes, LeituraSequencialVeInclusaoFeitaNoMeio)
{
    dados::Cursor c(*banco, T("tbclientes"));
    c.abrir();
    c.proximo();  // 000002, com lote lido adiante
    // 0000025 sorts right after the current 000002, inside the batch already read ahead, yet the
    // next proximo must still return it.
    incluir(T("tbclientes"), {{T("CODCLI"), T("0000025")}});
    EXPECT_TRUE(c.proximo());
    EXPECT_EQ(c.texto(T("CODCLI")), T("0000025"));
}

TEST_P(BancoNovo, VarreduraLongaEmLotes)
{
    dados::Cursor c(*banco, T("tbdespesa"));
    c.abrir();
    {
        dados::Transacao carga(*banco);  // uma sincronização só, não 3000
        // 1 + i / 500 gives day 01 for i up to 499, then a new day every 500 rows, and day 07 only
        // for i = 3000. Each date therefore spans many read-ahead batches.
        for (int i = 1; i <= 3000; ++i) {
            c.inserir();
            // Codes are zero-padded to six digits so that text order matches numeric order, which
            // the scan checks with EXPECT_LT.
            c.definirTexto(T("COD"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')));
            // Datas repetidas em blocos: a ordem por data desempata pela linha.
            c.definirTexto(T("DATA"), QStringLiteral("%1/01/2008").arg(1 + i / 500, 2, 10, QLatin1Char('0')));
            c.gravar();
        }
        carga.confirmar();
    }
    int n = 0;
    QString anterior;
    for (c.primeiro(); !c.fim(); c.proximo()) {
        const QString cod = c.texto(T("COD"));
        EXPECT_LT(anterior, cod);
        anterior = cod;
        ++n;
    }
    EXPECT_EQ(n, 3000);

    // Muitas chaves iguais atravessando os lotes: nenhuma linha some ou repete,
    // e a ordem por data se mantém (dentro da mesma data, na ordem de inclusão).
    ASSERT_TRUE(c.definirOrdem(T("Data")));
    QSet<QString> vistos;
    int linhas = 0;
    QString dataAnterior, codAnterior;
    for (c.primeiro(); !c.fim(); c.proximo()) {
        // dataParaIso turns the displayed date into text whose order is date order.
        const QString data = dados::dataParaIso(c.texto(T("DATA")));
        const QString cod = c.texto(T("COD"));
        ASSERT_LE(dataAnterior, data) << cod.toStdString();
        if (data == dataAnterior) {
            ASSERT_LT(codAnterior, cod) << "linha repetida ou fora de ordem";
        }
        dataAnterior = data;
        codAnterior = cod;
        vistos.insert(cod);
        ++linhas;
    }
    EXPECT_EQ(linhas, 3000);
    // 3000 distinct codes over 3000 rows means no row was read twice or skipped.
    EXPECT_EQ(vistos.size(), 3000);
}

// Duas estações nos mesmos dados: a trava de uma a outra vê, gravar, cancelar
// e fechar a soltam; as gravações de uma aparecem na outra pela marca de
// alterações e pela releitura dos cursores.
TEST_P(CursorClientes, OutraConexaoVeTravaEGravacao)
{
    // abrir makes a second connection, as another station would. Unlike cursors that share a
    // connection, dela shows the saved name only after atualizar.
    std::unique_ptr<dados::BancoDados> outra = abrir();
    dados::Cursor minha(*banco, T("tbclientes")), dela(*outra, T("tbclientes"));
    minha.abrir();
    dela.abrir();
    ASSERT_TRUE(minha.localizarChave({T("000002")}));
    ASSERT_TRUE(dela.localizarChave({T("000002")}));
    // The mark comes from the other connection, so the write must be detected across connections.
    const dados::MarcaAlteracoes antes = outra->marcaAlteracoes();
    ASSERT_TRUE(minha.editar());
    EXPECT_FALSE(dela.editar()) << "a outra estação editou o registro travado";
    EXPECT_THROW(dela.excluir(), dados::ErroDados);
    minha.definirTexto(T("RAZAOSOCIAL"), T("CARLOS ALTERADO"));
    minha.gravar();
    EXPECT_NE(outra->marcaAlteracoes(), antes);
    dela.atualizar();
    EXPECT_EQ(dela.texto(T("RAZAOSOCIAL")), T("CARLOS ALTERADO"));
    ASSERT_TRUE(dela.editar()) << "a trava ficou depois da gravação";
    dela.cancelar();
    ASSERT_TRUE(minha.editar()) << "a trava ficou depois do cancelamento";
    minha.fechar();
    EXPECT_TRUE(dela.editar()) << "a trava ficou depois de fechar";
    dela.cancelar();
}

// Textos com acentos ordenam pelos bytes nos dois motores, e o prefixo da
// pesquisa ignora maiúsculas.
TEST_P(BancoNovo, OrdemDeTextoIgualNosDoisMotores)
{
    // The expected order compares UTF-8 bytes: the empty name first, then capitals, then
    // lowercase, then names starting with accented capitals, whose lead byte lies above ASCII.
    const QStringList nomes{T("ÁGUA"), T("ZECA"), T("abel"), T("Abel"), T("ÉRICA"), T("BETO"), T("")};
    int i = 0;
    for (const QString &n : nomes)
        incluir(T("tbclientes"), {{T("CODCLI"), QStringLiteral("%1").arg(++i, 6, 10, QLatin1Char('0'))},
                                  {T("RAZAOSOCIAL"), n}});
    dados::Cursor c(*banco, T("tbclientes"));
    // The ordering is set before abrir, so it must take effect when the cursor opens.
    c.definirOrdem(T("RAZAOSOCIAL"));
    c.abrir();
    QStringList lidos;
    for (c.primeiro(); !c.fim(); c.proximo()) lidos << c.texto(T("RAZAOSOCIAL"));
    QStringList esperado = nomes;
    std::sort(esperado.begin(), esperado.end(), [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
    EXPECT_EQ(lidos, esperado);
}

NOS_DOIS_MOTORES(CursorClientes);
NOS_DOIS_MOTORES(BancoNovo);

}  // namespace
