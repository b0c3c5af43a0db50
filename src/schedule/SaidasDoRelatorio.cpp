/*
 * Turns a roster, its summary, its duties or a monthly sheet into printouts, PDF, CSV and calendar
 * files. The entry points that talk to the user refuse empty input where they test for it, ask for
 * a printer, file or folder, build the content and report a failure in a message. Report text of
 * every kind goes through ImprimirLinhasEm, and the monthly sheet through PintarQuadroMensal; both
 * lay out the pages before they open the painter. PDFs made with QPrinter are painted to a
 * temporary name and then concluded, while other exports are built in memory and handed over as
 * bytes.
 */
#include "schedule/SaidasDoRelatorio.h"

#include "data/ArquivoTexto.h"
#include "data/Arquivos.h"
#include "data/Relogio.h"
#include "rules/Calendario.h"
#include "rules/Historico.h"
#include "rules/RelatorioEscala.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/MarcasDoCalendario.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>

// The extern declaration in the header gives this constant external linkage; without it, a const
// at namespace scope would be private to its source file.
const QString MensagemSemEscala = QStringLiteral("Não há escala no relatório para exportar");

namespace {

const QString MensagemNaoGravou = QStringLiteral("Não foi possível gravar o arquivo %1: %2");

// A PDF ends with its end-of-file mark: one the disk cut short lacks it.
bool PdfCompleto(const QString& caminho) {
    // The mark takes five bytes, so reading the last eight leaves room for up to three more, such
    // as a line ending. The size test also keeps the seek from going to a negative position.
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly) || arquivo.size() < 8) return false;
    arquivo.seek(arquivo.size() - 8);
    return arquivo.read(8).contains("%%EOF");
}

// An empty text from GravarArquivoExportado means success; otherwise the text is the reason, shown
// as %2 after the file's path.
void Gravar(const QString& nome, const QByteArray& bytes) {
    const QString erro = GravarArquivoExportado(nome, bytes);
    if (!erro.isEmpty())
        Dialogos::atual().mensagem(MensagemNaoGravou.arg(QDir::toNativeSeparators(nome), erro));
}

// The tint of a report's day line ("dd/mm/aaaa - Sab ..."): its day's in the roster's
// columns; none for a weekday or any other line.
QColor TintaDaLinha(const QString& linha) {
    // The expression is static so that it is compiled once, not for each printed line. It checks
    // only the shape: "15/12/2026 - Ter" passes, and so does "31/02/2026 - ", which the isValid
    // test below then drops.
    static const QRegularExpression linhaDoDia(QStringLiteral("^(\\d\\d/\\d\\d/\\d{4}) - "));
    const QRegularExpressionMatch m = linhaDoDia.match(linha);
    if (!m.hasMatch()) return {};
    const QDate dia = QDate::fromString(m.captured(1), QStringLiteral("dd/MM/yyyy"));
    if (!dia.isValid()) return {};
    return MarcaDoDia(DiaNoCalendario(dia)).fundo;
}

} // namespace

