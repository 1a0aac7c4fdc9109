/*
 * Keeps record locks in a hash in process memory. The key joins file, table and record id, and the
 * value is the owner pointer. The single instance is created on the first call to
 * travasDoProcesso.
 */
#include "data/travaregistros.h"

#include <QHash>

namespace dados {

namespace {

class TravasMemoria : public TravaRegistros {
public:
    bool travar(const QString &arquivo, const QString &tabela, qint64 id, const void *dono) override
    {
        const QString k = chave(arquivo, tabela, id);
        auto it = m_donos.constFind(k);
        // The same owner locking again succeeds, so a repeated lock is harmless.
        if (it != m_donos.constEnd() && it.value() != dono) return false;
        m_donos.insert(k, dono);
        return true;
    }
    void liberar(const QString &arquivo, const QString &tabela, qint64 id, const void *dono) override
    {
        const QString k = chave(arquivo, tabela, id);
        auto it = m_donos.find(k);
        // Releasing a lock that another owner holds, or that nobody holds, does nothing.
        if (it != m_donos.end() && it.value() == dono) m_donos.erase(it);
    }

private:
    static QString chave(const QString &arquivo, const QString &tabela, qint64 id)
    {
        // Table names are lowercased, so "TBDUPFAT" and "tbdupfat" share a lock. File names are
        // compared exactly as given.
        return arquivo + QLatin1Char('\n') + tabela.toLower() + QLatin1Char('\n') + QString::number(id);
    }
    QHash<QString, const void *> m_donos;
};

}  // namespace

TravaRegistros &travasDoProcesso()
{
    static TravasMemoria t;
    return t;
}

}  // namespace dados
