// The report window: the lines of a shift roster, this roster's duties per member, the copy
// of the accumulated counters, the page layout of the printout in units of k, and printing
// to a PDF through the print dialog (cancel, a bad scale, several pages); the export of the
// report to CSV and to PDF, and the question before a file is replaced.

#include "ApoioEscala.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "rules/ExportacaoEscala.h"
#include "rules/RelatorioEscala.h"
#include "rules/ResumoJustica.h"
#include "widgets/GraficoDeBarras.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QScrollArea>

using namespace apoio;

namespace {

// Two days of service 1 with two turns, marks typed by hand (no run needed to build a report).
void RosterAMao(TFGEscalar& j) {
    StringGrid& g = *j.SGEscalar;
    const QStringList posicoes{"18", "19", "20", "21"};
    for (int c = 0; c < 4; ++c) {
        g.setCell(2 + c, 0, posicoes[c]);
        g.setCell(2 + c, 1, QString::number(c % 2 + 1));
    }
    g.setCell(2, 2, "X");
    g.setCell(2, 3, "x");
    g.setCell(4, 2, "X");
    g.setCell(5, 4, "X");
    j.SGFaltaEscalar->setCell(3, 0, "2");
    j.EscalaPendente = j.EscalaConcluida = true; // as a run that went to its end leaves it
}

int PaginasDoPdf(const QByteArray& pdf) {
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page>") +
               pdf.count("/Type /Page "));
}

// The text of one page of a PDF, as pdftotext (poppler-utils) reads it: its non-empty lines,
// without the blanks the layout puts around them.
QStringList TextoDoPdf(const QString& pdf, int pagina) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {"-layout", "-f", QString::number(pagina), "-l", QString::number(pagina), pdf, "-"});
    if (!p.waitForFinished() || p.exitCode() != 0) return {QStringLiteral("(pdftotext falhou)")};
    QStringList linhas;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (!l.trimmed().isEmpty() && l.trimmed() != u"\f") linhas << l.trimmed();
    return linhas;
}

const QString PerguntaSubstituir = QStringLiteral("O arquivo %1 já existe.\nDeseja substituí-lo?");

} // namespace

