#pragma once
// The members of sequenced services who have no row in their service's sequence table yet,
// and so no place in its roster.

#include "widgets/Janela.h"

class Grade;
class QLabel;
class QPushButton;
class StringGrid;

// Writes the headers and one row per member of a sequenced service without a row in its
// sequence table, grouped by service slot, in register order. Returns the row after the last
// one written. VetResSeq is left holding the table of the last sequenced service.
int ListarForaDaGrade(StringGrid& grade);

class TFForaGrdSeq : public Janela {
    Q_OBJECT
public:
    TFForaGrdSeq();

    void FormActivate() override;
    void Button1Click(); // "Sair"
    void Button2Click(); // "Manual"

    QLabel* Label1;
    StringGrid* SGForaGRDSeq;
    Grade* VisaoForaGRDSeq;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    Grade* CriarGrade();
};

// The height of the list: 28 pixels for each row, the header and the empty last row included.
constexpr int AlturaDaLinhaForaGrd = 28;
