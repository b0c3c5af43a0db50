// The collective view of the register offscreen, on tests/fixtures/pessoal: one row per
// member or per leave period, the search criteria, and the 149-row limit.

#include "apoio/DialogosTeste.h"
#include "apoio/SuiteDeJanelas.h"
#include "app/Janelas.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "personnel/UCadPesCol.h"
#include "widgets/Controles.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Registers the steps under the window's name before opening it, because MostrarModal returns only
// once the window has closed, so they have to run while it is open. The static_cast relies on that
// name belonging to a TFCadPesCol. A QCOMPARE that fails inside passos leaves only that lambda;
// the rest of the test slot still runs.
void ComJanela(DialogosTeste& dialogos, const std::function<void(TFCadPesCol&)>& passos) {
    dialogos.aoAbrir("FCadPesCol", [&](Janela& j) { passos(static_cast<TFCadPesCol&>(j)); });
    janelas().FCadPesCol->MostrarModal();
}

// Reads the seven columns of row r, so a single QCOMPARE also catches text left over in the leave
// columns.
QStringList Linha(const StringGrid& grade, int r) {
    QStringList celulas;
    for (int c = 0; c < 7; ++c) celulas << grade.cell(c, r);
    return celulas;
}

// Column 0 of the rows written after the header, up to the first empty row.
QStringList Numeros(const StringGrid& grade) {
    QStringList numeros;
    // A row counts as empty only when all seven cells are. The second period of a member has no
    // number but does have dates, so it adds "" to the list instead of ending it.
    for (int r = 1; r <= UltimaLinhaCadPesCol && !Linha(grade, r).join("").isEmpty(); ++r)
        numeros << grade.cell(0, r);
    return numeros;
}

} // namespace

// QtTest runs each private slot as a test and pairs a slot with the _data slot of the same name,
// once per row. The tests write to the global VetPes before opening the window, since the grid is
// filled on opening.
class TstCadPesCol : public SuiteDeJanelas {
    Q_OBJECT
public:
    TstCadPesCol() : SuiteDeJanelas(PastaDeDados::fixture("pessoal")) {}

private slots:

