#pragma once
// The saves of one operation that writes several data files (an inclusion writes the counters
// file and the register, a transfer three files, a restore every file) land whole or not at
// all. While a GravacaoConjunta is open, every save of the data layer is held back; concluir()
// puts all of them in place together. Leaving the scope without concluir() (an error thrown
// half-way) discards what was held back, so the data folder is exactly as before.
//
//     GravacaoConjunta gravacao;
//     GravarArqResSv(n);
//     GravarPessoal();
//     gravacao.concluir();

class GravacaoConjunta {
public:
    GravacaoConjunta();
    ~GravacaoConjunta();
    GravacaoConjunta(const GravacaoConjunta&) = delete;
    GravacaoConjunta& operator=(const GravacaoConjunta&) = delete;

    // Puts every file saved since the start in place; throws the data layer's error when a
    // file cannot be written, and then nothing has changed.
    void concluir();
};