class TstRelatorio : public SuiteDeEscala {
    Q_OBJECT
private slots:
    void relatorioDeTurnos() {
        auto& [pasta, dialogos] = ambiente();
        QStringList linhas;
        QString contagem1, contagem2, acumulado, n1, n2, n3;
        bool contadoresVisiveis = false;
        dialogos.aoAbrir("FRelatorio", [&](Janela& r) {
            auto& rel = static_cast<TFRelatorio&>(r);
            linhas = rel.linhas();
            for (int k = 1; k <= MaxPes; ++k) {
                if (rel.SGRelatorio->cell(0, k) == n1)
                    contagem1 = Linha(*rel.SGRelatorio, k, 0, 10);
                if (rel.SGRelatorio->cell(0, k) == n2) contagem2 = Linha(*rel.SGRelatorio, k, 0, 4);
            }
            acumulado = Linha(*rel.SGResSv, 0, 0, 4) + " / " + Linha(*rel.SGResSv, 1, 0, 5);
            contadoresVisiveis = rel.SGResSv && rel.findChild<Grade*>("SGResSv")->isVisible();
            rel.BSair->click();
        });
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 1);
            n1 = j.SGEscalar->cell(0, 2);
            n2 = j.SGEscalar->cell(0, 3);
            n3 = j.SGEscalar->cell(0, 4);
            RosterAMao(j);
            j.BRelatorioServ->click();
        });
        QVERIFY(dialogos.mensagens.isEmpty());
        const QString n101 = n1 + " - " + NomeDoIntegrante(n1);
        const QString n105 = n2 + " - " + NomeDoIntegrante(n2);
        const QString n109 = n3 + " - " + NomeDoIntegrante(n3);
        QVERIFY(!NomeDoIntegrante(n3).isEmpty());
        QCOMPARE(linhas, (QStringList{"Relatório da Escalação", "", "10/01/2011 - Seg", "Turno 1:",
                                      n101, n105, "Turno 2:", "Falta escalar: 2 pessoa(s)", "",
                                      "11/01/2011 - Ter", "Turno 1:", n101, "Turno 2:", n109}));
        QCOMPARE(contagem1, n1 + " 2 2 0 0 0 0 0 0 0 0");
        QCOMPARE(contagem2, n2 + " 1 1 0 0");
        QVERIFY(contadoresVisiveis);
        QCOMPARE(acumulado.section(" / ", 0, 0), QStringLiteral("Número Total Tot1 Tot2 Tot3"));
        // Columns 0 to 4 of the counters are copied, the others stay empty.
        QCOMPARE(acumulado.section(" / ", 1, 1).split(u' ').last(), QStringLiteral("."));
    }

    // The fairness chart shows every member and the mean's caption, however short the window:
    // it is never drawn shorter than its bars, and scrolls instead.
    void graficoInteiro() {
        auto& [pasta, dialogos] = ambiente();
        int barras = 0, membros = 0;
        dialogos.aoAbrir("FRelatorio", [&](Janela& r) {
            auto& rel = static_cast<TFRelatorio&>(r);
            rel.PCRelatorio->setCurrentWidget(rel.TSResumo);
            rel.resize(rel.width(), 420);
            QCoreApplication::processEvents();
            barras = int(rel.GBResumo->barras().size());
            QVERIFY(rel.GBResumo->height() >= rel.GBResumo->sizeHint().height());
            auto* area = qobject_cast<QScrollArea*>(rel.GBResumo->parentWidget()->parentWidget());
            QVERIFY(area);
            QVERIFY(area->viewport()->height() < rel.GBResumo->height()); // it scrolls
            rel.BSair->click();
        });
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 1);
            for (int r = 2; r <= UltimaLinhaDeIntegrante(*j.SGEscalar); ++r)
                membros += !j.SGEscalar->cell(0, r).isEmpty();
            RosterAMao(j);
            j.BRelatorioServ->click();
        });
        QCOMPARE(barras, membros);
    }

    // Choosing a service clears the report; without a pending run "Relatorio" shows it as is.
    void escolherServicoLimpaORelatorio() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 1);
            RosterAMao(j);
            janelas().FRelatorio->MontarRelatorioServ(*j.SGEscalar, *j.SGFaltaEscalar);
            QVERIFY(janelas().FRelatorio->LBRelatorio->count() > 0);
            Escolher(j, 3);
            QCOMPARE(janelas().FRelatorio->LBRelatorio->count(), 0);
            QCOMPARE(janelas().FRelatorio->SGRelatorio->cell(1, 1), QString());
        });
    }

    void unidade_data() {
        QTest::addColumn<int>("escala");
        QTest::addColumn<int>("largura");
        QTest::addColumn<int>("k");
        QTest::newRow("2400") << 1 << 2400 << 1;
        QTest::newRow("4800") << 1 << 4800 << 2;
        QTest::newRow("1,5 vai a 2") << 1 << 3600 << 2;
        QTest::newRow("2,5 vai a 2") << 1 << 6000 << 2;
        QTest::newRow("0,5 vai a 0") << 1 << 1200 << 0;
        QTest::newRow("escala 3") << 3 << 4000 << 5;
        QTest::newRow("negativa") << -1 << 2400 << -1;
    }
    void unidade() {
        QFETCH(int, escala);
        QFETCH(int, largura);
        QFETCH(int, k);
        QCOMPARE(UnidadeDaImpressao(escala, largura), k);
    }

    // The printed pages, with texts 20 pixels a character at k = 1 on a page 2400 wide: the
    // widest line with " (continuação)" is 320, so 5 columns 452 apart from x = 100. Every
    // page is headed (title and subtitle centred, the page number at the right); a day goes
    // whole into the next column when it does not fit, and only a day longer than a column is
    // split, under its day line again.
    void disposicao_data() {
        QTest::addColumn<int>("altura");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QStringList>("esperado"); // "texto x y página"
        const QStringList cabecalho{"Escala de Serviço 1030 150 1", "PORTARIA 1120 205 1",
                                    "Página 1 de 1 2040 150 1"};
        const QStringList doisDias{"Relatório da Escalação", "", "D1", "a", "b", "", "D2", "c"};
        QTest::newRow("uma coluna")
            << 3000 << doisDias
            << cabecalho + QStringList{"D1 100 285 1", "a 100 335 1", "b 100 385 1", "D2 100 460 1",
                                       "c 100 510 1"};
        // 600 high: lines must end by 450.
        QTest::newRow("o dia inteiro na coluna seguinte")
            << 600 << doisDias
            << cabecalho + QStringList{"D1 100 285 1", "a 100 335 1", "b 100 385 1", "D2 552 285 1",
                                       "c 552 335 1"};
        // 2200 between the margins: a name of 150 characters is cut to 109 and "…".
        QTest::newRow("nome comprido cortado na margem")
            << 3000 << QStringList{"Relatório da Escalação", "", "D1", QString(150, u'N')}
            << cabecalho +
                   QStringList{"D1 100 285 1", QString(109, u'N') + QStringLiteral("… 100 335 1")};
        QTest::newRow("dia maior que a coluna")
            << 600 << QStringList{"Relatório da Escalação", "", "D1", "a", "b", "c", "d"}
            << cabecalho + QStringList{"D1 100 285 1", "a 100 335 1",
                                       "b 100 385 1",  "D1 (continuação) 552 285 1",
                                       "c 552 335 1",  "d 552 385 1"};
        QStringList seisDias{"Relatório da Escalação"};
        for (int d = 1; d <= 6; ++d) seisDias << "" << QStringLiteral("D%1").arg(d) << "x";
        QStringList duasPaginas;
        for (int p = 1; p <= 2; ++p) {
            duasPaginas << QStringLiteral("Escala de Serviço 1030 150 %1").arg(p)
                        << QStringLiteral("PORTARIA 1120 205 %1").arg(p)
                        << QStringLiteral("Página %1 de 2 2040 150 %1").arg(p);
            for (int c = 0; c < (p == 1 ? 5 : 1); ++c) {
                const int d = (p - 1) * 5 + c + 1;
                duasPaginas << QStringLiteral("D%1 %2 285 %3").arg(d).arg(100 + 452 * c).arg(p)
                            << QStringLiteral("x %1 335 %2").arg(100 + 452 * c).arg(p);
            }
        }
        QTest::newRow("duas páginas") << 600 << seisDias << duasPaginas;
    }
    void disposicao() {
        QFETCH(int, altura);
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, esperado);
        const auto largura = [](const QString& t) { return 20 * int(t.size()); };
        QStringList obtido;
        for (const TextoImpresso& t :
             DisporImpressao(linhas, "PORTARIA", 1, QSize(2400, altura), largura))
            obtido << QStringLiteral("%1 %2 %3 %4").arg(t.texto).arg(t.x).arg(t.y).arg(t.pagina);
        QCOMPARE(obtido, esperado);
    }

    void subtitulo() {
        const QStringList linhas{
            "Relatório da Escalação", "",        "15/12/2026 - Ter", "Turno 1:", "101 - A", "",
            "16/12/2026 - Qua",       "Turno 1:"};
        QCOMPARE(SubtituloDaImpressao(" PORTARIA ", linhas),
                 QStringLiteral("PORTARIA - de 15/12/2026 a 16/12/2026"));
        QCOMPARE(SubtituloDaImpressao("PORTARIA", {"Relatório da Escalação"}),
                 QStringLiteral("PORTARIA"));
    }

    void imprimir_data() {
        QTest::addColumn<QString>("escala");
        QTest::addColumn<bool>("cancelar");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("impresso");
        QTest::newRow("imprime") << "1" << false << QString() << true;
        QTest::newRow("cancela") << "1" << true << QString() << false;
        QTest::newRow("escala 11") << "11" << false << "Valor deve ser entre -10 e + 10" << false;
        QTest::newRow("escala -11") << "-11" << false << "Valor deve ser entre -10 e + 10" << false;
    }
    void imprimir() {
        QFETCH(QString, escala);
        QFETCH(bool, cancelar);
        QFETCH(QString, mensagem);
        QFETCH(bool, impresso);
        auto& [pasta, dialogos] = ambiente();
        dialogos.arquivoPdf = pasta.caminho("relatorio.pdf");
        dialogos.cancelarImpressao = cancelar;
        bool abertaDepois = false;
        dialogos.aoAbrir("FRelatorio", [&](Janela& r) {
            auto& rel = static_cast<TFRelatorio&>(r);
            rel.Edit1->setText(escala);
            rel.Button2->click();
            abertaDepois = rel.aberta();
        });
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escalar(j, 3, "01/12/2026", "31/12/2026", &TFGEscalar::BEscalarServ);
            j.BRelatorioServ->click();
        });
        QCOMPARE(dialogos.mensagens, mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(abertaDepois, !impresso);
        const QByteArray pdf = pasta.ler("relatorio.pdf");
        QCOMPARE(pdf.startsWith("%PDF"), impresso);
        if (impresso) QVERIFY2(PaginasDoPdf(pdf) > 1, "31 days of three turns fill pages");
    }

    // "Exportar CSV" writes the roster the report was built from, also after the confirmation
    // emptied the schedule window; a file that exists is replaced only after "Sim".
    void exportarCsv() {
        auto& [pasta, dialogos] = ambiente();
        pasta.escrever("escala.csv", "antigo");
        QByteArray esperado, depoisDoNao, depoisDoSim;
        dialogos.aoAbrir("FRelatorio", [&](Janela& r) {
            auto& rel = static_cast<TFRelatorio&>(r);
            dialogos.nomesParaSalvar << pasta.caminho("escala.csv") << pasta.caminho("escala.csv");
            dialogos.respostas << false << true;
            rel.BExportarCsv->click();
            depoisDoNao = pasta.ler("escala.csv");
            rel.BExportarCsv->click();
            depoisDoSim = pasta.ler("escala.csv");
            rel.BSair->click();
        });
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 1);
            RosterAMao(j);
            // Its heading line names the service and the period, as the name offered does.
            esperado = TextoCsv({{{QStringLiteral("Escala do serviço PORTARIA 10/01/2011 a "
                                                  "11/01/2011")}},
                                 TabelaDaEscala(*j.SGEscalar, j.SGFaltaEscalar, TurnosServAtual),
                                 BlocoDoResumo(ResumoDaEscalaServ(*j.SGEscalar, TurnosServAtual))});
            j.BConfirmarServ->click();
            QCOMPARE(j.SGEscalar->cell(2, 0), QString());
            j.BRelatorioServ->click();
        });
        QCOMPARE(dialogos.pedidosDeNome, QStringList(2, "Exportar CSV"));
        QCOMPARE(dialogos.sugestoes, QStringList(2, "PORTARIA 10-01-2011 a 11-01-2011.csv"));
        QCOMPARE(dialogos.perguntas, QStringList(2, PerguntaSubstituir.arg("escala.csv")));
        QCOMPARE(depoisDoNao, QByteArray("antigo"));
        QVERIFY(esperado.contains("Nesta escala;Total acumulado"));
        QCOMPARE(depoisDoSim, esperado);
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    // A name that is one of the program's files in the data folder, or lies in its history,
    // is refused before the question about replacing it; a PDF that cannot be written leaves
    // the earlier one whole.
    void exportarSobreArquivoDoProgramaOuSemLugar() {
        auto& [pasta, dialogos] = ambiente();
        const QByteArray contadores = pasta.ler("ArqResSv1.Txt");
        pasta.escrever("escala.pdf", "anterior");
        QVERIFY(QDir().mkdir(pasta.caminho("escala.pdf.gravando")));
        QVERIFY(QDir().mkdir(pasta.caminho("Historico")));
        pasta.escrever("Historico/S01 registro.csv", "registro");
        dialogos.aoAbrir("FRelatorio", [&](Janela& r) {
            auto& rel = static_cast<TFRelatorio&>(r);
            dialogos.nomesParaSalvar
                << pasta.caminho("arqressv1.txt") << pasta.caminho("Historico/S01 registro.csv")
                << pasta.caminho("Historico/Escala.pdf") << pasta.caminho("escala.pdf");
            dialogos.respostas << true;
            rel.BExportarCsv->click();
            rel.BExportarCsv->click();
            rel.BSalvarPdf->click();
            rel.BSalvarPdf->click();
            rel.BSair->click();
        });
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 1);
            RosterAMao(j);
            j.BRelatorioServ->click();
        });
        QCOMPARE(dialogos.perguntas, QStringList{PerguntaSubstituir.arg("escala.pdf")});
        QCOMPARE(dialogos.mensagens.size(), 4);
        QCOMPARE(dialogos.mensagens[0],
                 QStringLiteral("O arquivo arqressv1.txt é um dos arquivos de dados do programa e "
                                "não pode ser substituído: escolha outro nome"));
        QCOMPARE(dialogos.mensagens[1], Dialogos::MensagemPastaDoHistorico);
        QCOMPARE(dialogos.mensagens[2], Dialogos::MensagemPastaDoHistorico);
        QVERIFY2(dialogos.mensagens[3].startsWith(
                     "Não foi possível gravar o arquivo " +
                     QDir::toNativeSeparators(pasta.caminho("escala.pdf")) + ": "),
                 qPrintable(dialogos.mensagens[3]));
        QCOMPARE(pasta.ler("ArqResSv1.Txt"), contadores);
        QCOMPARE(pasta.ler("Historico/S01 registro.csv"), QByteArray("registro"));
        QVERIFY(!QFile::exists(pasta.caminho("Historico/Escala.pdf")));
        QCOMPARE(pasta.ler("escala.pdf"), QByteArray("anterior"));
    }

    // Before any roster there is nothing to export; a cancelled dialog writes nothing.
    void exportarSemEscala() {
        auto& [pasta, dialogos] = ambiente();
        dialogos.aoAbrir("FRelatorio", [&](Janela& r) {
            auto& rel = static_cast<TFRelatorio&>(r);
            rel.BExportarCsv->click();
            rel.BSalvarPdf->click();
            rel.BSair->click();
        });
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 1);
            j.BRelatorioServ->click();
        });
        QCOMPARE(dialogos.mensagens, QStringList(2, "Não há escala no relatório para exportar"));
        QVERIFY(dialogos.pedidosDeNome.isEmpty());
    }

    // "Salvar PDF" draws the pages of the printout: each page of the file holds the texts the
    // print layout puts on it, in order, and the window stays open.
    void salvarPdf() {
        auto& [pasta, dialogos] = ambiente();
        const QString arquivo = pasta.caminho("escala.pdf");
        QStringList linhas;
        bool abertaDepois = false;
        dialogos.aoAbrir("FRelatorio", [&](Janela& r) {
            auto& rel = static_cast<TFRelatorio&>(r);
            linhas = rel.linhas();
            dialogos.nomesParaSalvar << arquivo;
            rel.BSalvarPdf->click();
            abertaDepois = rel.aberta();
            rel.BSair->click();
        });
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 3);
            DefinirPeriodo(j, "01/12/2026", "31/12/2026");
            j.BEscalarServ->click();
            j.BRelatorioServ->click();
        });
        QVERIFY(dialogos.mensagens.isEmpty());
        QVERIFY(abertaDepois);
        QCOMPARE(dialogos.pedidosDeNome, QStringList{"Salvar PDF"});

        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        const QRect pagina = impressora.pageLayout().paintRectPixels(impressora.resolution());
        const int k = UnidadeDaImpressao(1, pagina.width());
        QFont fonte(FonteDaImpressao);
        fonte.setPixelSize(AlturaDaFonte(k));
        const QFontMetrics medidas(fonte, &impressora);
        const QString subtitulo = SubtituloDaImpressao(VetServ[3].NomeServ, linhas);
        QList<QStringList> paginas;
        for (const TextoImpresso& t :
             DisporImpressao(linhas, subtitulo, k, pagina.size(), [&](const QString& texto) {
                 return medidas.horizontalAdvance(texto);
             })) {
            if (paginas.size() < t.pagina) paginas.append(QStringList());
            if (!t.texto.isEmpty()) paginas.last() << t.texto;
        }
        QVERIFY2(paginas.size() > 1, "31 days of three turns fill pages");
        QCOMPARE(PaginasDoPdf(pasta.ler("escala.pdf")), int(paginas.size()));
#ifdef Q_OS_WIN
        QSKIP("The text of the pages is read back with pdftotext, a Linux program a Windows "
              "process cannot start; the file and its number of pages are checked above.");
#endif
        // Each page of the file holds the texts the layout put on it (in columns, so the
        // lines pdftotext reads hold several of them), the header first.
        for (int i = 0; i < paginas.size(); ++i) {
            const QStringList lidas = TextoDoPdf(arquivo, i + 1);
            const QString pdf = lidas.join(u'\n');
            QVERIFY2(lidas.value(0).contains(TituloImpressao), qPrintable(lidas.value(0)));
            QVERIFY(lidas.value(0).contains(TextoDaPagina(i + 1, int(paginas.size()))));
            QCOMPARE(lidas.value(1), subtitulo);
            for (const QString& texto : paginas[i])
                QVERIFY2(pdf.contains(texto), qPrintable(texto));
        }
    }
};

QTEST_MAIN(TstRelatorio)
#include "tst_relatorio.moc"
