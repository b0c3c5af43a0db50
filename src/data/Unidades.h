#pragma once
// The places a backup can go to: the drives of the computer the user can write to, each named
// as the user knows it. What differs between the systems lives here: Linux lists its mounted
// volumes (a pen drive appears under /media), Windows its drive letters with their volume
// labels; and VELMORA_UNIDADES, which stands in for the drives (tests, scripts), is a list
// separated as the system separates lists: ':' on Linux, ';' on Windows, where ':' belongs to
// the drive letters.

#include <QList>
#include <QString>

// A place the user may copy to: a mounted volume he can write to, or a folder named in
// VELMORA_UNIDADES.
struct Unidade {
    QString raiz;  // the root folder
    QString texto; // as the chooser shows it: its name, and the volume label in brackets
};

// The volumes the user can write to, ready (a card reader without a card is left out); when
// VELMORA_UNIDADES is set, exactly the folders it names.
QList<Unidade> UnidadesDeCopia();
// How the window names the place with root raiz: on Windows a drive by its letter and colon
// ("E:"), any other place by its path as the system writes it.
QString NomeDaUnidade(const QString& raiz);
