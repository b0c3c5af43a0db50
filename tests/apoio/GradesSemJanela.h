#pragma once
// The schedule window's four grids without the window, for the suites and the benchmarks that
// run a roster alone (no test library here: the benchmarks include it too).

#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "rules/Escalacao.h"

namespace apoio {

// The grids as a new schedule window has them.
struct GradesSemJanela {
    StringGrid escalar{QStringLiteral("SGEscalar"), ColunasDaEscala, 2 + LinhasDeIntegrantes + 1};
    StringGrid dias{QStringLiteral("SGDiasReais"), MaxDiasEscala, 2};
    StringGrid aux{QStringLiteral("SGEscalarAux"), ColunasDaEscala, 1};
    StringGrid falta{QStringLiteral("SGFaltaEscalar"), ColunasDaEscala, 1};
    GradesDaEscala g{escalar, dias, aux, falta, SGResSv()};
};

} // namespace apoio
