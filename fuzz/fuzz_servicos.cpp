// Hostile bytes as Servicos.Txt.
#include "Arquivos.h"
#include "Carga.h"
#include "UGlobal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    return Fuzz::Carregar(QStringLiteral("Servicos.Txt"), dados, tamanho, LerServicos,
                          GravarServicos, LimparServicos);
}
