#pragma once
// A grid whose cells go to the data files: what is typed into it must be text the files can
// hold. Typing refuses characters outside Windows-1252 as the edit fields do, and a cell
// written through the view (typing, or a script acting as the user) with such characters, or
// with a line break that would split a line of the file, is refused and keeps its text.

#include "StringGrid.h"

class Grade;

class GradeTexto1252 : public StringGrid {
    Q_OBJECT
public:
    using StringGrid::StringGrid;
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;

    static bool aceitavel(const QString& texto);
};

// Gives the cell editor of a view the Windows-1252 validator, keeping how the view draws.
void ValidarDigitacao1252(Grade& visao);

// The personnel grids keep the narrow column widths of the program; a narrow face without
// word wrap lets a whole date fit in them.
void VisaoCompacta(Grade& visao);
