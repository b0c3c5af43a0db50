// The service types unit: the turn-and-rest picture for every turn count and for rests typed
// by hand (none, negative, beyond the picture, the largest integer), and the pattern length.

#include "data/StringGrid.h"
#include "rules/TiposServico.h"

#include <QtTest>
#include <climits>

namespace {

// Writes the drawn labels as column:label pairs, so one string compares the whole picture: T1 in
// column 1 and T2 in column 6 give "1:T1 6:T2". Empty cells are left out.
QString Rotulos(const StringGrid& g) {
    QStringList partes;
    for (int c = 1; c <= CelulasSeqTur; ++c)
        if (!g.cell(c, 0).isEmpty()) partes << QStringLiteral("%1:%2").arg(c).arg(g.cell(c, 0));
    return partes.join(u' ');
}

// A rest field that is not drawn still gives 0+0, so the place in the text tells which of the
// rests is meant.
QString Faixas(const DesenhoSeqTur& d) {
    QStringList partes;
    for (const FaixaDeFolga& f : d.faixas)
        partes << QStringLiteral("%1+%2").arg(f.primeiraCelula).arg(f.celulas);
    return partes.join(u' ');
}

} // namespace

class TstTiposServico : public QObject {
    Q_OBJECT
private slots:
    void desenharSeqTur_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("turnos");
        QTest::addColumn<QString>("rotulos");
        QTest::addColumn<QString>("faixas"); // first cell + cells of each rest field
        QTest::addColumn<int>("campos");
        // Each turn takes one cell and its rest follows: T1 in 1, four cells from 2, T2 in 6, four
        // from 7, then T1 again in 11 to close the cycle.
        QTest::newRow("12 x 48") << 4 << 4 << 4 << 2 << "1:T1 6:T2 11:T1"
                                 << "2+4 7+4 0+0" << 2;
        QTest::newRow("8 x 24") << 3 << 3 << 3 << 3 << "1:T1 5:T2 9:T3 13:T1"
                                << "2+3 6+3 10+3" << 3;
        QTest::newRow("um turno ignora b e c") << 2 << 5 << 9 << 1 << "1:T1 4:T1"
                                               << "2+2 0+0 0+0" << 1;
        QTest::newRow("além da figura") << 5 << 5 << 5 << 3 << "1:T1 7:T2 13:T3"
                                        << "2+5 8+5 14+2" << 3;
        QTest::newRow("sem folga") << 0 << 0 << 0 << 2 << "1:T1 2:T2 3:T1"
                                   << "0+0 0+0 0+0" << 2;
        // The position moves backwards: T2 would fall on 1 + 1 - 3 = -1 and is not drawn, its rest
        // of cells 0 and 1 is cut to cell 1, and the closing T1 lands on 2.
        QTest::newRow("folga negativa") << -3 << 2 << 0 << 2 << "1:T1 2:T1"
                                        << "0+0 1+1 0+0" << 2;
        // The rest is cut at cell 15, hence 14 cells from cell 2. The sum of position and rest
        // must not overflow, or later turns could come back into the picture.
        QTest::newRow("o maior inteiro") << INT_MAX << INT_MAX << INT_MAX << 3 << "1:T1"
                                         << "2+14 0+0 0+0" << 3;
        QTest::newRow("turnos fora de 1 a 3") << 2 << 2 << 2 << 0 << ""
                                              << "2+2 5+2 8+2" << 0;
    }
    void desenharSeqTur() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, turnos);
        QFETCH(QString, rotulos);
        QFETCH(QString, faixas);
        QFETCH(int, campos);
        StringGrid quadro(QStringLiteral("SGSeqTur"), CelulasSeqTur + 1, 1);
        const DesenhoSeqTur d = DesenharSeqTur(quadro, a, b, c, turnos);
        QCOMPARE(Rotulos(quadro), rotulos);
        QCOMPARE(Faixas(d), faixas);
        QCOMPARE(d.camposVisiveis, campos);
        QCOMPARE(quadro.cell(CelulasSeqTur + 1, 0), QString()); // nothing beyond the picture
    }

    void tamanhoPadrao_data() {
        QTest::addColumn<QStringList>("celulas"); // cells 1.. of row 0
        QTest::addColumn<int>("tamanho");
        QTest::newRow("vazio") << QStringList() << 0;
        QTest::newRow("com lacuna") << QStringList{"A", "B", "", "C"} << 4;
        QTest::newRow("último apagado") << QStringList{"S1", "S2", "S3", ""} << 3;
        QTest::newRow("vinte dias") << (QStringList(19, QString()) << "F1") << 20;
        // Twenty empty cells put X in column 21, past the twenty pattern days, so the length stays
        // 0.
        QTest::newRow("além do vigésimo") << (QStringList(20, QString()) << "X") << 0;
    }
    void tamanhoPadrao() {
        QFETCH(QStringList, celulas);
        QFETCH(int, tamanho);
        StringGrid guia(QStringLiteral("SGGuia"), 21, 1);
        // The date in column 0 is no pattern day: with nothing after it the length must be 0.
        guia.setCell(0, 0, QStringLiteral("01/12/2026"));
        for (int i = 0; i < celulas.size(); ++i) guia.setCell(i + 1, 0, celulas[i]);
        QCOMPARE(TamanhoPadrao(guia), tamanho);
    }
};

QTEST_GUILESS_MAIN(TstTiposServico)
#include "tst_tiposservico.moc"
