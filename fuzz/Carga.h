#pragma once
// What every fuzz target of a data file does with its input: write it over the file in a
// temporary working folder and load it. A conversion error is the program's message, not a
// fault. What loaded must then save, load and save again to the same bytes, unless the saved
// Windows-1252 bytes happen to pass for UTF-8 (ArquivoTexto.h says when): then they load as
// other text, or are refused, and only the load is tried.

#include "data/ArquivoTexto.h"
#include "data/Erros.h"
#include "data/GravacaoConjunta.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Fuzz {

// The working folder lives in memory when it can, and files are not synced: every run saves
// files, and what a power loss leaves is not what a target checks. Give libFuzzer absolute
// paths, since the working folder changes.
inline void PastaDeTrabalho() {
    static QTemporaryDir pasta(QDir(QStringLiteral("/dev/shm")).exists()
                                   ? QStringLiteral("/dev/shm/velmora-fuzz-XXXXXX")
                                   : QDir::tempPath() + QStringLiteral("/velmora-fuzz-XXXXXX"));
    static const bool pronta = (DefinirSincronizacao(false), QDir::setCurrent(pasta.path()));
    if (!pronta) abort();
}

inline QByteArray Bytes(const uint8_t* dados, size_t tamanho) {
    return QByteArray(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
}

inline bool LidoComo1252(const QByteArray& bytes) {
    try {
        return TextoDoArquivo(bytes, QString()) == Texto1252::decodificar(bytes);
    } catch (const ErroVelmora&) {
        return false;
    }
}

template <class Ler, class Gravar, class Limpar>
int Carregar(const QString& nome, const uint8_t* dados, size_t tamanho, Ler ler, Gravar gravar,
             Limpar limpar) {
    PastaDeTrabalho();
    GravarArquivoBruto(nome, Bytes(dados, tamanho));
    limpar();
    try {
        ler();
    } catch (const ErroVelmora&) {
        return 0;
    }
    gravar();
    const QByteArray primeira = LerArquivoBruto(nome);
    limpar();
    if (!LidoComo1252(primeira)) {
        try {
            ler();
        } catch (const ErroVelmora&) {
        }
        return 0;
    }
    ler(); // what the program saved must load without error
    gravar();
    if (LerArquivoBruto(nome) != primeira) {
        fprintf(stderr, "%s: a second save differs from the first\n", qPrintable(nome));
        abort();
    }
    return 0;
}

} // namespace Fuzz
