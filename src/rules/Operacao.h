#pragma once
// What keeps memory and files in step: an operation that changes data (a confirmation, an
// inclusion, the creation of a service...) opens a MemoriaDaOperacao before it changes
// anything. When the operation ends by an error (its grouped save failed, a value did not
// convert), every table of the program, the counters grid, the current service, the personnel
// operation in progress and the window's grids given to it are put back as they were before
// the click; the files are as before too (GravacaoConjunta), so a retry does what a single
// click does. A grouped save that landed and left only renames pending has not failed
// (data/GravacaoConjunta.h): memory then keeps the new tables.
//
//     Resultado ExcluirServico(int n, StringGrid& postos, StringGrid& guia) {
//         const MemoriaDaOperacao memoria{&postos, &guia};
//         ...
//     }

#include "data/Arquivos.h"
#include "data/ServicoAtual.h"
#include "data/StringGrid.h"
#include "rules/OperacaoDePessoal.h"

#include <initializer_list>
#include <utility>
#include <vector>

class MemoriaDaOperacao {
public:
    // operacao: the personnel operation in progress the operation records on.
    MemoriaDaOperacao(std::initializer_list<StringGrid*> gradesDaJanela = {},
                      OperacaoDePessoal& operacao = OperacaoEmCurso);
    // Puts everything back when an error is leaving the operation.
    ~MemoriaDaOperacao();
    // Puts everything back now: an operation that gives up after it changed tables.
    void restaurar() const;
    MemoriaDaOperacao(const MemoriaDaOperacao&) = delete;
    MemoriaDaOperacao& operator=(const MemoriaDaOperacao&) = delete;

private:
    MemoriaDasTabelas m_tabelas;
    ServicoAtualGuardado m_servicoAtual;
    OperacaoDePessoal& m_operacao;
    OperacaoDePessoal m_copiaDaOperacao;
    std::vector<std::pair<StringGrid*, StringGrid::Conteudo>> m_grades;
    int m_excecoes; // the errors already leaving when it was made
};
