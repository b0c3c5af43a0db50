#include "data/IndiceDeNumeros.h"

quint32 IndiceDeNumeros::Espalhar(const QString& numero) {
    quint32 h = 2166136261u; // FNV-1a over the UTF-16 units
    for (const QChar c : numero) h = (h ^ c.unicode()) * 16777619u;
    return h ^ (h >> 15);
}

std::size_t IndiceDeNumeros::Posicao(const QString& numero) const {
    const std::size_t mascara = m_tabela.size() - 1;
    std::size_t i = Espalhar(numero) & mascara;
    while (m_tabela[i].ocupada && m_tabela[i].numero != numero) i = (i + 1) & mascara;
    return i;
}

void IndiceDeNumeros::inserirSeAusente(const QString& numero, int indice) {
    if (2 * (m_quantos + 1) > int(m_tabela.size())) {
        std::vector<Entrada> antiga(2 * m_tabela.size());
        antiga.swap(m_tabela);
        m_quantos = 0;
        for (Entrada& e : antiga)
            if (e.ocupada) inserirSeAusente(e.numero, e.indice);
    }
    Entrada& e = m_tabela[Posicao(numero)];
    if (e.ocupada) return;
    e = {numero, indice, true};
    ++m_quantos;
}

int IndiceDeNumeros::valor(const QString& numero, int seAusente) const {
    const Entrada& e = m_tabela[Posicao(numero)];
    return e.ocupada ? e.indice : seAusente;
}
