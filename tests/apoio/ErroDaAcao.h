#pragma once
// An action of the core run for the message of the error it raises: the suites of the data
// layer check what a damaged file or a wrong value makes the program say.

#include "data/Erros.h"

#include <QMetaType>
#include <QString>
#include <functional>

// An action as a row of a data table.
using Acao = std::function<void()>;
Q_DECLARE_METATYPE(Acao)

// The message of the error the action raised; empty when it ran through.
template <class F> QString Erro(F&& acao) {
    try {
        acao();
    } catch (const ErroVelmora& e) {
        return e.mensagem();
    }
    return QString();
}
