#pragma once
// This benchmark program run again as a child process (main.cpp's modes: --programa,
// --janela-nua, --historico), for what only a process of its own can tell: its CPU time from
// start to end and its peak resident memory.

#include <sys/resource.h>

#include <string>
#include <vector>

// Runs this executable with the arguments; its CPU time goes into uso, the peak resident memory
// it prints (KiB) into picoKiB. False when it could not run or did not end with 0.
bool ExecutarEsteBenchmark(const std::vector<std::string>& argumentos, rusage& uso,
                           double& picoKiB);

// The user and system CPU time of a child, in seconds.
double SegundosDeCpu(const rusage& uso);
