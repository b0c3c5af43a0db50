#pragma once
// One writer per data folder. The program holds a lock file (Velmora.Trava) in the data folder
// for as long as it runs; a second copy, on this computer or another one sharing the folder,
// finds it taken and opens the data for consultation only. A lock left by a copy that died on
// this computer is taken over. QLockFile does the work the same way on Windows, on Linux and on
// network shares, so this unit is the one place that knows how the lock is held.

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>

extern const QString ArqTrava;

class TravaDaPasta {
public:
    enum class Situacao {
        Travada,          // this copy is the folder's writer
        EmUsoNoutraCopia, // another running copy holds it (computador(), desde())
        SemPermissao,     // the folder cannot be written to (read-only share, locked stick)
    };

    // Tries to lock the folder (absolute or relative to the working folder).
    explicit TravaDaPasta(const QString& pasta);
    ~TravaDaPasta();
    TravaDaPasta(const TravaDaPasta&) = delete;
    TravaDaPasta& operator=(const TravaDaPasta&) = delete;

    Situacao situacao() const { return m_situacao; }
    // The folder, as the user knows it (native separators).
    QString pasta() const;
    // Who holds the lock when another copy does: the computer's name, and the time the lock
    // was taken.
    QString computador() const { return m_computador; }
    QDateTime desde() const { return m_desde; }

private:
    QString m_pasta;
    std::unique_ptr<QLockFile> m_trava;
    Situacao m_situacao = Situacao::SemPermissao;
    QString m_computador;
    QDateTime m_desde;
};
