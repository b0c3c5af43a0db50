// Hostile bytes as Feriados.Txt, the office's days.
#include "Carga.h"
#include "data/Arquivos.h"
#include "data/Feriados.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    return Fuzz::Carregar(
        ArqFeriados, dados, tamanho, LerArqFeriados,
        [] { GravarArqFeriados(FeriadosDoEscritorio()); }, [] { DefinirFeriadosDoEscritorio({}); });
}
