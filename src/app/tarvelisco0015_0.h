#pragma once

#include "common/tela.h"

#include <QVector>

class BarraFerramentas;
class QCheckBox;
class QLabel;
class QLineEdit;

// "Permissão de Acesso": mostra, só para leitura, o usuário que entrou (o
// entregue, enquanto for o único) e suas permissões. As senhas aparecem
// como asteriscos de tamanho fixo.
class TTarvelisco0015_0 : public Tela {
    Q_OBJECT
public:
    explicit TTarvelisco0015_0(QWidget *parent = nullptr);

protected:
    void ativar() override;

private:
    QLabel *m_data = nullptr;
    QLineEdit *m_usuario = nullptr;
    QLineEdit *m_senha1 = nullptr;
    QLineEdit *m_senha2 = nullptr;
    QVector<QPair<QCheckBox *, QString>> m_flags;  // caixa e campo da permissão
    BarraFerramentas *m_barra = nullptr;
};
