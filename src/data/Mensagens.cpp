/*
 * Passes each message to the one function installed for showing them, or to Qt's warning log while
 * none is set.
 */
#include "data/Mensagens.h"

#include <QDebug>

namespace {
std::function<void(const QString&)>& Mostrador() {
    static std::function<void(const QString&)> mostrador;
    return mostrador;
}
} // namespace

void Mensagem(const QString& texto) {
    if (Mostrador())
        Mostrador()(texto);
    else
        qWarning().noquote() << texto;
}

void DefinirMostradorDeMensagens(std::function<void(const QString&)> mostrador) {
    Mostrador() = std::move(mostrador);
}
