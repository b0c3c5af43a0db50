// Hostile bytes as Pessoal.Txt.
#include "Arquivos.h"
#include "Carga.h"
#include "UGlobal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    // An input that LerPessoal refuses ends the run before GravarPessoal is reached.
    return Fuzz::Carregar(QStringLiteral("Pessoal.Txt"), dados, tamanho, LerPessoal, GravarPessoal,
                          LimparPessoal);
}
