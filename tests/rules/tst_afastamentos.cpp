// Leave periods on the grid: the layout for one, two and three turns, the encoding of days
// into turn-slots and back, the three ways of storing, and the rejection of bad rows.

#include "apoio/MensagensGravadas.h"
#include "data/UGlobal.h"
#include "rules/Afastamentos.h"
#include "rules/OperacaoDePessoal.h"

#include <QtTest>

namespace {

// One row as a user would type it. `linha` is the grid row, counted from 1 because row 0 is the
// heading; it is not the period index the row is stored under, which can differ (see the "Os dois
// Turnos" row).
struct Linha {
    int linha;
    QString de, ate, motivo;
};

// Writes only columns 1 to 3, so the label in column 0 and the period index in column 4 stay as
// the layout left them. The grid must therefore be laid out before it is filled; rows that are not
// listed keep what they held.
void Preencher(StringGrid& grade, const QList<Linha>& linhas) {
    for (const Linha& l : linhas) {
        grade.setCell(1, l.linha, l.de);
        grade.setCell(2, l.linha, l.ate);
        grade.setCell(3, l.linha, l.motivo);
    }
}

// Used inside QVERIFY, so a mismatch shows no values; in loops, pass the index as the message, as
// codificacao does.
bool Igual(const TipoAfast& a, const TipoAfast& b) {
    return a.De == b.De && a.Ate == b.Ate && a.Motivo == b.Motivo;
}

} // namespace

// Both types are columns of the data tables below, which QTest carries through the meta-type
// system. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TipoAfast)
Q_DECLARE_METATYPE(Linha)

