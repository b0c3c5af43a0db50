// Hostile bytes as ArqDescricao.Txt.
#include "Arquivos.h"
#include "Carga.h"
#include "UGlobal.h"

// The reader, writer and clearing routine are passed directly, since Carregar calls them without
// arguments.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    return Fuzz::Carregar(QStringLiteral("ArqDescricao.Txt"), dados, tamanho, LerArqDescricao,
                          GravarArqDescricao, LimparDescricao);
}
