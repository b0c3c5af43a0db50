#pragma once
// What a screen reader gets from the windows: each window says whether it is the program's
// main window or a dialog; what is hidden (a panel of another kind of service, a button kept
// for the scripts) is left out of what it lists; a field, a list or a grid takes the name of
// the caption laid before it, unless it has one of its own.

#include <QString>

class QWidget;

// Makes the program's windows, panels and groups list only what is shown. Once, before the
// first window is built (the window base does it).
void InstalarAcessibilidade();

// Names the fields, lists, grids and charts of a window after the captions laid just before
// them (a caption's mnemonic then reaches its field). What already has a name keeps it.
void NomearPelosRotulos(QWidget& janela);

// A caption as a name: without its mnemonic's "&" and the ":" at its end.
QString TextoDoRotulo(const QString& legenda);
// A caption as it reads: without its mnemonic's "&" ("&&" is one "&").
QString SemMnemonico(const QString& legenda);

// Gives every button of a window, and every caption that names a field, an Alt+letter: a
// letter of its caption no other of the window has taken, a word's first letter when it can
// (buttons of the same caption, one on each page, share it).
// The caption reads the same (the letter is underlined). What has one keeps it.
void DarMnemonicos(QWidget& janela);
