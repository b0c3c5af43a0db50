/*
 * Windows are found by name through one replaceable lookup and shown modally, while the manual's
 * section and return flag travel in globals.
 */
#include "widgets/Navegacao.h"

#include "data/UGlobal.h"
#include "widgets/Janela.h"

namespace {
std::function<Janela*(const QString&)>& Localizador() {
    static std::function<Janela*(const QString&)> localizador;
    return localizador;
}
} // namespace

Janela* JanelaDoPrograma(const QString& nome) {
    // With no lookup installed the answer is nullptr, since calling an empty std::function would
    // throw.
    return Localizador() ? Localizador()(nome) : nullptr;
}

void MostrarSeExistir(Janela* janela) {
    if (janela) janela->MostrarModal();
}

void AbrirManual(const QString& codigo) {
    CodManual = codigo;
    MostrarSeExistir(JanelaDoPrograma(QStringLiteral("FManual")));
}

void AbrirManualVoltando(const QString& codigo) {
    // Set before the manual opens, because AbrirManual returns only once it has closed.
    VoltaDoManual = true;
    AbrirManual(codigo);
    // Cleared also when the manual could not be shown and nothing activated the window.
    VoltaDoManual = false;
}

void DefinirLocalizadorDeJanelas(std::function<Janela*(const QString&)> localizador) {
    Localizador() = std::move(localizador);
}
