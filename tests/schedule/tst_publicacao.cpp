// What the staff is given of the confirmed rosters: the monthly sheet of the history window as
// a PDF, read back page by page.

#include "apoio/EscalasGeradas.h"
#include "apoio/SuiteDeJanelas.h"
#include "rules/Historico.h"
#include "schedule/UHistorico.h"
#include "widgets/Controles.h"

#include <QPushButton>

#include <QProcess>
#include <QRegularExpression>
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
