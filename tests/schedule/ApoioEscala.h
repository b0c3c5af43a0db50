#pragma once
// Helpers of the schedule tests: their fixture, and open the schedule window as the main window
// does and act in it. Reading grid rows and laying out small services in the tables and the
// files are apoio/TabelasDeEscala.h's, shared with the suites of the run without the window.

#include "apoio/DialogosTeste.h"
#include "apoio/SuiteDeJanelas.h"
#include "apoio/TabelasDeEscala.h"
#include "app/Janelas.h"
#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "schedule/UGEscalar.h"
#include "schedule/URelatorio.h"
#include "widgets/Controles.h"

#include <QPushButton>
#include <QtTest>
#include <functional>

namespace apoio {

// The base of the suites of the schedule and report windows: the demo folder on 10/12/2026.
class SuiteDeEscala : public SuiteDeJanelas {
public:
    SuiteDeEscala() : SuiteDeJanelas(PastaDeDados::demo(), QDate(2026, 12, 10)) {}
};

// Opens the schedule window modally and runs acao in it; the window closes afterwards.
inline void NaJanela(DialogosTeste& dialogos, const std::function<void(TFGEscalar&)>& acao) {
    dialogos.aoAbrir(QStringLiteral("FGEscalar"),
                     [acao](Janela& j) { acao(static_cast<TFGEscalar&>(j)); });
    janelas().FGEscalar->MostrarModal();
}

// Chooses service n (1..11) in CBServicos as a person does.
inline void Escolher(TFGEscalar& j, int servico) {
    j.CBServicos->escolher(servico - 1);
}

inline void DefinirPeriodo(TFGEscalar& j, const QString& de, const QString& ate) {
    j.EditDe->digitarTexto(de);
    j.EditAte->digitarTexto(ate);
}

// Chooses service n, sets the period and runs the roster with the button given
// (BEscalarServ or BEscalarSeq), as a person does.
inline void Escalar(TFGEscalar& j, int servico, const QString& de, const QString& ate,
                    QPushButton* TFGEscalar::*botao) {
    Escolher(j, servico);
    DefinirPeriodo(j, de, ate);
    (j.*botao)->click();
}

} // namespace apoio
