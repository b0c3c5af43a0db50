/*
 * Draws a member's leave periods on a grid and stores the grid back into his record. Drawing
 * empties and labels the rows first, then turns the stored turn-slots into days; storing goes the
 * other way, checking the rows before it writes. Both directions pair rows with Afast entries
 * through IndiceAfastDaLinha, so a grid must be stored with the number of turns it was drawn with.
 * The row layout uses the turns clamped to 1..3, while the conversions between days and turn-slots
 * use the number as given.
 */
#include "rules/Afastamentos.h"

#include "data/Conversao.h"
#include "data/Mensagens.h"
#include "data/Rotinas.h"
#include "rules/OperacaoDePessoal.h"

#include <algorithm>

namespace {

constexpr int ColunasAfast = 5;
constexpr int MaxLinhasAfast = 5; // header + three turns + all turns

// The layout has rows for one to three turns; a service file with another number of turns
// gets the nearest layout, so that no row ever points outside Afast[1..4].
int TurnosDaGrade(int turnos) {
    return std::clamp(turnos, 1, 3);
}

struct LinhaAfast {
    QString de, ate, motivo;
    // The reason does not count: a row with a reason but only one day is incomplete, so it is
    // neither checked nor stored as a period.
    bool completa() const { return !de.isEmpty() && !ate.isEmpty(); }
};

LinhaAfast Linha(const StringGrid& grade, int r) {
    return {grade.cell(1, r), grade.cell(2, r), grade.cell(3, r)};
}

// The checks of one row with both days: the messages of what is wrong, none when it is good.
QStringList ProblemasDaLinha(const LinhaAfast& l) {
    QStringList problemas;
    for (const QString& dia : {l.de, l.ate})
        if (const QString motivo = MotivoDataInvalida(dia); !motivo.isEmpty()) problemas << motivo;
    // The order is compared only once both texts passed as dates. Equal days pass, so a leave of
    // one day is accepted.
    if (problemas.isEmpty() && Conversao::StrToDate(l.ate) < Conversao::StrToDate(l.de))
        problemas << QStringLiteral("Dia final deve ser maior que o inicial");
    return problemas;
}

} // namespace

void ConfigurarGradeAfast(StringGrid& grade) {
    grade.setColCount(ColunasAfast);
    grade.setFixedCols(1);
    grade.setFixedRows(1);
    const int larguras[ColunasAfast] = {74, 64, 62, 81, 3};
    for (int c = 0; c < ColunasAfast; ++c) grade.setColWidth(c, larguras[c]);
}

void CabecalhoGradeAfast(StringGrid& grade) {
    grade.setCell(0, 0, QStringLiteral("Turnos"));
    grade.setCell(1, 0, QStringLiteral("De"));
    grade.setCell(2, 0, QStringLiteral("Até"));
    grade.setCell(3, 0, QStringLiteral("Motivo"));
}

int LinhasDeDadosAfast(int turnos) {
    return turnos <= 1 ? 1 : turnos + 1;
}

int IndiceAfastDaLinha(int linha, int turnos) {
    if (linha < 1 || linha > LinhasDeDadosAfast(turnos)) return 0;
    // With two turns, rows 1 and 2 give 1 and 2, and row 3 gives 4, so Afast[3] has no row. The
    // callers in this file pass the clamped number of turns.
    return linha <= turnos ? linha : 4;
}

void MontaGradeAfastVazia(StringGrid& grade, int turnos) {
    const int t = TurnosDaGrade(turnos);
    // Rows left over from a larger layout are emptied too, so they never come back.
    for (int r = 1; r < std::max(grade.rowCount(), MaxLinhasAfast); ++r)
        for (int c = 0; c < ColunasAfast; ++c) grade.setCell(c, r, QString());
    // The count is set after the emptying, which still runs over the rows of the old layout. The
    // extra row is the header: three turns give 4 data rows and a count of 5.
    grade.setRowCount(LinhasDeDadosAfast(t) + 1);
    // Indexed by turns, then by data row less one. The first entry is a filler, since t is at
    // least 1.
    static const QString rotulos[4][4] = {
        {},
        {QStringLiteral("Turno Único")},
        {QStringLiteral("Primeiro"), QStringLiteral("Segundo"), QStringLiteral("Os dois Turnos")},
        {QStringLiteral("Primeiro"), QStringLiteral("Segundo"), QStringLiteral("Terceiro"),
         QStringLiteral("Os três Turnos")}};
    for (int r = 1; r <= LinhasDeDadosAfast(t); ++r) {
        grade.setCell(0, r, rotulos[t][r - 1]);
        grade.setCell(4, r, QString::number(IndiceAfastDaLinha(r, t)));
    }
}