namespace {

// Works on QPagedPaintDevice so that a QPrinter and a QPdfWriter give the same page. The
// resolution comes as a parameter because that base class offers no resolution() of its own.
// Returns false only when the painter cannot start on the device.
bool ImprimirLinhasEm(QPagedPaintDevice& impressora, int resolucao, int escala,
                      const QString& nomeServico, const QStringList& linhas,
                      const QString& subtituloDado) {
    const QRect pagina = impressora.pageLayout().paintRectPixels(resolucao);
    const int k = UnidadeDaImpressao(escala, pagina.width());
    QFont fonte(FonteDaImpressao);
    // A font's pixel size must be above zero, so the sign of the height is dropped and a height of
    // 0 becomes 1.
    fonte.setPixelSize(std::max(1, std::abs(AlturaDaFonte(k))));
    // Measured against the device itself, so the widths come in the same pixels as the page
    // rectangle.
    const QFontMetrics medidas(fonte, &impressora);
    const QString subtitulo =
        subtituloDado.isEmpty() ? SubtituloDaImpressao(nomeServico, linhas) : subtituloDado;
    const QList<TextoImpresso> textos =
        DisporImpressao(LinhasComOsDiasMarcados(linhas), subtitulo, k, pagina.size(),
                        [&medidas](const QString& t) { return medidas.horizontalAdvance(t); });
    QPainter pintor;
    if (!pintor.begin(&impressora)) return false;
    pintor.setFont(fonte);
    // drawText at a point takes the baseline, not the top: a text placed at 100 with an ascent of
    // 30 is drawn at 130.
    const int ascendente = medidas.ascent();
    int paginaAtual = 1;
    // Page 1 is open as soon as the painter begins, so newPage is called only when the page number
    // changes. This relies on the texts coming in page order.
    for (const TextoImpresso& t : textos) {
        if (t.pagina != paginaAtual) {
            impressora.newPage();
            paginaAtual = t.pagina;
        }
        // A weekend's or a holiday's day line on the tint of its column in the roster, so the
        // page shows those days as the window does; the text stays the report's.
        const QColor tinta = TintaDaLinha(t.texto);
        // A default QColor is invalid, which is how an untinted line skips the fill. The fill
        // comes before the text, or it would cover it.
        if (tinta.isValid())
            pintor.fillRect(QRect(t.x, t.y, medidas.horizontalAdvance(t.texto), medidas.height()),
                            tinta);
        pintor.drawText(t.x, t.y + ascendente, t.texto); // y is the top of the text
    }
    // Ending the painter finishes the document, so a caller that printed to a file can read its
    // end right after this returns.
    pintor.end();
    return true;
}

} // namespace

bool ImprimirLinhas(QPrinter& impressora, int escala, const QString& nomeServico,
                    const QStringList& linhas, const QString& subtituloDado) {
    return ImprimirLinhasEm(impressora, impressora.resolution(), escala, nomeServico, linhas,
                            subtituloDado);
}

bool ImprimirComDialogo(int escala, const QString& nomeServico, const QStringList& linhas,
                        const QString& subtitulo) {
    // The same printer object goes to the dialog and then to the layout, so the page and
    // resolution used are those it has after the dialog.
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setCopyCount(1);
    impressora.setDocName(TituloImpressao);
    if (!Dialogos::atual().dialogoImpressao(impressora)) return false; // cancelled
    if (!ImprimirLinhas(impressora, escala, nomeServico, linhas, subtitulo)) {
        Dialogos::atual().mensagem(QStringLiteral("Não foi possível imprimir o relatório"));
        return false;
    }
    return true;
}

// The dates start at the third column of the first row, so a row of fewer than three cells has no
// days. A row ending in 15/12/2026, 16/12/2026, 17/12/2026 gives "15/12/2026 a 17/12/2026"; with a
// single day, both ends are that day. The three texts go in one arg call, so a "%2" inside the
// service's name is not replaced.
QString NomeDaEscala(const QString& nomeServico, const TabelaCsv& escala) {
    const QString servico = nomeServico.trimmed();
    if (escala.isEmpty() || escala[0].size() < 3) return servico;
    return QStringLiteral("%1 %2 a %3").arg(servico, escala[0][2], escala[0].last());
}

namespace {

// The file name offered for an export of a roster: its name, the dates written with "-".
QString ArquivoDaEscala(const QString& nomeDaEscala, const QString& extensao) {
    // The slashes are replaced before the general clean-up, so 15/12/2026 becomes 15-12-2026
    // whatever that does with a slash.
    return SemCaracteresDeArquivo(QString(nomeDaEscala).replace(u'/', u'-')) + extensao;
}

} // namespace

void SalvarPdf(int escala, const QString& nomeServico, const QStringList& linhas,
               const QString& nomeDaEscala, const QString& subtitulo) {
    if (linhas.isEmpty()) {
        Dialogos::atual().mensagem(MensagemSemEscala);
        return;
    }
    const QString nome = Dialogos::atual().arquivoParaGravar(
        QStringLiteral("Salvar PDF"), ArquivoDaEscala(nomeDaEscala, QStringLiteral(".pdf")),
        QStringLiteral("PDF (*.pdf)"));
    // An empty name means no file was chosen, and the export ends without a message.
    if (nome.isEmpty()) return;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(TituloImpressao);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    // Printed beside the file and put in its place only when whole, as every export is.
    impressora.setOutputFileName(TemporarioDeExportacao(nome));
    const bool impresso = ImprimirLinhas(impressora, escala, nomeServico, linhas, subtitulo);
    // The file's end is checked only when printing succeeded. Either failure passes false to
    // ConcluirExportacao, whose text, when not empty, is the reason shown.
    const QString erro =
        ConcluirExportacao(nome, impresso && PdfCompleto(TemporarioDeExportacao(nome)));
    if (!erro.isEmpty())
        Dialogos::atual().mensagem(MensagemNaoGravou.arg(QDir::toNativeSeparators(nome), erro));
}

