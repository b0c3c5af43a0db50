#pragma once
// The data layer has no windows, but a few shared routines show a message (ValidarData).
// The program routes these to its message box; tests record them.

#include <QString>
#include <functional>

void Mensagem(const QString& texto);

// Texts that several windows show.
inline const QString TextoEscolhaServico = QStringLiteral("Deve ser selecionado um serviço");
void DefinirMostradorDeMensagens(std::function<void(const QString&)> mostrador);
