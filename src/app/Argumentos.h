#pragma once
// What the command line asks before any window exists: `velmora --help` and `velmora --version`
// answer on the terminal and end, with no display needed; the data folder given as the first
// argument is entered, or created on the user's word when it does not exist.

#include <QString>
#include <cstdio>
#include <optional>

// The version of the program, as the build names it.
QString VersaoDoPrograma();

// Handles --help, --version and unknown options, printing to out (help, version) or err (an
// unknown option). Returns the exit code when the program must end now, nothing when it goes
// on. Reads argv only, so it runs before QApplication.
std::optional<int> ResponderNoTerminal(int argc, char* argv[], std::FILE* out, std::FILE* err);

// Makes the folder given on the command line the working folder. A folder that does not exist
// is created (with the user manual only: the start-up then lays the empty data set) when the
// user says so; a file, a folder that cannot be entered or created, and "Não" are told and
// give false.
bool EntrarNaPastaDeDados(const QString& pasta);