void ExportarCsv(const TabelaCsv& escala, const TabelaCsv& resumo, const QString& nomeDaEscala) {
    if (escala.isEmpty()) {
        Dialogos::atual().mensagem(MensagemSemEscala);
        return;
    }
    const QString nome = Dialogos::atual().arquivoParaGravar(
        QStringLiteral("Exportar CSV"), ArquivoDaEscala(nomeDaEscala, QStringLiteral(".csv")),
        QStringLiteral("Planilha CSV (*.csv)"));
    if (nome.isEmpty()) return;
    // The heading is a table of one row with one cell, so it can be joined with the roster and the
    // summary in that order.
    const TabelaCsv titulo{{QStringLiteral("Escala do serviço ") + nomeDaEscala}};
    Gravar(nome, TextoCsv({titulo, escala, resumo}));
}

void ExportarAgenda(const QList<Plantao>& plantoes, const QString& sugestao,
                    const QString& nomeDaAgenda) {
    if (plantoes.isEmpty()) {
        Dialogos::atual().mensagem(QStringLiteral("Não há serviços para exportar na agenda"));
        return;
    }
    const QString nome = Dialogos::atual().arquivoParaGravar(
        QStringLiteral("Exportar Agenda"), sugestao, QStringLiteral("Agenda iCalendar (*.ics)"));
    if (nome.isEmpty()) return;
    // AplicarHorarios changes the list it is given, so it works on a copy and the caller's duties
    // stay as they were.
    QList<Plantao> comHorarios = plantoes;
    AplicarHorarios(comHorarios, HorariosDosTurnos());
    Gravar(nome, AgendaIcs(comHorarios, Relogio::agora(), nomeDaAgenda));
}

void ExportarTabelaCsv(const QString& titulo, const TabelaCsv& tabela, const QString& nome) {
    // The first row is the column headings, so a table needs a second row to have anything to
    // export.
    if (tabela.size() < 2) {
        Dialogos::atual().mensagem(QStringLiteral("Não há contagem para exportar"));
        return;
    }
    const QString arquivo = Dialogos::atual().arquivoParaGravar(
        QStringLiteral("Exportar CSV"), ArquivoDaEscala(nome, QStringLiteral(".csv")),
        QStringLiteral("Planilha CSV (*.csv)"));
    if (arquivo.isEmpty()) return;
    Gravar(arquivo, TextoCsv({TabelaCsv{{titulo}}, tabela}));
}

