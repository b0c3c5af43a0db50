// The office's days where the roster is: the window of the office's days (its state, a day
// included and excluded, the question on leaving unsaved), the columns of 25/12 and 01/01
// tinted and named in the schedule window (header and roster, tooltip and screen reader) and
// in the printed report, weekends marked, and an office day added shown at once; the data
// files the same as without it.

#include "ApoioEscala.h"
#include "apoio/ArquivosDeDados.h"
#include "data/Feriados.h"
#include "schedule/UFeriados.h"
#include "widgets/MarcasDoCalendario.h"

#include <QLabel>
#include <QProcess>

using namespace apoio;

namespace {

// The roster's column of turn 1 of a day, and the header's column of that day.
int ColunaDoDia(const TFGEscalar& j, const QDate& dia) {
    for (int c = 2; !j.SGEscalar->cell(c, 0).isEmpty(); ++c)
        if (DataDoTurnoComoData(Conversao::StrToInt(j.SGEscalar->cell(c, 1)),
                                Conversao::StrToInt(j.SGEscalar->cell(c, 0)),
                                TurnosServAtual) == dia)
            return c;
    return -1;
}

#ifndef Q_OS_WIN
// The lines of a PDF as pdftotext (poppler-utils, a Linux program) reads them.
QStringList TextoDoPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    if (!p.waitForFinished() || p.exitCode() != 0) return {QStringLiteral("(pdftotext falhou)")};
    QStringList linhas;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (!l.trimmed().isEmpty()) linhas << l.simplified();
    return linhas;
}
#endif

// Includes a day in the window as a person does.
void Incluir(TFFeriados& f, const QString& data, const QString& nome, int tipo) {
    f.EditData->digitarTexto(data);
    f.EditNome->digitarTexto(nome);
    f.CBTipo->escolher(tipo);
    f.BIncluir->click();
}

} // namespace

class TstFeriados : public SuiteDeEscala {
    Q_OBJECT
private slots:
    void janelaDosFeriados() {
        auto& [pasta, dialogos] = ambiente();
        const auto antes = pasta.arquivosDeDados();
        NaJanelaModal(dialogos, janelas().FFeriados, [&](TFFeriados& f) {
            QCOMPARE(f.windowTitle(), QStringLiteral("Feriados e dias do escritório"));
            QCOMPARE(f.CBEstado->currentText(), QStringLiteral("Nenhum estado"));
            QCOMPARE(f.CBEstado->count(), 28);
            QVERIFY(f.LBAno->linhas().contains("25/12/2026 - Natal (feriado nacional)"));
            f.CBEstado->escolher(26); // SP
            QVERIFY(f.LBAno->linhas().contains(
                "09/07/2026 - Revolução Constitucionalista de 1932 (feriado estadual)"));
            Incluir(f, "25/01", "Aniversário da cidade", 0);
            Incluir(f, "31/02", "Impossível", 0);
            Incluir(f, "08/12/2026", "Padroeira", 1);
            QCOMPARE(f.SGFeriados->cell(0, 1), QStringLiteral("25/01"));
            QCOMPARE(f.SGFeriados->cell(1, 2), QStringLiteral("Padroeira"));
            QCOMPARE(f.SGFeriados->cell(2, 2), QStringLiteral("Ponto facultativo"));
            QVERIFY(f.LBAno->linhas().contains(
                "08/12/2026 - Padroeira (ponto facultativo, do escritório)"));
            // The exclusion asks; "Não" keeps the day.
            f.SGFeriados->rowCount();
            f.findChild<Grade*>("SGFeriados")->selecionar(1, 2);
            QCOMPARE(f.EditNome->text(), QStringLiteral("Padroeira"));
            dialogos.respostas << false;
            f.BExcluir->click();
            QCOMPARE(f.tabela().dias.size(), 2);
            dialogos.respostas << true;
            f.BExcluir->click();
            QCOMPARE(f.tabela().dias.size(), 1);
            // Leaving with the days unsaved asks; "Não" stays.
            dialogos.respostas << false;
            f.BSair->click();
            QVERIFY(f.aberta());
            f.BGravar->click();
            QCOMPARE(f.LGravado->text(), QStringLiteral("Feriados gravados"));
            f.BSair->click();
            QVERIFY(!f.aberta());
        });
        QCOMPARE(dialogos.perguntas,
                 (QStringList{"Excluir da lista o dia 08/12/2026 - Padroeira?",
                              "Excluir da lista o dia 08/12/2026 - Padroeira?",
                              "Os dias alterados não foram gravados.\nSair sem gravar?"}));
        QCOMPARE(
            dialogos.mensagens.join(u'|'),
            QStringLiteral("Data inválida: use dd/mm para todo ano ou dd/mm/aaaa para um só dia"));
        QCOMPARE(LinhasDoArquivo(pasta.ler(ArqFeriados)),
                 (QByteArrayList{"SP", "25/01", "Anivers\xE1rio da cidade", "Feriado"}));
        // Not a data file the roster's files are: those are as they were.
        QCOMPARE(pasta.arquivosDeDados(), antes);
    }

