#pragma once
// The calls to the file system that differ between Linux and Windows, for the data layer's
// saves: a rename that replaces the file of the new name in one step, and flushing a file, the
// renames in a folder or a whole volume to the disk. No other unit of
// the program calls the system for this.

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
