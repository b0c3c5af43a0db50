#pragma once
// Creating, altering and deleting a service, on the tables: what the buttons of the service
// windows do, without the windows. Each operation checks what the user typed before it
// changes anything, writes its files together (GravacaoConjunta) and gives back what the
// window tells the user (data/Resultado.h). The grids are those the windows show: the
// service's record row, its posts, its pattern row and its code descriptions.

#include "data/Resultado.h"
#include "data/StringGrid.h"

#include <QString>
#include <array>

// Shown when the ten slots are in use and a service is to be created.
inline const QString TextoCapacidadeDeServicos =
    QStringLiteral("       Já foi alcançada a capacidade máxima de  10  serviços");

// The first free slot (empty name) among services 1 to 10; 0 when all are in use.
int PrimeiroServicoLivre();

// "Folga após o turno 1": what the rest field of a turn is called in messages.
QString NomeDoCampoFolga(int turno);
// The rests typed after turns 1 to 3; a text that is no number stops with the field's name
// ("Número inválido no campo Folga após o turno 2: ...").
std::array<int, 3> FolgasDosTextos(const std::array<QString, 3>& textos);

// What the user gave for a new service.
struct NovoServico {
    int tipo = -1;                 // its place in the type list; -1 when none is chosen
    QString nome;                  // as typed
    QString turnos;                // the turns the type set, as text
    std::array<QString, 3> folgas; // the rests after turns 1 to 3, as typed
    QString seq;                   // the Seq code of the type: "0" for a shift service
};

// Creates the service in the first free slot and makes it the current one: its record, and
// its posts and an empty counters file (shift service) or its sequence file holding today's
// date and the pattern (sequenced service); every free description entry takes the
// template descriptions of the grid.
Resultado CriarServico(const NovoServico& novo, StringGrid& postos, StringGrid& guia,
                       StringGrid& descricoes);

// Alters shift service n from its record row (row 1 of registro, as the user left it; the
// rests go into its columns 7 to 9) and, while it is a shift service, its posts. Turns taken
// away lose their clock times (Horarios.Txt read again; a file that cannot be read refuses).
// Another number of turns converts, in the same save, every turn-slot stored for the service
// (its counters file, the leave periods of its members in Pessoal.Txt), so each is read on the
// same day; the counters in memory stay as they were (the caller makes the service current
// again when it is the current one). Periods that the new turns would put in one index of a
// member refuse the alteration by member.
Resultado AlterarServicoDeTurnos(int n, const std::array<QString, 3>& folgas, StringGrid& registro,
                                 StringGrid& postos);
// Alters sequenced service n from its record row and its pattern row; the reference date and
// the members' rows of its sequence table stay, and it keeps the descriptions of the grid.
Resultado AlterarServicoSequenciado(int n, StringGrid& registro, const StringGrid& guia,
                                    StringGrid& descricoes);

// The question asked before service n is deleted; empty when there is nothing to delete (no
// service, a free slot, "Sem serviço").
QString PerguntaDaExclusaoDoServico(int n);
// Deletes service n: the slot is freed (keeping the posts of the grid), its counters file
// emptied or its sequence table reduced to today's date and an empty pattern (written into
// guia too), its members become "Sem serviço", its descriptions are freed and its turns'
// clock times dropped (Horarios.Txt read again first; a file that cannot be read refuses).
Resultado ExcluirServico(int n, StringGrid& postos, StringGrid& guia);
