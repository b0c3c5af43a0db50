/*
 * Finds hand edits by comparing the roster with a shadow copy of its member cells. registrar turns
 * the differences into one step on the undo stack; desfazer and refazer move a step between the
 * two stacks and write back its old or new texts. The shadow is copied again after each change,
 * and recomecar must come first, or every filled cell would count as an edit.
 */
#include "rules/EdicoesDaEscala.h"

#include "rules/Escalacao.h"

#include <algorithm>

namespace {

// The member cells of the roster: the period columns, the rows above the posts row.
int Colunas(const StringGrid& escalar) {
    return std::max(0, escalar.colCount() - 2);
}
int Linhas(const StringGrid& escalar) {
    // With 53 rows the posts are in row 52 and the members in rows 2 to 51, so 51 - 1 = 50.
    return std::max(0, UltimaLinhaDeIntegrante(escalar) - 1);
}

} // namespace

const QString& EdicoesDaEscala::naSombra(int coluna, int linha) const {
    static const QString vazia;
    const int c = coluna - 2, r = linha - 2;
    // A cell outside the shadow reads as empty, so text in a row or column added since the last
    // copy counts as a change.
    if (c < 0 || r < 0 || c >= m_colunas || r >= m_linhas) return vazia;
    return m_sombra[qsizetype(r) * m_colunas + c];
}

void EdicoesDaEscala::guardar(const StringGrid& escalar) {
    m_colunas = Colunas(escalar);
    m_linhas = Linhas(escalar);
    m_sombra.resize(qsizetype(m_colunas) * m_linhas);
    for (int r = 0; r < m_linhas; ++r)
        for (int c = 0; c < m_colunas; ++c)
            m_sombra[qsizetype(r) * m_colunas + c] = escalar.cellRef(c + 2, r + 2);
}

void EdicoesDaEscala::recomecar(const StringGrid& escalar) {
    m_desfazer.clear();
    m_refazer.clear();
    guardar(escalar);
}

bool EdicoesDaEscala::registrar(const StringGrid& escalar) {
    QList<CelulaEditada> passo;
    const int colunas = std::max(m_colunas, Colunas(escalar));
    const int linhas = std::max(m_linhas, Linhas(escalar));
    for (int c = 2; c < colunas + 2; ++c)
        for (int r = 2; r < linhas + 2; ++r) {
            const QString& antes = naSombra(c, r);
            const QString& depois = escalar.cellRef(c, r);
            if (antes != depois) passo.append({c, r, antes, depois});
        }
    guardar(escalar);
    if (passo.isEmpty()) return false;
    m_desfazer.append(passo);
    m_refazer.clear();
    return true;
}

QList<CelulaEditada> EdicoesDaEscala::desfazer(StringGrid& escalar) {
    if (m_desfazer.isEmpty()) return {};
    const QList<CelulaEditada> passo = m_desfazer.takeLast();
    for (const CelulaEditada& e : passo) escalar.setCell(e.coluna, e.linha, e.antes);
    m_refazer.append(passo);
    // Without this copy the next registrar would take the restored cells for a new edit and clear
    // the redo stack.
    guardar(escalar);
    return passo;
}

QList<CelulaEditada> EdicoesDaEscala::refazer(StringGrid& escalar) {
    if (m_refazer.isEmpty()) return {};
    const QList<CelulaEditada> passo = m_refazer.takeLast();
    for (const CelulaEditada& e : passo) escalar.setCell(e.coluna, e.linha, e.depois);
    m_desfazer.append(passo);
    guardar(escalar);
    return passo;
}
