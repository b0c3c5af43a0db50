#pragma once
// The setting of a test that shows windows: a copy of a data folder made the working folder,
// the dialog double installed and every window of the program created, so that the start-up
// load has run on the folder. A suite holds one in a std::optional, made in init() and
// dropped in cleanup(); a test takes `auto& [pasta, dialogos] = *m_ambiente;`. The windows go
// first, then the double, then the folder.

#include "apoio/DialogosTeste.h"
#include "apoio/PastaDeDados.h"
#include "app/Janelas.h"

struct AmbienteDeJanelas {
    explicit AmbienteDeJanelas(const QString& origem) : pasta(origem) { janelas().criar(); }
    ~AmbienteDeJanelas() { janelas().destruir(); }
    AmbienteDeJanelas(const AmbienteDeJanelas&) = delete;
    AmbienteDeJanelas& operator=(const AmbienteDeJanelas&) = delete;

    PastaDeDados pasta;
    DialogosTeste dialogos;
};
