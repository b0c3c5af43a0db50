#pragma once
// The sizes of the program's tables, which the file names and every table share. A unit that
// needs only these includes this header and nothing else of the data layer.

constexpr int MaxPes = 200;       // members in the register
constexpr int MaxServ = 10;       // services the user can create
constexpr int SemServico = 11;    // slot of the fixed entry "Sem serviço"
constexpr int MaxResSeq = 200;    // member rows of a sequence table
constexpr int MaxDescricao = 200; // code descriptions (entries 0..200)
constexpr int MaxMotivo = 15;     // characters kept of a leave reason
