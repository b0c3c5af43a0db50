// What the staff is given of the confirmed rosters: the monthly sheet of the history window as
// a PDF, read back page by page; "Publicar", each member's calendar read back by a calendar
// library and imported into khal, published again after a correction, and its files landing
// together or not at all.

#include "apoio/EscalasGeradas.h"
#include "apoio/SuiteDeJanelas.h"
#include "data/ArquivoTexto.h"
#include "rules/Historico.h"
#include "schedule/UHistorico.h"
#include "widgets/Controles.h"

#include <QPushButton>

#include <QCheckBox>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace apoio;

namespace {

// The pages of a PDF as pdftotext (poppler-utils) reads them, laid out: each page its lines.
QList<QStringList> PaginasDoPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QList<QStringList> paginas;
    for (const QString& pagina : QString::fromUtf8(p.readAllStandardOutput()).split(u'\f')) {
        QStringList linhas = pagina.split(u'\n');
        linhas.removeAll(QString());
        if (!linhas.isEmpty()) paginas << linhas;
    }
    return paginas;
}

// Member m's duties in the generated month: turn 1 every third day from his own, turn 2 on
// the day after it.
bool Marcado(int m, int d, int t) {
    return (t == 1 && (m + d) % 3 == 0) || (t == 2 && (m + d) % 3 == 1 && m % 2 == 0);
}

// The system's python3, where Debian's python3-icalendar is.
QString Python() {
    return QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
}

// What python3-icalendar reads of a calendar file: its name, then per event one line
// "UID|SEQUENCE|STATUS|day|SUMMARY|TRIGGER" (TRIGGER in minutes, empty without a VALARM).
QStringList LidoPeloIcalendar(const QString& ics) {
    QProcess p;
    p.start(Python(),
            {QStringLiteral("-c"),
             QStringLiteral(
                 "import sys, icalendar\n"
                 "c = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
                 "print(c['X-WR-CALNAME'])\n"
                 "for e in c.walk('VEVENT'):\n"
                 "    a = [x for x in e.walk('VALARM')]\n"
                 "    t = str(int(a[0].decoded('TRIGGER').total_seconds() // 60)) if a else ''\n"
                 "    print(e['UID'], e.get('SEQUENCE', 0), e.get('STATUS', ''),\n"
                 "          e.decoded('DTSTART').strftime('%d/%m'), e['SUMMARY'], t, sep='|')\n"),
             ics});
    if (!p.waitForFinished(30000)) return {QStringLiteral("(python3 não terminou)")};
    if (p.exitCode() != 0) return {QString::fromUtf8(p.readAllStandardError())};
    QStringList linhas = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
    linhas.removeAll(QString());
    return linhas;
}

