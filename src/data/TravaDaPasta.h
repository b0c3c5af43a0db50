#pragma once
// One writer per data folder. The program holds a lock file (Velmora.Trava) in the data folder
// for as long as it runs; a second copy, on this computer or another one sharing the folder,
// finds it taken and opens the data for consultation only. This unit is the one place that
// knows how the lock is held.
//
// The lock file names its holder, one item a line: the process id, the program, the computer,
// a token drawn when the lock is taken, the time it was taken and the time of its last
// refresh (UTC). It is made whole under another name and renamed into place only when no lock
// is there, so no copy ever finds a lock half written by another one. A lock is stale, and
// the next start takes it over, when:
// - it names a process of this computer that no longer runs, or this very process (Windows
//   hands a new process the id of one that died);
// - it names no process (empty, damaged, pid 0);
// - it comes from another computer and was not refreshed for MinutosSemRenovar minutes, by the
//   time written in it and by the file's own time: the holder refreshes it every
//   SegundosEntreRenovacoes seconds while it runs.
// A lock that is not a regular file (a folder, a link, a named pipe) is never opened, and the
// start says what to do with it. Before every save the data layer asks ConferirAntesDeGravar()
// whether the lock is still there and still this copy's.

#include <QDateTime>
#include <QString>
#include <memory>

class QTimer;

extern const QString ArqTrava;

class TravaDaPasta {
public:
    enum class Situacao {
        Travada,          // this copy is the folder's writer
        EmUsoNoutraCopia, // another running copy holds it (computador(), desde())
        SemPermissao,     // the folder cannot be written to (read-only share, locked stick)
        TravaInvalida,    // Velmora.Trava is not a regular file: never opened, never taken
    };

    // A lock of another computer not refreshed for this long is stale.
    static constexpr int MinutosSemRenovar = 10;
    static constexpr int SegundosEntreRenovacoes = 60;

    // Tries to lock the folder (absolute or relative to the working folder). While the lock is
    // held, and an event loop runs, it is refreshed every SegundosEntreRenovacoes seconds.
    explicit TravaDaPasta(const QString& pasta);
    // Releases the lock (only when the file there is still this copy's).
    ~TravaDaPasta();
    TravaDaPasta(const TravaDaPasta&) = delete;
    TravaDaPasta& operator=(const TravaDaPasta&) = delete;

    Situacao situacao() const { return m_situacao; }
    // The folder, as the user knows it (native separators).
    QString pasta() const;
    // Who holds the lock when another copy does: the computer's name (empty when the lock does
    // not say), and the time the lock was taken.
    QString computador() const { return m_computador; }
    QDateTime desde() const { return m_desde; }
    // When this copy took over the stale lock of a copy on another computer: that computer and
    // the lock's last refresh; an empty computer otherwise.
    QString computadorAbandonado() const { return m_abandonadoPor; }
    QDateTime renovadaPorUltimo() const { return m_ultimaRenovacao; }

    // Writes the time of the lock again; a lock gone is taken again, another copy's is left.
    void renovar();
    // Releases the lock now (the end of the session); the destructor then does nothing more. The
    // next save takes it again when no one holds it.
    void liberar();

    // For the data layer, before every save: nothing when no lock is held in this process (the
    // tests) or the lock is this copy's; a lock gone is taken again. Throws the data layer's
    // error, with the reason, when the lock is another copy's or cannot be checked.
    static void ConferirAntesDeGravar();
    // The data folder of the lock this process holds; empty when it holds none.
    static QString PastaAtiva();

    // Writes the lock file of the folder as a copy on the computer `computador` leaves it,
    // taken at `desde` and last refreshed at `renovada` (the file's time too), for tests and
    // acceptance scripts. False when it cannot be written.
    static bool GravarDeOutroComputador(const QString& pasta, const QString& computador,
                                        const QDateTime& desde, const QDateTime& renovada);
    // This computer's name, as the lock records it.
    static QString NomeDoComputador();

private:
    bool criar();
    void conferir();

    struct Arquivo;
    QString m_pasta;
    QString m_caminho;
    QByteArray m_ficha; // the token this copy wrote
    QDateTime m_tomada;
    std::unique_ptr<Arquivo> m_arquivo;
    std::unique_ptr<QTimer> m_renovacao;
    Situacao m_situacao = Situacao::SemPermissao;
    QString m_computador;
    QDateTime m_desde;
    QString m_abandonadoPor;
    QDateTime m_ultimaRenovacao;
};
