/*
 * Gives a test its own working folder and puts the previous one back at the end. Files are read
 * and written by paths inside the temporary folder, and two readings of the data files can be
 * compared to see what a run changed.
 */
#include "apoio/PastaDeDados.h"

#include "data/Arquivos.h"

#include <QFile>

PastaDeDados::PastaDeDados() : m_anterior(QDir::currentPath()) {
    QDir::setCurrent(m_dir.path());
}

PastaDeDados::PastaDeDados(const QString& origem) : m_anterior(QDir::currentPath()) {
    // Copied before the working folder changes, so a relative origem still resolves against the
    // old one.
    if (!origem.isEmpty()) copiarPasta(origem, m_dir.path());
    QDir::setCurrent(m_dir.path());
}

PastaDeDados::~PastaDeDados() {
    // Runs before m_dir is destroyed, so the process has left the temporary folder when it is
    // removed.
    QDir::setCurrent(m_anterior);
}

QString PastaDeDados::caminho(const QString& arquivo) const {
    return arquivo.isEmpty() ? m_dir.path() : QDir(m_dir.path()).filePath(arquivo);
}

QByteArray PastaDeDados::ler(const QString& arquivo) const {
    QFile f(caminho(arquivo));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void PastaDeDados::escrever(const QString& arquivo, const QByteArray& bytes) const {
    QFile f(caminho(arquivo));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QMap<QString, QByteArray> PastaDeDados::arquivosDeDados() const {
    QMap<QString, QByteArray> bytes;
    for (const QString& nome : ArquivosDeDados()) bytes[nome] = ler(nome);
    return bytes;
}

// A missing file reads as empty bytes, so creating an empty file is not reported as a change.
QStringList Mudados(const QMap<QString, QByteArray>& antes,
                    const QMap<QString, QByteArray>& depois) {
    QStringList nomes;
    for (auto it = depois.cbegin(); it != depois.cend(); ++it)
        if (antes.value(it.key()) != it.value()) nomes << it.key();
    return nomes;
}

void PastaDeDados::copiarPasta(const QString& origem, const QString& destino) {
    QDir dir(origem);
    QDir().mkpath(destino);
    for (const QString& nome : dir.entryList(QDir::Files)) {
        // QFile::copy does not overwrite, so an existing file of that name goes first.
        QFile::remove(QDir(destino).filePath(nome));
        QFile::copy(dir.filePath(nome), QDir(destino).filePath(nome));
        // A copy can inherit read-only permissions from its source, which would make later writes
        // fail.
        QFile(QDir(destino).filePath(nome))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                            QFile::ReadOther);
    }
}
