#pragma once
// What an operation on the tables, or a check a window makes before it acts, gives back to the
// window that asked for it: whether it went through and what the window tells the user. An
// operation checks what the user gave before it changes anything; a check that fails comes
// back as its message, with nothing changed, and the window shows it (MostrarResultado). The
// core shows no message of its own, but for the notices of an operation that landed with
// something left (tools/conferir-mensagens.sh). A value that does not convert, or a file that
// did not load or cannot be written, is the program's error (data/Erros.h), raised as
// everywhere else; the files of one operation land together or not at all (GravacaoConjunta).

#include <QString>
#include <QStringList>

struct Resultado {
    bool feito = false; // the tables and files changed (a check: it passed)
    QString mensagem;   // shown to the user (why nothing was done, or what was); empty: none
    QStringList antes;  // shown before mensagem, in order: a check that found several things

    static Resultado Recusa(const QString& motivo) { return {false, motivo, {}}; }
    // Several things wrong, each in a message of its own, in order.
    static Resultado Recusa(const QStringList& motivos) {
        if (motivos.isEmpty()) return {};
        return {false, motivos.last(), motivos.first(motivos.size() - 1)};
    }
    static Resultado Feito(const QString& mensagem = QString()) { return {true, mensagem, {}}; }

    // Every message, in the order the window shows them.
    QStringList mensagens() const {
        return mensagem.isEmpty() ? antes : antes + QStringList{mensagem};
    }
    // This result, with what another step said shown before its own messages.
    Resultado Depois(const Resultado& anterior) const {
        Resultado r = *this;
        r.antes = anterior.mensagens() + antes;
        return r;
    }
};
