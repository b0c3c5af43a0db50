#pragma once
// A look-up from a member's number, as the text it is, to an index (a record of the register,
// a row of the roster): the first index given to a text stays. A run asks it a few hundred
// times, so the numbers, short texts, are hashed by their characters alone into an open table
// at most half full.

#include <QString>

#include <vector>

class IndiceDeNumeros {
public:
    // Gives the index to the text unless the text already has one.
    void inserirSeAusente(const QString& numero, int indice);
    // The index of the text, given 0 first when it has none (to be set through the reference,
    // which holds until the next text is added).
    int& operator[](const QString& numero);
    // The index of the text, seAusente when it has none.
    int valor(const QString& numero, int seAusente = 0) const;
    bool vazio() const { return m_quantos == 0; }

private:
    struct Entrada {
        QString numero;
        int indice = 0;
        bool ocupada = false;
    };
    static quint32 Espalhar(const QString& numero);
    std::size_t Posicao(const QString& numero) const;

    std::vector<Entrada> m_tabela = std::vector<Entrada>(512);
    int m_quantos = 0;
};
