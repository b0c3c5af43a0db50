#pragma once
// One loader and one saver per data file, each the mirror of the other. Files are opened by
// their bare name in the working folder (the data folder). Loaders throw "Não foi possível ler
// o arquivo X: o arquivo não existe" for a missing file and, for a number that does not convert,
// the conversion's text after the file's name and line; what they filled before stays filled.
// Savers write the whole table over the file atomically.

#include "data/Feriados.h"
#include "data/GravacaoConjunta.h"
#include "data/Horarios.h"
#include "data/NomesDosArquivos.h"
#include "data/Resultado.h"
#include "data/UGlobal.h"

#include <QString>
#include <QStringList>
#include <memory>

void LerServicos();
void GravarServicos();
void LerPessoal();
void GravarPessoal();
void LerArqQuantPes();
void GravarArqQuantPes();
void LerArqDescricao();
void GravarArqDescricao();
void LerArqDiversos();
void GravarArqDiversos();
void LerArqResSv(int n);
void GravarArqResSv(int n);
void LerArqResSeq(int n);
void GravarArqResSeq(int n);
// The office's days (data/Feriados.h): a folder without Feriados.Txt has none; a file that does
// not read throws, names its line and is marked unread (nothing writes it until it loads).
void LerArqFeriados();
void GravarArqFeriados(const TabelaDeFeriados& tabela);
// The clock times of the turns (data/Horarios.h), optional as the office's days.
void LerArqHorarios();
void GravarArqHorarios(const TabelaDeHorarios& tabela);

// --- The guard of the tables that did not load ---------------------------------------------
// A table whose load failed holds only part of its file (or reset content), so writing it
// back would destroy the records that were not read. Every loader marks its file as unread
// before it starts and clears the mark when it ends whole; every saver refuses a marked file
// with MensagemArquivoNaoLido, whoever calls it.

// "O arquivo X não pôde ser lido: ..." for the file (or the file whose failure left it unread).
QString MensagemArquivoNaoLido(const QString& arquivo);
// False when the file did not load.
bool Gravavel(const QString& arquivo);
// Throws MensagemArquivoNaoLido for the first of the files that may not be written. An
// operation calls it with every file it will write before it changes anything.
void ExigirGravavel(const QStringList& arquivos);
// Marks a file that loaded but holds values the program cannot use, so that nothing writes it
// until it loads again.
void MarcarNaoLido(const QString& arquivo);
// The same as a check of a window: a refusal with the message instead of throwing.
Resultado PodeGravar(const QStringList& arquivos);

// A copy that only consults (DefinirSomenteConsulta, data/GravacaoConjunta.h) finds every file
// unwritable: the guard refuses with the sentence given there.

// The start-up load: ArqDiversos.Txt, then the register, the services and the posts, then the
// office's days. A failure stops the sequence (its error is thrown); the tables not reached stay
// reset and are marked unread with the file that failed as the reason.
void CarregarDadosIniciais();
// The closing save: the services, the posts and the register, each only if it loaded;
// nothing (and no message) in a copy that only consults.
void GravarAoFechar();

// The counters and the sequence table, taken before a load that may fail, so that a refused
// choice of a service leaves them as they were.
class CopiaDasTabelasDeServico {
public:
    CopiaDasTabelasDeServico();
    void restaurar() const;

private:
    std::array<TipoResSv, MaxPes + 1> m_resSv;
    int m_ultTurno;
    std::array<TipoResSeq, MaxResSeq + 1> m_resSeq;
};

// Every table of the data layer (the copy of the register and the counters grid SGResSv
// included) and every mark of the guard, as they were when it was made; restaurar() puts them
// back. Copying is cheap: the tables' texts are shared until one changes.
class MemoriaDasTabelas {
public:
    MemoriaDasTabelas();
    ~MemoriaDasTabelas();
    MemoriaDasTabelas(const MemoriaDasTabelas&) = delete;
    MemoriaDasTabelas& operator=(const MemoriaDasTabelas&) = delete;
    void restaurar() const;
    // For an operation that failed, so that memory is as before the click: the same, except
    // that a file found unreadable meanwhile stays marked (it is damaged on the disk now).
    void restaurarDepoisDeFalha() const;

private:
    struct Copia;
    std::unique_ptr<Copia> m_copia;
};

// The same, put back when it goes out of scope: for a check that loads files whose content it
// will not keep.
class TabelasIntocadas {
public:
    TabelasIntocadas() = default;
    ~TabelasIntocadas() { m_memoria.restaurar(); }
    TabelasIntocadas(const TabelasIntocadas&) = delete;
    TabelasIntocadas& operator=(const TabelasIntocadas&) = delete;

private:
    MemoriaDasTabelas m_memoria;
};

// Creates the named file empty, or empties it.
void CriarArqVazio(const QString& nome);

// Resets every table and writes every data file (maintenance option 8), as one operation.
// Being a deliberate reset of everything, it also clears the marks of the guard: every table
// then matches its file.
void LimparTodosArquivos();

// True when the path names one of the program's own files in the data folder (a data file, the
// manual, the journal, the lock, a temporary file of a save): nothing but the program writes it,
// so an export never replaces it.
bool EhArquivoDoPrograma(const QString& caminho);
// True when the path lies in the data folder's history (Historico/ or a folder under it): its
// files are the confirmed rosters, written by the confirmation only, so no export goes there.
bool EhPastaDoHistorico(const QString& caminho);
