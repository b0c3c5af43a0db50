#pragma once
// The twelve service types a service is created from, and what choosing one lays out: the
// turns per day, the kind of sequence, the posts grid, the standard pattern template and the
// turn-and-rest picture. Plain routines over StringGrids, shared by the service-creation and
// the service-data windows.

#include "data/StringGrid.h"

#include <QString>
#include <QStringList>
#include <array>

constexpr int QuantTiposServico = 12;
constexpr int CelulasSeqTur = 15;       // turn-slots the turn-and-rest picture shows
constexpr int LarguraCelulaSeqTur = 18; // pixels of one turn-slot of the picture
constexpr int DiasDoPadrao = 20;        // day cells of a pattern row

struct TipoDeServico {
    QString tipo;       // the caption, stored in TipoServ::Tipo
    int turnos;         // turns per day
    QString seq;        // "0" for a shift service; the kind of sequence otherwise
    int folga;          // the rest after a duty, in turn-slots (0 for a sequenced type)
    QString padrao;     // the Padrao a shift service of the type is saved with ("PServ1"...)
    QStringList modelo; // the pattern template, cells 1 to n of the pattern row
};

// The types in the order of the type list; the index is the type's position in it.
const std::array<TipoDeServico, QuantTiposServico>& TiposDeServico();
QStringList NomesDosTipos();
bool TipoSequenciado(int indice);
// The folga and the padrao of the type at a position of the list; 0 and empty outside it.
int FolgaDoTipo(int indice);
QString PadraoDoTipo(int indice);

// The posts grid of a shift service: 8 columns, turnos + 1 rows, one fixed row and column,
// the weekday headers and the turn labels (all three, whatever the rows shown). The data
// cells keep what they hold.
void RotularQuantPes(StringGrid& grade);
void PrepararQuantPes(StringGrid& grade, int turnos);

// Empties the pattern row, writes "Sequência" into its cell 0 and the template of the type
// into cells 1 to n (nothing for a shift type).
void PreencherModeloSeq(StringGrid& guia, int indice);

// The number of the last non-empty cell among cells 1 to 20 of row 0; 0 when all are empty.
int TamanhoPadrao(const StringGrid& grade);

// "Repetir para direita": the cell's text into every cell from it to column 7 of its row.
void RepetirParaDireita(StringGrid& grade, int col, int row);
// "Repetir para baixo": the cell's text into every cell from it to the last row shown.
void RepetirParaBaixo(StringGrid& grade, int col, int row);

// A cell of the posts grid that holds text but no whole number stops a save with a message
// naming it; empty cells are allowed (they are stored as empty text).
void ConferirPostos(const StringGrid& grade, int turnos);

// The turn-and-rest picture of one cycle of duties. DesenharSeqTur writes the turn labels
// into cells 1 to 15 of the picture and tells where each rest field goes: over the cells of
// the gap it counts (a field over no cell is not seen) and which of the three the turns show.
struct FaixaDeFolga {
    int primeiraCelula = 0; // first cell of the gap
    int celulas = 0;        // cells of the gap that the picture shows (0: none)
};
struct DesenhoSeqTur {
    int camposVisiveis = 0; // 1 to 3: Edit1 up to that field are shown; 0 leaves them as they are
    std::array<FaixaDeFolga, 3> faixas;
};
DesenhoSeqTur DesenharSeqTur(StringGrid& seqTur, int a, int b, int c, int turnos);