namespace {

// Asks MarcaDoDia for a made-up day with only its type set, so the sheet follows the roster's
// colours if they change. Numbers other than 1 and 2 fall to the grey.
QColor CorDaTinta(int tinta) {
    const auto doDia = [](TipoDeDia tipo) {
        DiaDoCalendario dia;
        dia.tipo = tipo;
        return MarcaDoDia(dia).fundo;
    };
    switch (tinta) {
    case 1: // a weekend, as the roster's grid marks it
        return doDia(TipoDeDia::Sabado);
    case 2: // a holiday or ponto facultativo, in the lighter of the roster's two tints
        return doDia(TipoDeDia::PontoFacultativo);
    default:
        return QColor(0xEE, 0xEE, 0xEE); // the heading
    }
}

// The margins are 10 mm on each side, which leaves 277 by 190 mm of the 297 by 210 sheet. It must
// run before the page is measured, since the layout uses the paint rectangle.
void PaginaDoQuadroEmA4(QPagedPaintDevice& dispositivo) {
    dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

} // namespace

// Lays the whole sheet out first, then paints it piece by piece. Bold text is wider, so the layout
// measures each text with the metrics of the weight it will be drawn in.
bool PintarQuadroMensal(QPagedPaintDevice& dispositivo, int resolucao, const QuadroMensal& quadro,
                        const QDate& hoje) {
    const QRect pagina = dispositivo.pageLayout().paintRectPixels(resolucao);
    QFont fonte(FonteDaImpressao);
    fonte.setPixelSize(AlturaDaFonteDoQuadro(pagina.size()));
    QFont negrito = fonte;
    negrito.setBold(true);
    const QFontMetrics medidas(fonte, &dispositivo);
    const QFontMetrics medidasNegrito(negrito, &dispositivo);
    const QList<PaginaDoQuadro> paginas =
        DisporQuadroMensal(quadro, pagina.size(), hoje, [&](const QString& t, bool emNegrito) {
            return (emNegrito ? medidasNegrito : medidas).horizontalAdvance(t);
        });
    QPainter pintor;
    if (!pintor.begin(&dispositivo)) return false;
    pintor.setPen(Qt::black);
    for (qsizetype p = 0; p < paginas.size(); ++p) {
        // The device already has its first page when painting begins; calling newPage for it too
        // would leave a blank sheet in front.
        if (p > 0) dispositivo.newPage();
        // The pieces are painted in list order and a later one covers an earlier one, so a
        // background has to come before the text that lies on it.
        for (const PecaDoQuadro& peca : paginas[p]) {
            switch (peca.tipo) {
            case PecaDoQuadro::Fundo:
                pintor.fillRect(peca.area, CorDaTinta(peca.tinta));
                break;
            case PecaDoQuadro::Traco:
                // Strokes are filled rectangles, so their thickness is that of the area laid out
                // and does not depend on a pen width.
                pintor.fillRect(peca.area, Qt::black);
                break;
            case PecaDoQuadro::Texto:
                pintor.setFont(peca.negrito ? negrito : fonte);
                pintor.drawText(peca.area,
                                int(peca.alinharAEsquerda ? Qt::AlignLeft : Qt::AlignHCenter) |
                                    Qt::AlignVCenter,
                                peca.texto);
                break;
            }
        }
    }
    pintor.end();
    return true;
}

bool ImprimirQuadroMensal(const QuadroMensal& quadro) {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setCopyCount(1);
    impressora.setDocName(TituloDoQuadro(quadro.ano, quadro.mes));
    // Set before the dialog, so landscape A4 is the starting choice and a change made there is not
    // overwritten. The sheet is measured afterwards, on the page the printer then has.
    PaginaDoQuadroEmA4(impressora);
    if (!Dialogos::atual().dialogoImpressao(impressora)) return false;
    if (!PintarQuadroMensal(impressora, impressora.resolution(), quadro, Relogio::hoje())) {
        Dialogos::atual().mensagem(QStringLiteral("Não foi possível imprimir o quadro mensal"));
        return false;
    }
    return true;
}

void SalvarPdfQuadroMensal(const QuadroMensal& quadro) {
    const QString nome = Dialogos::atual().arquivoParaGravar(
        QStringLiteral("Salvar PDF"),
        SemCaracteresDeArquivo(TituloDoQuadro(quadro.ano, quadro.mes)) + QStringLiteral(".pdf"),
        QStringLiteral("PDF (*.pdf)"));
    if (nome.isEmpty()) return;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(TituloDoQuadro(quadro.ano, quadro.mes));
    impressora.setOutputFormat(QPrinter::PdfFormat);
    PaginaDoQuadroEmA4(impressora);
    // Painted under the temporary name; the chosen name is touched only through
    // ConcluirExportacao, which is told whether the PDF came out whole.
    impressora.setOutputFileName(TemporarioDeExportacao(nome));
    const bool impresso =
        PintarQuadroMensal(impressora, impressora.resolution(), quadro, Relogio::hoje());
    const QString erro =
        ConcluirExportacao(nome, impresso && PdfCompleto(TemporarioDeExportacao(nome)));
    if (!erro.isEmpty())
        Dialogos::atual().mensagem(MensagemNaoGravou.arg(QDir::toNativeSeparators(nome), erro));
}

// Returns an empty array when the page cannot be painted, which PublicarEscala takes as a failure
// and stops on.
QByteArray PdfDaPublicacao(const PublicacaoDoIntegrante& integrante,
                           const EscalaConfirmada& escala) {
    QByteArray bytes;
    QBuffer saida(&bytes);
    saida.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the bytes are returned and while the buffer
        // it writes to still exists.
        QPdfWriter pdf(&saida);
        // Set before the page is measured: at 1200 dots per inch, the 190 mm between the margins
        // are about 8976 pixels across.
        pdf.setResolution(1200);
        pdf.setTitle(TituloImpressao);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        if (!ImprimirLinhasEm(pdf, pdf.resolution(), 1, escala.nomeServico,
                              LinhasDaPublicacao(integrante),
                              SubtituloDaPublicacao(integrante, escala)))
            return {};
    }
    return bytes;
}

