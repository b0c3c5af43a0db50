// Hostile bytes as Servicos.Txt.
#include "Carga.h"
#include "data/Arquivos.h"
#include "data/UGlobal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    // LimparServicos runs before both loads, so the second save reflects the file and not
    // leftovers.
    return Fuzz::Carregar(QStringLiteral("Servicos.Txt"), dados, tamanho, LerServicos,
                          GravarServicos, LimparServicos);
}
