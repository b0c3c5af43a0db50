#include "Rotinas.h"

#include "Conversao.h"
#include "Mensagens.h"
#include "UGlobal.h"

// The shared routines are written in their own commit; until then these stubs keep the build.
