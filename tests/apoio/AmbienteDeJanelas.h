#pragma once
// The setting of a test that shows windows: a copy of a data folder (none: an empty folder)
// made the working folder, the dialog double installed, the program's today fixed (when given)
// and the registry of the windows started, so that the start-up load has run on the folder (the
// other windows are built when the test first asks for them).
// A suite holds one for each test (SuiteDeJanelas). The windows go first, then the double,
// then the folder.

#include "apoio/DialogosTeste.h"
#include "apoio/PastaDeDados.h"
#include "app/Janelas.h"
#include "data/Relogio.h"

#include <functional>

struct AmbienteDeJanelas {
    // antesDasJanelas runs in the new folder before the windows are created.
    explicit AmbienteDeJanelas(const QString& origem, const QDate& hoje = QDate(),
                               const std::function<void()>& antesDasJanelas = {})
        : pasta(origem) {
        if (hoje.isValid()) Relogio::definirHoje(hoje);
        if (antesDasJanelas) antesDasJanelas();
        janelas().criar();
    }
    ~AmbienteDeJanelas() {
        janelas().destruir();
        Relogio::definirHoje(QDate()); // the clock's day again
    }
    AmbienteDeJanelas(const AmbienteDeJanelas&) = delete;
    AmbienteDeJanelas& operator=(const AmbienteDeJanelas&) = delete;

    PastaDeDados pasta;
    DialogosTeste dialogos;
};
