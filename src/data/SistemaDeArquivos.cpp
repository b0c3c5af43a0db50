#include "data/SistemaDeArquivos.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <QDir>
#include <io.h>
#include <windows.h>
#else
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

namespace {
const wchar_t* Largo(const QString& caminho) {
    return reinterpret_cast<const wchar_t*>(caminho.utf16());
}
} // namespace

// A plain rename fails on Windows when the new name exists. MoveFileEx replaces it in one step
// on the same volume, and with write-through it returns only once the move is on the disk:
// Windows has no call that flushes a folder, so this is what makes a rename durable there.
bool SubstituirArquivo(const QString& de, const QString& para) {
    const QString origem = QDir::toNativeSeparators(de);
    const QString destino = QDir::toNativeSeparators(para);
    return MoveFileExW(Largo(origem), Largo(destino),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool DescarregarArquivo(QFile& arquivo) {
    const intptr_t manipulador = _get_osfhandle(arquivo.handle());
    return manipulador != -1 && FlushFileBuffers(reinterpret_cast<HANDLE>(manipulador)) != 0;
}

void DescarregarPasta(const QString&) {
    // Nothing to do: every rename was written through (SubstituirArquivo).
}

// Flushing a volume takes a handle on the volume itself, which only an administrator gets.
bool DescarregaVolumeInteiro() {
    return false;
}

bool DescarregarVolume(const QString&) {
    return false;
}

#else

bool SubstituirArquivo(const QString& de, const QString& para) {
    return std::rename(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) == 0;
}

bool DescarregarArquivo(QFile& arquivo) {
    return ::fsync(arquivo.handle()) == 0;
}

// The renames in a folder are only durable once the folder itself is synced.
void DescarregarPasta(const QString& pasta) {
    const int descritor = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY);
    if (descritor < 0) return;
    ::fsync(descritor);
    ::close(descritor);
}

bool DescarregaVolumeInteiro() {
#ifdef Q_OS_LINUX
    return true;
#else
    return false;
#endif
}

bool DescarregarVolume(const QString& pasta) {
#ifdef Q_OS_LINUX
    const int descritor = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY);
    if (descritor < 0) return false;
    // Since Linux 5.8 syncfs also reports a write the volume failed to put on the disk.
    const bool ok = ::syncfs(descritor) == 0;
    ::close(descritor);
    return ok;
#else
    (void)pasta;
    return false;
#endif
}

#endif
