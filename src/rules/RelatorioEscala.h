#pragma once
// The report of a roster and the layout of its printout, apart from the report window: the
// lines of a shift or a sequenced roster, the duties of this roster per member, and where each
// printed text goes, so that the page can be checked without a printer.

#include "data/StringGrid.h"

#include <QList>
#include <QString>
#include <QStringList>

const QString TituloRelatorio = QStringLiteral("Relatório da Escalação");
const QString TituloImpressao = QStringLiteral("Escala de Serviço");

// Lines of the report of a shift roster (SGEscalar with its missing row SGFaltaEscalar). Fills
// relatorio (SGRelatorio) with the numbers of the counters grid and this roster's duties per
// member: Total and the count of each turn.
QStringList LinhasRelatorioServ(const StringGrid& escalar, const StringGrid& falta,
                                StringGrid& relatorio);
// Lines of the report of a sequenced roster: each member's code of each day.
QStringList LinhasRelatorioSeq(const StringGrid& escalar);

// One text of the printout: device pixels from the left and top of the printable page (the
// top of the text), and the page it is on, from 1.
struct TextoImpresso {
    QString texto;
    int x = 0;
    int y = 0;
    int pagina = 1;
    bool operator==(const TextoImpresso&) const = default;
};

// The unit of the layout: the print scale times the page width over 2400, rounded to the
// nearest integer (halves to the even one).
int UnidadeDaImpressao(int escala, int larguraDaPagina);
// Height of the printed font in device pixels.
inline int AlturaDaFonte(int k) {
    return 40 * k;
}
// The printout of the report lines from the third on (the heading and the empty line after it
// are not printed), in units of k: the title at (950, 150), the lines from y = 230 at x = 100,
// 50 apart. A line that would end below the bottom margin (as high as the top one, 150) goes
// on a new page, which starts again with the title.
QList<TextoImpresso> DisporImpressao(const QStringList& linhas, int k, int alturaDaPagina);
