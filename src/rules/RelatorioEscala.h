#pragma once
// The report of a roster and the layout of its printout, apart from the report window: the
// lines of a shift or a sequenced roster, the duties of this roster per member, and where each
// printed text goes, so that the page can be checked without a printer.

#include "data/StringGrid.h"
#include "rules/ExportacaoEscala.h"
#include "rules/ResumoJustica.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

const QString TituloRelatorio = QStringLiteral("Relatório da Escalação");
const QString TituloImpressao = QStringLiteral("Escala de Serviço");

// Lines of the report of a shift roster (SGEscalar with its missing row SGFaltaEscalar). Fills
// relatorio (SGRelatorio) with the numbers and captions of the roster's counters grid
// contadores and this roster's duties per member: Total and the count of each turn. turnos:
// the turns a day of the service.
QStringList LinhasRelatorioServ(const StringGrid& escalar, const StringGrid& falta,
                                const StringGrid& contadores, StringGrid& relatorio, int turnos);
// Lines of the report of a sequenced roster: each member's code of each day.
QStringList LinhasRelatorioSeq(const StringGrid& escalar);

// A roster's report as the report window shows it and the history keeps it, worked out once:
// its lines, the roster as a table (TabelaDaEscala) and the fairness summary.
struct RelatorioDaEscala {
    QStringList linhas;
    TabelaCsv escala;
    ResumoDeJustica resumo;
};
// falta: the missing row of a shift roster (nullptr: a sequenced one); contadores: the roster's
// counters grid (read for a shift roster only); contagem: the grid of this roster's duties per
// member a shift report fills (SGRelatorio); turnos: the turns a day of the service.
RelatorioDaEscala CalcularRelatorio(const StringGrid& escalar, const StringGrid* falta,
                                    const StringGrid& contadores, StringGrid& contagem, int turnos);

// One text of the printout: device pixels from the left and top of the printable page (the
// top of the text), and the page it is on, from 1.
struct TextoImpresso {
    QString texto;
    int x = 0;
    int y = 0;
    int pagina = 1;
    bool operator==(const TextoImpresso&) const = default;
};

// The face of the printed report: Arial's widths (Liberation Sans is made to measure as Arial
// does), shipped with the program, so a page holds the same lines on every machine.
inline const QString FonteDaImpressao = QStringLiteral("Liberation Sans");

// The unit of the layout: the print scale times the page width over 2400, rounded to the
// nearest integer (halves to the even one).
int UnidadeDaImpressao(int escala, int larguraDaPagina);
// Height of the printed font in device pixels.
inline int AlturaDaFonte(int k) {
    return 40 * k;
}

// How wide a text is printed, in device pixels (the printer's font metrics; a test gives its
// own).
using LarguraDoTexto = std::function<int(const QString&)>;

// The line under the title of every printed page: the service and the period, the first and
// the last day lines of the report ("PORTARIA - de 15/12/2026 a 31/12/2026").
QString SubtituloDaImpressao(const QString& servico, const QStringList& linhas);
// "Página N de M".
QString TextoDaPagina(int pagina, int paginas);

// The printout of the report lines from the third on (the heading and the empty line after it
// are not printed), in units of k, on pages of the given size. Every page is headed by the
// title centred at y = 150, the subtitle centred under it and "Página N de M" at the right;
// the lines come from y = 285, 50 apart, in columns as wide as the widest line, as many as the
// page holds. Each day (its day line and the lines under it, up to the next empty line) stays
// in one column; only a day longer than a whole column goes on in the next one, under its day
// line again with " (continuação)". The bottom margin is as high as the top one, 150. The texts
// come page by page.
QList<TextoImpresso> DisporImpressao(const QStringList& linhas, const QString& subtitulo, int k,
                                     const QSize& pagina, const LarguraDoTexto& largura);
