#pragma once
// Small helpers of the service-window tests: their fixture, opening a window from the main window's
// maintenance options, and the data files as lists of lines and records.

#include "apoio/ArquivosDeDados.h"
#include "apoio/DialogosTeste.h"
#include "apoio/SuiteDeJanelas.h"
#include "app/Janelas.h"
#include "app/UPrincipal.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "widgets/Controles.h"
#include "widgets/Janela.h"

#include <QByteArrayList>
#include <QStringList>
#include <QTest>
#include <functional>

// The base of the service-window suites: every test starts on a fresh copy of the demo folder
// on 15/12/2026, with the windows created and none of them back from the manual.
class SuiteDeServicos : public SuiteDeJanelas {
public:
    SuiteDeServicos() : SuiteDeJanelas(PastaDeDados::demo(), QDate(2026, 12, 15)) {}

protected:
    void antesDasJanelas() override { VoltaDoManual = false; }
};

// Runs the action while the window opened by the maintenance option is on screen; the window
// is closed afterwards if the action left it open. The test fails when the window did not open.
template <class T>
void NaJanelaDaOpcao(DialogosTeste& dialogos, const QString& nome, int opcao,
                     const std::function<void(T&)>& acao) {
    bool abriu = false;
    dialogos.aoAbrir(nome, [&](Janela& j) {
        abriu = true;
        acao(static_cast<T&>(j));
    });
    janelas().FPrincipal->RGOpcoes->clicarItem(opcao);
    if (!abriu) QTest::qFail(qPrintable(nome + QStringLiteral(" não abriu")), __FILE__, __LINE__);
}

// Shown in its window (the window itself may be off screen).
inline bool Visivel(QWidget* w) {
    return w->isVisibleTo(w->window());
}

// Line of ArqQuantPes.Txt holding cell (c, r) of service s.
inline int LinhaQuantPes(int c, int r, int s) {
    return (c * 4 + r) * 10 + (s - 1);
}

// The non-empty cells of a row of a grid, as "col:text" separated by blanks.
inline QString CelulasDaLinha(const StringGrid& g, int row, int de, int ate) {
    QStringList partes;
    for (int c = de; c <= ate; ++c)
        if (!g.cell(c, row).isEmpty()) partes << QStringLiteral("%1:%2").arg(c).arg(g.cell(c, row));
    return partes.join(u' ');
}
