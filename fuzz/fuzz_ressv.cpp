// Hostile bytes as ArqResSv3.Txt.
#include "Carga.h"
#include "data/Arquivos.h"
#include "data/UGlobal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    // The 3 in both lambdas must match the file name, which Carregar writes and then compares.
    return Fuzz::Carregar(
        QStringLiteral("ArqResSv3.Txt"), dados, tamanho, [] { LerArqResSv(3); },
        [] { GravarArqResSv(3); }, LimparResSv);
}
