#pragma once
// The month on one sheet, as offices pin it to the wall: the members down the side, the days
// of the month across with their weekday letters, weekends and holidays tinted, a mark per
// duty with its turn, the totals of each member and of each day, and a footer with a line to
// sign and the date. The sheet is made of the confirmed rosters in force that touch the month;
// how it goes on the pages is worked out here, once, for the printer and the PDF alike.

#include "rules/Calendario.h"
#include "rules/Historico.h"
#include "rules/RelatorioEscala.h"

#include <QDate>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

struct LinhaDoQuadro {
    QString numero;
    QString nome;
    QStringList marcas; // one per day of the month: the turns of his duties, "" when none
    int total = 0;      // his duties in the month
};

struct QuadroMensal {
    int ano = 0;
    int mes = 0;
    QList<DiaDoCalendario> dias; // one per day of the month
    QStringList servicos;        // the services of the rosters it shows, in slot order
    QList<LinhaDoQuadro> linhas; // by service, then in the order of the roster's rows
    QList<int> totaisDoDia;      // one per day of the month
    int total = 0;               // every duty of the month
};

// The sheet of a month from the rosters given (the replaced ones are passed over): only the
// days of the month count. A duty is marked by its turn's number for a shift service ("1"),
// by its code for a sequenced one; two duties of a member on one day are both marked ("1 2").
// A member of several rosters has one line, where he first appears.
QuadroMensal MontarQuadroMensal(const QList<EscalaConfirmada>& escalas, int ano, int mes,
                                const Calendario& calendario);

// "Quadro Mensal - Dezembro de 2026".
QString TituloDoQuadro(int ano, int mes);
// The letter of a weekday (1 = Monday .. 7 = Sunday): "S", "T", "Q", "Q", "S", "S", "D".
QString LetraDoDia(int diaDaSemana);

// One piece of a page of the sheet, in device pixels of the printable page.
struct PecaDoQuadro {
    enum Tipo { Texto, Fundo, Traco };
    Tipo tipo = Texto;
    QRect area;    // a text is centred in it (left-aligned when alinharAEsquerda)
    QString texto; // Texto
    int tinta = 0; // Fundo: 1 weekend, 2 holiday or ponto facultativo; 3 the heading rows
    bool alinharAEsquerda = false;
    bool negrito = false;
    bool operator==(const PecaDoQuadro&) const = default;
};
using PaginaDoQuadro = QList<PecaDoQuadro>;

// The height of the sheet's font on a page of that size, in device pixels.
int AlturaDaFonteDoQuadro(const QSize& pagina);

// The pages of the sheet: on every page the title, the services, the heading rows (the days
// and their weekday letters over the columns, "Total" at the right), then as many member lines
// as fit, and at the foot "Assinatura" over its line, the date given (the day it is printed)
// and "Página N de M". A page ends only between two members; the totals of the days close the
// last page, under the last member. largura measures a text in the sheet's font (negrito: in
// bold).
QList<PaginaDoQuadro> DisporQuadroMensal(const QuadroMensal& quadro, const QSize& pagina,
                                         const QDate& hoje,
                                         const std::function<int(const QString&, bool)>& largura);
