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
//
// How the files land, so that a kill or a power loss at any moment leaves either every old
// file or every new one: each new file is written under a temporary name (the file's name +
// ".gravando") and synced; then the journal (Velmora.Diario), listing the files, is written,
// synced and put in place; then every temporary file is renamed over its file, the folder is
// synced and the journal removed. Once the journal is in place the operation has landed: a
// rename that fails is tried again, and one that still fails leaves the save pending (the user
// is told), finished before any other save writes (GravacaoPendente) or at the next start-up.
// ConcluirGravacaoPendente() finishes the renames of a journal left behind and removes
// temporary files of the program that no journal names (those of the history folder, which
// grows without end, only after a journal that named one of its files; else when the history
// is next listed, DescartarTemporariosDoHistorico). A save made with no GravacaoConjunta open
// lands alone the same way, without a journal.
//
// A GravacaoConjunta opened while another is open joins it: its saves land with the outer
// one's concluir(), and its own concluir() does nothing.

#include <QByteArray>
#include <QString>

class QFile;

class GravacaoConjunta {
public:
    GravacaoConjunta();
    ~GravacaoConjunta();
    GravacaoConjunta(const GravacaoConjunta&) = delete;
    GravacaoConjunta& operator=(const GravacaoConjunta&) = delete;

    // Puts every file saved since the start in place; throws the data layer's error when a
    // file cannot be written, and then nothing has changed. Once the journal is in place it
    // no longer throws: what could not be renamed is pending (GravacaoPendente).
    void concluir();

    // For the data layer's writer: saves bytes over a file, held back while a GravacaoConjunta
    // is open, at once (with the same care) otherwise.
    static void gravar(const QString& nomeArquivo, const QByteArray& bytes);
    // The bytes held back for a file not yet in place, or nullptr; a load made between the
    // saves of an operation reads what the operation has saved.
    static const QByteArray* retido(const QString& nomeArquivo);
    // True while one is open.
    static bool aberta();

private:
    bool m_externa = false; // the outermost one, which puts the files in place
};

// --- Consultation only ------------------------------------------------------------------
// A copy that is not the folder's writer (another copy holds the folder's lock, or the folder
// cannot be written to) reads everything and writes nothing: every save is refused with the one
// sentence given here, whoever saves (the guard of Arquivos refuses first, with the same one).
void DefinirSomenteConsulta(const QString& motivo);
bool SomenteConsulta();
// The sentence of the refusal; empty when this copy writes.
const QString& MotivoSomenteConsulta();

// At start-up, before any file is read: completes an operation a kill interrupted after its
// journal was in place, and removes the program's temporary files left in the data folder.
void ConcluirGravacaoPendente();
// Removes the named temporary files of the history folder ("Historico/<name>.csv.gravando"),
// left by a save killed before its journal was in place, which the start-up does not look for;
// nothing while this copy only consults, a save is open or a journal is still to finish.
void DescartarTemporariosDoHistorico(const QStringList& caminhos);

// For tests and fuzz targets only, which save thousands of files and check everything but what
// survives a power loss: with the syncing off, files and renames are not flushed to the disk.
// The program never switches it off.
void DefinirSincronizacao(bool ligada);

// The saves' care, for the data layer's other writers (backups, exports): a file's bytes
// flushed to the disk, a folder's renames made durable (both skipped while the syncing is off),
// and a file written whole and synced under any name (throws the data layer's error).
bool SincronizarArquivo(QFile& arquivo);
void SincronizarPasta(const QString& pasta);
void GravarSincronizado(const QString& caminho, const QByteArray& bytes);
// Many files made durable together (a backup): where the system syncs a whole volume in one
// call (SincronizacaoPorVolume), GravarParaOVolume writes a file without syncing it and
// SincronizarVolume, once every file is written, syncs the volume of a folder (throws the data
// layer's error when a write did not reach the disk); elsewhere each file is synced as it is
// written and SincronizarVolume does nothing.
bool SincronizacaoPorVolume();
void GravarParaOVolume(const QString& caminho, const QByteArray& bytes);
void SincronizarVolume(const QString& pasta);

// True while a grouped save that has landed could not yet rename all its files (another
// program held one, a network folder dropped): it is finished before any other save may write,
// and by the next start-up at the latest. Meanwhile the loaders read its files' new bytes.
bool GravacaoPendente();

// For tests only: from now on, the passo-th step of the saves (1: the first; a step is writing a
// file, syncing it or one rename), and the vezes-1 steps after it, fail with the system's error
// erro (ENOSPC: the disk is full), as the system would make them fail. 0 switches it off.
void FalharPassoDaGravacao(int passo, int erro, int vezes = 1);
// The steps the saves took since the last FalharPassoDaGravacao.
int PassosDaGravacao();

// Names used in the data folder, for tests.
QString NomeTemporario(const QString& nomeArquivo);
extern const QString ArqDiario;
