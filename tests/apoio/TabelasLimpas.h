#pragma once
// Every global table back to its reset state, as before the start-up load.

#include "data/UGlobal.h"

inline void LimparTodasAsTabelas() {
    LimparPessoal();
    LimparServicos();
    LimparQuantPes();
    LimparResSeq();
    LimparDescricao();
    LimparResSv();
    LimparDataSeq();
}