    void listaAoAbrir() {
        auto& [pasta, dialogos] = ambiente();
        // With one turn a day, consecutive values are consecutive days: 5824 shows as 12/12/2026
        // and 5828, four later, as 16/12/2026.
        VetPes[4].Afast[1] = {5824, 5828, "LUTO"};    // one turn: "Primeiro"
        VetPes[1].Afast[1] = {0, 9000, "SEM INÍCIO"}; // De 0: not listed
        ComJanela(dialogos, [&](TFCadPesCol& f) {
            const StringGrid& g = *f.SGCadPesCol;
            QCOMPARE(g.colCount(), 7);
            QCOMPARE(g.rowCount(), 150);
            QCOMPARE(g.colWidth(1), 135);
            QCOMPARE(g.colWidth(6), 116);
            QCOMPARE(Linha(g, 0),
                     (QStringList{"Número", "Nome", "Serviço", "Turnos", "De", "Até", "Motivo"}));
            QCOMPARE(Linha(g, 1), (QStringList{"101", "Ana Souza", "PORTARIA", "", "", "", ""}));
            QCOMPARE(Linha(g, 4), (QStringList{"201", "Davi Rocha", "MONITORAMENTO", "Primeiro",
                                               "12/12/2026", "16/12/2026", "LUTO"}));
            QCOMPARE(Linha(g, 7), (QStringList{"301", "Gustavo Reis", "RONDA", "Segundo",
                                               "10/12/2026", "12/12/2026", "CURSO"}));
            QCOMPARE(Linha(g, 8),
                     (QStringList{"", "", "", "Todos", "20/12/2026", "20/12/2026", "FÉRIAS"}));
            QCOMPARE(Linha(g, 9),
                     (QStringList{"901", "Helena Melo", "Sem serviço", "", "", "", ""}));
            // The "" after 301 is the row of that member's second leave period, FÉRIAS.
            QCOMPARE(Numeros(g),
                     (QStringList{"101", "102", "103", "201", "202", "203", "301", "", "901"}));
        });
        QCOMPARE(janelas().FCadPesCol->windowTitle(),
                 QStringLiteral("Cadastro de Pessoal - coletivo"));
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    // Members 950 (named "y", Sem serviço), a free slot of PORTARIA, then a record without
    // number that ends the register, and 960 after it.
    void pesquisa_data() {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("numeros");
        // With no criterion touched yet only the member named "y" matches.
        QTest::newRow("nenhum critério ainda") << ""
                                               << "" << QStringList{"950"};
        QTest::newRow("número") << "ENumero"
                                << "202" << QStringList{"202", "950"};
        QTest::newRow("nome") << "ENome"
                              << "Ana Souza" << QStringList{"101"};
        QTest::newRow("nome com acento") << "ENome"
                                         << "Fábio Nunes" << QStringList{"203"};
        QTest::newRow("nome de ninguém") << "ENome"
                                         << "Ninguém" << QStringList{};
        QTest::newRow("serviço") << "CBServicos"
                                 << "0" << QStringList{"101", "102", "103", "950"};
        // The position in the list is the service number less one: 10 selects service 11, which is
        // that of member 950, and 0 selects service 1.
        QTest::newRow("sem serviço") << "CBServicos"
                                     << "10" << QStringList{"901", "950"};
        // Typing a number replaces the service chosen before it. If the service still counted,
        // 101, 102 and 103 would be found too.
        QTest::newRow("número depois de um serviço") << "CBServicos+ENumero"
                                                     << "301" << QStringList{"301", "", "950"};
    }
    void pesquisa() {
        QFETCH(QString, criterio);
        QFETCH(QString, valor);
        QFETCH(QStringList, numeros);
        auto& [pasta, dialogos] = ambiente();
        // The fixture fills slots 1 to 8, so these records follow straight after it.
        VetPes[9] = TipoPes{"950", "y", "11", {}};
        // The free slot shares its name with member 101 and its service with PORTARIA, so a search
        // that failed to skip number "0" would return an extra row.
        VetPes[10] = TipoPes{"0", "Ana Souza", "1", {}};
        VetPes[11] = TipoPes{"", "", "1", {}};
        VetPes[12] = TipoPes{"960", "Depois do fim", "1", {}};
        ComJanela(dialogos, [&](TFCadPesCol& f) {
            // The combined criterion passes both this test and the ENumero one, in that order; its
            // valor is then the number to type, so the service is fixed at position 0.
            if (criterio.startsWith("CBServicos"))
                f.CBServicos->escolher(criterio == "CBServicos" ? valor.toInt() : 0);
            if (criterio.endsWith("ENumero")) f.ENumero->digitarTexto(valor);
            if (criterio == "ENome") f.ENome->digitarTexto(valor);
            f.BPesquisar->click();
            QCOMPARE(Numeros(*f.SGCadPesCol), numeros);
            // The header has to survive a search, even one that finds nobody.
            QCOMPARE(f.SGCadPesCol->cell(1, 0), QStringLiteral("Nome"));
            f.Button1->click(); // "Ver Todos" stops at the record without number
            // Eight fixture members, the second period of 301 and member 950 make ten rows.
            QCOMPARE(Numeros(*f.SGCadPesCol).size(), 10);
            QVERIFY(!Numeros(*f.SGCadPesCol).contains("960"));
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    // Enter in a criterion field searches with what was typed there.
    void pesquisaComEnter_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("numeros");
        QTest::newRow("número") << "ENumero"
                                << "101" << QStringList{"101"};
        QTest::newRow("nome") << "ENome"
                              << "Davi Rocha" << QStringList{"201"};
    }
    void pesquisaComEnter() {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QStringList, numeros);
        auto& [pasta, dialogos] = ambiente();
        ComJanela(dialogos, [&](TFCadPesCol& f) {
            CampoTexto* criterio = campo == "ENumero" ? f.ENumero : f.ENome;
            criterio->digitarTexto(valor);
            QTest::keyClick(criterio, Qt::Key_Return);
            QCOMPARE(Numeros(*f.SGCadPesCol), numeros);
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    void criterios() {
        auto& [pasta, dialogos] = ambiente();
        ComJanela(dialogos, [&](TFCadPesCol& f) {
            f.CBServicos->escolher(2);
            // Only one criterion is active at a time: choosing or typing in one turns the others
            // off.
            QVERIFY(f.PesqServico && !f.PesqNumero && !f.PesqNome);
            QCOMPARE(ServAtual, 3);
            QCOMPARE(TurnosServAtual, 3);
            f.ENome->digitarTexto("Ana Souza");
            QVERIFY(f.PesqNome && !f.PesqServico);
            f.ENumero->clicar(); // empties both fields and the service
            QVERIFY(f.ENome->text().isEmpty());
            QCOMPARE(f.CBServicos->currentIndex(), -1);
            f.CBServicos->escolher(6); // a free slot
            QCOMPARE(dialogos.mensagens, QStringList{"Deve ser selecionado um serviço"});
            // Has to be registered before Button3 is clicked, since the manual opens during that
            // click.
            dialogos.aoAbrir("FManual", [](Janela& m) {
                QCOMPARE(LinhaDoManual(m).left(3), QStringLiteral("009"));
                m.Fechar();
            });
            // A search, then the manual: on the return the whole list is written again, with
            // no period of the search left on another member's row.
            f.ENumero->digitarTexto("301");
            f.BPesquisar->click();
            // The search puts 301 in row 1 with its leave. Member 101 takes that row afterwards
            // and has no leave, so any cell not cleared would show in the comparison below.
            QCOMPARE(f.SGCadPesCol->cell(3, 1), QStringLiteral("Segundo"));
            f.Button3->click();
            QCOMPARE(dialogos.janelasAbertas.last(), QStringLiteral("FManual"));
            QCOMPARE(Linha(*f.SGCadPesCol, 1),
                     (QStringList{"101", "Ana Souza", "PORTARIA", "", "", "", ""}));
        });
        // The criteria stay from one opening to the next.
        QVERIFY(janelas().FCadPesCol->PesqNumero);
    }

    // Rows 1 to 149 only: member 148 with four periods keeps the two that fit.
    void limiteDeLinhas() {
        auto& [pasta, dialogos] = ambiente();
        LimparPessoal();
        // Without leave each member takes one row, so member i is on row i up to 148.
        for (int i = 1; i <= MaxPes; ++i)
            VetPes[i] =
                TipoPes{QString::number(1000 + i), QStringLiteral("Integrante %1").arg(i), "3", {}};
        // Each period covers the three turns of one day: k = 1 gives 17469 to 17471, shown as
        // 11/12/2026, and k = 2 gives 17472 to 17474, the day after.
        for (int k = 1; k <= 4; ++k) VetPes[148].Afast[k] = {17466 + 3 * k, 17468 + 3 * k, "P"};
        ComJanela(dialogos, [&](TFCadPesCol& f) {
            const StringGrid& g = *f.SGCadPesCol;
            QCOMPARE(g.cell(0, 147), QStringLiteral("1147"));
            QCOMPARE(Linha(g, 148), (QStringList{"1148", "Integrante 148", "RONDA", "Primeiro",
                                                 "11/12/2026", "11/12/2026", "P"}));
            QCOMPARE(Linha(g, 149),
                     (QStringList{"", "", "", "Segundo", "12/12/2026", "12/12/2026", "P"}));
            // Row 149 is the last of the 150 rows, header included. The last two periods and the
            // members after 148 are dropped.
            QVERIFY(Linha(g, 150).join("").isEmpty());
        });
    }
};

// Supplies main for the test program. The moc include below is needed because the Q_OBJECT class
// is declared in a .cpp file.
QTEST_MAIN(TstCadPesCol)
#include "tst_cadpescol.moc"