class TstAfastamentos : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, because the tests write to globals. TurnosServAtual
    // is not reset here, so every test sets it before laying out a grid.
    void init() {
        // Day zero of the encoding: slot 0 is the first turn of this date, and every expected slot
        // number below is counted from it.
        DataBase = QDate(2011, 1, 1);
        // An inclusion mode left over from another test would make MontaGradeAfast show empty rows
        // instead of the record.
        OperacaoEmCurso.Modo = OperacaoDePessoal::Tipo::Nenhuma;
        LimparPessoal();
    }

    // The labels and period indices expected from row 1 down, for each number of turns.
    void layout_data() {
        QTest::addColumn<int>("turnos");
        QTest::addColumn<QStringList>("rotulos");
        QTest::addColumn<QStringList>("indices");
        QTest::newRow("um turno") << 1 << QStringList{"Turno Único"} << QStringList{"1"};
        // The row for the whole day is the third of the grid but carries index 4, so with two
        // turns index 3 has no row. With a single turn the only row uses index 1, not 4.
        QTest::newRow("dois turnos") << 2 << QStringList{"Primeiro", "Segundo", "Os dois Turnos"}
                                     << QStringList{"1", "2", "4"};
        QTest::newRow("três turnos")
            << 3 << QStringList{"Primeiro", "Segundo", "Terceiro", "Os três Turnos"}
            << QStringList{"1", "2", "3", "4"};
    }
    void layout() {
        QFETCH(int, turnos);
        QFETCH(QStringList, rotulos);
        QFETCH(QStringList, indices);
        StringGrid grade("SGForaEscala", 5, 5);
        ConfigurarGradeAfast(grade);
        // A larger layout laid out before leaves nothing behind.
        TurnosServAtual = 3;
        // Three turns give the largest layout, the only one in which row 4 exists, so the text
        // typed there is what a smaller layout could leave behind.
        MontaGradeAfastVazia(grade, TurnosServAtual);
        Preencher(grade, {{4, "01/02/2012", "02/02/2012", "X"}});
        TurnosServAtual = turnos;
        MontaGradeAfastVazia(grade, TurnosServAtual);
        // One row more than the labels, for the heading: 2, 4 or 5 rows in all.
        QCOMPARE(grade.rowCount(), rotulos.size() + 1);
        QCOMPARE(grade.colCount(), 5);
        QCOMPARE(grade.colWidth(4), 3);
        for (int r = 1; r <= rotulos.size(); ++r) {
            QCOMPARE(grade.cell(0, r), rotulos[r - 1]);
            QCOMPARE(grade.cell(4, r), indices[r - 1]);
            QVERIFY(grade.cell(1, r).isEmpty() && grade.cell(3, r).isEmpty());
        }
        // With one or two turns row 4 lies beyond the last row, yet reading it must still give
        // nothing: shrinking the grid must not keep hidden text that would come back when it
        // grows.
        QVERIFY(grade.cell(1, 4).isEmpty() && grade.cell(3, 4).isEmpty());
    }

    // Each row of the layout is stored under its own period index, as turn-slots of turn 1 on
    // the first day and of the last turn on the last day, and shows the same days again.
    void codificacao_data() {
        // A first day is stored as days since DataBase times the number of turns; a last day adds
        // turns minus 1, to reach that day's last turn. With two turns, 03/01/2011 is 2 days on,
        // giving 4, and 04/01/2011 is 3 days on, giving 3 * 2 + 1 = 7.
        QTest::addColumn<int>("turnos");
        QTest::addColumn<Linha>("digitada"); // the row of the layout as typed
        QTest::addColumn<int>("k");          // the period index it is stored under
        QTest::addColumn<TipoAfast>("gravado");
        QTest::addColumn<QStringList>("mostrado"); // "De" and "Até" shown again
        QTest::newRow("um turno") << 1 << Linha{1, "02/01/2011", "03/01/2011", "LICENÇA"} << 1
                                  << TipoAfast{1, 2, "LICENÇA"}
                                  << QStringList{"02/01/2011", "03/01/2011"};
        QTest::newRow("dois turnos, primeiro")
            << 2 << Linha{1, "03/01/2011", "04/01/2011", ""} << 1 << TipoAfast{4, 7, ""}
            << QStringList{"03/01/2011", "04/01/2011"};
        // Typed in row 3 but stored under index 4, as the layout's column 4 says.
        QTest::newRow("dois turnos, os dois")
            << 2 << Linha{3, "03/01/2011", "04/01/2011", "FÉRIAS"} << 4 << TipoAfast{4, 7, "FÉRIAS"}
            << QStringList{"03/01/2011", "04/01/2011"};
        // The short form is read as 2011 and comes back padded to two digits with a four-digit
        // year.
        QTest::newRow("dois turnos, ano de dois algarismos")
            << 2 << Linha{2, "3/1/11", "4/1/11", ""} << 2 << TipoAfast{4, 7, ""}
            << QStringList{"03/01/2011", "04/01/2011"};
        // The slots cover the whole day, 1 * 3 = 3 to 3 + 2 = 5, although the leave is only for
        // the third turn; which turn it concerns is told by the period index alone.
        QTest::newRow("três turnos, um só dia no terceiro")
            << 3 << Linha{3, "02/01/2011", "02/01/2011", "CURSO"} << 3 << TipoAfast{3, 5, "CURSO"}
            << QStringList{"02/01/2011", "02/01/2011"};
        // 10/12/2026 is 5822 days after DataBase, leap days included: 5822 * 3 = 17466, and two
        // days later 5824 * 3 + 2 = 17474.
        QTest::newRow("três turnos, os três")
            << 3 << Linha{4, "10/12/2026", "12/12/2026", ""} << 4 << TipoAfast{17466, 17474, ""}
            << QStringList{"10/12/2026", "12/12/2026"};
        // The reason is cut to its first 15 characters without a message.
        QTest::newRow("motivo de 20 caracteres")
            << 1 << Linha{1, "05/01/2011", "05/01/2011", "ABCDEFGHIJKLMNOPQRST"} << 1
            << TipoAfast{4, 4, "ABCDEFGHIJKLMNO"} << QStringList{"05/01/2011", "05/01/2011"};
        // The first day encodes to 0, the same value as an empty field, so it is shown again as an
        // empty cell while the last day still appears.
        QTest::newRow("primeiro dia na data base")
            << 2 << Linha{1, "01/01/2011", "02/01/2011", ""} << 1 << TipoAfast{0, 3, ""}
            << QStringList{"", "02/01/2011"};
    }
    void codificacao() {
        QFETCH(int, turnos);
        QFETCH(Linha, digitada);
        QFETCH(int, k);
        QFETCH(TipoAfast, gravado);
        QFETCH(QStringList, mostrado);
        MensagensGravadas avisos;
        TurnosServAtual = turnos;
        // Starting from an empty record and a complete row, the three variants must store exactly
        // the same thing.
        for (VarianteAfast variante :
             {VarianteAfast::Inclusao, VarianteAfast::Alteracao, VarianteAfast::Transferencia}) {
            StringGrid grade("SGForaEscala", 5, 5);
            ConfigurarGradeAfast(grade);
            MontaGradeAfastVazia(grade, TurnosServAtual);
            Preencher(grade, {digitada});
            TipoPes pes;
            QVERIFY(GravaAfastDaGrade(grade, pes, variante, TurnosServAtual).feito);
            // Only period k may be filled; the other three must still equal a default TipoAfast,
            // which catches a row stored under its grid row instead of its index.
            for (int j = 1; j <= 4; ++j) {
                const TipoAfast esperado = j == k ? gravado : TipoAfast{};
                QVERIFY2(Igual(pes.Afast[j], esperado), qPrintable(QString::number(j)));
            }
            // Shown again from the record.
            VetPes[1] = pes;
            // Set after the copy, since pes was never given a number and the assignment replaces
            // the whole entry.
            VetPes[1].Numero = "1";
            MontaGradeAfast(grade, 1, TurnosServAtual);
            // Looked up by grid row, not by k: with two turns, Afast[4] has to come back in row 3.
            QCOMPARE(grade.cell(1, digitada.linha), mostrado[0]);
            QCOMPARE(grade.cell(2, digitada.linha), mostrado[1]);
            // Compared with the stored reason, not the typed one, which may have been longer.
            QCOMPARE(grade.cell(3, digitada.linha), gravado.Motivo);
        }
        QVERIFY(avisos.mensagens.isEmpty());
    }

    // Even with a period in the record, inclusion mode gives the labelled rows without its dates.
    void inclusaoNaoMostraORegistro() {
        TurnosServAtual = 2;
        VetPes[1].Numero = "1";
        VetPes[1].Afast[1] = {4, 7, "X"};
        StringGrid grade("SGForaEscala", 5, 5);
        OperacaoEmCurso.Modo = OperacaoDePessoal::Tipo::Inclusao;
        MontaGradeAfast(grade, 1, TurnosServAtual);
        QVERIFY(grade.cell(1, 1).isEmpty());
        QCOMPARE(grade.cell(0, 1), QStringLiteral("Primeiro"));
    }

    // Cells left empty: an alteration takes them as the end of that field (without encoding
    // the rest of the row again), an inclusion leaves the record alone, a transfer starts
    // from four empty periods.
    void celulasVazias_data() {
        // Kept as int because the enum is not registered as a meta-type; the test converts it
        // back.
        QTest::addColumn<int>("variante");
        QTest::addColumn<TipoAfast>("afast1");
        QTest::addColumn<TipoAfast>("afast2");
        QTest::addColumn<TipoAfast>("afast4");
        // In row 1 the emptied first day becomes 0, but the last day stays 99 instead of becoming
        // 7, the code of the 04/01/2011 still in the cell. Row 3 loses only its last day and keeps
        // 40.
        QTest::newRow("alteração") << int(VarianteAfast::Alteracao) << TipoAfast{0, 99, ""}
                                   << TipoAfast{0, 0, ""} << TipoAfast{40, 0, "GUARDADO"};
        QTest::newRow("inclusão") << int(VarianteAfast::Inclusao) << TipoAfast{10, 99, "ANTIGO"}
                                  << TipoAfast{20, 21, "OUTRO"} << TipoAfast{40, 41, "GUARDADO"};
        // The old periods go, and rows with only one date are not stored either, so nothing
        // remains.
        QTest::newRow("transferência")
            << int(VarianteAfast::Transferencia) << TipoAfast{} << TipoAfast{} << TipoAfast{};
    }
    void celulasVazias() {
        QFETCH(int, variante);
        QFETCH(TipoAfast, afast1);
        QFETCH(TipoAfast, afast2);
        QFETCH(TipoAfast, afast4);
        MensagensGravadas avisos;
        TurnosServAtual = 2;
        TipoPes pes;
        pes.Afast[1] = {10, 99, "ANTIGO"};
        pes.Afast[2] = {20, 21, "OUTRO"};
        pes.Afast[4] = {40, 41, "GUARDADO"};
        StringGrid grade("SGForaEscala", 5, 5);
        MontaGradeAfastVazia(grade, TurnosServAtual);
        // "De" emptied but "Até" kept; a row emptied; "Até" emptied.
        Preencher(grade,
                  {{1, "", "04/01/2011", ""}, {2, "", "", ""}, {3, "21/01/2011", "", "GUARDADO"}});
        QVERIFY(GravaAfastDaGrade(grade, pes, VarianteAfast(variante), TurnosServAtual).feito);
        QVERIFY(Igual(pes.Afast[1], afast1));
        QVERIFY(Igual(pes.Afast[2], afast2));
        QVERIFY(Igual(pes.Afast[4], afast4));
        // With two turns no row carries index 3, so no variant may touch this period.
        QVERIFY(Igual(pes.Afast[3], TipoAfast{}));
        QVERIFY(avisos.mensagens.isEmpty());
    }

    // The first bad row is the only one looked at, and nothing of the grid is stored.
    void linhasRuins_data() {
        QTest::addColumn<QStringList>("de");
        QTest::addColumn<QStringList>("ate");
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("primeiro dia inválido")
            << QStringList{"32/01/2011"} << QStringList{"05/01/2011"}
            << QStringList{"32/01/2011 >>> Data inválida"};
        // Both dates of the row are checked before it is refused, so one row can give two
        // messages.
        QTest::newRow("os dois dias inválidos")
            << QStringList{"abc"} << QStringList{"1/13/2011"}
            << QStringList{"abc >>> Data inválida", "1/13/2011 >>> Data inválida"};
        // Despite the wording, equal dates are accepted, as the one-day rows of codificacao_data
        // show; only an earlier last day is refused.
        QTest::newRow("fim antes do início")
            << QStringList{"05/01/2011"} << QStringList{"04/01/2011"}
            << QStringList{"Dia final deve ser maior que o inicial"};
        // Row 3 also ends before it starts, but the check stops at row 2 and reports nothing about
        // it.
        QTest::newRow("duas linhas ruins depois de uma boa")
            << QStringList{"02/01/2011", "xx", "09/01/2011"}
            << QStringList{"03/01/2011", "05/01/2011", "08/01/2011"}
            << QStringList{"xx >>> Data inválida"};
    }
    void linhasRuins() {
        QFETCH(QStringList, de);
        QFETCH(QStringList, ate);
        QFETCH(QStringList, mensagens);
        TurnosServAtual = 3;
        for (VarianteAfast variante :
             {VarianteAfast::Inclusao, VarianteAfast::Alteracao, VarianteAfast::Transferencia}) {
            MensagensGravadas avisos;
            StringGrid grade("SGForaEscala", 5, 5);
            MontaGradeAfastVazia(grade, TurnosServAtual);
            for (int i = 0; i < de.size(); ++i) Preencher(grade, {{i + 1, de[i], ate[i], "M"}});
            TipoPes pes;
            // Filled beforehand so that a transfer, which otherwise starts from empty periods, is
            // seen to leave the record alone when the grid is refused.
            pes.Afast[2] = {30, 35, "ANTES"};
            const Resultado r = GravaAfastDaGrade(grade, pes, variante, TurnosServAtual);
            QVERIFY(!r.feito);
            QCOMPARE(r.mensagens(), mensagens);
            QVERIFY(avisos.mensagens.isEmpty()); // the window shows them
            // In the last data row, row 1 is valid and would be stored as slots 3 to 8; it must
            // not be, so the whole grid is checked before anything is written to the record.
            QVERIFY(Igual(pes.Afast[1], TipoAfast{}));
            QVERIFY(Igual(pes.Afast[2], TipoAfast{30, 35, "ANTES"}));
        }
    }

    // With the last day empty, "abc" is never parsed: the save succeeds without a message, and the
    // reason typed beside it is dropped too.
    void linhaComUmSoDiaNaoEVerificada() {
        MensagensGravadas avisos;
        TurnosServAtual = 1;
        StringGrid grade("SGForaEscala", 5, 5);
        MontaGradeAfastVazia(grade, TurnosServAtual);
        Preencher(grade, {{1, "abc", "", "X"}});
        TipoPes pes;
        QVERIFY(GravaAfastDaGrade(grade, pes, VarianteAfast::Inclusao, TurnosServAtual).feito);
        QVERIFY(avisos.mensagens.isEmpty());
        QVERIFY(Igual(pes.Afast[1], TipoAfast{}));
    }
};

// Runs under QCoreApplication, where no widget may be created, so StringGrid and the rules tested
// here must stay free of widgets.
QTEST_GUILESS_MAIN(TstAfastamentos)
#include "tst_afastamentos.moc"
