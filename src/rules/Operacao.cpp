/*
 * Copies the state an operation may change when the guard is made, and writes it back on request
 * or when an exception unwinds through it.
 */
#include "rules/Operacao.h"

#include <exception>

MemoriaDaOperacao::MemoriaDaOperacao(std::initializer_list<StringGrid*> gradesDaJanela,
                                     OperacaoDePessoal& operacao)
    : m_servicoAtual(GuardarServicoAtual()), m_operacao(operacao), m_copiaDaOperacao(operacao),
      m_excecoes(std::uncaught_exceptions()) {
    for (StringGrid* grade : gradesDaJanela) m_grades.emplace_back(grade, grade->conteudo());
}

MemoriaDaOperacao::~MemoriaDaOperacao() {
    // Compared with the count at the start, so a guard made while another error was already
    // unwinding does not restore because of that one.
    if (std::uncaught_exceptions() > m_excecoes) restaurar(); // an error is leaving it
}

void MemoriaDaOperacao::restaurar() const {
    m_tabelas.restaurarDepoisDeFalha();
    RestaurarServicoAtual(m_servicoAtual);
    m_operacao = m_copiaDaOperacao;
    for (const auto& [grade, conteudo] : m_grades) grade->restaurar(conteudo);
}
