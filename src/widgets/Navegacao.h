#pragma once
// How a window reaches the manual and the other windows of the program. The registry that
// creates them (app/Janelas) includes every window, so the windows do not include it back:
// the registry hands its lookup here when it creates them, as the data layer's messages are
// handed a message box, and a window asks for another by its objectName.

#include <QString>
#include <functional>

class Janela;

// A window of the program by its objectName ("FRelatorio"), or nullptr when it is not part of
// the program (yet, or any more).
Janela* JanelaDoPrograma(const QString& nome);
template <class T> T* JanelaDoPrograma(const QString& nome) {
    return dynamic_cast<T*>(JanelaDoPrograma(nome));
}

// Shows a window modally when it is part of the program; does nothing otherwise.
void MostrarSeExistir(Janela* janela);
// Opens the manual (the window "FManual") at a section, "007": the code is left in CodManual,
// where the manual window looks for it.
void AbrirManual(const QString& codigo);
// The same from a window that must stay as the user left it: it is activated again when the
// manual closes, before this returns, and VoltaDoManual tells that activation to keep it.
void AbrirManualVoltando(const QString& codigo);

// Installed by the registry; nullptr when the windows are destroyed.
void DefinirLocalizadorDeJanelas(std::function<Janela*(const QString& nome)> localizador);
