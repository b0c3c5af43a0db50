#pragma once
// The exchange procedure that decides the order of the members for a turn, on keys alone:
// for i = 1 .. n-1 and j = i+1 .. n, places i and j exchange what they hold when the key at i
// is greater than the key at j. Equal keys never exchange, so the procedure, not the keys,
// decides the order of ties.
//
// A run makes 93 such orders of 200 rows, so the outcome is computed without making the
// exchanges one by one:
//  - Pass i brings to place i the first place holding the smallest key of places i..n, so the
//    keys end sorted and the rows of one key leave in the order in which they stand when every
//    smaller key has gone.
//  - Within pass i, place i holds a running minimum that changes only at a key strictly below
//    it, and each row that gives way lands on the place of the row that displaced it. For the
//    rows of one key k this means: when the first row of key k stands before every smaller
//    key still there, the pass that takes the first smaller one out moves that row onto its
//    place, behind the other rows of key k that stood before it; nothing else changes the
//    order among rows of key k.
//  - So, reading the places from left to right, the rows of key k form a queue: a row of key k
//    joins at its back, and each row of a smaller key met while the queue is not empty sends
//    its front row to the back. The queue at the end is their final order.
// What goes through the scratch place last is the row given away in the last exchange of all:
// the front row of the queue of the greatest key that has a smaller key after its first row,
// when the last of those smaller rows sends it to the back.
// The tests compare this with OrdenarTrocaPorTroca, the exchanges made one by one, on random
// keys full of ties.

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace ordem_por_trocas {

// The bits set in a word, without the instruction the basic x86-64 set lacks.
constexpr int Bits(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return int((x * 0x0101010101010101ULL) >> 56);
}

// Places 1..n in the order of their keys, equal keys in the order of their places:
// lugares[i] is the place of the i-th smallest (i from 0), and ordenadas[i] tells equal keys
// apart as the keys do (it is the key itself, or the key shifted left for the radix sort).
template <class Chave, std::size_t N, class Ordenada>
void LugaresPorChave(const std::array<Chave, N>& chave, int n, std::array<int, N>& lugares,
                     std::array<Ordenada, N>& ordenadas) {
    static_assert(N <= 256, "a place is held in one byte");
    if constexpr (std::is_integral_v<Chave> && std::is_unsigned_v<Chave> && sizeof(Chave) == 8) {
        std::uint64_t bits = 0;
        for (int p = 1; p <= n; ++p) bits |= chave[p];
        if (bits >> 56 == 0) {
            // The place rides in the low byte: a radix sort by bytes of the key and the place,
            // least significant first, keeps equal keys in the order of their places.
            std::array<std::uint64_t, N> a, b;
            for (int p = 1; p <= n; ++p) a[p - 1] = std::uint64_t(chave[p]) << 8 | std::uint64_t(p);
            std::uint64_t* de = a.data();
            std::uint64_t* para = b.data();
            const int largura = std::bit_width(bits) + 8;
            for (int desloc = 8; desloc < largura; desloc += 8) {
                std::array<int, 257> conta{};
                for (int i = 0; i < n; ++i) ++conta[((de[i] >> desloc) & 0xff) + 1];
                if (conta[((de[0] >> desloc) & 0xff) + 1] == n) continue; // one byte for all
                for (int d = 0; d < 256; ++d) conta[d + 1] += conta[d];
                for (int i = 0; i < n; ++i) para[conta[(de[i] >> desloc) & 0xff]++] = de[i];
                std::swap(de, para);
            }
            for (int i = 0; i < n; ++i) {
                lugares[i] = int(de[i] & 0xff);
                ordenadas[i] = Ordenada(de[i] & ~std::uint64_t(0xff));
            }
            return;
        }
    }
    for (int p = 1; p <= n; ++p) lugares[p - 1] = p;
    std::stable_sort(lugares.begin(), lugares.begin() + n,
                     [&chave](int a, int b) { return chave[b] > chave[a]; });
    for (int i = 0; i < n; ++i) ordenadas[i] = Ordenada(chave[lugares[i]]);
}

} // namespace ordem_por_trocas

