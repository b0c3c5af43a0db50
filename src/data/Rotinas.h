#pragma once
// Routines shared by the windows: transfers between the global tables and their grids, the
// order of the counters rows for a turn, the rotation of sequence rows to a date, the end of
// leave periods, the starting counters of members who join, and small text and date helpers.

#include "data/StringGrid.h"

#include <QDate>
#include <QHash>
#include <QString>

struct TipoAfast;
struct TipoServ;

// Counters of a shift service
void ResSvParaGrade(StringGrid& grade);
void GradeParaResSv(StringGrid& grade);
void OrdenarResSv(int turno, StringGrid& grade);
void ExcluirResSv(int numero);
void IncluirResSv(int numero);
int MenorTotal(int k);
bool EstaAfastado(int k, const QString& numero);
void EncerrarAfastServ(int slot, StringGrid& grade);
void EncerrarAfastSeq(int slot);
int ProximoTurno(int turno);

// Sequences
// The days of the standard pattern of a service (its Padrao in Servicos.Txt). A text that is
// no number names the service and the file; 0, which every rotation would divide by, is
// refused as the division by zero it is.
int DiasDaSequencia(const TipoServ& s);
// The reference date of a sequence table (row 0, the first line of ArqResSeq<n>.Txt); a text
// that is no date names the file and the line.
QDate DataDeReferenciaSeq(const QString& texto, int servico);
int PosicaoNoPadrao(const QDate& referencia, const QDate& data);
void GirarLinhaSeq(int k, int linha, StringGrid& grade);
void GirarGradeSeq(StringGrid& grade, const QDate& referencia, const QDate& novaData);
void ResSeqParaGrade(StringGrid& grade, int n);
void GradeParaResSeq(StringGrid& grade, int n, const QString& data);
void ExcluirResSeq(int numero);
void PosicionarNaGradeSeq(StringGrid& grade, StringGrid& modelo);

// Service, posts and descriptions
void ServParaGrade(int n, StringGrid& grade);
void GradeParaServ(int n, StringGrid& grade);
void QuantPesParaGrade(int n, StringGrid& grade);
void GradeParaQuantPes(int n, StringGrid& grade);
void DescricaoParaGrade(StringGrid& grade, int n);
void GradeParaDescricao(StringGrid& grade, int n, bool nova);

// Helpers
void LimparGrade(StringGrid& grade, int coluna, int linha);
QString PrimeiraPalavra(const QString& texto);
QString Direita(const QString& texto, int n);
void ValidarData(const QString& texto); // shows texto + " >>> Data inválida" when no date
QString DiaDaSemana(int diaDaSemana);   // 1 = Sunday .. 7 = Saturday
int FolgaDoTipo(int indiceTipo);
QString PadraoDoTipo(int indiceTipo);
