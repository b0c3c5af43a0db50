// Hostile bytes as Horarios.Txt, the clock times of the turns.
#include "Carga.h"
#include "data/Arquivos.h"
#include "data/Horarios.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    return Fuzz::Carregar(
        ArqHorarios, dados, tamanho, LerArqHorarios, [] { GravarArqHorarios(HorariosDosTurnos()); },
        [] { DefinirHorariosDosTurnos({}); });
}
