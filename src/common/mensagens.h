#pragma once

#include <QString>
#include <functional>

class QUrl;
class QWidget;

// Todas as caixas de mensagem do programa passam por aqui, e também a
// escolha de pasta. Testes e roteiros instalam um interceptador que responde
// sem abrir janela.
namespace msg {

enum class Icone { Nenhum, Informacao, Aviso, Pergunta, Erro };
enum class Botoes { Ok, SimNao };
enum class Resposta { Ok, Sim, Nao };

struct Mensagem {
    QString titulo;
    QString texto;
    Icone icone = Icone::Nenhum;
    Botoes botoes = Botoes::Ok;
    Resposta padrao = Resposta::Ok;
};

// Títulos de uso geral.
inline QString tituloTela() { return QStringLiteral(" A T E N Ç Ã O ! ! !"); }
inline QString tituloPrincipal() { return QStringLiteral("ATENÇÃO !!!"); }
inline QString tituloArquivo() { return QStringLiteral("A T E N Ç Ã O"); }

Resposta mostrar(const Mensagem &m);
// Quantas caixas já foram mostradas (respondidas ou não) desde o início:
// quem roda um passo compara antes e depois para saber se ele avisou algo.
quint64 caixasMostradas();

// Formas comuns. O título padrão é o das telas.
void aviso(const QString &texto, const QString &titulo = tituloTela());        // ícone de advertência
void informacao(const QString &texto, const QString &titulo = tituloTela());   // ícone de informação
void duvida(const QString &texto, const QString &titulo = tituloTela());       // ícone de interrogação, OK
void erro(const QString &texto, const QString &titulo = tituloTela());         // ícone de erro
void simples(const QString &texto, const QString &titulo = QString());         // sem ícone
// "Operação cancelada.": o usuário parou um trabalho longo e nada ficou pela metade.
void cancelada();
// Pergunta Sim/Não com "Não" como padrão; true quando a resposta é Sim.
bool confirmar(const QString &texto, const QString &titulo = tituloTela());

// Um só caminho de erro para os slots: roda a ação e pega ali mesmo a falha
// de dados (ou qualquer exceção), mostra a mensagem como o tratador geral
// do programa (um cancelamento pedido pelo usuário diz só "Operação
// cancelada.") e devolve false; a tela continua usável. recuperar, se dado,
// roda depois da mensagem para deixar a tela num estado coerente (cancelar
// a edição de um cursor, por exemplo). Nenhuma exceção sai daqui.
bool protegido(const std::function<void()> &acao, const std::function<void()> &recuperar = {});
// Escolha de uma pasta existente; vazio quando o usuário desiste.
QString escolherPasta(QWidget *pai, const QString &titulo, const QString &inicio);
// Abre um endereço web no navegador do usuário; false quando não abriu.
bool abrirEndereco(const QUrl &endereco);

class Interceptador {
public:
    virtual ~Interceptador() = default;
    virtual Resposta responder(const Mensagem &m) = 0;
    // Sem resposta preparada, a escolha é abandonada: nada de diálogo de verdade.
    virtual QString escolherPasta(const QString &titulo, const QString &inicio)
    {
        Q_UNUSED(titulo);
        Q_UNUSED(inicio);
        return QString();
    }
    // Testes e roteiros só anotam o endereço: navegador nenhum é aberto.
    virtual bool abrirEndereco(const QUrl &endereco)
    {
        Q_UNUSED(endereco);
        return true;
    }
};
// nullptr volta às caixas de verdade.
void definirInterceptador(Interceptador *i);

}  // namespace msg
