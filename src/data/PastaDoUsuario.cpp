#include "data/PastaDoUsuario.h"

#include <QDir>
#include <QFile>

namespace {
const QString Manual = QStringLiteral("Manual.Txt");
}

QString PastaDaInstalacao(const QString& pastaDoPrograma, const QString& caminhoRelativo) {
    const QString pasta = QDir::cleanPath(QDir(pastaDoPrograma).filePath(caminhoRelativo));
    return QFile::exists(QDir(pasta).filePath(Manual)) ? pasta : QString();
}

QString PastaDoUsuario(const QString& casa) {
    return QDir(casa).filePath(QStringLiteral("Velmora"));
}

bool PrepararPastaDoUsuario(const QString& pasta, const QString& instalacao) {
    if (!QDir().mkpath(pasta)) return false;
    const QString manual = QDir(pasta).filePath(Manual);
    // A copy that fails leaves the folder without a manual: the viewer then says so, and the
    // data set is still created.
    if (!QFile::exists(manual)) QFile::copy(QDir(instalacao).filePath(Manual), manual);
    return true;
}
