// The monthly sheet: which duties of which rosters it marks, and how it goes on the pages
// (split only between members, the heading on every page, the days' totals last).

#include "apoio/EscalasGeradas.h"
#include "rules/QuadroMensal.h"

#include <QSet>
#include <QTest>

using namespace apoio;

namespace {

// A width as a font of that height would give, near enough: the layout only needs one.
int Largura(const QString& texto, bool negrito) {
    return int(texto.size()) * (negrito ? 70 : 62);
}

const QSize A4Deitada(13464, 9450); // 1200 dpi, 10 mm margins

QList<PaginaDoQuadro> Dispor(const QuadroMensal& q) {
    return DisporQuadroMensal(q, A4Deitada, QDate(2026, 12, 31), Largura);
}

QStringList TextosDaPagina(const PaginaDoQuadro& pagina) {
    QStringList textos;
    for (const PecaDoQuadro& p : pagina)
        if (p.tipo == PecaDoQuadro::Texto) textos << p.texto;
    return textos;
}

// The member numbers of a page: the numbers under the heading "Número", in its column.
QStringList NumerosDaPagina(const PaginaDoQuadro& pagina) {
    int x = -1;
    for (const PecaDoQuadro& p : pagina)
        if (p.tipo == PecaDoQuadro::Texto && p.texto == QStringLiteral("Número")) x = p.area.x();
    QStringList numeros;
    for (const PecaDoQuadro& p : pagina)
        if (p.tipo == PecaDoQuadro::Texto && p.area.x() == x && p.texto.toInt() > 0)
            numeros << p.texto;
    return numeros;
}

QuadroMensal QuadroDe(int membros) {
    const EscalaConfirmada e =
        EscalaGerada(1, QStringLiteral("PORTARIA"), QDate(2026, 12, 1), 31, 2, membros, 1,
                     [](int m, int d, int t) { return (m + d + t) % 3 == 0; });
    return MontarQuadroMensal({e}, 2026, 12, Calendario());
}

} // namespace

class TesteQuadroMensal : public QObject {
    Q_OBJECT

private slots:
    // Two rosters across the month's ends, one replaced, and a sequenced one: only the days
    // of December and the rosters in force count.
    void montagem() {
        // 25/11 to 05/12, member 1 every day turn 1, member 2 turns 1 and 2 on 01/12.
        EscalaConfirmada antes = EscalaGerada(
            1, QStringLiteral("PORTARIA"), QDate(2026, 11, 25), 11, 2, 2, 1,
            [](int m, int d, int t) { return (m == 0 && t == 1) || (m == 1 && d == 6); });
        // 26/12 to 05/01, member 3 (new) turn 2 on 31/12 and 01/01.
        EscalaConfirmada depois =
            EscalaGerada(1, QStringLiteral("PORTARIA"), QDate(2026, 12, 26), 11, 2, 1, 3,
                         [](int, int d, int t) { return t == 2 && (d == 5 || d == 6); });
        // A replaced record of the same days: passed over.
        EscalaConfirmada substituida = depois;
        substituida.substituidaPor = QStringLiteral("Historico/outra.csv");
        for (int c = 2; c < substituida.escala[3].size(); ++c)
            substituida.escala[3][c] = QStringLiteral("X");
        // A sequenced roster: its codes, a day off ("F") left out; member 1 is in it too.
        EscalaConfirmada seq = EscalaGerada(4, QStringLiteral("GUARDA"), QDate(2026, 12, 10), 3, 1,
                                            1, 1, [](int, int, int) { return false; });
        seq.deTurnos = false;
        seq.escala.removeLast();
        seq.escala.removeLast();
        seq.escala[3][2] = QStringLiteral("D");
        seq.escala[3][3] = QStringLiteral("F");
        seq.escala[3][4] = QStringLiteral("N");
        seq.escala << QStringList{QStringLiteral("9"), QStringLiteral("NOVE"), {}, {}, {}};

        TabelaDeFeriados natal;
        natal.dias << TipoFeriado{8, 12, 0, QStringLiteral("Padroeira"), false};
        const QuadroMensal q =
            MontarQuadroMensal({seq, substituida, depois, antes}, 2026, 12, Calendario(natal));
        QCOMPARE(q.dias.size(), 31);
        QCOMPARE(q.dias[7].tipo, TipoDeDia::Feriado);
        QCOMPARE(q.dias[24].tipo, TipoDeDia::Feriado); // Christmas
        QVERIFY(q.dias[4].fimDeSemana);                // Saturday 05/12
        QCOMPARE(q.servicos, (QStringList{"PORTARIA", "GUARDA"}));
        QStringList numeros;
        for (const LinhaDoQuadro& l : q.linhas) numeros << l.numero;
        QCOMPARE(numeros, (QStringList{"1", "2", "3", "9"}));
        // Member 1: turn 1 on 01..05/12, then D and N on 10 and 12/12.
        QCOMPARE(q.linhas[0].marcas.mid(0, 6), (QStringList{"1", "1", "1", "1", "1", ""}));
        QCOMPARE(q.linhas[0].marcas.mid(9, 4), (QStringList{"D", "", "N", ""}));
        QCOMPARE(q.linhas[0].total, 7);
        QCOMPARE(q.linhas[1].marcas[0], QStringLiteral("1 2"));
        QCOMPARE(q.linhas[1].total, 2);
        QCOMPARE(q.linhas[2].marcas[30], QStringLiteral("2")); // 01/01 is not December
        QCOMPARE(q.linhas[2].total, 1);
        QCOMPARE(q.linhas[3].total, 0); // in the roster, no duty: his line all the same
        QCOMPARE(q.totaisDoDia[0], 3);
        QCOMPARE(q.total, 10);
        int soma = 0;
        for (int t : q.totaisDoDia) soma += t;
        QCOMPARE(soma, q.total);
    }

