// Hostile bytes as ArqResSv3.Txt.
#include "Arquivos.h"
#include "Carga.h"
#include "UGlobal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    return Fuzz::Carregar(
        QStringLiteral("ArqResSv3.Txt"), dados, tamanho, [] { LerArqResSv(3); },
        [] { GravarArqResSv(3); }, LimparResSv);
}
