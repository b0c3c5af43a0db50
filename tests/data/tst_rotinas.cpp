// The shared grid and date routines on their edge cases: the member order for a turn, the
// minima of the counters, the end of leave periods, the pattern rotation, the transfers
// between tables and grids, and the small text helpers.

#include "apoio/ErroDaAcao.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/Mensagens.h"
#include "data/Relogio.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/Contadores.h"
#include "rules/OrdemPorTrocas.h"
#include "rules/QuadroSeq.h"
#include "rules/RotacaoSeq.h"
#include "rules/TabelaResSv.h"

#include <QtTest>
#include <algorithm>
#include <functional>
#include <tuple>

namespace {

// Takes day/month/year text, so "10/01/2011" is 10 January 2011. With 2 turns a day that is
// turn-slot 18 for turn 1, nine days after 01/01/2011.
QDate Data(const char* texto) {
    return Conversao::StrToDate(QString::fromLatin1(texto));
}

// Counters grid with every row free, as the table of a service without members shows it.
void GradeLivre(StringGrid& g) {
    // Row 0 is left without text after the clearing, while the scratch row MaxPes + 1 gets "0"
    // like the record rows. A Numero of "0" marks a free record.
    g.limparTudo();
    for (int r = 1; r <= MaxPes + 1; ++r)
        for (int c = 0; c < 11; ++c) g.setCell(c, r, QStringLiteral("0"));
}

// Writes one counters row from "Numero Total Tot1 Tot2 Tot3 USv1 USv2 USv3 ProxTur USvG TurAnt"
// (missing trailing fields are 0).
void Linha(StringGrid& g, int r, const QString& campos) {
    // Runs of blanks count as one separator, so this helper cannot leave a cell empty in the
    // middle of a row. "101 0 2" gives Numero 101, Total 0, Tot1 2 and 0 in the other eight
    // columns.
    const QStringList v = campos.split(u' ', Qt::SkipEmptyParts);
    for (int c = 0; c < 11; ++c) g.setCell(c, r, c < v.size() ? v[c] : QStringLiteral("0"));
}

// Uses the same column order as Linha, so a whole row can be compared with one literal. An empty
// cell leaves two blanks side by side and so differs from a cell holding "0".
QString LinhaDaGrade(const StringGrid& g, int r) {
    QStringList v;
    for (int c = 0; c < 11; ++c) v << g.cell(c, r);
    return v.join(u' ');
}

// Only number and name are set. Leave periods already in VetPes[i] stay, so the tests rely on init
// having emptied the table.
void Integrante(int i, const QString& numero, const QString& nome = QString()) {
    VetPes[i].Numero = numero;
    VetPes[i].Nome = nome;
}

// Index k is a turn from 1 to 3, or 4 for a period that covers all turns. The bounds are
// turn-slots, not dates, and both are exclusive. Afastar(i, k, 0, 0) makes the period empty,
// though the reason text is still written.
void Afastar(int i, int k, int de, int ate) {
    VetPes[i].Afast[k] = TipoAfast{de, ate, QStringLiteral("FERIAS")};
}

// The last n characters of a text (the whole text when shorter, nothing for n <= 0): the
// zero-padded fields of the text key below.
QString Direita(const QString& texto, int n) {
    // QString::right returns the whole text for a negative count, so this test is needed to get an
    // empty result for n below zero.
    if (n <= 0) return QString();
    return texto.size() <= n ? texto : texto.right(n);
}

// The member numbered numero is away today from turn k (4: from every turn).
bool EstaAfastado(int k, const QString& numero) {
    // The range is checked before the member is looked up, so a wrong turn is refused even when
    // the number is unknown. foraDaFaixa depends on this, as it asks for turn 5 with an empty
    // member table.
    ExigirFaixa(k, 1, 4, "Turno");
    const int i = IndiceDoIntegrante(numero);
    return i != 0 && AfastadoHoje(k, VetPes[i], TurnosServAtual);
}

// TurnosServAtual is a global of its own beside VetServ[n].Turnos, so both are set here to keep
// them in agreement. The pattern length is passed as text, which lets padraoInvalido store lengths
// that are no number.
void Servico(int n, const QString& padrao, int turnos = 1) {
    ServAtual = n;
    VetServ[n].Padrao = padrao;
    VetServ[n].Turnos = turnos;
    TurnosServAtual = turnos;
}

} // namespace

// The routines under test work on global tables, so the tests share state: init rebuilds that
// state before each test function and each data row, and the test then changes only what its case
// needs. The _data functions run outside that bracket and may only describe cases.
class TstRotinas : public QObject {
    Q_OBJECT
private slots:
    // Servico comes after LimparServicos, which would otherwise wipe the pattern of service 1. The
    // result is a six-day pattern, 2 turns a day, no members, and a today that is the base date of
    // the turn-slots, where turn 1 has slot 0.
    void init() {
        LimparPessoal();
        LimparServicos();
        LimparResSv();
        LimparResSeq();
        LimparDescricao();
        GradeLivre(SGResSv());
        Servico(1, QStringLiteral("6"), 2);
        NumPesSeq.clear();
        Relogio::definirHoje(Data("01/01/2011"));
    }
    // QtTest calls this after a failed comparison too, so a date pinned by one case does not carry
    // over into the next.
    void cleanup() { Relogio::definirHoje(QDate()); }

    // --- Member order for a turn ------------------------------------------------------------

