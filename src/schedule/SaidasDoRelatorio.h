#pragma once
// What the user takes away from a roster: the printout of its report, the CSV of the roster
// and its summary, the report as a PDF and the calendar file of its duties. The report window
// and the history window both give them, through these helpers; each asks for its file or
// printer, writes it as the data layer writes exports (whole or not at all), and says what
// went wrong.

#include "rules/Agenda.h"
#include "rules/ExportacaoEscala.h"
#include "rules/Publicacao.h"
#include "rules/QuadroMensal.h"

#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPrinter;

extern const QString MensagemSemEscala;

// The report lines on the pages of the printer, laid out as the printout (the title, the
// service's name and the lines from the third on); false when the printer (or the PDF file)
// cannot be opened.
bool ImprimirLinhas(QPrinter& impressora, int escala, const QString& nomeServico,
                    const QStringList& linhas, const QString& subtitulo = QString());
// Asks for the printer and prints; true when printed (false: cancelled, or the message said
// why not).
// subtitulo: the line under the title, when it is not the service and the report's period.
bool ImprimirComDialogo(int escala, const QString& nomeServico, const QStringList& linhas,
                        const QString& subtitulo = QString());
// What a roster is called in the names of its exports and the CSV's heading line: its service
// and period, "PORTARIA 15/12/2026 a 17/12/2026", from the dates row of the roster as a table;
// the service alone when the table has no days.
QString NomeDaEscala(const QString& nomeServico, const TabelaCsv& escala);
// Asks for a file name (offered: the roster's name, nomeDaEscala) and writes the PDF of the
// report there.
void SalvarPdf(int escala, const QString& nomeServico, const QStringList& linhas,
               const QString& nomeDaEscala, const QString& subtitulo = QString());
// Asks for a file name (offered: nome) and writes a table as CSV under its heading line.
void ExportarTabelaCsv(const QString& titulo, const TabelaCsv& tabela, const QString& nome);
// Asks for a file name (offered: the roster's name) and writes the roster and its summary as
// CSV, under a heading line that names the service and the period.
void ExportarCsv(const TabelaCsv& escala, const TabelaCsv& resumo, const QString& nomeDaEscala);
// Asks for a file name (sugestao) and writes the calendar file of the duties.
void ExportarAgenda(const QList<Plantao>& plantoes, const QString& sugestao,
                    const QString& nomeDaAgenda);

// The monthly sheet on the pages of a device (a printer or a PDF writer), A4 landscape, as
// DisporQuadroMensal lays it out; false when the device cannot be painted on.
bool PintarQuadroMensal(QPagedPaintDevice& dispositivo, int resolucao, const QuadroMensal& quadro,
                        const QDate& hoje);
// Asks for the printer and prints the monthly sheet; true when printed.
bool ImprimirQuadroMensal(const QuadroMensal& quadro);
// Asks for a file name and writes the monthly sheet there as PDF.
void SalvarPdfQuadroMensal(const QuadroMensal& quadro);

// The page of one member's duties as a PDF, in memory.
QByteArray PdfDaPublicacao(const PublicacaoDoIntegrante& integrante,
                           const EscalaConfirmada& escala);
// What a publication writes: per member of the record (PublicacaoDaEscala), his calendar
// "<file>.ics" and his page "<file>.pdf", in the folder given (paths).
QList<QPair<QString, QByteArray>>
ArquivosDaPublicacao(const QList<PublicacaoDoIntegrante>& integrantes,
                     const EscalaConfirmada& escala, const QString& pasta, bool lembrete);
// "Publicar": asks for the folder, once whether to replace the files of the same names there
// ("Não" leaves them), and writes every member's calendar and page, all together or none.
void PublicarEscala(const EscalaConfirmada& escala, bool lembrete);
