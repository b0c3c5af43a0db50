#include "widgets/Navegacao.h"

#include "widgets/Janela.h"

namespace {
std::function<Janela*(const QString&)>& Localizador() {
    static std::function<Janela*(const QString&)> localizador;
    return localizador;
}
} // namespace

Janela* JanelaDoPrograma(const QString& nome) {
    return Localizador() ? Localizador()(nome) : nullptr;
}

void MostrarSeExistir(Janela* janela) {
    if (janela) janela->MostrarModal();
}

void AbrirManual() {
    MostrarSeExistir(JanelaDoPrograma(QStringLiteral("FManual")));
}

void DefinirLocalizadorDeJanelas(std::function<Janela*(const QString&)> localizador) {
    Localizador() = std::move(localizador);
}
