// Hostile bytes as ArqResSeq3.Txt.
#include "Carga.h"
#include "data/Arquivos.h"
#include "data/UGlobal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    // The lambdas fix table 3, because Carregar calls the functions it is given without arguments.
    return Fuzz::Carregar(
        QStringLiteral("ArqResSeq3.Txt"), dados, tamanho, [] { LerArqResSeq(3); },
        [] { GravarArqResSeq(3); }, LimparResSeq);
}
