#include "rules/QuadroDeContadores.h"

#include "data/Arquivos.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Operacao.h"

namespace {

bool Livre(const QString& numero) {
    return numero.isEmpty() || numero == QLatin1String("0");
}

} // namespace

void CarregarQuadro(StringGrid& grade, NumerosDoQuadro& numeros) {
    numeros.fill(QString());
    ResSvParaGrade(grade);
    for (int r = 1; r <= MaxPes; ++r) {
        const QString numero = grade.cell(ColResSv::Numero, r);
        if (Livre(numero)) continue;
        numeros[r] = numero;
        grade.setCell(ColResSv::Numero, r,
                      numero + QStringLiteral(" - ") + NomeDoIntegrante(numero));
    }
}

void GravarQuadro(const StringGrid& grade, const NumerosDoQuadro& numeros, int n, int ultTurno) {
    const MemoriaDaOperacao memoria;
    // The numbers go back into a copy, so that a cell that does not convert leaves the grid on
    // screen as the user typed it.
    StringGrid copia(QStringLiteral("copia"), ColResSv::Quantas, MaxPes + 1);
    for (int r = 1; r <= MaxPes; ++r) {
        const QString numero = grade.cell(ColResSv::Numero, r);
        copia.setCell(ColResSv::Numero, r, numero == QLatin1String("0") ? numero : numeros[r]);
        for (int c = ColResSv::Total; c < ColResSv::Quantas; ++c)
            copia.setCell(c, r, grade.cell(c, r));
    }
    UltTurnoResSv = ultTurno;
    GradeParaResSv(copia);
    GravarArqResSv(n);
}
