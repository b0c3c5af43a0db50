#include "data/TravaDaPasta.h"

#include <QDir>
#include <QFileInfo>

const QString ArqTrava = QStringLiteral("Velmora.Trava");

TravaDaPasta::TravaDaPasta(const QString& pasta)
    : m_pasta(QDir(pasta).absolutePath()),
      m_trava(std::make_unique<QLockFile>(QDir(m_pasta).filePath(ArqTrava))) {
    // A lock is never old enough to be taken from a running copy: only a copy that died on this
    // computer (its process gone) leaves a lock that may be taken over.
    m_trava->setStaleLockTime(0);
    if (m_trava->tryLock(0)) {
        m_situacao = Situacao::Travada;
        return;
    }
    if (m_trava->error() != QLockFile::LockFailedError) {
        m_situacao = Situacao::SemPermissao;
        return;
    }
    m_situacao = Situacao::EmUsoNoutraCopia;
    qint64 pid = 0;
    QString programa;
    if (!m_trava->getLockInfo(&pid, &m_computador, &programa)) m_computador.clear();
    m_desde = QFileInfo(QDir(m_pasta).filePath(ArqTrava)).lastModified();
}

TravaDaPasta::~TravaDaPasta() = default; // QLockFile removes the file it holds

QString TravaDaPasta::pasta() const {
    return QDir::toNativeSeparators(m_pasta);
}
