#pragma once
// The messages the data layer and the rules show (Mensagem), recorded for the life of the
// object: the core's suites have no Dialogos to record them.

#include "data/Mensagens.h"

#include <QStringList>

class MensagensGravadas {
public:
    MensagensGravadas() {
        DefinirMostradorDeMensagens([this](const QString& texto) { mensagens.append(texto); });
    }
    ~MensagensGravadas() { DefinirMostradorDeMensagens(nullptr); }
    MensagensGravadas(const MensagensGravadas&) = delete;
    MensagensGravadas& operator=(const MensagensGravadas&) = delete;

    QStringList mensagens;
};