bool TemIcalendar() {
    QProcess p;
    p.start(Python(), {QStringLiteral("-c"), QStringLiteral("import icalendar")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Member 1: turn 1 on the first two days; member 2: turn 2 on the second; member 3: none.
bool Pequena(int m, int d, int t) {
    return (m == 0 && t == 1 && d < 2) || (m == 1 && t == 2 && d == 1);
}

// "Publicar" of the history window for its first roster, into the folder saida.
void PublicarAPrimeira(DialogosTeste& dialogos, const QString& saida, bool lembrete) {
    NaJanelaModal(dialogos,
                  static_cast<TFHistorico*>(janelas().porNome(QStringLiteral("FHistorico"))),
                  [&](TFHistorico& j) {
                      j.SGEscalasClick(1);
                      j.CBLembrete->setChecked(lembrete);
                      dialogos.nomesParaSalvar.enqueue(saida);
                      j.BPublicar->click();
                  });
}

} // namespace

class TestePublicacao : public SuiteDeCenario {
    Q_OBJECT

private slots:
    // A December of 200 members in two services (two rosters of one, one of the other): every
    // member once, on one page, with each of his marks and his total; every page headed by the
    // month's days and footed by the line to sign; the days' totals last.
    void quadroMensalDe200() {
#ifdef Q_OS_WIN
        QSKIP("The pages are read back with pdftotext, a Linux program");
#endif
        auto& [pasta, dialogos] = ambiente();
        dialogos.mensagens.clear(); // the empty data set made at the start
        QList<EscalaConfirmada> escalas{
            EscalaGerada(1, QStringLiteral("PORTARIA"), QDate(2026, 12, 1), 16, 2, 150, 1, Marcado),
            EscalaGerada(1, QStringLiteral("PORTARIA"), QDate(2026, 12, 17), 15, 2, 150, 1,
                         [](int m, int d, int t) { return Marcado(m, d + 16, t); }),
            EscalaGerada(2, QStringLiteral("GUARDA"), QDate(2026, 12, 1), 31, 2, 50, 151, Marcado)};
        for (EscalaConfirmada& e : escalas) GuardarNoHistorico(e);

        auto* h = static_cast<TFHistorico*>(janelas().porNome(QStringLiteral("FHistorico")));
        NaJanelaModal(dialogos, h, [&](TFHistorico& j) {
            j.EditMes->setText(QStringLiteral("12/2026"));
            dialogos.nomesParaSalvar.enqueue(pasta.caminho(QStringLiteral("quadro.pdf")));
            j.BSalvarPdfQuadro->click();
        });
        QVERIFY2(dialogos.mensagens.isEmpty(), qPrintable(dialogos.mensagens.join(u"\n"_qs)));
        const QList<QStringList> paginas =
            PaginasDoPdf(pasta.caminho(QStringLiteral("quadro.pdf")));
        QVERIFY(paginas.size() > 1);

        QString dias, letras;
        for (int d = 1; d <= 31; ++d) dias += QString::number(d) + u' ';
        for (int d = 1; d <= 31; ++d) letras += LetraDoDia(QDate(2026, 12, d).dayOfWeek()) + u' ';
        const auto juntar = [](const QString& linha) { return linha.simplified(); };
        QMap<int, int> paginaDe; // member -> the page his line is on
        for (int p = 0; p < paginas.size(); ++p) {
            const QStringList& linhas = paginas[p];
            QCOMPARE(juntar(linhas[0]), QStringLiteral("Quadro Mensal - Dezembro de 2026"));
            QCOMPARE(juntar(linhas[1]), QStringLiteral("Serviços: PORTARIA, GUARDA"));
            QCOMPARE(linhas.filter(QRegularExpression(u"^\\s*Número\\s+Nome\\s+Total$"_qs)).size(),
                     1);
            QCOMPARE(linhas.filter(QRegularExpression(u"^\\s*[STQD ]+$"_qs)).value(0).simplified(),
                     letras.trimmed());
            QVERIFY(linhas.filter(QStringLiteral("Data: ")).size() == 1);
            QVERIFY(
                juntar(linhas.last())
                    .endsWith(QStringLiteral("Página %1 de %2").arg(p + 1).arg(paginas.size())));
            bool viuDias = false;
            for (const QString& l : linhas) {
                viuDias = viuDias || juntar(l).contains(dias.trimmed());
                const QRegularExpressionMatch m =
                    QRegularExpression(u"^\\s*(\\d+)\\s+INTEGRANTE (\\d+) DA SILVA\\s+(.*)$"_qs)
                        .match(l);
                if (!m.hasMatch()) continue;
                const int numero = m.captured(1).toInt();
                QCOMPARE(m.captured(2).toInt(), numero);
                QVERIFY2(!paginaDe.contains(numero), qPrintable(QString::number(numero)));
                paginaDe[numero] = p;
                // His marks in day order, then his total: the turns of each of his days.
                const int membro = numero <= 150 ? numero - 1 : numero - 151;
                QStringList esperado;
                int total = 0;
                for (int d = 0; d < 31; ++d)
                    for (int t = 1; t <= 2; ++t)
                        if (Marcado(membro, d, t)) {
                            esperado << QString::number(t);
                            ++total;
                        }
                esperado << QString::number(total);
                QCOMPARE(m.captured(3).simplified().split(u' '), esperado);
            }
            QVERIFY(viuDias);
        }
        QCOMPARE(paginaDe.size(), 200);
        for (int n = 2; n <= 200; ++n) QVERIFY(paginaDe[n] >= paginaDe[n - 1]);
        // The days' totals under the last member.
        const QStringList totais = paginas.last().filter(QStringLiteral("Total do dia"));
        QCOMPARE(totais.size(), 1);
        QStringList porDia =
            juntar(totais[0]).remove(QStringLiteral("Total do dia")).simplified().split(u' ');
        QCOMPARE(porDia.size(), 32);
        int soma = 0;
        for (int d = 0; d < 31; ++d) {
            int esperado = 0;
            for (int m = 0; m < 150; ++m)
                for (int t = 1; t <= 2; ++t) esperado += Marcado(m, d, t);
            for (int m = 0; m < 50; ++m)
                for (int t = 1; t <= 2; ++t) esperado += Marcado(m, d, t);
            QCOMPARE(porDia[d].toInt(), esperado);
            soma += esperado;
        }
        QCOMPARE(porDia[31].toInt(), soma);
    }

    // "Publicar" of a roster of the history: a calendar and a page per member with duties,
    // each with his duties only; published again after a correction, the same UIDs with a
    // higher SEQUENCE and the duty he lost cancelled; imported twice into khal, no event twice.
    void publicar() {
        auto& [pasta, dialogos] = ambiente();
        dialogos.mensagens.clear();
        if (!TemIcalendar()) QSKIP("sem python3-icalendar");
        EscalaConfirmada primeira =
            EscalaGerada(1, QStringLiteral("PORTARIA"), QDate(2011, 1, 10), 3, 2, 3, 1, Pequena);
        GuardarNoHistorico(primeira);
        const QString saida = pasta.caminho(QStringLiteral("publicada"));
        const auto publicarPrimeira = [&](bool lembrete) {
            PublicarAPrimeira(dialogos, saida, lembrete);
        };
        publicarPrimeira(true);
        QCOMPARE(dialogos.mensagens,
                 QStringList{QStringLiteral("Escala publicada: 2 agendas e 2 PDFs em ") +
                             QDir::toNativeSeparators(saida)});
        QCOMPARE(QDir(saida).entryList(QDir::Files),
                 (QStringList{"1 INTEGRANTE 1 DA SILVA.ics", "1 INTEGRANTE 1 DA SILVA.pdf",
                              "2 INTEGRANTE 2 DA SILVA.ics", "2 INTEGRANTE 2 DA SILVA.pdf"}));
        const QString ics1 = QDir(saida).filePath(QStringLiteral("1 INTEGRANTE 1 DA SILVA.ics"));
        const QString ics2 = QDir(saida).filePath(QStringLiteral("2 INTEGRANTE 2 DA SILVA.ics"));
        QList<Plantao> plantoes = PlantoesDaEscala(primeira);
        QCOMPARE(plantoes.size(), 3);
        const QString uid10 = UidDoPlantao(plantoes[0]); // member 1, 10/01
        const QString uid11 = UidDoPlantao(plantoes[1]); // member 1, 11/01
        const QString uid2 = UidDoPlantao(plantoes[2]);  // member 2, 11/01 turn 2
        QCOMPARE(LidoPeloIcalendar(ics1),
                 (QStringList{"INTEGRANTE 1 DA SILVA - PORTARIA",
                              uid10 + "|0||10/01|PORTARIA - Turno 1|-360",
                              uid11 + "|0||11/01|PORTARIA - Turno 1|-360"}));
        QCOMPARE(LidoPeloIcalendar(ics2),
                 (QStringList{"INTEGRANTE 2 DA SILVA - PORTARIA",
                              uid2 + "|0||11/01|PORTARIA - Turno 2|-360"}));
        const QStringList pagina =
            PaginasDoPdf(QDir(saida).filePath(QStringLiteral("1 INTEGRANTE 1 DA SILVA.pdf")))
                .value(0);
        QVERIFY(pagina.join(u'\n').contains(QStringLiteral("PORTARIA - Turno 1")));
        QVERIFY(!pagina.join(u'\n').contains(QStringLiteral("Turno 2")));

        // Again into the same folder: asked once; "Não" leaves every file as it was.
        const QByteArray antes = LerArquivoBruto(ics1);
        dialogos.mensagens.clear();
        dialogos.respostas.enqueue(false);
        publicarPrimeira(false);
        QCOMPARE(dialogos.perguntas.size(), 1);
        QVERIFY(dialogos.perguntas[0].startsWith(QStringLiteral("Já existem na pasta")));
        QCOMPARE(dialogos.mensagens, QStringList());
        QCOMPARE(LerArquivoBruto(ics1), antes);

        // The roster corrected: member 2 takes member 1's duty of 11/01.
        EscalaConfirmada corrigida = EscalaGerada(
            1, QStringLiteral("PORTARIA"), QDate(2011, 1, 10), 3, 2, 3, 1,
            [](int m, int d, int t) { return (m == 0 && t == 1 && d == 0) || (m == 1 && d == 1); });
        corrigida.substitui = primeira.arquivo;
        corrigida.confirmadaEm = primeira.confirmadaEm.addDays(1);
        GuardarNoHistorico(corrigida);
        primeira.substituidaPor = corrigida.arquivo;
        primeira.substituidaEm = corrigida.confirmadaEm;
        GravarArquivoBruto(primeira.arquivo, TextoDoHistorico(primeira));
        dialogos.respostas.enqueue(true);
        NaJanelaModal(dialogos,
                      static_cast<TFHistorico*>(janelas().porNome(QStringLiteral("FHistorico"))),
                      [&](TFHistorico& j) {
                          // The roster in force is the newest row.
                          j.SGEscalasClick(1);
                          dialogos.nomesParaSalvar.enqueue(saida);
                          j.BPublicar->click();
                      });
        QCOMPARE(LidoPeloIcalendar(ics1),
                 (QStringList{"INTEGRANTE 1 DA SILVA - PORTARIA",
                              uid10 + "|1||10/01|PORTARIA - Turno 1|",
                              uid11 + "|1|CANCELLED|11/01|PORTARIA - Turno 1|"}));
        const QStringList lido2 = LidoPeloIcalendar(ics2);
        QCOMPARE(lido2.size(), 3);
        QVERIFY(lido2.contains(uid2 + "|1||11/01|PORTARIA - Turno 2|"));

        // khal: the first calendar imported twice holds each event once; the corrected one
        // imported over it updates by UID.
        const QString khal = QStandardPaths::findExecutable(QStringLiteral("khal"));
        if (khal.isEmpty()) QSKIP("sem khal");
        const QString vdir = pasta.caminho(QStringLiteral("khal/agenda"));
        QDir().mkpath(vdir);
        const QString config = pasta.caminho(QStringLiteral("khal/config"));
        QFile f(config);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[calendars]\n[[agenda]]\npath = %1\n[locale]\ntimeformat = "
                               "%H:%M\ndateformat = %d/%m/%Y\nlongdateformat = %d/%m/%Y\n"
                               "datetimeformat = %d/%m/%Y %H:%M\nlongdatetimeformat = %d/%m/%Y "
                               "%H:%M\n[sqlite]\npath = %2\n")
                    .arg(vdir, pasta.caminho(QStringLiteral("khal/khal.db")))
                    .toUtf8());
        f.close();
        const auto importar = [&](const QString& arquivo) {
            QProcess p;
            p.start(khal, {QStringLiteral("-c"), config, QStringLiteral("import"),
                           QStringLiteral("--batch"), QStringLiteral("-a"),
                           QStringLiteral("agenda"), arquivo});
            QVERIFY(p.waitForFinished(60000));
            QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        };
        const QString copia = pasta.caminho(QStringLiteral("khal/primeira.ics"));
        QVERIFY(QFile(copia).open(QIODevice::WriteOnly));
        {
            QFile c(copia);
            QVERIFY(c.open(QIODevice::WriteOnly));
            c.write(antes);
        }
        importar(copia);
        importar(copia);
        QCOMPARE(QDir(vdir).entryList({QStringLiteral("*.ics")}, QDir::Files).size(), 2);
        importar(ics1);
        const QStringList eventos = QDir(vdir).entryList({QStringLiteral("*.ics")}, QDir::Files);
        QCOMPARE(eventos.size(), 2);
        QString todos;
        for (const QString& e : eventos)
            todos += QString::fromUtf8(LerArquivoBruto(QDir(vdir).filePath(e)));
        QVERIFY(todos.contains(QStringLiteral("SEQUENCE:1")));
        QVERIFY(todos.contains(QStringLiteral("STATUS:CANCELLED")));
    }

    // The files of a publication land together or not at all: one that cannot be written
    // beside its place stops them all before any is replaced, and one that cannot be put in
    // place brings back the ones put before it.
    void publicacaoInteiraOuNada() {
        auto& [pasta, dialogos] = ambiente();
        dialogos.mensagens.clear();
        EscalaConfirmada e =
            EscalaGerada(1, QStringLiteral("PORTARIA"), QDate(2011, 1, 10), 3, 2, 3, 1, Pequena);
        GuardarNoHistorico(e);
        const QString saida = pasta.caminho(QStringLiteral("publicada"));
        const auto publicar = [&](bool lembrete) { PublicarAPrimeira(dialogos, saida, lembrete); };
        publicar(true);
        const QDir dir(saida);
        QMap<QString, QByteArray> antes;
        for (const QString& n : dir.entryList(QDir::Files))
            antes[n] = LerArquivoBruto(dir.filePath(n));
        QCOMPARE(antes.size(), 4);
        const auto conferir = [&] {
            QMap<QString, QByteArray> agora;
            for (const QString& n : dir.entryList(QDir::Files))
                agora[n] = LerArquivoBruto(dir.filePath(n));
            QCOMPARE(agora, antes);
        };
        // The last file cannot be written beside its place (a folder holds the name).
        const QString ultimo = QStringLiteral("2 INTEGRANTE 2 DA SILVA.pdf");
        QVERIFY(dir.mkdir(ultimo + QStringLiteral(".gravando")));
        dialogos.mensagens.clear();
        dialogos.respostas.enqueue(true);
        publicar(false);
        QCOMPARE(dialogos.mensagens.size(), 1);
        QVERIFY2(
            dialogos.mensagens[0].startsWith(QStringLiteral("Não foi possível gravar o arquivo")),
            qPrintable(dialogos.mensagens[0]));
        conferir();
        QVERIFY(dir.rmdir(ultimo + QStringLiteral(".gravando")));
        // Now its earlier file cannot be put aside: the three before it come back as they were.
        QVERIFY(dir.mkpath(ultimo + QStringLiteral(".anterior/x")));
        dialogos.mensagens.clear();
        dialogos.respostas.enqueue(true);
        publicar(false);
        QCOMPARE(dialogos.mensagens.size(), 1);
        QVERIFY(dialogos.mensagens[0].contains(ultimo));
        conferir();
        QCOMPARE(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{ultimo + QStringLiteral(".anterior")});
    }

    // A month without a confirmed roster, and a text that is no month: said, nothing asked.
    void quadroSemEscala_data() {
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem escala") << "11/2026"
                                    << "Não há escala confirmada em 11/2026";
        QTest::newRow("não é mês") << "13/2026"
                                   << "Informe o mês do quadro como MM/AAAA";
        QTest::newRow("vazio") << ""
                               << "Informe o mês do quadro como MM/AAAA";
    }
    void quadroSemEscala() {
        QFETCH(QString, mes);
        QFETCH(QString, mensagem);
        auto& [pasta, dialogos] = ambiente();
        dialogos.mensagens.clear(); // the empty data set made at the start
        EscalaConfirmada e =
            EscalaGerada(1, QStringLiteral("PORTARIA"), QDate(2026, 12, 1), 5, 1, 3, 1, Marcado);
        GuardarNoHistorico(e);
        NaJanelaModal(dialogos,
                      static_cast<TFHistorico*>(janelas().porNome(QStringLiteral("FHistorico"))),
                      [&](TFHistorico& j) {
                          j.EditMes->setText(mes);
                          j.BSalvarPdfQuadro->click();
                      });
        QCOMPARE(dialogos.mensagens, QStringList{mensagem});
        QCOMPARE(dialogos.pedidosDeNome, QStringList());
    }
};

QTEST_MAIN(TestePublicacao)
#include "tst_publicacao.moc"
