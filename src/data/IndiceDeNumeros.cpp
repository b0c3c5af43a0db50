/*
 * Keeps the texts in an open table probed linearly: Posicao gives either the slot holding the text
 * or the free slot where it belongs, and the other methods build on that.
 */
#include "data/IndiceDeNumeros.h"

quint32 IndiceDeNumeros::Espalhar(const QString& numero) {
    quint32 h = 2166136261u; // FNV-1a over the UTF-16 units
    for (const QChar c : numero) h = (h ^ c.unicode()) * 16777619u;
    return h ^ (h >> 15);
}

std::size_t IndiceDeNumeros::Posicao(const QString& numero) const {
    // The mask works only while the size is a power of two: 512, then doubled.
    const std::size_t mascara = m_tabela.size() - 1;
    std::size_t i = Espalhar(numero) & mascara;
    while (m_tabela[i].ocupada && m_tabela[i].numero != numero) i = (i + 1) & mascara;
    return i;
}

int& IndiceDeNumeros::operator[](const QString& numero) {
    // Grows before the table passes half full (the 257th text turns 512 slots into 1024), so a
    // probe always meets a free slot and ends.
    if (2 * (m_quantos + 1) > int(m_tabela.size())) {
        std::vector<Entrada> antiga(2 * m_tabela.size());
        antiga.swap(m_tabela);
        m_quantos = 0;
        for (Entrada& e : antiga)
            if (e.ocupada) (*this)[e.numero] = e.indice;
    }
    Entrada& e = m_tabela[Posicao(numero)];
    if (!e.ocupada) {
        e = {numero, 0, true};
        ++m_quantos;
    }
    return e.indice;
}

void IndiceDeNumeros::inserirSeAusente(const QString& numero, int indice) {
    const int quantos = m_quantos;
    int& valor = (*this)[numero];
    if (m_quantos != quantos) valor = indice;
}

int IndiceDeNumeros::valor(const QString& numero, int seAusente) const {
    const Entrada& e = m_tabela[Posicao(numero)];
    return e.ocupada ? e.indice : seAusente;
}