    // 25/12 and 01/01 in a roster over the turn of the year: the header's column and the
    // roster's columns of the day tinted, named in the tooltip and for a screen reader; a
    // weekend marked; the printout says the holiday; an office day added shows at once.
    void escalaEImpressao() {
        auto& [pasta, dialogos] = ambiente();
        dialogos.arquivoPdf = pasta.caminho("relatorio.pdf");
        dialogos.aoAbrir("FRelatorio",
                         [&](Janela& r) { static_cast<TFRelatorio&>(r).Button2->click(); });
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, 1, "20/12/2026", "05/01/2027", &TFGEscalar::BEscalarServ);
            AtualizarGrades();
            const int natal = ColunaDoDia(j, QDate(2026, 12, 25));
            const int anoNovo = ColunaDoDia(j, QDate(2027, 1, 1));
            QVERIFY(natal > 1 && anoNovo > natal);
            for (int c : {natal, anoNovo}) {
                const QString nome = c == natal
                                         ? QStringLiteral("Natal (feriado)")
                                         : QStringLiteral("Confraternização Universal (feriado)");
                for (int t = 0; t < TurnosServAtual; ++t) {
                    QCOMPARE(j.GradeEscalar->marcaDaColuna(c + t).descricao, nome);
                    QCOMPARE(j.GradeEscalar->marcaDaColuna(c + t).fundo,
                             MarcaDoDia(DiaNoCalendario(QDate(2026, 12, 25))).fundo);
                }
                const int dia = (c - 2) / TurnosServAtual;
                QCOMPARE(j.GradeDiasReais->marcaDaColuna(dia).descricao, nome);
                QVERIFY(j.GradeDiasReais->nomeAcessivel(dia, 0).contains(nome));
                QVERIFY(j.GradeEscalar->nomeAcessivel(c, 2).contains(nome));
            }
            // 26/12/2026 is a Saturday, 22/12 a Tuesday.
            QCOMPARE(j.GradeDiasReais->marcaDaColuna(6).descricao, QStringLiteral("sábado"));
            QCOMPARE(j.GradeDiasReais->marcaDaColuna(7).descricao, QStringLiteral("domingo"));
            QCOMPARE(j.GradeDiasReais->marcaDaColuna(2).descricao, QString());
            j.BRelatorioServ->click();
        });
        QVERIFY(pasta.ler("relatorio.pdf").startsWith("%PDF"));
#ifndef Q_OS_WIN
        const QString pdf = TextoDoPdf(pasta.caminho("relatorio.pdf")).join(u' ');
        QVERIFY2(pdf.contains("25/12/2026 - Sex - Natal (feriado)"), qPrintable(pdf));
        QVERIFY2(pdf.contains("01/01/2027 - Sex - Confraternização Universal (feriado)"),
                 qPrintable(pdf));
        QVERIFY(pdf.contains("22/12/2026 - Ter Turno 1"));
#endif
        // An office day, saved in its window, shows at once in the schedule window.
        NaJanelaModal(dialogos, janelas().FFeriados, [&](TFFeriados& f) {
            Incluir(f, "22/12", "Dia do Escritório", 0);
            f.BGravar->click();
        });
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, 1, "20/12/2026", "05/01/2027", &TFGEscalar::BEscalarServ);
            AtualizarGrades();
            QCOMPARE(j.GradeDiasReais->marcaDaColuna(2).descricao,
                     QStringLiteral("Dia do Escritório (feriado)"));
        });
    }
};

QTEST_MAIN(TstFeriados)
#include "tst_feriados.moc"
