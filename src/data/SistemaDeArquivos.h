#pragma once
// The calls to the file system that differ between Linux and Windows, for the data layer's
// saves: a rename that replaces the file of the new name in one step, and flushing a file, the
// renames in a folder or a whole volume to the disk. No other unit of
// the program calls the system for this.

#include <QList>
#include <QString>

class QFile;

// Renames de over para, replacing para when it exists, in one step: para is afterwards the old
// file or the new one, never missing or half written. False when it failed (de is then left).
bool SubstituirArquivo(const QString& de, const QString& para);
// Writes what the system still holds of an open file to the disk. False when it failed.
bool DescarregarArquivo(QFile& arquivo);
// Writes the renames and removals made in a folder to the disk.
void DescarregarPasta(const QString& pasta);
// True where DescarregarVolume writes, in one call, everything the system holds of the volume
// (Linux); elsewhere each file is flushed by itself.
bool DescarregaVolumeInteiro();
// Writes to the disk everything the system holds for the volume of the folder: the files
// written, the renames and removals. False when it failed or the system cannot.
bool DescarregarVolume(const QString& pasta);

// An entry of a folder as ArquivosDaPasta lists it.
struct ArquivoDaPasta {
    QString nome;        // without the folder
    qint64 tamanho = -1; // the size in bytes (what a link points to); -1 when not asked for
    bool comum = false;  // a plain file (a link to one counts, when links are asked for)
    // The name, as the system holds it, is text in the system's encoding (UTF-8): one brought
    // from another system may not be, and then nome (with replacement characters) opens nothing.
    bool nomeLegivel = true;
};
// The entries of a folder that are not folders (nor links to folders) and whose name does not
// begin with ".": files, links and what else the system keeps there (a named pipe). With
// ligacoes false, links are left out; with tamanhos, each entry's size is taken. The folder is
// read once; on Linux and other POSIX systems each entry's type comes with the listing and a
// size is asked of the folder itself, not of a whole path. Empty when there is no folder.
QList<ArquivoDaPasta> ArquivosDaPasta(const QString& pasta, bool ligacoes, bool tamanhos);
