#pragma once

#include "reports/telarelatorio.h"

class QCheckBox;
class QProgressBar;

// As telas de relatório: cada uma só declara controles e ganchos.

class TTarvelisco0041_0 : public relatorios::TelaRelatorio {
    Q_OBJECT
public:
    explicit TTarvelisco0041_0(QWidget *parent = nullptr);

protected:
    QString conferir() override;
    bool preparar() override;
};

class TTarvelisco0042_0 : public relatorios::TelaRelatorio {
    Q_OBJECT
public:
    explicit TTarvelisco0042_0(QWidget *parent = nullptr);
    QCheckBox *Rbimp = nullptr;  // fica como o usuário deixou entre um relatório e outro

protected:
    QString conferir() override;
    bool preparar() override;
};

// Fechamento do motoboy: sem linhas, só as contas.
class TTarvelisco0043_0 : public relatorios::TelaRelatorio {
    Q_OBJECT
public:
    explicit TTarvelisco0043_0(QWidget *parent = nullptr);

protected:
    QString conferir() override;
    bool preparar() override;
};

class TTarvelisco0044_0 : public relatorios::TelaRelatorio {
    Q_OBJECT
public:
    explicit TTarvelisco0044_0(QWidget *parent = nullptr);

protected:
    QString conferir() override;
    bool preparar() override;
};

class TTarvelisco0045_0 : public relatorios::TelaRelatorio {
    Q_OBJECT
public:
    explicit TTarvelisco0045_0(QWidget *parent = nullptr);

protected:
    QString conferir() override;
    bool preparar() override;
};

class TTarvelisco0046_0 : public relatorios::TelaRelatorio {
    Q_OBJECT
public:
    explicit TTarvelisco0046_0(QWidget *parent = nullptr);

protected:
    QString conferir() override;
    bool preparar() override;
};

class TTarvelisco0047_0 : public relatorios::TelaRelatorio {
    Q_OBJECT
public:
    explicit TTarvelisco0047_0(QWidget *parent = nullptr);

protected:
    QString conferir() override;
    bool preparar() override;
    QString recusarPessoa(const dados::Cursor &c) override;

private:
    enum OrdemDespesas { PorDespesa, PorData };
};

class QButtonGroup;
class QGroupBox;
class QRadioButton;

class TTarvelisco0048_0 : public relatorios::TelaRelatorio {
    Q_OBJECT
public:
    explicit TTarvelisco0048_0(QWidget *parent = nullptr);
    ~TTarvelisco0048_0() override;
    QRadioButton *Rbcli = nullptr;
    QRadioButton *Rbmot = nullptr;
    QGroupBox *Edforma = nullptr;
    QProgressBar *Ed_Bar = nullptr;
    void LimparTela() override;

protected:
    QString conferir() override;
    bool preparar() override;

private:
    enum OrdemTotais { PorCodigo, PorNome, PorData };
    enum Forma { AVista, Outros, Total };
    QButtonGroup *m_formas = nullptr;
};

namespace relatorios {
// "Ordenar por :" das listas de ordens de serviço.
enum OrdemOS { PorNumeroOS, PorDataOS };
QVector<Ordem> ordensOS();
// Cria as telas de relatório (uma vez, filhas da janela principal).
void criarTelasRelatorios(QWidget *pai);
// Membro "Tipos de Impressão" da tela de relatório "00NN": "TTarvelisco00NN_1",
// chave "NN_0", caminho "Relatorios/RelMM".
saida::Membro membroRelatorio(int numero, bool htmlSemCaminho = false);
}  // namespace relatorios