void MontaGradeAfast(StringGrid& grade, int indPes, int turnos) {
    // Done before the test below, so an inclusion or an index out of range leaves a blank grid of
    // the right layout.
    MontaGradeAfastVazia(grade, turnos);
    if (OperacaoEmCurso.Em(OperacaoDePessoal::Tipo::Inclusao) || indPes < 1 || indPes > MaxPes)
        return;
    const TipoPes& pes = VetPes[indPes];
    const int t = TurnosDaGrade(turnos);
    for (int r = 1; r <= LinhasDeDadosAfast(t); ++r) {
        const TipoAfast& a = pes.Afast[IndiceAfastDaLinha(r, t)];
        // A 0 means no day. The fields are shown one by one, so a period with only one of its days
        // shows that one.
        if (a.De != 0) grade.setCell(1, r, DiaDoDe(a.De, turnos));
        if (a.Ate != 0) grade.setCell(2, r, DiaDoAte(a.Ate, turnos));
        if (!a.Motivo.isEmpty()) grade.setCell(3, r, a.Motivo);
    }
}

int DeDoDia(const QDate& dia, int turnos) {
    return NumTurnoInt(1, dia, turnos);
}

int AteDoDia(const QDate& dia, int turnos) {
    return NumTurnoInt(turnos, dia, turnos);
}

QString DiaDoDe(int de, int turnos) {
    return Conversao::DateToStr(DataDoTurnoComoData(1, de, turnos));
}

QString DiaDoAte(int ate, int turnos) {
    return Conversao::DateToStr(DataDoTurnoComoData(turnos, ate, turnos));
}

int TurnosDoServico(int n) {
    return n >= 1 && n <= SemServico ? VetServ[n].Turnos : 1;
}

Resultado ValidarAfastDaGrade(const StringGrid& grade, int turnos) {
    const int t = TurnosDaGrade(turnos);
    for (int r = 1; r <= LinhasDeDadosAfast(t); ++r) {
        const LinhaAfast l = Linha(grade, r);
        // A row with a single day passes unchecked, even if its text is no date; GravaAfastDaGrade
        // does not parse such a row either.
        if (!l.completa()) continue;
        if (const QStringList problemas = ProblemasDaLinha(l); !problemas.isEmpty())
            return Resultado::Recusa(problemas);
    }
    return Resultado::Feito();
}

Resultado GravaAfastDaGrade(const StringGrid& grade, TipoPes& pes, VarianteAfast variante,
                            int turnos) {
    // This has to come before the clearing below, or a refused transfer would already have lost
    // the old periods.
    if (Resultado conferido = ValidarAfastDaGrade(grade, turnos); !conferido.feito)
        return conferido;
    // Clears the four entries, not just those with a row: with two turns Afast[3] would otherwise
    // keep a period from an earlier service.
    if (variante == VarianteAfast::Transferencia)
        for (int k = 1; k <= 4; ++k) pes.Afast[k] = TipoAfast{};
    const int t = TurnosDaGrade(turnos);
    for (int r = 1; r <= LinhasDeDadosAfast(t); ++r) {
        TipoAfast& a = pes.Afast[IndiceAfastDaLinha(r, t)];
        const LinhaAfast l = Linha(grade, r);
        if (l.completa()) {
            a.De = DeDoDia(Conversao::StrToDate(l.de), turnos);
            a.Ate = AteDoDia(Conversao::StrToDate(l.ate), turnos);
            a.Motivo = l.motivo.left(MaxMotivo);
        }
        // An alteration takes an emptied cell as the end of that field; the other cells of a
        // half-filled row keep what the record held.
        if (variante == VarianteAfast::Alteracao) {
            // A row emptied altogether clears the three fields, which removes the period; under
            // the other variants it changes nothing here.
            if (l.de.isEmpty()) a.De = 0;
            if (l.ate.isEmpty()) a.Ate = 0;
            if (l.motivo.isEmpty()) a.Motivo.clear();
        }
    }
    return Resultado::Feito();
}
