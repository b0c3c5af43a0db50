// The calendar file of a member's duties, read back the way a calendar program reads it: the
// lines unfolded, the escapes undone, and the events compared field by field.

#include "rules/Agenda.h"

#include <QtTest>

namespace {

const QDateTime Carimbo(QDate(2026, 12, 16), QTime(10, 30, 5), Qt::UTC);

Plantao Dever(const QDate& dia, const QString& turno,
              const QString& servico = QStringLiteral("Guarda"),
              const QString& nome = QStringLiteral("Ana Souza")) {
    return Plantao{dia, 3, servico, turno, QStringLiteral("12"), nome};
}

// The content lines, each continuation joined to its line.
QStringList LinhasDesdobradas(const QByteArray& ics) {
    QStringList linhas;
    const QList<QByteArray> partes = ics.split('\n');
    QByteArray atual;
    bool primeira = true;
    for (const QByteArray& parte : partes) {
        if (parte.isEmpty()) continue;
        if (parte.startsWith(' ')) {
            atual += parte.mid(1).chopped(1);
            continue;
        }
        if (!primeira) linhas << QString::fromUtf8(atual);
        atual = parte.chopped(1);
        primeira = false;
    }
    if (!primeira) linhas << QString::fromUtf8(atual);
    return linhas;
}

QString Valor(const QStringList& linhas, const QString& nome, int ocorrencia = 0) {
    for (const QString& l : linhas) {
        if (l.startsWith(nome + u':') && ocorrencia-- == 0) return l.mid(nome.size() + 1);
    }
    return QStringLiteral("<ausente>");
}

} // namespace

class TesteAgenda : public QObject {
    Q_OBJECT

private slots:
    // Every line ends in CR LF and none passes 75 octets, also when a multi-byte character
    // falls on the fold; unfolded, the lines are the calendar with its events.
    void linhasDobradasSemPartirCaracteres() {
        const QString longo = QStringLiteral("Serviço de Atendimento Ação ") + QString(40, u'é');
        const QByteArray ics =
            AgendaIcs({Dever(QDate(2026, 12, 31), QStringLiteral("Turno 2"), longo)}, Carimbo,
                      QStringLiteral("Ana Souza"));
        QVERIFY(ics.endsWith("END:VCALENDAR\r\n"));
        for (const QByteArray& linha : ics.split('\n')) {
            if (linha.isEmpty()) continue;
            QVERIFY2(linha.endsWith('\r'), linha.constData());
            QVERIFY2(linha.size() - 1 <= 75, linha.constData());
            QVERIFY(QString::fromUtf8(linha).toUtf8() == linha); // no character split
        }
        const QStringList linhas = LinhasDesdobradas(ics);
        QCOMPARE(linhas.first(), QStringLiteral("BEGIN:VCALENDAR"));
        QCOMPARE(Valor(linhas, QStringLiteral("VERSION")), QStringLiteral("2.0"));
        QCOMPARE(Valor(linhas, QStringLiteral("SUMMARY")), longo + QStringLiteral(" - Turno 2"));
        QCOMPARE(Valor(linhas, QStringLiteral("DTSTAMP")), QStringLiteral("20261216T103005Z"));
        // A duty on the last day of the year ends on the first of the next one.
        QCOMPARE(Valor(linhas, QStringLiteral("DTSTART;VALUE=DATE")), QStringLiteral("20261231"));
        QCOMPARE(Valor(linhas, QStringLiteral("DTEND;VALUE=DATE")), QStringLiteral("20270101"));
    }

    void textoEscapado_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("escrito");
        QTest::newRow("simples") << QStringLiteral("João") << QStringLiteral("12 - João");
        QTest::newRow("vírgula e ponto e vírgula")
            << QStringLiteral("Souza, Ana; chefe") << QStringLiteral("12 - Souza\\, Ana\\; chefe");
        QTest::newRow("barra invertida") << QStringLiteral("A\\B") << QStringLiteral("12 - A\\\\B");
        QTest::newRow("quebra de linha")
            << QStringLiteral("A\r\nB") << QStringLiteral("12 - A\\nB");
        QTest::newRow("caracteres de controle")
            << QStringLiteral("A\x01\x1b[31mB\x7f\tC\u0085") << QStringLiteral("12 - A[31mB\tC");
    }
    void textoEscapado() {
        QFETCH(QString, nome);
        QFETCH(QString, escrito);
        const QStringList linhas = LinhasDesdobradas(AgendaIcs(
            {Dever(QDate(2026, 12, 1), QStringLiteral("D"), QStringLiteral("Guarda"), nome)},
            Carimbo, nome));
        QCOMPARE(Valor(linhas, QStringLiteral("DESCRIPTION")), escrito);
    }

    // Exported again later, the same duties keep their UIDs; different duties get different
    // ones (day, turn, service or member).
    void uidsEstaveis() {
        const Plantao a = Dever(QDate(2026, 12, 1), QStringLiteral("Turno 1"));
        const Plantao b = Dever(QDate(2026, 12, 1), QStringLiteral("Turno 2"));
        Plantao c = a;
        c.servico = 4;
        Plantao d = a;
        d.numero = QStringLiteral("13");
        const Plantao e = Dever(QDate(2026, 12, 2), QStringLiteral("Turno 1"));
        const QStringList agora = LinhasDesdobradas(AgendaIcs({a, b}, Carimbo, QString()));
        const QStringList depois =
            LinhasDesdobradas(AgendaIcs({a, b}, Carimbo.addDays(30), QString()));
        QCOMPARE(Valor(agora, QStringLiteral("UID")), Valor(depois, QStringLiteral("UID")));
        QCOMPARE(Valor(agora, QStringLiteral("UID"), 1), Valor(depois, QStringLiteral("UID"), 1));
        const QStringList uids{UidDoPlantao(a), UidDoPlantao(b), UidDoPlantao(c), UidDoPlantao(d),
                               UidDoPlantao(e)};
        QCOMPARE(QSet<QString>(uids.begin(), uids.end()).size(), uids.size());
    }

    // No duty: still a calendar, with no event.
    void semPlantoes() {
        const QByteArray ics = AgendaIcs({}, Carimbo, QStringLiteral("Vazia"));
        QVERIFY(ics.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
        QVERIFY(!ics.contains("BEGIN:VEVENT"));
        QVERIFY(ics.endsWith("END:VCALENDAR\r\n"));
    }
};

QTEST_GUILESS_MAIN(TesteAgenda)
#include "tst_agenda.moc"
