/*
 * Refuses an edit whose text Texto1252 cannot represent, without an intermediate state.
 */
#include "Texto1252Validador.h"

#include "ArquivoTexto.h"

QValidator::State Texto1252Validador::validate(QString& texto, int&) const {
    return Texto1252::representavel(texto) ? Acceptable : Invalid;
}