// The outcome of the exchange procedure on chave[1..n] (n = N - 1; place 0 is unused):
// vindoDe[p] is the place whose key ends at place p. Returns the place whose key went through
// the scratch place last, the key given away in the last exchange (0 when nothing was
// exchanged). Chave needs operator>.
template <class Chave, std::size_t N>
int OrdemDasTrocas(const std::array<Chave, N>& chave, std::array<int, N>& vindoDe) {
    const int n = int(N) - 1;
    using Ordenada = std::conditional_t<std::is_integral_v<Chave>, std::uint64_t, Chave>;
    std::array<int, N> lugares;
    std::array<Ordenada, N> ordenadas;
    ordem_por_trocas::LugaresPorChave(chave, n, lugares, ordenadas);

    // The places of the keys smaller than the one at hand, one bit each, and how many of them
    // stand in the words before each word, sixteen bits a word in one counter.
    constexpr int kPalavras = int((N + 63) / 64);
    static_assert(kPalavras <= 4, "four counters of sixteen bits");
    std::array<std::uint64_t, kPalavras> menores{};
    std::uint64_t antesDaPalavra = 0;
    const auto menoresAntes = [&](int lugar) {
        const std::uint64_t abaixo = (std::uint64_t(1) << (lugar & 63)) - 1;
        return int(antesDaPalavra >> (16 * (lugar >> 6)) & 0xffff) +
               ordem_por_trocas::Bits(menores[lugar >> 6] & abaixo);
    };
    const auto marcar = [&](int lugar) {
        const int palavra = lugar >> 6;
        menores[palavra] |= std::uint64_t(1) << (lugar & 63);
        // One more in the counters of the words after this one.
        antesDaPalavra += 0x0001000100010000ULL << (16 * palavra);
    };

    int rascunho = 0;
    // The queue of one key is a ring of places: seguinte[p] follows p, and the ring is read
    // from the row after cauda, its back. A turn sends the front row to the back, that is,
    // moves cauda one row on.
    std::array<int, N> seguinte;
    std::array<int, N> antes;
    for (int k = 0; k < n;) {
        int fim = k + 1;
        while (fim < n && !(ordenadas[fim] > ordenadas[k])) ++fim;
        if (fim == k + 1) {
            // A key held by one row: it goes through the scratch place when a smaller row
            // stands after it.
            const int lugar = lugares[k];
            if (menoresAntes(lugar) < k) rascunho = lugar;
            vindoDe[k + 1] = lugar;
            marcar(lugar);
            k = fim;
            continue;
        }
        const int iguais = fim - k; // the rows of one key, in the order of their places
        for (int j = 0; j < iguais; ++j) antes[j] = menoresAntes(lugares[k + j]);
        int cauda = lugares[k];
        seguinte[cauda] = cauda;
        for (int j = 0;;) {
            // The smaller rows between this row and the next one of its key (the last: all
            // those after it), each sending the front row of the queue to its back.
            unsigned giros = unsigned((j + 1 < iguais ? antes[j + 1] : k) - antes[j]);
            const unsigned tamanho = unsigned(j + 1);
            if (giros > tamanho) giros = tamanho == 1 ? 1 : (giros - 1) % tamanho + 1;
            if (giros == tamanho) {
                rascunho = cauda; // round to where it started; the back went through last
            } else if (giros != 0) {
                while (giros-- != 0) cauda = seguinte[cauda];
                rascunho = cauda;
            }
            if (++j == iguais) break;
            const int lugar = lugares[k + j]; // joins at the back
            seguinte[lugar] = seguinte[cauda];
            seguinte[cauda] = lugar;
            cauda = lugar;
        }
        for (int j = 0, p = seguinte[cauda]; j < iguais; ++j, p = seguinte[p])
            vindoDe[k + 1 + j] = p;
        for (int j = k; j < fim; ++j) marcar(lugares[j]);
        k = fim;
    }
    return rascunho;
}

// Orders chave[1..n] as the exchange procedure does, and moves origem along with the keys:
// origem[p] is what ends at place p. Returns origem of the key given away in the last
// exchange (0 when nothing was exchanged).
template <class Chave, std::size_t N>
int OrdenarPorTrocas(std::array<Chave, N>& chave, std::array<int, N>& origem) {
    std::array<int, N> vindoDe;
    const int rascunho = OrdemDasTrocas(chave, vindoDe);
    const std::array<Chave, N> chaves = chave;
    const std::array<int, N> origens = origem;
    for (int p = 1; p < int(N); ++p) {
        chave[p] = chaves[vindoDe[p]];
        origem[p] = origens[vindoDe[p]];
    }
    return rascunho == 0 ? 0 : origens[rascunho];
}

// The exchange procedure made exchange by exchange: what OrdenarPorTrocas computes, for the
// tests and the benchmarks to compare with.
template <class Chave, std::size_t N>
int OrdenarTrocaPorTroca(std::array<Chave, N>& chave, std::array<int, N>& origem) {
    const int n = int(N) - 1;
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
