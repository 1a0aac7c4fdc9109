#include "data/bancodados.h"
#include "data/cursor.h"

#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// VFS do SQLite que repassa tudo ao VFS padrão e conta as sincronizações
// (xSync) pedidas no diário WAL. Instalado como padrão enquanto existe, vale
// também para as conexões que o driver do Qt abre.
class VfsContador {
public:
    VfsContador()
    {
        s_base = sqlite3_vfs_find(nullptr);
        s_vfs = *s_base;
        s_vfs.zName = "contador-de-sync";
        s_vfs.szOsFile = int(sizeof(Arquivo)) + s_base->szOsFile;
        s_vfs.xOpen = abrir;
        s_vfs.pNext = nullptr;
        s_syncsWal = 0;
        sqlite3_vfs_register(&s_vfs, 1);
    }
    ~VfsContador()
    {
        sqlite3_vfs_unregister(&s_vfs);
        sqlite3_vfs_register(s_base, 1);
    }
    int syncsWal() const { return s_syncsWal; }

private:
    struct Arquivo {
        sqlite3_file base;
        sqlite3_file *real;
        bool wal;
    };
    static sqlite3_file *real(sqlite3_file *f) { return reinterpret_cast<Arquivo *>(f)->real; }

    static int abrir(sqlite3_vfs *, const char *nome, sqlite3_file *f, int flags, int *saida)
    {
        auto *a = reinterpret_cast<Arquivo *>(f);
        a->real = reinterpret_cast<sqlite3_file *>(a + 1);
        a->wal = (flags & SQLITE_OPEN_WAL) != 0;
        const int r = s_base->xOpen(s_base, nome, a->real, flags, saida);
        a->base.pMethods = (r == SQLITE_OK && a->real->pMethods) ? &kMetodos : nullptr;
        return r;
    }
    static int sync(sqlite3_file *f, int flags)
    {
        if (reinterpret_cast<Arquivo *>(f)->wal) ++s_syncsWal;
        return real(f)->pMethods->xSync(real(f), flags);
    }

    static inline sqlite3_vfs *s_base = nullptr;
    static inline sqlite3_vfs s_vfs{};
    static inline int s_syncsWal = 0;
    static const sqlite3_io_methods kMetodos;
};

const sqlite3_io_methods VfsContador::kMetodos = {
    3,
    [](sqlite3_file *f) { return real(f)->pMethods->xClose(real(f)); },
    [](sqlite3_file *f, void *b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); },
    [](sqlite3_file *f, const void *b, int n, sqlite3_int64 o) { return real(f)->pMethods->xWrite(real(f), b, n, o); },
    [](sqlite3_file *f, sqlite3_int64 t) { return real(f)->pMethods->xTruncate(real(f), t); },
    VfsContador::sync,
    [](sqlite3_file *f, sqlite3_int64 *t) { return real(f)->pMethods->xFileSize(real(f), t); },
    [](sqlite3_file *f, int l) { return real(f)->pMethods->xLock(real(f), l); },
    [](sqlite3_file *f, int l) { return real(f)->pMethods->xUnlock(real(f), l); },
    [](sqlite3_file *f, int *r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); },
    [](sqlite3_file *f, int op, void *a) { return real(f)->pMethods->xFileControl(real(f), op, a); },
    [](sqlite3_file *f) { return real(f)->pMethods->xSectorSize(real(f)); },
    [](sqlite3_file *f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
    [](sqlite3_file *f, int i, int n, int b, void volatile **p) { return real(f)->pMethods->xShmMap(real(f), i, n, b, p); },
    [](sqlite3_file *f, int o, int n, int fl) { return real(f)->pMethods->xShmLock(real(f), o, n, fl); },
    [](sqlite3_file *f) { real(f)->pMethods->xShmBarrier(real(f)); },
    [](sqlite3_file *f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); },
    [](sqlite3_file *f, sqlite3_int64 o, int n, void **p) { return real(f)->pMethods->xFetch(real(f), o, n, p); },
    [](sqlite3_file *f, sqlite3_int64 o, void *p) { return real(f)->pMethods->xUnfetch(real(f), o, p); },
};

// Cada gravação confirmada sincroniza o diário antes de voltar; com a
// gravação síncrona reduzida (caso de controle) nenhuma sincronização
// acontece, o que mostra que a contagem vê a diferença que o SIGKILL não vê.
TEST(Durabilidade, UmaSincronizacaoPorGravacaoConfirmada)
{
    struct Caso {
        const char *sincrono;
        int syncsPorGravacao;
    };
    for (const Caso &k : {Caso{nullptr, 1}, Caso{"NORMAL", 0}}) {
        QTemporaryDir d;
        VfsContador vfs;
        dados::BancoDados banco(d.filePath(QStringLiteral("t.sqlite3")), dados::tabelas());
        if (k.sincrono) banco.executar(QStringLiteral("PRAGMA synchronous=") + QString::fromLatin1(k.sincrono));
        dados::Cursor c(banco, QStringLiteral("tbordem"));
        c.abrir();
        // A primeira gravação depois de abrir recomeça o diário e sincroniza
        // também o cabeçalho dele; a contagem vale das seguintes.
        c.inserir();
        c.definirTexto(QStringLiteral("COMANDA"), QStringLiteral("0000000000"));
        c.gravar();
        for (int i = 1; i <= 5; ++i) {
            const int antes = vfs.syncsWal();
            c.inserir();
            c.definirTexto(QStringLiteral("COMANDA"), QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0')));
            c.gravar();
            EXPECT_EQ(vfs.syncsWal() - antes, k.syncsPorGravacao) << (k.sincrono ? k.sincrono : "FULL") << " inclusão " << i;
        }
        const int antes = vfs.syncsWal();
        ASSERT_TRUE(c.editar());
        c.definirTexto(QStringLiteral("TOTVAL"), QStringLiteral("10,00"));
        c.gravar();
        EXPECT_EQ(vfs.syncsWal() - antes, k.syncsPorGravacao) << (k.sincrono ? k.sincrono : "FULL") << " alteração";
    }
}

QString T(const char *s) { return QString::fromUtf8(s); }

// Uma gravação que voltou sobrevive ao processo morto logo depois (SIGKILL).
TEST(Durabilidade, GravacaoSobreviveAoProcessoMorto)
{
    QTemporaryDir d;
    const QString arquivo = d.filePath(T("t.sqlite3"));
    { dados::BancoDados criar(arquivo, dados::tabelas()); }

    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        dados::BancoDados banco(arquivo, dados::tabelas());
        dados::Cursor c(banco, T("tbordem"));
        c.abrir();
        c.inserir();
        c.definirTexto(T("COMANDA"), T("0000000001"));
        c.definirTexto(T("TOTVAL"), T("1234,50"));
        c.gravar();
        ::kill(::getpid(), SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    ::waitpid(filho, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    dados::BancoDados banco(arquivo, dados::tabelas());
    dados::Cursor c(banco, T("tbordem"));
    c.abrir();
    ASSERT_TRUE(c.localizarChave({T("0000000001")}));
    EXPECT_EQ(c.texto(T("TOTVAL")), T("1234,50"));
}

}  // namespace
