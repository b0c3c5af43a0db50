#include "widgets/Texto1252Validador.h"

#include "data/ArquivoTexto.h"

QValidator::State Texto1252Validador::validate(QString& texto, int&) const {
    return Texto1252::representavel(texto) ? Acceptable : Invalid;
}