    void ordenarResSv_data() {
        // The order for turn t rests on three columns, compared one after the other: the count Tot
        // t, the last turn-slot served in turn t (USv t), and the last turn-slot served in
        // whatever turn (USvG). Lower values come first.
        QTest::addColumn<int>("turno");
        QTest::addColumn<QStringList>("linhas"); // rows 1.. as Numero Total Tot1 ... TurAnt
        QTest::addColumn<QStringList>("ordem");  // Numero of rows 1.. afterwards

        QTest::newRow("menos serviços no turno primeiro")
            << 1 << QStringList{"101 9 3", "102 9 2"} << QStringList{"102", "101"};
        // 102 has 9 in Tot1 and would come last if the column of turn 1 were read. In turn 2 the
        // counts are 5, 5 and 4, so 103 leads, and USv2 settles the tie with 7 before 9.
        QTest::newRow("turno 2 usa Tot2 e USv2")
            << 2 << QStringList{"101 0 0 5 0 0 9", "102 0 9 5 0 0 7", "103 0 0 4"}
            << QStringList{"103", "102", "101"};
        QTest::newRow("empate: último serviço no turno mais antigo, nunca = 0 primeiro")
            << 1 << QStringList{"101 0 2 0 0 50", "102 0 2 0 0 10", "103 0 2 0 0 0"}
            << QStringList{"103", "102", "101"};
        // Tot1 and USv1 are equal, so only USvG decides: 30 before 70.
        QTest::newRow("empate: último serviço em qualquer turno mais antigo")
            << 1 << QStringList{"101 0 2 0 0 10 0 0 0 70", "102 0 2 0 0 10 0 0 0 30"}
            << QStringList{"102", "101"};
        // Selection by exchange is not stable: equal keys end in the order it leaves them.
        QTest::newRow("empates na ordem que a troca deixa")
            << 1 << QStringList{"101 0 1", "102 0 1", "103 0 0"}
            << QStringList{"103", "102", "101"};
        // The first and third rows are free, and their counts of 0 and 5 are below the 7 of member
        // 102. They still go last, even after a member with 999 and 999999, so being free must
        // outrank the values.
        QTest::newRow("registro livre sempre por último")
            << 1 << QStringList{"0 0 0", "101 0 999 0 0 999999 0 0 0 999999", "0 5 5", "102 0 7"}
            << QStringList{"102", "101", "0", "0"};
        // Cut to three digits, the counts would read 234, 500 and 000 and give the order 103, 101,
        // 102. As numbers they are 500, 1000 and 1234.
        QTest::newRow("contagem de 1000 ou mais na ordem numérica")
            << 1 << QStringList{"101 0 1234", "102 0 500", "103 0 1000"}
            << QStringList{"102", "103", "101"};
        QTest::newRow("contagem negativa antes de zero")
            << 3 << QStringList{"101 0 0 0 0", "102 0 0 0 -2", "103 0 0 0 -10"}
            << QStringList{"103", "102", "101"};
        // The last six digits of 1000001 are 000001, which would put 101 before 999999. Compared
        // as whole numbers, 101 comes second.
        QTest::newRow("turn-slot de sete dígitos na ordem numérica")
            << 1 << QStringList{"101 0 1 0 0 1000001", "102 0 1 0 0 999999"}
            << QStringList{"102", "101"};
        // Both ends of the 32-bit range stand in the same column, where a comparison by
        // subtraction would overflow an int. 104 and 103 tie at count 0 and are parted by USvG, 0
        // before 5000000.
        QTest::newRow("extremos de 32 bits")
            << 1
            << QStringList{"101 0 2147483647", "102 0 -2147483648", "103 0 0 0 0 0 0 0 0 5000000",
                           "104 0 0"}
            << QStringList{"102", "104", "103", "101"};
    }
    void ordenarResSv() {
        QFETCH(int, turno);
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, ordem);
        // Row 0 is the header, rows 1 to MaxPes hold the records, and row MaxPes + 1 is the
        // scratch place of the exchange.
        StringGrid g(QStringLiteral("SG"), 11, MaxPes + 2);
        GradeLivre(g);
        // Rows are remembered by Numero to check that an exchange moves all eleven cells and not
        // just the key columns. Free rows share the key "0" and overwrite one another here, which
        // is why the comparison below leaves them out.
        QMap<QString, QString> original;
        for (int r = 0; r < linhas.size(); ++r) {
            Linha(g, r + 1, linhas[r]);
            original[g.cell(0, r + 1)] = LinhaDaGrade(g, r + 1);
        }
        OrdenarResSv(turno, g);
        for (int r = 0; r < ordem.size(); ++r) {
            QCOMPARE(g.cell(0, r + 1), ordem[r]);
            if (ordem[r] != u"0") QCOMPARE(LinhaDaGrade(g, r + 1), original[ordem[r]]);
        }
        // Stops at MaxPes, since the scratch row may hold a copy of a member's row after an
        // exchange.
        for (int r = ordem.size() + 1; r <= MaxPes; ++r)
            QCOMPARE(g.cell(0, r), QStringLiteral("0"));
    }

    // On 200 rows full of ties and free records, the order equals that of the exchange of whole
    // grid rows through the scratch row, row 201 included: with the zero-padded text key for
    // small values, and with counts and turn-slots compared as numbers (an empty cell as 0,
    // where the text key would put it before 0) for large values and empty cells.
    void ordenarResSvComoATrocaDeLinhas_data() {
        // Three kinds of values, three turns and three seeds make 27 cases. The seed is part of
        // the case name, so a failing table can be built again.
        QTest::addColumn<int>("turno");
        QTest::addColumn<uint>("semente");
        QTest::addColumn<QString>("valores");
        for (const char* valores : {"pequenos", "com celulas vazias", "grandes"})
            for (int turno = 1; turno <= 3; ++turno)
                for (uint semente : {1u, 77u, 4242u})
                    QTest::addRow("%s, turno %d, semente %u", valores, turno, semente)
                        << turno << semente << QString::fromLatin1(valores);
    }
    void ordenarResSvComoATrocaDeLinhas() {
        QFETCH(int, turno);
        QFETCH(uint, semente);
        QFETCH(QString, valores);
        QRandomGenerator aleatorio(semente);
        const bool grandes = valores == u"grandes";
        const bool vazias = valores == u"com celulas vazias";
        // Large values: the ends of 32 bits, counts of four digits, turn-slots of seven.
        const QList<qint64> contagens{-2147483648LL, -5, 0, 1, 999, 1000, 1234, 2147483647LL};
        const QList<qint64> ultimos{0, 7, 999999, 1000000, 5000000, 2147483647LL};
        // Columns 1 to 4 are counts and the rest turn-slots. Small values give 3 counts and 4
        // values for each of the two slots, so at most 48 different member keys on 200 rows, and
        // ties are certain. Order matters: the draw for an empty cell comes first, and only in the
        // case with empty cells, because && stops early.
        const auto valor = [&](int c) -> QString {
            if (vazias && aleatorio.bounded(4) == 0) return QString();
            if (grandes && aleatorio.bounded(2) == 0)
                return QString::number(c <= 4 ? contagens[aleatorio.bounded(int(contagens.size()))]
                                              : ultimos[aleatorio.bounded(int(ultimos.size()))]);
            return QString::number(c <= 4 ? aleatorio.bounded(3) : 10 * aleatorio.bounded(4));
        };
        StringGrid g(QStringLiteral("SG"), 11, MaxPes + 2);
        for (int r = 1; r <= MaxPes; ++r) {
            // About one row in five is free, yet it gets values in its other columns as well.
            // Those values show whether a free row is moved as a whole and whether its cells are
            // wrongly taken into the order.
            const bool livre = aleatorio.bounded(5) == 0;
            g.setCell(0, r, livre ? QStringLiteral("0") : QString::number(100 + r));
            for (int c = 1; c < 11; ++c) g.setCell(c, r, valor(c));
        }
        // The copy has to be made before OrdenarResSv changes g. Row 0 and the scratch row are not
        // filled in either grid, so both start out the same there.
        StringGrid esperada(QStringLiteral("SG"), 11, MaxPes + 2);
        for (int r = 1; r <= MaxPes; ++r)
            for (int c = 0; c < 11; ++c) esperada.setCell(c, r, g.cell(c, r));
        // Zero padding to a fixed width makes the order of the texts equal that of the numbers.
        // Count 2 with slots 30 and 10 gives "002" + "000030" + "000010". An empty slot would give
        // only five zeros and sort before "000000", so this key serves the small values alone.
        const auto chaveTexto = [&](int r) {
            if (esperada.cell(0, r) == u"0") return QStringLiteral("9999999");
            const auto campo = [&](int c, int n) {
                return Direita("00000" + esperada.cell(c, r), n);
            };
            return campo(turno + 1, 3) + campo(turno + 4, 6) + campo(9, 6);
        };
        using Numerica = std::tuple<bool, qint64, qint64, qint64>;
        // The leading bool puts members (false) before free rows (true). Free rows get equal keys
        // whatever their cells hold, so two of them are not exchanged. toLongLong gives 0 for an
        // empty text, which is how an empty cell comes to count as 0.
        const auto chaveNumerica = [&](int r) {
            const auto n = [&](int c) { return esperada.cell(c, r).toLongLong(); };
            if (esperada.cell(0, r) == u"0") return Numerica{true, 0, 0, 0}; // all alike
            return Numerica{false, n(turno + 1), n(turno + 4), n(9)};
        };
        // The comparison is strict, so equal keys stay where they are. The keys are read from the
        // grid as it stands at that moment, because earlier exchanges have already moved rows.
        const auto maior = [&](int i, int j) {
            return grandes || vazias ? chaveNumerica(i) > chaveNumerica(j)
                                     : chaveTexto(i) > chaveTexto(j);
        };
        // Each place i is compared with all later places and exchanged at once whenever its key is
        // greater, not after looking for the minimum. This fixes where ties end: counts 1, 1, 0
        // for 101, 102, 103 exchange places 1 and 3 and give 103, 102, 101.
        for (int i = 1; i <= MaxPes; ++i)
            for (int j = i + 1; j <= MaxPes; ++j)
                if (maior(i, j))
                    for (int c = 0; c < 11; ++c) {
                        // The cell of row i must be saved before it is overwritten. After the last
                        // exchange, row MaxPes + 1 still holds the row that moved from i to j, and
                        // the comparison below expects OrdenarResSv to leave that same row there.
                        esperada.setCell(c, MaxPes + 1, esperada.cell(c, i));
                        esperada.setCell(c, i, esperada.cell(c, j));
                        esperada.setCell(c, j, esperada.cell(c, MaxPes + 1));
                    }
        OrdenarResSv(turno, g);
        // The bound is MaxPes + 1 so that the scratch row is compared as well.
        for (int r = 1; r <= MaxPes + 1; ++r)
            QCOMPARE(LinhaDaGrade(g, r), LinhaDaGrade(esperada, r));
    }

    // The exchange procedure on keys alone against the plain double loop over every place: the
    // same places, the same last row through the scratch place, on keys in every kind of order.
    void ordenarPorTrocasComoODuploLaco_data() {
        // The kinds of order cover tables with no exchange at all, with very many, and with long
        // runs of equal keys, where the places of the ties and the last exchange are the hardest
        // to get right.
        QTest::addColumn<int>("forma");
        QTest::newRow("ao acaso, muitos empates") << 0;
        QTest::newRow("ao acaso, poucos empates") << 1;
        QTest::newRow("já em ordem") << 2;
        QTest::newRow("em ordem inversa") << 3;
        QTest::newRow("quase em ordem") << 4;
        QTest::newRow("todas iguais") << 5;
        QTest::newRow("as maiores no fim, como registros livres") << 6;
        QTest::newRow("ao acaso, até 40 bits") << 7;
        QTest::newRow("poucos valores, as maiores no fim") << 8;
    }
    void ordenarPorTrocasComoODuploLaco() {
        QFETCH(int, forma);
        // Each kind has a fixed seed, and its 50 rounds go on drawing from the same generator, so
        // the rounds differ while the whole run can be repeated.
        QRandomGenerator aleatorio(forma + 1);
        for (int vez = 0; vez < 50; ++vez) {
            // Places count from 1, as grid rows do. Place 0 takes no part in the order, and the
            // sorts below skip it with begin() + 1.
            std::array<quint64, MaxPes + 1> chave{};
            // bounded(6) gives keys 0 to 5 and so many ties. A shift by 24 leaves 40 bits, and a
            // shift by 1 leaves 63, which keeps the top bit clear for the marker of kind 6.
            for (int p = 1; p <= MaxPes; ++p)
                chave[p] = forma == 0 || forma == 8 ? aleatorio.bounded(6)
                           : forma == 7             ? aleatorio.generate64() >> 24
                                                    : aleatorio.generate64() >> 1;
            if (forma == 2 || forma == 4) std::sort(chave.begin() + 1, chave.end());
            if (forma == 3) std::sort(chave.begin() + 1, chave.end(), std::greater<>());
            // Five random exchanges disturb a sorted table slightly. Both indexes may be the same,
            // which changes nothing, and the order in which the two are drawn does not matter
            // because a swap is symmetrical.
            if (forma == 4)
                for (int k = 0; k < 5; ++k)
                    std::swap(chave[1 + aleatorio.bounded(MaxPes)],
                              chave[1 + aleatorio.bounded(MaxPes)]);
            if (forma == 5) chave.fill(42);
            // Overwrites the last 1 to 60 places with one equal key above all others: bit 63 over
            // keys of 63 bits, or 6 over keys from 0 to 5. That is the shape of a table whose free
            // records stand at the end.
            if (forma == 6 || forma == 8)
                for (int p = MaxPes - aleatorio.bounded(60); p <= MaxPes; ++p)
                    chave[p] = forma == 6 ? quint64(1) << 63 : 6;
            std::array<quint64, MaxPes + 1> esperada = chave;
            std::array<int, MaxPes + 1> origem, origemEsperada;
            // origem[p] tells which original place now stands at p, and it starts as the identity.
            // With it a caller can move whole rows once, after the keys have been ordered.
            for (int p = 0; p <= MaxPes; ++p) origem[p] = origemEsperada[p] = p;
            // 0 means that no exchange took place, so the scratch row has nothing to receive.
            int rascunhoEsperado = 0;
            for (int i = 1; i <= MaxPes; ++i)
                for (int j = i + 1; j <= MaxPes; ++j)
                    if (esperada[i] > esperada[j]) {
                        std::swap(esperada[i], esperada[j]);
                        std::swap(origemEsperada[i], origemEsperada[j]);
                        // After the swap, place j holds what stood at i, and that is the row an
                        // exchange through the scratch row leaves behind there. Keys 2, 1 give
                        // origins 2, 1 and scratch 1. Only the value from the last exchange
                        // survives.
                        rascunhoEsperado = origemEsperada[j];
                    }
            // The call orders chave and origem in place, so it must come before the two
            // comparisons that follow. The return value is the original place of the row left in
            // the scratch row.
            QCOMPARE(OrdenarPorTrocas(chave, origem), rascunhoEsperado);
            QCOMPARE(origem, origemEsperada);
            QCOMPARE(chave, esperada);
        }
    }

    // Every sequence of eight keys among three values: the same places and scratch row as the
    // exchanges made one by one.
    void ordenarPorTrocasSequenciasCurtas() {
        // 6561 is 3 to the power of 8, one number for each sequence. The digits in base 3 are the
        // keys, lowest digit in place 1: 5 = 2 + 1 * 3 gives the keys 2, 1, 0, 0, 0, 0, 0, 0.
        for (int codigo = 0; codigo < 6561; ++codigo) {
            std::array<quint64, 9> chave{};
            for (int p = 1, resto = codigo; p <= 8; ++p, resto /= 3) chave[p] = quint64(resto % 3);
            std::array<quint64, 9> esperada = chave;
            std::array<int, 9> origem, origemEsperada;
            for (int p = 0; p <= 8; ++p) origem[p] = origemEsperada[p] = p;
            // The expected result comes from the routine that does the exchanges one at a time,
            // working on its own copies of the keys and places.
            const int rascunhoEsperado = OrdenarTrocaPorTroca(esperada, origemEsperada);
            QCOMPARE(OrdenarPorTrocas(chave, origem), rascunhoEsperado);
            QCOMPARE(origem, origemEsperada);
            QCOMPARE(chave, esperada);
        }
    }

    // A cell that cannot be read must stop the ordering with a message naming the column and the
    // member, rather than count as 0 and move that member forward.
    void ordenarResSvCelulaInvalida() {
        StringGrid g(QStringLiteral("SG"), 11, MaxPes + 2);
        GradeLivre(g);
        Linha(g, 1, QStringLiteral("101 0 2"));
        Linha(g, 2, QStringLiteral("102 0 x"));
        QCOMPARE(Erro([&] { OrdenarResSv(1, g); }),
                 QStringLiteral("Número inválido na coluna Tot1 do integrante 102: 'x' não é um "
                                "número inteiro válido"));
        // A free record is last without its cells being read.
        Linha(g, 2, QStringLiteral("0 0 x"));
        // Row 2 is now free but still has the "x" in Tot1. The call going through shows that
        // Numero is looked at before the counts are read.
        OrdenarResSv(1, g);
        QCOMPARE(g.cell(0, 1), QStringLiteral("101"));
    }

    // --- Minima, inclusion, absence today -------------------------------------------------------

    // Today 10/01/2011 with 2 turns: turn-slot 18 for turn 1, 19 for turn 2, 21 for "turn 4".
    void menorTotal_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("esperado");
        // Slot 18 lies inside 17..19, so 102 is left out, and 103 is away from all turns. The Tot1
        // values left are 5 and 4, and the least is 4.
        QTest::newRow("turno 1: 102 afastado do turno 1, 103 de todos") << 1 << 4;
        // Slot 19 is equal to the lower bound of the period 104 has for turn 2, and the bounds are
        // exclusive, so he is present and his Tot2 of 1 is the least.
        QTest::newRow("turno 2: De igual ao turn-slot de hoje não afasta") << 2 << 1;
        QTest::newRow("turno 3") << 3 << 0;
        // For the total only an all-turns period takes a member out. 102 is away from turn 1
        // alone, so his total of 4 still counts, while the 6 of 103 does not.
        QTest::newRow("total") << 4 << 4;
    }
    void menorTotal() {
        QFETCH(int, k);
        QFETCH(int, esperado);
        Relogio::definirHoje(Data("10/01/2011"));
        StringGrid& g = SGResSv();
        Linha(g, 1, QStringLiteral("101 10 5 5 0"));
        Linha(g, 2, QStringLiteral("102 4 2 2 0"));
        Linha(g, 3, QStringLiteral("103 6 3 3 0"));
        Linha(g, 4, QStringLiteral("104 8 4 1 0"));
        for (int i = 1; i <= 4; ++i) Integrante(i, QString::number(100 + i));
        // Three kinds of absence side by side: one turn with today inside it, all turns with today
        // inside, and one turn whose lower bound is today's own slot.
        Afastar(2, 1, 17, 19);
        Afastar(3, 4, 10, 30);
        Afastar(4, 2, 19, 25);
        QCOMPARE(MenorTotal(k, SGResSv(), TurnosServAtual), esperado);
    }

    // A cell that is no number stops the minimum only when its member counts: present today,
    // not the one left out; so does a count beyond an int, wherever it stands.
    void menorTotalCelulaInvalida_data() {
        QTest::addColumn<QString>("linha2");
        QTest::addColumn<bool>("afastado");
        QTest::addColumn<QString>("esperado");
        const QString invalido = QStringLiteral("Número inválido na coluna Total do integrante "
                                                "102: '%1' não é um número inteiro válido");
        QTest::newRow("letra") << "102 x" << false << invalido.arg(QStringLiteral("x"));
        // The member is away from all turns, so his cell is not read and the minimum comes from
        // 101 with 1.
        QTest::newRow("letra, afastado") << "102 x" << true << "1";
        // The value could not become the minimum, yet it is refused. The check therefore has to
        // come when the cell is read, and not only when a lower value is stored.
        QTest::newRow("além de um int, acima do mínimo")
            << "102 99999999999" << false << invalido.arg(QStringLiteral("99999999999"));
        QTest::newRow("além de um int, abaixo do mínimo")
            << "102 -99999999999" << false << invalido.arg(QStringLiteral("-99999999999"));
        QTest::newRow("número acima do mínimo") << "102 7" << false << "1";
    }
    void menorTotalCelulaInvalida() {
        QFETCH(QString, linha2);
        QFETCH(bool, afastado);
        QFETCH(QString, esperado);
        Relogio::definirHoje(Data("10/01/2011"));
        StringGrid& g = SGResSv();
        Linha(g, 1, QStringLiteral("101 1"));
        Linha(g, 2, linha2);
        Linha(g, 3, QStringLiteral("103 5"));
        for (int i = 1; i <= 3; ++i) Integrante(i, QString::number(100 + i));
        if (afastado) Afastar(2, 4, 10, 30);
        QString menor;
        // Minimum and message share one expected column: Erro gives an empty text when the action
        // goes through, and then the minimum is compared instead.
        const QString erro =
            Erro([&] { menor = QString::number(MenorTotal(4, SGResSv(), TurnosServAtual)); });
        QCOMPARE(erro.isEmpty() ? menor : erro, esperado);
    }

    // A member is away when De < slot < Ate, so neither bound is itself a day of absence. With
    // slot 18, the period 18..30 has not begun yet, 10..18 is already over, and 17..19 covers the
    // slot.
    void estaAfastadoLimitesExclusivos_data() {
        QTest::addColumn<int>("de");
        QTest::addColumn<int>("ate");
        QTest::addColumn<bool>("afastado");
        // Today's turn-slot of turn 1 is 18.
        QTest::newRow("De é hoje") << 18 << 30 << false;
        QTest::newRow("Ate é hoje") << 10 << 18 << false;
        QTest::newRow("hoje dentro") << 17 << 19 << true;
        QTest::newRow("período vazio") << 0 << 0 << false;
    }
    void estaAfastadoLimitesExclusivos() {
        QFETCH(int, de);
        QFETCH(int, ate);
        QFETCH(bool, afastado);
        Relogio::definirHoje(Data("10/01/2011"));
        Integrante(1, QStringLiteral("101"));
        Afastar(1, 1, de, ate);
        QCOMPARE(EstaAfastado(1, QStringLiteral("101")), afastado);
        // The turn's own period is emptied first, so the second result can only come from the
        // all-turns period. That period is compared with the slot of the turn asked for, 18: the
        // value 21 for "turn 4" would lie inside 18..30 and outside 17..19 and give the opposite
        // results.
        Afastar(1, 1, 0, 0);
        Afastar(1, 4, de, ate);
        QCOMPARE(EstaAfastado(1, QStringLiteral("101")), afastado);
        // An unknown number has no leave record, so the answer is "not away" and not an error.
        QVERIFY(!EstaAfastado(1, QStringLiteral("999")));
    }

    void incluirResSv_data() {
        QTest::addColumn<bool>("todosAfastados");
        QTest::addColumn<QList<int>>("esperado"); // Total Tot1 Tot2 Tot3
        // The minima are taken column by column and may come from different members. From 10, 5,
        // 5, 3 and 4, 2, 1, 7 the new member gets 4, 2, 1, 3, the last one from member 101.
        QTest::newRow("começa nos mínimos dos presentes") << false << QList<int>{4, 2, 1, 3};
        QTest::newRow("todos afastados hoje: zeros") << true << QList<int>{0, 0, 0, 0};
    }
    void incluirResSv() {
        QFETCH(bool, todosAfastados);
        QFETCH(QList<int>, esperado);
        Relogio::definirHoje(Data("10/01/2011"));
        // The minima are the stored counters', whatever a counters grid shows.
        Linha(SGResSv(), 1, QStringLiteral("101 0 0 0 0"));
        Integrante(1, QStringLiteral("101"));
        Integrante(2, QStringLiteral("102"));
        Integrante(3, QStringLiteral("103")); // away today: his counts are no minimum
        if (todosAfastados) {
            // The bounds 1 and 100 enclose all of today's slots, 18 to 21, so with 103 also away
            // nobody is left to give a minimum, and the new member starts at zero.
            Afastar(1, 4, 1, 100);
            Afastar(2, 4, 1, 100);
        }
        // The fields stand in record order, which ends TurAnt, ProxTur, USvG and so differs from
        // the column order used by Linha.
        VetResSv[1] = TipoResSv{101, 10, 5, 5, 3, 7, 9, 0, 1, 2, 9};
        VetResSv[2] = TipoResSv{102, 4, 2, 1, 7, 0, 0, 0, 0, 0, 0};
        VetResSv[4] = TipoResSv{103, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        Afastar(3, 4, 1, 100);
        IncluirResSv(150, TurnosServAtual);
        // Record 3 was left free between occupied ones, and the new member must land there. Record
        // 4 keeping its number shows that nothing was shifted or overwritten.
        const TipoResSv& n = VetResSv[3];
        QCOMPARE(n.Numero, 150);
        QCOMPARE((QList<int>{n.Total, n.Tot1, n.Tot2, n.Tot3}), esperado);
        // Only the counts are levelled with the others. Last turns served and rests start at 0, as
        // for somebody who has not served yet.
        QCOMPARE((QList<int>{n.USv1, n.USv2, n.USv3, n.TurAnt, n.ProxTur, n.USvG}),
                 (QList<int>{0, 0, 0, 0, 0, 0}));
        QCOMPARE(VetResSv[4].Numero, 103);
    }

    // With all MaxPes records taken there is no place for number 1, and the call must leave the
    // table as it is rather than overwrite a record. Excluding a member empties his whole record,
    // counts included, which makes the place free again.
    void incluirEExcluirResSvSemLugar() {
        for (int i = 1; i <= MaxPes; ++i) VetResSv[i].Numero = 1000 + i;
        IncluirResSv(1, TurnosServAtual);
        for (int i = 1; i <= MaxPes; ++i) QCOMPARE(VetResSv[i].Numero, 1000 + i);
        VetResSv[7].Tot1 = 5;
        ExcluirResSv(1007);
        QCOMPARE(VetResSv[7].Numero, 0);
        QCOMPARE(VetResSv[7].Tot1, 0);
        ExcluirResSv(42); // unknown: nothing
        QCOMPARE(VetResSv[8].Numero, 1008);
    }

    // --- End of leave periods -------------------------------------------------------------

    // Member 101 returns from a turn-2 period 90..100. He is still away today from every
    // turn (a period that covers today), so the minima are the other members'.
    void encerrarAfastServ_data() {
        // A period ends at one slot only, Ate + 1. Slots before and after it change nothing, so
        // the routine must be called for that very slot for the counts to be levelled.
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("encerra");
        QTest::newRow("no Ate nada muda") << 100 << false;
        QTest::newRow("em Ate + 1 encerra e nivela") << 101 << true;
        QTest::newRow("depois de Ate + 1 nada muda") << 102 << false;
    }
    void encerrarAfastServ() {
        QFETCH(int, slot);
        QFETCH(bool, encerra);
        // Two points in time are at work here. Today decides who is present and so gives the
        // minima, while the slot passed in decides which periods end.
        Relogio::definirHoje(Data("10/01/2011"));
        StringGrid& g = SGResSv();
        //                    Num Tot T1 T2 T3 U1 U2 U3 PT UG TA
        Linha(g, 1, QStringLiteral("101 1 1 0 0 40 80 0 1 80 2"));
        Linha(g, 2, QStringLiteral("102 5 2 3 0 95 99 0 1 99 2"));
        Integrante(1, QStringLiteral("101"));
        Integrante(2, QStringLiteral("102"));
        Afastar(1, 2, 90, 100);
        Afastar(1, 4, 10, 30);
        const QString antes = LinhaDaGrade(g, 1);
        EncerrarAfastServ(slot, g, TurnosServAtual);
        if (!encerra) {
            QCOMPARE(LinhaDaGrade(g, 1), antes);
            QCOMPARE(VetPes[1].Afast[2].Ate, 100);
            return;
        }
        // Only turn 2 ended: Tot2 rises from 0 to the 3 of member 102 and the total from 1 to 5,
        // while Tot1 stays at 1 although 102 has 2. USv2, ProxTur, USvG and TurAnt go to 0, and
        // USv1 of the other turn keeps its 40.
        QCOMPARE(LinhaDaGrade(g, 1), QStringLiteral("101 5 1 3 0 40 0 0 0 0 0"));
        QCOMPARE(VetPes[1].Afast[2].De, 0);
        QCOMPARE(VetPes[1].Afast[2].Ate, 0);
        QVERIFY(VetPes[1].Afast[2].Motivo.isEmpty());
        QCOMPARE(VetPes[1].Afast[4].Ate, 30); // other periods stay
        QCOMPARE(LinhaDaGrade(g, 2), QStringLiteral("102 5 2 3 0 95 99 0 1 99 2"));
    }

    // A member back from leave, present today like everybody else: his counts rise to the
    // least of the others', not to his own (which, being the lowest, would change nothing).
    void retornoNivelaPelosOutros() {
        // Today's slot for turn 1 is 18, well outside the period 50..100, so 101 counts as present
        // while his leave is being ended. That is why he must be left out of his own minimum.
        Relogio::definirHoje(Data("10/01/2011"));
        StringGrid& g = SGResSv();
        //                    Num Tot T1 T2 T3 U1 U2 U3 PT UG TA
        Linha(g, 1, QStringLiteral("101 2 1 1 0 40 80 0 1 80 2"));
        Linha(g, 2, QStringLiteral("102 7 3 4 0 95 99 0 1 99 2"));
        Linha(g, 3, QStringLiteral("103 6 4 2 0 95 97 0 1 97 2"));
        Integrante(1, QStringLiteral("101"));
        Integrante(2, QStringLiteral("102"));
        Integrante(3, QStringLiteral("103"));
        Afastar(1, 1, 50, 100);
        EncerrarAfastServ(101, g, TurnosServAtual);
        // The total becomes 6, the lesser of 7 and 6, and Tot1 becomes 3, the lesser of 3 and 4.
        // Each column has its own minimum, again from different members. With his own values
        // included they would stay at 2 and 1.
        QCOMPARE(LinhaDaGrade(g, 1), QStringLiteral("101 6 3 1 0 0 80 0 0 0 0"));
    }

    // The all-turns period: ends at Ate + 1 and clears the turns without a period of their own.
    void encerrarAfastServTodosOsTurnos() {
        StringGrid& g = SGResSv();
        Linha(g, 1, QStringLiteral("101 9 3 3 3 40 41 42 2 42 1"));
        Integrante(1, QStringLiteral("101"));
        Afastar(1, 4, 50, 100);
        // Turn 1 has a period of its own up to 120, so it is still in force at slot 101. It must
        // survive the end of the all-turns period, and USv1 must keep its 40 for the same reason.
        Afastar(1, 1, 60, 120);
        EncerrarAfastServ(101, g, TurnosServAtual);
        QCOMPARE(VetPes[1].Afast[4].De, 0);
        QCOMPARE(VetPes[1].Afast[1].Ate, 120);
        // He is the only member, so the minima are his own counts: only rests are cleared.
        QCOMPARE(LinhaDaGrade(g, 1), QStringLiteral("101 9 3 3 3 40 0 0 0 0 0"));
    }

    // An empty period (both bounds 0) is no period: it never ends, so nothing is reset.
    void periodoVazioNuncaTermina() {
        StringGrid& g = SGResSv();
        Linha(g, 1, QStringLiteral("101 9 3 3 3 40 41 42 2 42 1"));
        Integrante(1, QStringLiteral("101"));
        // He has to be in the sequence table as well, since EncerrarAfastSeq only looks at members
        // listed there and would otherwise pass the test without reaching the period.
        VetResSeq[1][0] = QStringLiteral("101");
        // Slot 1 is the telling one: it equals Ate + 1 for an Ate of 0, so a check of the upper
        // bound alone would end a period that does not exist and clear the rests.
        for (int slot : {0, 1, 2}) {
            EncerrarAfastServ(slot, g, TurnosServAtual);
            EncerrarAfastSeq(slot);
        }
        QCOMPARE(LinhaDaGrade(g, 1), QStringLiteral("101 9 3 3 3 40 41 42 2 42 1"));
        // A period from slot 0 is a period: it ends.
        Afastar(1, 1, 0, 5);
        // The lower bound is 0 here too, but Ate is 5. Only both bounds at 0 mean "no period", so
        // De alone must not be used as the test.
        EncerrarAfastSeq(6);
        QCOMPARE(VetPes[1].Afast[1].Ate, 0);
        Afastar(1, 3, 0, 5);
        EncerrarAfastServ(6, g, TurnosServAtual);
        // Turn 3 ended, so USv3 goes from 42 to 0 along with ProxTur, USvG and TurAnt, while USv1
        // and USv2 stay. The counts do not change because no other member gives a minimum.
        QCOMPARE(LinhaDaGrade(g, 1), QStringLiteral("101 9 3 3 3 40 41 0 0 0 0"));
    }

    // The sequence table decides whose leave is ended here, and the periods themselves stand in
    // VetPes. 101 and 102 are listed, 103 is not, and his period ending at 20 therefore stays.
    void encerrarAfastSeq() {
        Integrante(1, QStringLiteral("101"));
        Integrante(2, QStringLiteral("102"));
        Integrante(3, QStringLiteral("103"));    // not in the sequence table
        VetResSeq[0][0] = QStringLiteral("101"); // row 0 is the header, not a member
        VetResSeq[5][0] = QStringLiteral("101");
        VetResSeq[7][0] = QStringLiteral("102");
        Afastar(1, 1, 10, 20);
        Afastar(1, 2, 10, 20);
        Afastar(2, 1, 10, 25);
        Afastar(3, 1, 10, 20);
        // Slot 20 is Ate itself, so the period is still there. At 21 it is emptied, bounds and
        // reason text, while the period of 102 runs on to 25.
        EncerrarAfastSeq(20);
        QCOMPARE(VetPes[1].Afast[1].Ate, 20);
        EncerrarAfastSeq(21);
        QCOMPARE(VetPes[1].Afast[1].Ate, 0);
        QVERIFY(VetPes[1].Afast[1].Motivo.isEmpty());
        QCOMPARE(VetPes[1].Afast[2].Ate, 20); // only the first period is looked at
        QCOMPARE(VetPes[2].Afast[1].Ate, 25);
        QCOMPARE(VetPes[3].Afast[1].Ate, 20);
    }

    // --- Patterns -------------------------------------------------------------------------

    void posicaoNoPadrao_data() {
        // The position is the number of days from the reference date, modulo the pattern length of
        // 6, plus 1. Days before the reference need a remainder that is not negative: -1 has to
        // become 5 and so position 6, whereas % in C++ gives -1.
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("posicao");
        QTest::newRow("a data de referência") << "01/12/2026" << 1;
        QTest::newRow("o dia seguinte") << "02/12/2026" << 2;
        QTest::newRow("o dia anterior") << "30/11/2026" << 6;
        QTest::newRow("sete dias depois") << "08/12/2026" << 2;
        QTest::newRow("seis dias antes") << "25/11/2026" << 1;
        QTest::newRow("sete dias antes") << "24/11/2026" << 6;
        // From 2026 to 2030 there are 4 * 365 + 1 = 1461 days, the extra one being 29/02/2028.
        // 1461 leaves 3 modulo 6, hence position 4.
        QTest::newRow("quatro anos depois, um bissexto") << "01/12/2030" << 4;
    }
    void posicaoNoPadrao() {
        QFETCH(QString, data);
        QFETCH(int, posicao);
        QCOMPARE(PosicaoNoPadrao(ServAtual, Data("01/12/2026"), Conversao::StrToDate(data)),
                 posicao);
    }

    // The cell in column k moves to column 1, and those before it go round to the end of the
    // pattern, a turn to the left by k - 1. k = 9 gives 8, which is 2 modulo 6, the same as k = 3;
    // k = 0 gives -1 and brings F to the front.
    void girarLinhaSeq_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("linha");
        QTest::newRow("k 3") << 3 << "C D E F A B Z";
        QTest::newRow("k 1 não muda") << 1 << "A B C D E F Z";
        QTest::newRow("k 6") << 6 << "F A B C D E Z";
        QTest::newRow("k 9 dá a volta") << 9 << "C D E F A B Z";
        QTest::newRow("k 0 é o dia anterior") << 0 << "F A B C D E Z";
    }
    void girarLinhaSeq() {
        QFETCH(int, k);
        QFETCH(QString, linha);
        StringGrid g(QStringLiteral("SG"), 21, 3);
        const QStringList celulas{"A", "B", "C", "D", "E", "F", "Z"};
        // Column 0 is skipped because the pattern starts in column 1. "Z" stands in column 7, just
        // past the six-day pattern, and must stay there in all cases.
        for (int c = 0; c < celulas.size(); ++c) g.setCell(c + 1, 2, celulas[c]);
        GirarLinhaSeq(ServAtual, k, 2, g);
        QStringList obtida;
        for (int c = 1; c <= 7; ++c) obtida << g.cell(c, 2);
        QCOMPARE(obtida.join(u' '), linha);
    }

    void girarGradeSeq_data() {
        QTest::addColumn<QString>("nova");
        QTest::addColumn<QString>("linha1");
        QTest::addColumn<QString>("cabecalho");
        // The header holds "1/12/26", a different spelling from the one the routine writes. It
        // still being there afterwards shows that the header was not touched when the date is
        // unchanged.
        QTest::newRow("mesma data: nada muda, nem o cabeçalho") << "01/12/2026"
                                                                << "S1 S2 S3 S4 F1 F2"
                                                                << "1/12/26";
        QTest::newRow("dois dias depois") << "03/12/2026"
                                          << "S3 S4 F1 F2 S1 S2"
                                          << "03/12/2026";
        // One day back is position 6, so F2 comes to the front. This checks a negative number of
        // days through the whole grid routine.
        QTest::newRow("um dia antes") << "30/11/2026"
                                      << "F2 S1 S2 S3 S4 F1"
                                      << "30/11/2026";
    }
    void girarGradeSeq() {
        QFETCH(QString, nova);
        QFETCH(QString, linha1);
        QFETCH(QString, cabecalho);
        StringGrid g(QStringLiteral("SG"), 21, 3);
        const QStringList padrao{"S1", "S2", "S3", "S4", "F1", "F2"};
        g.setCell(0, 0, QStringLiteral("1/12/26"));
        // The pattern goes both into the header row and into row 1. Starting from the same values,
        // the two rows show afterwards that row 1 was turned and the header row was not.
        for (int c = 0; c < 6; ++c) {
            g.setCell(c + 1, 0, padrao[c]);
            g.setCell(c + 1, 1, padrao[c]);
        }
        GirarGradeSeq(ServAtual, g, Data("01/12/2026"), Conversao::StrToDate(nova));
        QStringList obtida, cab;
        for (int c = 1; c <= 6; ++c) {
            obtida << g.cell(c, 1);
            cab << g.cell(c, 0);
        }
        QCOMPARE(obtida.join(u' '), linha1);
        QCOMPARE(cab, padrao); // the standard pattern is not rotated
        QCOMPARE(g.cell(0, 0), cabecalho);
    }

    // The pattern of SemServico is set empty, which is refused for other services. Here the
    // routine stores "1" for it, and a one-day pattern has nothing to turn, so the cell stays and
    // only the date in the header moves on.
    void girarGradeSeqSemServico() {
        Servico(SemServico, QString());
        StringGrid g(QStringLiteral("SG"), 21, 3);
        g.setCell(1, 1, QStringLiteral("A"));
        GirarGradeSeq(ServAtual, g, Data("01/12/2026"), Data("05/12/2026"));
        QCOMPARE(VetServ[SemServico].Padrao, QStringLiteral("1"));
        QCOMPARE(g.cell(1, 1), QStringLiteral("A"));
        QCOMPARE(g.cell(0, 0), QStringLiteral("05/12/2026"));
    }

    // A bad pattern length is the program's error, never a crash.
    void padraoInvalido_data() {
        // Three kinds of bad length, each with its own message: 0, which would divide by zero; a
        // text that is no number; and a number outside 1 to 20. The upper limit fits the grids
        // here, whose 21 columns are one for the member and 20 for days.
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QString>("mensagem");
        const QString padrao =
            QStringLiteral("Número inválido no Padrao do serviço \"\" (arquivo Servicos.Txt): ");
        QTest::newRow("0") << "0"
                           << "Não foi possível calcular a sequência padrão do serviço \"\", de 0 "
                              "dias (Padrao no arquivo Servicos.Txt): divisão por zero";
        QTest::newRow("vazio") << "" << padrao + "'' não é um número inteiro válido";
        QTest::newRow("texto") << "x" << padrao + "'x' não é um número inteiro válido";
        QTest::newRow("acima de 20") << "21"
                                     << "Padrão do serviço fora da faixa de 1 a 20: 21";
        QTest::newRow("negativo") << "-3"
                                  << "Padrão do serviço fora da faixa de 1 a 20: -3";
    }
    void padraoInvalido() {
        QFETCH(QString, padrao);
        QFETCH(QString, mensagem);
        Servico(4, padrao);
        StringGrid g(QStringLiteral("SG"), 21, 3);
        const QDate ref = Data("01/12/2026");
        // The three routines must fail with the same message, so the user is told the same thing
        // whichever of them is reached first. The service has no name after init, which is why the
        // messages show empty quotes.
        QCOMPARE(Erro([&] { PosicaoNoPadrao(ServAtual, ref, ref.addDays(1)); }), mensagem);
        QCOMPARE(Erro([&] { GirarLinhaSeq(ServAtual, 2, 1, g); }), mensagem);
        QCOMPARE(Erro([&] { GirarGradeSeq(ServAtual, g, ref, ref.addDays(1)); }), mensagem);
        // The header date is still empty, so the length is checked before the grid is written and
        // a refused call leaves no half-turned grid.
        QVERIFY(g.cell(0, 0).isEmpty());
    }

    // Indexes outside a table are refused with a message.
    void foraDaFaixa_data() {
        // The actions are only stored here and run later in foraDaFaixa, after init. References to
        // globals inside them therefore see the tables as init leaves them.
        QTest::addColumn<Acao>("acao");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("OrdenarResSv turno 4") << Acao([] {
            StringGrid g(QStringLiteral("SG"), 11, 3);
            OrdenarResSv(4, g);
        }) << "Turno fora da faixa de 1 a 3: 4";
        QTest::newRow("MenorTotal 0") << Acao([] { MenorTotal(0, SGResSv(), TurnosServAtual); })
                                      << "Turno fora da faixa de 1 a 4: 0";
        QTest::newRow("EstaAfastado 5") << Acao([] { EstaAfastado(5, QStringLiteral("1")); })
                                        << "Turno fora da faixa de 1 a 4: 5";
        QTest::newRow("ServParaGrade 12") << Acao([] {
            StringGrid g(QStringLiteral("SG"), 10, 4);
            ServParaGrade(12, g);
        }) << "Serviço fora da faixa de 1 a 11: 12";
        QTest::newRow("GradeParaServ 0") << Acao([] {
            StringGrid g(QStringLiteral("SG"), 10, 4);
            GradeParaServ(0, g);
        }) << "Serviço fora da faixa de 1 a 11: 0";
        // The table of posts ends at service 10, while the table of services ends at 11, so 11 is
        // out of range here but would be accepted by ServParaGrade.
        QTest::newRow("QuantPesParaGrade 11") << Acao([] {
            StringGrid g(QStringLiteral("SG"), 10, 4);
            QuantPesParaGrade(11, g);
        }) << "Serviço fora da faixa de 1 a 10: 11";
        QTest::newRow("GradeParaQuantPes 0") << Acao([] {
            StringGrid g(QStringLiteral("SG"), 10, 4);
            GradeParaQuantPes(0, g);
        }) << "Serviço fora da faixa de 1 a 10: 0";
        QTest::newRow("PosicaoNoPadrao sem serviço escolhido") << Acao([] {
            // The change to the global is made inside the action, just before the call, because
            // init sets service 1 before each row. It also puts the old value back for the tests
            // that follow.
            ServAtual = 0;
            PosicaoNoPadrao(ServAtual, QDate(2026, 1, 1), QDate(2026, 1, 2));
        }) << "Serviço fora da faixa de 1 a 11: 0";
    }
    void foraDaFaixa() {
        QFETCH(Acao, acao);
        QFETCH(QString, mensagem);
        QCOMPARE(Erro(acao), mensagem);
    }

    // --- Transfers between tables and grids ----------------------------------------------

    void resSvEGrade() {
        // The values 1 to 10 are all different, so two columns exchanged by mistake show up.
        // TurAnt is 8, ProxTur 9 and USvG 10 in the record, and the grid row therefore ends in 9
        // 10 8.
        VetResSv[1] = TipoResSv{101, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        VetResSv[2] = TipoResSv{102, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1};
        VetResSv[4] = TipoResSv{104, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        // This global does not come from the grid, and reading the grid back must leave it alone.
        UltTurnoResSv = 777;
        StringGrid g(QStringLiteral("SG"), 11, MaxPes + 2);
        ResSvParaGrade(g);
        // Record order Numero..USv3, TurAnt, ProxTur, USvG; grid shows ProxTur, USvG, TurAnt.
        QCOMPARE(LinhaDaGrade(g, 1), QStringLiteral("101 1 2 3 4 5 6 7 9 10 8"));
        QCOMPARE(LinhaDaGrade(g, 3), QStringLiteral("0 0 0 0 0 0 0 0 0 0 0"));
        // The header and the scratch row are outside the transfer, so only rows 1 to MaxPes are
        // filled.
        QVERIFY(g.cell(0, 0).isEmpty() && g.cell(0, MaxPes + 1).isEmpty());
        g.setCell(0, 3, QString()); // the table stops at the first empty Numero
        GradeParaResSv(g);
        QCOMPARE(UltTurnoResSv, 777);
        QCOMPARE(VetResSv[1].USvG, 10);
        QCOMPARE(VetResSv[1].TurAnt, 8);
        QCOMPARE(VetResSv[1].ProxTur, 9);
        QCOMPARE(VetResSv[2].USvG, -1);
        // Row 4 of the grid still shows 104, but reading stopped at row 3. The record being empty
        // shows that the table was cleared first and not merely overwritten from the top.
        QCOMPARE(VetResSv[4].Numero, 0);
        g.setCell(0, 3, QStringLiteral("103"));
        // Column 5 is USv1. The message has to give the column's name and the member's number, as
        // those are what the user can find in the grid.
        g.setCell(5, 2, QStringLiteral("?"));
        QCOMPARE(Erro([&] { GradeParaResSv(g); }),
                 QStringLiteral("Número inválido na coluna USv1 do integrante 102: '?' não é um "
                                "número inteiro válido"));
    }

    void resSeqEGrade() {
        // The member stands in record 9 but in row 1 of the sequence, so the name has to be found
        // by number and not by row.
        Integrante(9, QStringLiteral("105"), QStringLiteral("Ana Lúcia"));
        VetResSeq[0] = TipoResSeq{"01/12/2026", "s1", "s2", "f1"};
        VetResSeq[1] = TipoResSeq{"105", "s2", "fé", "s1"};
        VetResSeq[2] = TipoResSeq{"999", "F1"};
        VetResSeq[3] = TipoResSeq{"777"}; // beyond n
        StringGrid g(QStringLiteral("SG"), 21, 5);
        // Only two member rows are asked for, besides the header row 0. The codes are put in
        // capitals on the way to the grid.
        ResSeqParaGrade(g, 2);
        QCOMPARE(g.cell(1, 0), QStringLiteral("S1"));
        QCOMPARE(g.cell(0, 1), QStringLiteral("105 - Ana Lúcia"));
        QCOMPARE(g.cell(2, 1), QStringLiteral("Fé")); // a to z only
        // A number without a member record gives an empty name, and the separator stays. Reading
        // back still finds 999, since only the text before the blank is taken.
        QCOMPARE(g.cell(0, 2), QStringLiteral("999 - "));
        QVERIFY(g.cell(0, 3).isEmpty());
        // The grid is changed as well as the table: its cells go back from "105 - Ana Lúcia" to
        // the bare number. The date in the table's header comes from the argument, not from the
        // grid.
        GradeParaResSeq(g, 2, QStringLiteral("03/12/2026"));
        QCOMPARE(g.cell(0, 1), QStringLiteral("105"));
        QCOMPARE(VetResSeq[0][0], QStringLiteral("03/12/2026"));
        QCOMPARE(VetResSeq[1][0], QStringLiteral("105"));
        QCOMPARE(VetResSeq[1][3], QStringLiteral("S1"));
        QCOMPARE(VetResSeq[2][0], QStringLiteral("999"));
        QVERIFY(VetResSeq[3][0].isEmpty()); // the table was emptied first
        // The number is listed a second time on purpose, to check that the exclusion goes through
        // the whole table and does not stop at the first match.
        VetResSeq[3][0] = QStringLiteral("105");
        ExcluirResSeq(105);
        QVERIFY(VetResSeq[1][0].isEmpty() && VetResSeq[1][3].isEmpty() &&
                VetResSeq[3][0].isEmpty());
        QCOMPARE(VetResSeq[2][0], QStringLiteral("999"));
    }

    void posicionarNaGradeSeq() {
        // The model's row 0 supplies the codes for a member being placed. Only six columns are
        // filled, so column 7 of his row must come out empty.
        StringGrid modelo(QStringLiteral("SGGuia"), 21, 1);
        for (int c = 1; c <= 6; ++c) modelo.setCell(c, 0, QStringLiteral("P%1").arg(c));
        StringGrid g(QStringLiteral("SG"), 21, MaxResSeq + 1);
        // The date keeps row 0 from being empty, which matters because the search is for the first
        // row without a text in column 0.
        g.setCell(0, 0, QStringLiteral("01/12/2026"));
        g.setCell(0, 1, QStringLiteral("101 - ANA"));
        g.setCell(0, 2, QStringLiteral("105 - BIA"));
        // A leftover code in the member's old row. It must be replaced by P3 from the model and
        // not kept.
        g.setCell(3, 2, QStringLiteral("X"));
        g.setCell(0, 3, QStringLiteral("107 - CAIO"));
        NumPesSeq = QStringLiteral("105");
        PosicionarNaGradeSeq(g, modelo);
        // His old row is emptied and is the first empty row, so he lands there again.
        QCOMPARE(g.cell(0, 2), QStringLiteral("105"));
        QCOMPARE(g.cell(1, 2), QStringLiteral("P1"));
        QCOMPARE(g.cell(3, 2), QStringLiteral("P3"));
        QCOMPARE(g.cell(7, 2), QString());
        // 110 is not in the grid yet, so no row is emptied first and he gets the first empty one,
        // row 4 after the three members.
        NumPesSeq = QStringLiteral("110");
        PosicionarNaGradeSeq(g, modelo);
        QCOMPARE(g.cell(0, 4), QStringLiteral("110"));
        QCOMPARE(g.cell(6, 4), QStringLiteral("P6"));
        // No empty row: nothing is written.
        for (int r = 0; r <= MaxResSeq; ++r) g.setCell(0, r, QString::number(500 + r));
        NumPesSeq = QStringLiteral("120");
        PosicionarNaGradeSeq(g, modelo);
        for (int r = 0; r <= MaxResSeq; ++r) QVERIFY(g.cell(0, r) != u"120");
    }

    void servicoEGrade() {
        // The fields after Folga are the rests for turns 1, 2 and 3, which the grid shows in none
        // of its first seven columns. They belong to the hidden columns 7, 8 and 9.
        VetServ[3] = TipoServ{"3", "RONDA", 3, 3, 3, 3, 3, "0", "8 x 24", "PServ6"};
        StringGrid g(QStringLiteral("SGServicos"), 10, 2);
        ServParaGrade(3, g);
        QStringList cab, val;
        for (int c = 0; c < 7; ++c) {
            cab << g.cell(c, 0);
            val << g.cell(c, 1);
        }
        QCOMPARE(cab,
                 (QStringList{"Cód", "Nome Serv", "Turnos", "Folga", "Seq", "Tipo", "Padrao"}));
        QCOMPARE(val, (QStringList{"3", "RONDA", "3", "3", "0", "8 x 24", "PServ6"}));
        QVERIFY(g.cell(7, 1).isEmpty()); // the hidden columns are not written
        g.setCell(1, 1, QStringLiteral("NOVO"));
        g.setCell(3, 1, QString());
        g.setCell(8, 1, QStringLiteral("5"));
        // The grid was filled from service 3 but is stored as service 2. The code comes from the
        // index passed in, so Cod becomes "2" although the cell still says "3".
        GradeParaServ(2, g);
        const TipoServ& s = VetServ[2];
        QCOMPARE(s.Cod, QStringLiteral("2"));
        QCOMPARE(s.NomeServ, QStringLiteral("NOVO"));
        // Column 8 is the rest for turn 2, hence the 5 in fourth place. The empty Folga cell and
        // the empty hidden cells of turns 1 and 3 are read as 0.
        QCOMPARE((QList<int>{s.Turnos, s.Folga, s.FolgaTur1, s.FolgaTur2, s.FolgaTur3}),
                 (QList<int>{3, 0, 0, 5, 0}));
        QCOMPARE(g.cell(3, 1), QStringLiteral("0")); // empty number cells become "0"
        QCOMPARE(s.Padrao, QStringLiteral("PServ6"));
        g.setCell(2, 1, QStringLiteral("três"));
        // The window checks the row first, naming the column; this is only the last guard.
        QCOMPARE(Erro([&] { GradeParaServ(2, g); }),
                 QStringLiteral("Número inválido: 'três' não é um número inteiro válido"));
    }

    // The table is indexed by column, row and service. Saving the grid under service 5 must copy
    // the cells it was given from service 4 and leave service 4 itself unchanged, as the last
    // comparison shows.
    void postosEGrade() {
        LimparQuantPes();
        VetQuantPes[1][0][4] = QStringLiteral(" Dom");
        VetQuantPes[7][3][4] = QStringLiteral("2");
        StringGrid g(QStringLiteral("SGQuantPes"), 8, 4);
        QuantPesParaGrade(4, g);
        QCOMPARE(g.cell(1, 0), QStringLiteral(" Dom"));
        QCOMPARE(g.cell(7, 3), QStringLiteral("2"));
        g.setCell(2, 1, QStringLiteral("5"));
        GradeParaQuantPes(5, g);
        QCOMPARE(VetQuantPes[2][1][5], QStringLiteral("5"));
        QCOMPARE(VetQuantPes[7][3][5], QStringLiteral("2"));
        QCOMPARE(VetQuantPes[2][1][4], QStringLiteral("0"));
    }

    void descricoes() {
        // Entries of services 4 and 2 mixed; entry 0 belongs to nobody.
        VetDescricao[1] = TipoDescricao{4, "S1", "SERVIÇO DIURNO"};
        VetDescricao[2] = TipoDescricao{2, "A", "OUTRO"};
        VetDescricao[3] = TipoDescricao{4, "F1", "FOLGA"};
        // With the remaining entries free, it can be seen how far the storing goes: the last entry
        // ends up stamped with service 4 too.
        for (int e = 4; e <= MaxDescricao; ++e) VetDescricao[e].NumServ = 0;
        StringGrid g(QStringLiteral("SGDescricao"), 2, 5);
        g.setCell(0, 1, QStringLiteral("S2"));
        g.setCell(1, 1, QStringLiteral("NOTURNO"));
        g.setCell(0, 2, QStringLiteral("F2"));
        g.setCell(1, 2, QStringLiteral("FOLGA 2"));
        // The entry of service 2 stands between the two of service 4. The new codes must go round
        // it, into entries 1 and 3.
        GradeParaDescricao(g, 4, false);
        // The old codes of 4 are freed, and every free entry is taken in order for 4.
        QCOMPARE(VetDescricao[1].Codigo, QStringLiteral("S2"));
        QCOMPARE(VetDescricao[2].Codigo, QStringLiteral("A"));
        QCOMPARE(VetDescricao[3].Codigo, QStringLiteral("F2"));
        QCOMPARE(VetDescricao[3].Descricao, QStringLiteral("FOLGA 2"));
        QCOMPARE(VetDescricao[MaxDescricao].NumServ, 4);
        QVERIFY(VetDescricao[MaxDescricao].Codigo.isEmpty());
        QCOMPARE(VetDescricao[0].NumServ, 0);

        StringGrid lista(QStringLiteral("SGDescricao"), 2, 5);
        // Row 300 lies far beyond the five rows of the grid. Filling the list clears only cells
        // within the grid's size, so this text must still be there afterwards.
        lista.setCell(0, 300, QStringLiteral("resto"));
        DescricaoParaGrade(lista, 4);
        QCOMPARE(lista.cell(0, 1), QStringLiteral("S2"));
        QCOMPARE(lista.cell(1, 2), QStringLiteral("FOLGA 2"));
        QVERIFY(lista.cell(0, 3).isEmpty()); // the free entries stamped with 4 are empty rows
        QCOMPARE(lista.cell(0, 300), QStringLiteral("resto"));
        // The same grid is used again for a service with a different list, so texts of service 4
        // must not remain in the rows now shown.
        DescricaoParaGrade(lista, 2);
        QCOMPARE(lista.cell(0, 1), QStringLiteral("A"));

        // A new service keeps the codes stored under its number and takes the free entries.
        GradeParaDescricao(g, 2, true);
        QCOMPARE(VetDescricao[2].Codigo, QStringLiteral("A"));
        // Entries 1 and 3 hold codes of service 4 and are passed over. Entry 4 carries the number
        // 4 but no code, so it counts as free and is the first to be taken for service 2.
        QCOMPARE(VetDescricao[4].Codigo, QStringLiteral("S2"));
        QCOMPARE(VetDescricao[4].NumServ, 2);
    }

    // --- Helpers --------------------------------------------------------------------------

    void limparGrade_data() {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<int>("linha");
        QTest::newRow("tudo") << 0 << 0;
        QTest::newRow("a partir da célula (2, 1)") << 2 << 1;
        QTest::newRow("além do tamanho: nada") << 4 << 0;
    }
    void limparGrade() {
        QFETCH(int, coluna);
        QFETCH(int, linha);
        StringGrid g(QStringLiteral("SG"), 4, 3);
        // Fills one column and one row more than the size of 4 by 3. The cells outside the size
        // show that the clearing keeps to the grid's bounds.
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 4; ++r) g.setCell(c, r, QStringLiteral("x"));
        LimparGrade(g, coluna, linha);
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 4; ++r) {
                // Column and row must both be at or past the starting cell. From (2, 1) the cell
                // (3, 0) keeps its text because its row is too low, and (1, 2) because of its
                // column.
                const bool limpa = c >= coluna && r >= linha && c < 4 && r < 3;
                QCOMPARE(g.cell(c, r).isEmpty(), limpa);
            }
    }

    // The result ends at the first blank or after ten characters, whichever comes first. Ten is
    // just enough for a date such as "01/12/2026", and a text that starts with a blank gives
    // nothing.
    void primeiraPalavra_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("palavra");
        QTest::newRow("número - nome") << "105 - Ana Lúcia"
                                       << "105";
        QTest::newRow("12 caracteres sem branco") << "ABCDEFGHIJKL"
                                                  << "ABCDEFGHIJ";
        QTest::newRow("branco depois do décimo") << "12345678901 X"
                                                 << "1234567890";
        QTest::newRow("começa com branco") << " 105"
                                           << "";
        QTest::newRow("vazio") << ""
                               << "";
        QTest::newRow("data") << "01/12/2026"
                              << "01/12/2026";
    }
    void primeiraPalavra() {
        QFETCH(QString, texto);
        QFETCH(QString, palavra);
        QCOMPARE(PrimeiraPalavra(texto), palavra);
    }

    // The helper builds the expected order in ordenarResSvComoATrocaDeLinhas, so a mistake in it
    // would make that test compare against a wrong order.
    void direita_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("contagem 7") << "000007" << 3 << "007";
        QTest::newRow("menor que n") << "00000" << 6 << "00000";
        QTest::newRow("n 0") << "abc" << 0 << "";
        QTest::newRow("n negativo") << "abc" << -1 << "";
    }
    void direita() {
        QFETCH(QString, texto);
        QFETCH(int, n);
        QFETCH(QString, resultado);
        QCOMPARE(Direita(texto, n), resultado);
    }

    // Two records share number 105, and the one with the lower index gives the name. Numbers are
    // compared as text, so "0105" is a different number from "105".
    void nomeDoIntegrante() {
        Integrante(3, QStringLiteral("105"), QStringLiteral("Ana"));
        Integrante(7, QStringLiteral("105"), QStringLiteral("Outra"));
        QCOMPARE(NomeDoIntegrante(QStringLiteral("105")), QStringLiteral("Ana"));
        QCOMPARE(NomeDoIntegrante(QStringLiteral("106")), QString());
        QCOMPARE(NomeDoIntegrante(QStringLiteral("0105")), QString());
    }

    // An empty result means the date is valid. Otherwise the text as typed comes first, followed
    // by the reason, so an empty input leaves a message that begins with a blank.
    void motivoDataInvalida_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("válida") << "1/2/13" << QString();
        QTest::newRow("ano com quatro dígitos") << "29/02/2024" << QString();
        QTest::newRow("dia inexistente") << "30/02/2024"
                                         << "30/02/2024 >>> Data inválida";
        QTest::newRow("vazia") << ""
                               << " >>> Data inválida";
    }
    void motivoDataInvalida() {
        QFETCH(QString, texto);
        QFETCH(QString, motivo);
        QCOMPARE(MotivoDataInvalida(texto), motivo);
    }

    // The slot is the number of days since 01/01/2011 times the turns per day, plus the turn minus
    // 1. With 3 turns, turn 2 of the second day is 1 * 3 + 1 = 4. Dates before the base give
    // negative slots.
    void turnos_data() {
        QTest::addColumn<int>("turnosDia");
        QTest::addColumn<int>("turno");
        QTest::addColumn<QString>("data");
        QTest::addColumn<double>("slot");
        QTest::newRow("2 turnos, turno 1 do primeiro dia") << 2 << 1 << "01/01/2011" << 0.0;
        QTest::newRow("2 turnos, turno 2 do primeiro dia") << 2 << 2 << "01/01/2011" << 1.0;
        QTest::newRow("2 turnos, turno 1 do segundo dia") << 2 << 1 << "02/01/2011" << 2.0;
        QTest::newRow("3 turnos, turno 2 do segundo dia") << 3 << 2 << "02/01/2011" << 4.0;
        QTest::newRow("antes da data-base") << 1 << 1 << "31/12/2010" << -1.0;
    }
    void turnos() {
        QFETCH(int, turnosDia);
        QFETCH(int, turno);
        QFETCH(QString, data);
        QFETCH(double, slot);
        // init sets 2 turns, so the number for the case has to be stored before NumTurno and
        // DataDoTurnoComoData are called, as neither takes it as an argument.
        TurnosServAtual = turnosDia;
        const QDate d = Conversao::StrToDate(data);
        QCOMPARE(NumTurno(turno, d), slot);
        // The way back from slot to date must give the same day for the turn it was computed with,
        // also before the base date.
        QCOMPARE(DataDoTurnoComoData(turno, slot), d);
        // The next turn after the last one of the day is 1 again. With 1 turn a day that is the
        // turn itself.
        QCOMPARE(ProximoTurno(turno, TurnosServAtual), turno < turnosDia ? turno + 1 : 1);
    }

    void dataDoTurnoFracionaria() {
        TurnosServAtual = 3;
        // Turn-slot 4 is turn 2 of 02/01/2011; read as turn 1 it is a third into that day.
        QCOMPARE(DataDoTurno(1, 4), 1.0 + 1.0 / 3.0);
        // The third of a day is dropped, so a slot read with the wrong turn still falls on the
        // right date here.
        QCOMPARE(DataDoTurnoComoData(1, 4), Data("02/01/2011"));
        // After a roster ending 10/03/2013 (2 turns), the next one starts on 11/03/2013.
        TurnosServAtual = 2;
        // 11/03/2013 is 800 days after the base date (365 + 366 + 69), so with 2 turns its first
        // slot is 1600.
        const int proximo = NumTurnoInt(1, Data("11/03/2013"));
        QCOMPARE(DataDoTurnoComoData(1, proximo), Data("11/03/2013"));
        QCOMPARE(DataDoTurnoComoData(1, 0), Data("01/01/2011"));
    }
};

// Runs without a graphical application object, so the tests need no display. The moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TstRotinas)
#include "tst_rotinas.moc"
