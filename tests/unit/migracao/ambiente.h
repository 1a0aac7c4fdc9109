#pragma once

#include "clusterpgteste.h"
#include "data/cursor.h"
#include "data/datamodule.h"
#include "versaoanterior.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// Banco atual (o módulo de dados numa pasta nova, com os registros
// entregues; no servidor, um banco novo do cluster dos testes) e a pasta da
// versão anterior com todas as tabelas gravadas pelo pxlib.
class AmbienteMigracao {
protected:
    // false quando o teste foi pulado (sem PostgreSQL).
    bool montar(bool servidor)
    {
        EXPECT_TRUE(dadosAtuais.isValid() && antiga.isValid());
        std::optional<dados::Servidor> s;
        if (servidor) {
            testes::ClusterPg *pg = testes::exigirClusterPg();
            if (!pg) return false;
            conexao = pg->novoBanco();
            EXPECT_FALSE(conexao.isEmpty()) << pg->erro().toStdString();
            s = dados::Servidor{conexao};
        }
        dm = std::make_unique<TDataModule1>(dadosAtuais.path(), s);
        EXPECT_TRUE(versaoanterior::gravarTodas(antiga.path()));
        return true;
    }

    dados::BancoDados &banco() { return dm->banco(); }

    void incluir(const QString &tabela, const QList<QPair<QString, QString>> &campos)
    {
        dados::Cursor c(banco(), tabela);
        c.abrir();
        c.inserir();
        for (const auto &p : campos) c.definirTexto(p.first, p.second);
        c.gravar();
    }

    qint64 contar(const QString &tabela)
    {
        dados::Cursor c(banco(), tabela);
        c.abrir();
        return c.contar();
    }

    // Campo do registro de chave dada na ordem dada; "<sem registro>" se não há.
    QString campo(const QString &tabela, const QString &ordem, const QString &chave, const QString &nome)
    {
        dados::Cursor c(banco(), tabela);
        c.definirOrdem(ordem);
        c.abrir();
        return c.localizarChave({chave}) ? c.texto(nome) : QStringLiteral("<sem registro>");
    }

    // Cada campo de cada registro de cada tabela migrada (menos os
    // parâmetros, conferidos à parte) é o texto esperado da versão anterior.
    void conferirTabelasMigradas()
    {
        for (const versaoanterior::Tabela &t : versaoanterior::tabelas()) {
            if (t.tabela == QLatin1String("tbsenha")) continue;
            dados::Cursor c(banco(), t.tabela);
            ASSERT_TRUE(c.definirOrdem(t.chave)) << t.tabela.toStdString();
            c.abrir();
            EXPECT_EQ(c.contar(), t.registros) << t.tabela.toStdString();
            for (int r = 0; r < t.registros; ++r) {
                const QString k = versaoanterior::esperado(t, r, t.chave);
                ASSERT_TRUE(c.localizarChave({k})) << t.tabela.toStdString() << " " << k.toStdString();
                for (const dados::DefCampo &f : c.def().campos)
                    EXPECT_EQ(c.texto(f.nome).toStdString(), versaoanterior::esperado(t, r, f.nome).toStdString())
                        << t.tabela.toStdString() << " registro " << r << " campo " << f.nome.toStdString();
            }
        }
    }

    // Conteúdo e data de cada arquivo da pasta antiga: a migração só lê.
    QMap<QString, QByteArray> fotoDaPastaAntiga() const
    {
        QMap<QString, QByteArray> r;
        QDirIterator it(antiga.path(), QDir::Files | QDir::Hidden);
        while (it.hasNext()) {
            const QString f = it.next();
            r.insert(f, QCryptographicHash::hash(paradoxteste::conteudo(f), QCryptographicHash::Sha256) +
                            it.fileInfo().lastModified().toString(Qt::ISODateWithMs).toUtf8());
        }
        return r;
    }

    QTemporaryDir dadosAtuais;
    QTemporaryDir antiga;
    QString conexao;
    std::unique_ptr<TDataModule1> dm;
};
