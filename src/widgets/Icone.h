#pragma once
// The program's icon (a roster sheet with its duty marks), drawn here in the shapes of
// pacote/velmora.svg, the icon of the menu entry: Qt reads no SVG without its SVG module, which
// the program does not otherwise need.

#include <QIcon>

QIcon IconeDoPrograma();
