#include "data/SistemaDeArquivos.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <QDir>
#include <QDirIterator>
#include <io.h>
#include <windows.h>
#else
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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

// The folder's listing brings each entry's kind and size with it.
QList<ArquivoDaPasta> ArquivosDaPasta(const QString& pasta, bool ligacoes, bool tamanhos) {
    QList<ArquivoDaPasta> arquivos;
    QDir::Filters filtros = QDir::Files | QDir::System;
    if (!ligacoes) filtros |= QDir::NoSymLinks;
    QDirIterator it(pasta, filtros);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        arquivos.append({info.fileName(), tamanhos ? info.size() : -1, info.isFile()});
    }
    return arquivos;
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

QList<ArquivoDaPasta> ArquivosDaPasta(const QString& pasta, bool ligacoes, bool tamanhos) {
    QList<ArquivoDaPasta> arquivos;
    DIR* dir = ::opendir(QFile::encodeName(pasta).constData());
    if (!dir) return arquivos;
    const int descritor = ::dirfd(dir);
    const auto tipoDe = [](const struct stat& info) -> unsigned char {
        if (S_ISLNK(info.st_mode)) return DT_LNK;
        if (S_ISDIR(info.st_mode)) return DT_DIR;
        return S_ISREG(info.st_mode) ? DT_REG : DT_FIFO;
    };
    while (const dirent* entrada = ::readdir(dir)) {
        if (entrada->d_name[0] == '.') continue;
        unsigned char tipo = entrada->d_type;
        struct stat info {};
        bool temInfo = false;
        if (tipo == DT_UNKNOWN) { // a file system that does not say: asked
            if (::fstatat(descritor, entrada->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
            tipo = tipoDe(info);
            temInfo = tipo != DT_LNK;
        }
        if (tipo == DT_LNK) {
            if (!ligacoes) continue;
            // What the link points to; a broken one is listed, as no plain file.
            temInfo = ::fstatat(descritor, entrada->d_name, &info, 0) == 0;
            tipo = temInfo ? tipoDe(info) : static_cast<unsigned char>(DT_FIFO);
        }
        if (tipo == DT_DIR) continue;
        if (tamanhos && tipo == DT_REG && !temInfo)
            temInfo = ::fstatat(descritor, entrada->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0;
        const QString nome = QFile::decodeName(entrada->d_name);
        arquivos.append({nome, tamanhos && temInfo ? qint64(info.st_size) : -1, tipo == DT_REG,
                         QFile::encodeName(nome) == QByteArrayView(entrada->d_name)});
    }
    ::closedir(dir);
    return arquivos;
}
#endif
