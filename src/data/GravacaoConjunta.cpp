#include "data/GravacaoConjunta.h"

// First version: every save still lands at once; holding the saves back comes with the
// journal of the data folder.
GravacaoConjunta::GravacaoConjunta() = default;
GravacaoConjunta::~GravacaoConjunta() = default;
void GravacaoConjunta::concluir() {}
