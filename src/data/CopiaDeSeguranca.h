#pragma once
// Backup and restore of the data set: every data file, the office's days (Feriados.Txt, where
// the office has them; a backup without it restores a folder without office days), and the
// history of confirmed rosters (Historico/), copied into <drive>/Velmora/Backup and brought back
// from there. A restore brings back the backup's history files (each the record of one
// confirmation, under a name of its own) and takes out of the history those the backup lacks, which
// go with the data of before; the check of the set does not read them, and a damaged one is carried
// as it is.
//
// A backup lands whole. It is written into Backup.nova beside the old backup, made durable
// (one sync of the volume where the system can, else every file synced), and takes the old
// one's place only when complete: Backup becomes Backup.antiga, Backup.nova becomes Backup,
// Backup.antiga is removed. Backup.nova is never read as a backup, and the next backup removes
// it.
//
// A history file never changes once written, so a backup copies only the history files the
// old backup lacks (by name and size): they go into Backup.nova/Historico.novos, and a list of
// them, and of the old files the new backup must not have, is written into
// Backup.nova/Historico.troca, which marks Backup.nova complete but for its history. Then the old
// backup's Historico folder is moved into Backup.nova whole, the new files moved in and the others
// moved aside (Historico.retirados): a few renames, on any volume, whatever the size of the
// history. The next backup or restore first puts right what a kill left (ArrumarPastaDeBackup):
// a history half moved goes back into the old backup; with no Backup, a complete Backup.nova
// takes its place, else Backup.antiga comes back; what is left of the move in a backup in place
// is removed. So a kill at any moment leaves exactly one whole backup, the old or the new.
//
// A restore never makes things worse. Before anything changes, every file of the backup must
// be a regular file that the program's own loaders read, and the set must agree with itself
// (ProblemasDoConjunto). Then the current data files are kept in a new folder of the data
// folder, named with the date and time, and the backup's files land together or not at all.

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

// The backup folder on the volume or folder with root raiz.
QString PastaDeBackup(const QString& raiz);
// The files a backup holds, in the order they are copied.
QStringList ArquivosDaCopia();

// Writes a new backup of the data folder (the working folder) on raiz, which must be an
// existing folder ("A unidade X não está disponível"): only Velmora/Backup is created in it.
// Returns the data files missing in the data folder, which the backup lacks too. A file that
// cannot be read or written stops it with a message naming it; the earlier backup stays.
QStringList SalvarDados(const QString& raiz);

// A backup found on a drive, read whole and checked.
struct CopiaEncontrada {
    QString pasta;                      // where it is
    QDateTime data;                     // the newest of its files
    QMap<QString, QByteArray> arquivos; // the data and history files it holds, by name
    QStringList ausentes;               // listed files it lacks that the data folder lacks too
};
// Reads the backup on raiz and checks it: it holds every data file the data folder has, each
// a regular file, and the set loads and agrees with itself. Throws the message that names what
// is wrong; nothing is changed.
CopiaEncontrada LerCopia(const QString& raiz);

// Keeps the current data files in a new folder of the data folder, then puts every file of the
// backup in place, all or none; the history files the backup lacks (rosters confirmed after it)
// then leave the history, kept in that folder with the rest. Returns the folder where the data of
// before was kept. A failure throws a message saying the data was not changed.
QString RecuperarDados(const CopiaEncontrada& copia);

// What is wrong with a data set given as the bytes of its files (missing files are not looked
// at): each file must load with the program's own loader, and the files must agree: every
// member of a shift service has a record in its counters file and every record there is a
// member of the service; every row of a sequence names a member of the service. Empty when
// the set is sound. The tables and the guard are as before the call.
QStringList ProblemasDoConjunto(const QMap<QString, QByteArray>& arquivos);

// For the kill test: the backup folder after a kill is put right as the next backup or restore
// does it.
void ArrumarPastaDeBackup(const QString& raiz);
