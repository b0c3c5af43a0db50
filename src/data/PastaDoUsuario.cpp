/*
 * Chooses the folder where the data lives and gives it a manual. The overload without arguments
 * hands the platform's candidates to the one with arguments, which only looks at the disk and
 * creates nothing. PrepararPastaDoUsuario makes the folder before DarManualAPasta runs, because
 * QFile::copy creates no missing folders.
 */
#include "data/PastaDoUsuario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString Manual = QStringLiteral("Manual.Txt");
}

QString PastaDaInstalacao(const QString& pastaDoPrograma, const QString& caminhoRelativo) {
    // cleanPath folds the ".." steps: "/opt/app/bin" with "../share" gives "/opt/app/share".
    const QString pasta = QDir::cleanPath(QDir(pastaDoPrograma).filePath(caminhoRelativo));
    return QFile::exists(QDir(pasta).filePath(Manual)) ? pasta : QString();
}

QString PastaDoUsuario() {
#ifdef Q_OS_WIN
    return PastaDoUsuario(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                          QStringLiteral("C:/Velmora"));
#else
    return PastaDoUsuario(QDir::homePath());
#endif
}

QString PastaDoUsuario(const QString& casa, const QString& existente) {
    if (!existente.isEmpty() && QFileInfo(existente).isDir()) return existente;
    return QDir(casa).filePath(QStringLiteral("Velmora"));
}

bool PrepararPastaDoUsuario(const QString& pasta, const QString& instalacao) {
    if (!QDir().mkpath(pasta)) return false;
    // The copy's outcome is not passed on: true means that the folder exists, not that it has a
    // manual.
    DarManualAPasta(pasta, QDir(instalacao).filePath(Manual));
    return true;
}

void DarManualAPasta(const QString& pasta, const QString& origem) {
    const QString manual = QDir(pasta).filePath(Manual);
    if (QFile::exists(manual) || !QFile::copy(origem, manual)) return;
    // A copy keeps its origin's permissions: the program's built-in manual is read-only.
    QFile::setPermissions(manual, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                      QFile::ReadOther);
}
