/*
 * Turns calendar days into column marks, a tint with its description. MarcarDiasNaGrade asks its
 * callback for the date of each non-fixed column and hands the view the whole set at once.
 * MarcarDiasDaEscala runs it on the roster and on its day header, both dated from the roster's
 * cells.
 */
#include "widgets/MarcasDoCalendario.h"

#include "data/Conversao.h"
#include "data/UGlobal.h"
#include "widgets/Controles.h"

MarcaDaColuna MarcaDoDia(const DiaDoCalendario& dia) {
    switch (dia.tipo) {
    case TipoDeDia::Feriado:
        return {QColor(0xFF, 0xC8, 0xC8), DescricaoDoDia(dia)};
    case TipoDeDia::PontoFacultativo:
        return {QColor(0xFF, 0xE6, 0xBE), DescricaoDoDia(dia)};
    case TipoDeDia::Sabado:
    case TipoDeDia::Domingo:
        return {QColor(0xDC, 0xDC, 0xF0), DescricaoDoDia(dia)};
    case TipoDeDia::Util:
        break;
    }
    return {};
}

void MarcarDiasNaGrade(Grade& vista, const std::function<QDate(int col)>& diaDaColuna) {
    QHash<int, MarcaDaColuna> marcas;
    const int colunas = vista.grade()->colCount();
    for (int c = vista.grade()->fixedCols(); c < colunas; ++c) {
        const QDate dia = diaDaColuna(c);
        if (!dia.isValid()) continue;
        const MarcaDaColuna marca = MarcaDoDia(DiaNoCalendario(dia));
        // A weekday's mark has an invalid colour, so its column gets no entry.
        if (marca.fundo.isValid()) marcas.insert(c, marca);
    }
    vista.definirMarcasDasColunas(marcas);
}

void MarcarDiasDaEscala(Grade& escala, Grade& dias, int turnos) {
    const StringGrid& g = *escala.grade();
    const auto diaDaColuna = [&g, turnos](int c) {
        int slot = 0, turno = 0;
        // A cell that is not a number, or turnos below 1, leaves the column unmarked.
        if (!Conversao::TentarStrToInt(g.cell(c, 0), slot) ||
            !Conversao::TentarStrToInt(g.cell(c, 1), turno) || turnos < 1)
            return QDate();
        return DataDoTurnoComoData(turno, slot, turnos);
    };
    MarcarDiasNaGrade(escala, diaDaColuna);
    const QDate primeiro = diaDaColuna(g.fixedCols());
    // Header column c is c days after the roster's first dated column: column 3 is three days
    // later.
    MarcarDiasNaGrade(dias, [&](int c) {
        return primeiro.isValid() && !dias.grade()->cell(c, 0).isEmpty() ? primeiro.addDays(c)
                                                                         : QDate();
    });
}
