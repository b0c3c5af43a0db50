#pragma once
// The hand edits of a pending roster, one step each, to undo and redo: a cell typed, a mark
// erased, a block cleared, a candidate put in a turn (a replacement: the old mark out and the
// new one in, one step). A step keeps the member cells it changed, as they were and as they
// became. Only the roster grid changes: nothing reaches a file or a table.

#include "data/StringGrid.h"

#include <QList>
#include <QString>
#include <QVector>

struct CelulaEditada {
    int coluna = 0;
    int linha = 0;
    QString antes;
    QString depois;
};

class EdicoesDaEscala {
public:
    // Starts afresh on the roster as it stands (a run, its undo, a confirmation, another
    // service): nothing to undo or redo.
    void recomecar(const StringGrid& escalar);
    // The member cells changed since the last step become one step (none when nothing changed);
    // what was undone can no longer be redone once a new step is made. True when one was.
    bool registrar(const StringGrid& escalar);
    bool podeDesfazer() const { return !m_desfazer.isEmpty(); }
    bool podeRefazer() const { return !m_refazer.isEmpty(); }
    // Puts the cells of the last step back as they were; the cells of that step (empty when
    // there was nothing to undo).
    QList<CelulaEditada> desfazer(StringGrid& escalar);
    // Makes the last step undone again.
    QList<CelulaEditada> refazer(StringGrid& escalar);

private:
    const QString& naSombra(int coluna, int linha) const;
    void guardar(const StringGrid& escalar);
    QVector<QString> m_sombra; // the member cells as the last step left them
    int m_colunas = 0, m_linhas = 0;
    QList<QList<CelulaEditada>> m_desfazer, m_refazer;
};
