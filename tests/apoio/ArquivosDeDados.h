#pragma once
// Data files as lines, for tests that build or compare their bytes. The files end every line
// with CR LF; these helpers hold the lines without it.

#include <QByteArrayList>
#include <QFile>
#include <QStringList>

// The lines of a data file, without their CR LF.
inline QByteArrayList LinhasDoArquivo(const QByteArray& bytes) {
    QByteArrayList linhas = bytes.split('\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    for (QByteArray& l : linhas)
        if (l.endsWith('\r')) l.chop(1);
    return linhas;
}

// Lines made a data file: each ended by CR LF.
inline QByteArray ArquivoDeLinhas(const QByteArrayList& linhas) {
    QByteArray bytes;
    for (const QByteArray& l : linhas) bytes += l + "\r\n";
    return bytes;
}

// A file of records of registro.size() lines each, after cabecalho lines, with record n (from
// 1) replaced by registro.
inline QByteArray ComRegistro(const QByteArray& arquivo, int n, const QByteArrayList& registro,
                              int cabecalho = 0) {
    QByteArrayList linhas = LinhasDoArquivo(arquivo);
    for (int i = 0; i < registro.size(); ++i)
        linhas[cabecalho + (n - 1) * registro.size() + i] = registro[i];
    return ArquivoDeLinhas(linhas);
}

// Texts made a data file, each ended by CR LF (texts of Latin-1 letters only).
inline QByteArray ArquivoDeTextos(const QStringList& linhas) {
    QByteArray bytes;
    for (const QString& l : linhas) bytes += l.toLatin1() + "\r\n";
    return bytes;
}

// A file's bytes, or "(não existe)" when there is none, to compare a file that should not exist.
inline QByteArray LerOuAusente(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(não existe)");
}
