// The calendar's fairness on the demo data with three rosters of PORTARIA confirmed over
// December and January: 25/12 and 01/01 tinted and named in the schedule window, in the
// history's roster and in its PDF; the report's Resumo and the history's "Justiça" page agree
// with counts made here from the history files alone; an office holiday added in its window
// shows at once and survives a backup and restore; and the data files are byte for byte those
// of the same run without any office days.

#include "ApoioEscala.h"
#include "data/CopiaDeSeguranca.h"
#include "data/Feriados.h"
#include "schedule/PainelDoCalendario.h"
#include "schedule/UFeriados.h"
#include "schedule/UHistorico.h"
#include "widgets/MarcasDoCalendario.h"

#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTabWidget>

using namespace apoio;

namespace {

// A member's counts: weekdays, Saturdays, Sundays, holidays, nights, all.
using Contas = std::array<int, 6>;

QList<QStringList> LinhasCsv(const QByteArray& bytes) {
    QList<QStringList> linhas;
    for (const QString& l : QString::fromUtf8(bytes).split(QStringLiteral("\r\n")))
        linhas << l.split(u';');
    return linhas;
}

// Counted here from the history files alone: the roster block of each file (its dates row
// "Número;Nome;dd/mm/aaaa...", the weekdays and the turns, then the members until a row without
// a number), each "X" on a day of de..ate classed by the weekday and the holidays given; a
// night is the last turn of the file's service of two or three turns.
QMap<QString, Contas> ContadasAMao(const QString& pasta, const QDate& de, const QDate& ate,
                                   const QSet<QDate>& feriados) {
    QMap<QString, Contas> contas;
    for (const QFileInfo& arquivo : QDir(pasta).entryInfoList({"*.csv"}, QDir::Files)) {
        QFile f(arquivo.filePath());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QList<QStringList> linhas = LinhasCsv(f.readAll());
        int inicio = -1;
        for (int i = 0; i < linhas.size() && inicio < 0; ++i)
            if (linhas[i].value(0) == u"Número" && linhas[i].value(1) == u"Nome") inicio = i;
        if (inicio < 0) continue;
        const QStringList& datas = linhas[inicio];
        const QStringList& turnos = linhas[inicio + 2];
        int ultimoTurno = 0;
        for (int c = 2; c < turnos.size(); ++c)
            ultimoTurno = std::max(ultimoTurno, turnos[c].toInt());
        for (int r = inicio + 3; r < linhas.size() && !linhas[r].value(0).isEmpty(); ++r)
            for (int c = 2; c < linhas[r].size(); ++c) {
                const QDate dia = QDate::fromString(datas.value(c), "dd/MM/yyyy");
                if (linhas[r][c].toUpper() != u"X" || dia < de || dia > ate) continue;
                Contas& conta = contas[linhas[r][0]];
                const int classe = feriados.contains(dia)            ? 3
                                   : dia.dayOfWeek() == Qt::Saturday ? 1
                                   : dia.dayOfWeek() == Qt::Sunday   ? 2
                                                                     : 0;
                ++conta[classe];
                if ((ultimoTurno == 2 || ultimoTurno == 3) && turnos[c].toInt() == ultimoTurno)
                    ++conta[4];
                ++conta[5];
            }
    }
    return contas;
}

// The counts of a grid of the calendar (TabelaDaJustica with nights), by number.
QMap<QString, Contas> DaGrade(const StringGrid& grade) {
    QMap<QString, Contas> contas;
    for (int r = 1; r < grade.rowCount() && !grade.cell(0, r).isEmpty(); ++r)
        if (grade.cell(13, r) != u"0") // a member without duties is not in the hand count
            for (int m = 0; m < 6; ++m)
                contas[grade.cell(0, r)][m] = grade.cell(3 + 2 * m, r).toInt();
    return contas;
}

#ifndef Q_OS_WIN
// The text of a PDF as pdftotext (poppler-utils, a Linux program) reads it.
QString TextoDoPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    if (!p.waitForFinished() || p.exitCode() != 0) return QStringLiteral("(pdftotext falhou)");
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}
// Whether the first page of a PDF, drawn by pdftoppm, shows the colour anywhere.
bool PdfTemACor(const QString& pdf, const QColor& cor) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {"-r", "40", "-f", "1", "-l", "1", pdf});
    if (!p.waitForFinished() || p.exitCode() != 0) return false;
    QImage pagina;
    pagina.loadFromData(p.readAllStandardOutput(), "PPM");
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            if (pagina.pixelColor(x, y) == cor) return true;
    return false;
}
#endif

