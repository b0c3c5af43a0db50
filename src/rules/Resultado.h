#pragma once
// What an operation on the tables gives back to the window that asked for it: whether it
// went through and what the window tells the user. An operation checks what the user gave
// before it changes anything; a check that fails comes back as the message, with nothing
// changed. A value that does not convert, or a file that did not load or cannot be written,
// is the program's error (data/Erros.h), raised as everywhere else; the files of one
// operation land together or not at all (GravacaoConjunta).

#include <QString>

struct Resultado {
    bool feito = false; // the tables and files changed
    QString mensagem;   // shown to the user (why nothing was done, or what was); empty: none

    static Resultado Recusa(const QString& motivo) { return {false, motivo}; }
    static Resultado Feito(const QString& mensagem = QString()) { return {true, mensagem}; }
};