    // However many members, each is on one page only, every page has the heading and the
    // footer, and the days' totals come once, on the last page, after the last member.
    void paginas_data() {
        QTest::addColumn<int>("membros");
        const int cabem = int(NumerosDaPagina(Dispor(QuadroDe(200))[0]).size());
        QTest::newRow("nenhum") << 0;
        QTest::newRow("um") << 1;
        QTest::newRow("uma página menos um") << cabem - 1;
        QTest::newRow("uma página cheia") << cabem;
        QTest::newRow("uma página e um") << cabem + 1;
        QTest::newRow("200") << 200;
    }
    void paginas() {
        QFETCH(int, membros);
        const QuadroMensal q = QuadroDe(membros);
        const QList<PaginaDoQuadro> paginas = Dispor(q);
        QVERIFY(!paginas.isEmpty());
        QStringList vistos;
        int totaisDoDia = 0;
        for (int p = 0; p < paginas.size(); ++p) {
            const QStringList textos = TextosDaPagina(paginas[p]);
            QVERIFY(textos.contains(QStringLiteral("Quadro Mensal - Dezembro de 2026")));
            QVERIFY(textos.contains(QStringLiteral("Número")));
            for (int d = 1; d <= 31; ++d) QVERIFY(textos.contains(QString::number(d)));
            QVERIFY(textos.contains(QStringLiteral("Assinatura")));
            QVERIFY(textos.contains(QStringLiteral("Data: 31/12/2026")));
            QVERIFY(textos.contains(TextoDaPagina(p + 1, int(paginas.size()))));
            totaisDoDia += int(textos.count(QStringLiteral("Total do dia")));
            // Everything on the page, nothing over the footer.
            int fimDasLinhas = 0, rodape = A4Deitada.height();
            for (const PecaDoQuadro& peca : paginas[p]) {
                QVERIFY(QRect(QPoint(0, 0), A4Deitada).contains(peca.area));
                if (peca.texto == QStringLiteral("Assinatura")) rodape = peca.area.top();
                if (peca.tipo == PecaDoQuadro::Fundo)
                    fimDasLinhas = std::max(fimDasLinhas, peca.area.bottom());
            }
            QVERIFY(fimDasLinhas < rodape);
            if (p == paginas.size() - 1) QVERIFY(textos.contains(QStringLiteral("Total do dia")));
            vistos << NumerosDaPagina(paginas[p]);
        }
        QCOMPARE(totaisDoDia, 1);
        QStringList esperados;
        for (const LinhaDoQuadro& l : q.linhas) esperados << l.numero;
        QCOMPARE(vistos, esperados);
    }
};

QTEST_GUILESS_MAIN(TesteQuadroMensal)
#include "tst_quadromensal.moc"
