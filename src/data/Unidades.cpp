/*
 * Builds the list of places a backup can be written to, either from an environment variable or
 * from the mounted volumes, and gives each volume the name shown to the user.
 */
#include "data/Unidades.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>

QList<Unidade> UnidadesDeCopia() {
    QList<Unidade> unidades;
    // Being set is enough: an empty value gives an empty list and the drives are not looked at.
    if (qEnvironmentVariableIsSet("VELMORA_UNIDADES")) {
        const QStringList pastas = qEnvironmentVariable("VELMORA_UNIDADES")
                                       .split(QDir::listSeparator(), Qt::SkipEmptyParts);
        for (const QString& pasta : pastas) unidades.append({pasta, pasta});
        return unidades;
    }
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || volume.isReadOnly()) continue;
        // A volume mounted for writing can still deny this user its root folder.
        if (!QFileInfo(volume.rootPath()).isWritable()) continue;
        QString texto = NomeDaUnidade(volume.rootPath());
        if (!volume.name().isEmpty()) texto += QStringLiteral("  [%1]").arg(volume.name());
        unidades.append({volume.rootPath(), texto});
    }
    return unidades;
}

QString NomeDaUnidade(const QString& raiz) {
#ifdef Q_OS_WIN
    // "E:/", "e:\" or "E:": the drive itself.
    const QString caminho = QDir::fromNativeSeparators(raiz);
    // "e:\" has become "e:/" here and gives "E:"; a longer path such as "E:/dados" falls through
    // and is kept whole.
    if ((caminho.size() == 2 || (caminho.size() == 3 && caminho[2] == u'/')) &&
        caminho[0].isLetter() && caminho[1] == u':')
        return caminho.left(2).toUpper();
#endif
    return QDir::toNativeSeparators(raiz);
}
