#pragma once

#include "common/senhaacesso.h"
#include "common/telasenhaacesso.h"

class TTarvelisco0021_0;

// Senha de Acesso da ordem: confere a senha e faz a operação pendente da
// tela de ordem. Não limpa a senha antes de perguntar pela exclusão: com
// "Não" o diálogo fica aberto como estava.
class TTarvelisco0021_3 : public TelaSenha {
    Q_OBJECT
public:
    explicit TTarvelisco0021_3(QWidget *parent = nullptr);
    int falhasSenha() const { return m_falhas.falhas(); }

protected:
    void confirmar() override;
    void limpar() override;
    void retornar() override;

private:
    TTarvelisco0021_0 *ordem() const;
    senhaacesso::ContadorFalhas m_falhas;
};
