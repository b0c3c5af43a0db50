#pragma once
// The exchange procedure that decides the order of the members for a turn, on keys alone:
// for i = 1 .. n-1 and j = i+1 .. n, places i and j exchange what they hold when the key at i
// is greater than the key at j. Equal keys never exchange, so the procedure, not the keys,
// decides the order of ties.
//
// Within pass i, place i holds a running minimum that changes only at a key strictly below it;
// a pass is thus decided by the chain of strict running minima of the suffix. On the keys of
// a roster run (rows ordered for the previous turn, keys of the next one: some 2700 exchanges
// and 50 distinct keys among 200 rows) that chain touches most stretches of the suffix, so
// skipping stretches with no key below the running minimum costs more than it saves, and the
// plain loop is kept. What is skipped is exact: the keys equal to the greatest key at the end
// (the free records of a service with fewer members) can neither move nor make anything move.

#include <array>
#include <cstddef>
#include <utility>

// Orders chave[1..n] (n = N - 1; place 0 is unused) as the exchange procedure does, and moves
// origem along with the keys: origem[p] is what ends at place p. Returns what went through the
// scratch place last, that is origem of the key a place gave away in the last exchange (0 when
// nothing was exchanged). Chave needs operator>.
template <class Chave, std::size_t N>
int OrdenarPorTrocas(std::array<Chave, N>& chave, std::array<int, N>& origem) {
    int n = int(N) - 1;
    Chave maior = chave[1];
    for (int p = 2; p <= n; ++p)
        if (chave[p] > maior) maior = chave[p];
    while (n > 1 && !(maior > chave[n])) --n; // the greatest keys at the end stay as they are

    int rascunho = 0;
    for (int i = 1; i < n; ++i) {
        Chave atual = chave[i]; // what place i holds during the pass
        int atualOrigem = origem[i];
        for (int j = i + 1; j <= n; ++j)
            if (atual > chave[j]) {
                std::swap(atual, chave[j]);
                std::swap(atualOrigem, origem[j]);
                rascunho = origem[j];
            }
        chave[i] = atual;
        origem[i] = atualOrigem;
    }
    return rascunho;
}