// The data files of the run without office days, to compare the run with them.
QMap<QString, QByteArray> g_semFeriados;

} // namespace

class TstJusticaCalendario : public SuiteDeEscala {
    Q_OBJECT
private slots:
    void dezembroEJaneiro_data() {
        QTest::addColumn<bool>("comFeriados");
        QTest::newRow("sem dias do escritório") << false;
        QTest::newRow("com um dia do escritório") << true;
    }
    void dezembroEJaneiro() {
        QFETCH(bool, comFeriados);
        auto& [pasta, dialogos] = ambiente();
        QSet<QDate> feriados{QDate(2026, 12, 25), QDate(2027, 1, 1)};
        if (comFeriados) {
            NaJanelaModal(dialogos, janelas().FFeriados, [&](TFFeriados& f) {
                f.CBEstado->escolher(26); // SP: no holiday of its own in December or January
                f.EditData->digitarTexto("24/12");
                f.EditNome->digitarTexto("Véspera de Natal");
                f.BIncluir->click();
                f.BGravar->click();
            });
            feriados << QDate(2026, 12, 24);
        }
        // Three rosters of PORTARIA: 15/12 to 25/12, 26/12 to 05/01, 06/01 to 16/01.
        for (int k = 0; k < 3; ++k)
            NaJanela(dialogos, [&](TFGEscalar& j) {
                Escolher(j, 1);
                j.BEscalarServ->click();
                AtualizarGrades();
                for (int d = 0; d < 11; ++d) {
                    const QDate dia = Conversao::StrToDate(j.EditDe->text()).addDays(d);
                    const QString nome = j.GradeDiasReais->marcaDaColuna(d).descricao;
                    if (dia == QDate(2026, 12, 25))
                        QCOMPARE(nome, QStringLiteral("Natal (feriado)"));
                    if (dia == QDate(2027, 1, 1))
                        QCOMPARE(nome, QStringLiteral("Confraternização Universal (feriado)"));
                    if (dia == QDate(2026, 12, 24))
                        QCOMPARE(nome, comFeriados ? QStringLiteral("Véspera de Natal (feriado)")
                                                   : QString());
                }
                j.BConfirmarServ->click();
                QVERIFY(!j.EscalaPendente);
            });
        QVERIFY(dialogos.erros.isEmpty());
        const QString historico = pasta.caminho(QStringLiteral("Historico"));
        QCOMPARE(QDir(historico).entryList({"*.csv"}, QDir::Files).size(), 3);

        // The report built at the last confirmation: this roster, and the service's whole
        // history up to it, from its first roster on 15/12.
        TFRelatorio& relatorio = *janelas().FRelatorio;
        QCOMPARE(DaGrade(*relatorio.PDiasDoCalendario->SGDiasDaEscala),
                 ContadasAMao(historico, QDate(2027, 1, 6), QDate(2027, 1, 16), feriados));
        QCOMPARE(DaGrade(*relatorio.PDiasDoCalendario->SGDiasDoHistorico),
                 ContadasAMao(historico, QDate(2026, 12, 15), QDate(2027, 1, 16), feriados));
        QCOMPARE(
            relatorio.PDiasDoCalendario->LDiasDoHistorico->text(),
            QStringLiteral("Em todo o histórico do serviço, até esta escala (desde 15/12/2026)"));

        dialogos.arquivoPdf = pasta.caminho("escala.pdf");
        dialogos.nomesParaSalvar << pasta.caminho("natal.pdf") << pasta.caminho("justica.csv");
        NaJanelaModal(dialogos, janelas().FHistorico, [&](TFHistorico& h) {
            // The roster of 15/12 to 25/12: its columns of 25/12 tinted and named.
            int linha = -1;
            for (int r = 1; r < h.SGEscalas->rowCount(); ++r)
                if (h.SGEscalas->cell(1, r) == u"15/12/2026") linha = r;
            QVERIFY(linha > 0);
            h.findChild<Grade*>("SGEscalas")->selecionar(0, linha);
            Grade* escala = h.findChild<Grade*>("SGEscala");
            int natal = 0;
            for (int c = 2; c < h.SGEscala->colCount(); ++c)
                if (h.SGEscala->cell(c, 0) == u"25/12") {
                    ++natal;
                    QCOMPARE(escala->marcaDaColuna(c).descricao, QStringLiteral("Natal (feriado)"));
                    QVERIFY(
                        escala->nomeAcessivel(c, 3).contains(QStringLiteral("Natal (feriado)")));
                }
            QCOMPARE(natal, 2);
            QCOMPARE(DaGrade(*h.PDiasDoCalendario->SGDiasDaEscala),
                     ContadasAMao(historico, QDate(2026, 12, 15), QDate(2026, 12, 25), feriados));
            h.BSalvarPdf->click();

            // "Justiça" over December and January, every service.
            h.PCHistorico->setCurrentWidget(h.TSJustica);
            h.EditDeJustica->digitarTexto("01/12/2026");
            h.EditAteJustica->digitarTexto("31/01/2027");
            h.BCalcularJustica->click();
            QCOMPARE(DaGrade(*h.SGJustica),
                     ContadasAMao(historico, QDate(2026, 12, 1), QDate(2027, 1, 31), feriados));
            QVERIFY(h.LJustica->text().contains(QStringLiteral("Total: média")));
            h.BExportarCsvJustica->click();
        });
#ifndef Q_OS_WIN
        const QString pdf = TextoDoPdf(pasta.caminho("natal.pdf"));
        QVERIFY2(pdf.contains("25/12/2026 - Sex - Natal (feriado)"), qPrintable(pdf));
        // The day lines of the holiday and of the weekends on their tints in the roster.
        QVERIFY(PdfTemACor(pasta.caminho("natal.pdf"),
                           MarcaDoDia(DiaNoCalendario(QDate(2026, 12, 25))).fundo));
        QVERIFY(PdfTemACor(pasta.caminho("natal.pdf"),
                           MarcaDoDia(DiaNoCalendario(QDate(2026, 12, 19))).fundo));
#endif
        const QString csv = QString::fromUtf8(pasta.ler("justica.csv"));
        QVERIFY2(csv.contains("Justiça Todos os serviços 01/12/2026 a 31/01/2027\r\n") &&
                     csv.contains("Número;Nome;Dias no serviço;Dias úteis;±;Sábados;"),
                 qPrintable(csv.left(300)));

        // The data files the roster writes are those of the run without office days.
        const QMap<QString, QByteArray> dados = pasta.arquivosDeDados();
        if (!comFeriados) {
            g_semFeriados = dados;
            return;
        }
        QCOMPARE(Mudados(g_semFeriados, dados), QStringList());
        QVERIFY(dados == g_semFeriados);

        // The office day survives a backup and a restore.
        const QByteArray bytes = pasta.ler(ArqFeriados);
        QTemporaryDir unidade;
        SalvarDados(unidade.path());
        NaJanelaModal(dialogos, janelas().FFeriados, [&](TFFeriados& f) {
            f.findChild<Grade*>("SGFeriados")->selecionar(1, 1);
            dialogos.respostas << true;
            f.BExcluir->click();
            f.BGravar->click();
        });
        QVERIFY(pasta.ler(ArqFeriados) != bytes);
        RecuperarDados(LerCopia(unidade.path()));
        QCOMPARE(pasta.ler(ArqFeriados), bytes);
    }
};

QTEST_MAIN(TstJusticaCalendario)
#include "tst_justica_calendario.moc"
