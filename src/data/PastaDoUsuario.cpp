/*
 * Picks the data folder and finds the installed files. Manual.Txt ties the two together: its
 * presence marks a valid installation folder, and it is the file copied into the data folder.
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
    // cleanPath folds the "..": /opt/app/bin with ../share gives /opt/app/share.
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
    // mkpath also succeeds when the folder already exists, so later starts pass here too.
    if (!QDir().mkpath(pasta)) return false;
    const QString manual = QDir(pasta).filePath(Manual);
    // A copy that fails leaves the folder without a manual: the viewer then says so, and the
    // data set is still created.
    if (!QFile::exists(manual)) QFile::copy(QDir(instalacao).filePath(Manual), manual);
    return true;
}