// Adds two entries per member, the calendar and then the page; PublicarEscala halves the list's
// size to count members. The time is read once, so all the calendars are given the same moment.
QList<QPair<QString, QByteArray>>
ArquivosDaPublicacao(const QList<PublicacaoDoIntegrante>& integrantes,
                     const EscalaConfirmada& escala, const QString& pasta, bool lembrete) {
    QList<QPair<QString, QByteArray>> arquivos;
    const QDir dir(pasta);
    const QDateTime agora = Relogio::agora();
    for (const PublicacaoDoIntegrante& i : integrantes) {
        arquivos.append({dir.filePath(i.arquivo + QStringLiteral(".ics")),
                         AgendaDaPublicacao(i, escala.nomeServico, agora, lembrete)});
        arquivos.append(
            {dir.filePath(i.arquivo + QStringLiteral(".pdf")), PdfDaPublicacao(i, escala)});
    }
    return arquivos;
}

// Builds every file in memory before writing one, so a failed PDF or a "no" to replacing leaves
// the existing files untouched. An empty folder answer ends it silently.
void PublicarEscala(const EscalaConfirmada& escala, bool lembrete) {
    // Worked out once: it reads the records the roster replaced.
    const QList<PublicacaoDoIntegrante> integrantes = PublicacaoDaEscala(escala);
    if (integrantes.isEmpty()) {
        Dialogos::atual().mensagem(QStringLiteral("Não há serviços na escala para publicar"));
        return;
    }
    const QString pasta = Dialogos::atual().pastaParaGravar(
        QStringLiteral("Publicar"),
        SemCaracteresDeArquivo(
            NomeDaEscala(escala.nomeServico, escala.escala).replace(u'/', u'-')));
    if (pasta.isEmpty()) return;
    // The folder is tested both as itself and through a file name inside it; either match refuses
    // the publication before a folder is created.
    if (EhPastaDoHistorico(pasta) ||
        EhPastaDoHistorico(QDir(pasta).filePath(QStringLiteral("x")))) {
        Dialogos::atual().mensagem(Dialogos::MensagemPastaDoHistorico);
        return;
    }
    // mkpath also succeeds when the folder is already there, so false means it could not be made.
    if (!QDir().mkpath(pasta)) {
        Dialogos::atual().mensagem(QStringLiteral("Não foi possível criar a pasta %1")
                                       .arg(QDir::toNativeSeparators(pasta)));
        return;
    }
    const QList<QPair<QString, QByteArray>> arquivos =
        ArquivosDaPublicacao(integrantes, escala, pasta, lembrete);
    int existentes = 0;
    for (const auto& [caminho, bytes] : arquivos) {
        if (bytes.isEmpty()) {
            Dialogos::atual().mensagem(MensagemNaoGravou.arg(
                QDir::toNativeSeparators(caminho), QStringLiteral("o PDF não pôde ser feito")));
            return;
        }
        // The bool adds 1 for each file already there, so one question with the total covers them
        // all.
        existentes += QFileInfo::exists(caminho);
    }
    // Each arg call fills the lowest marker left, so the count goes to %1 and the folder to %2,
    // although %2 comes first in the sentence.
    if (existentes > 0 &&
        !Dialogos::atual().pergunta(
            QStringLiteral("Já existem na pasta %2 %1 arquivo(s) com os nomes desta "
                           "publicação.\nDeseja substituí-los?")
                .arg(existentes)
                .arg(QDir::toNativeSeparators(pasta))))
        return;
    const QString erro = GravarArquivosExportados(arquivos);
    if (!erro.isEmpty()) {
        Dialogos::atual().mensagem(erro);
        return;
    }
    // One arg fills both places of %1: ten files are five members, shown as 5 calendars and 5
    // PDFs.
    Dialogos::atual().mensagem(QStringLiteral("Escala publicada: %1 agendas e %1 PDFs em %2")
                                   .arg(arquivos.size() / 2)
                                   .arg(QDir::toNativeSeparators(pasta)));
}
