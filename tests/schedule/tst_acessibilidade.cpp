// What a screen reader gets from the windows, read through Qt's accessibility interfaces (the
// ones the AT-SPI bridge serves): a window's role, names of fields and grids, a roster cell said
// with its member, day, turn and mark, hidden controls out of the tree, a chart's values.

#include "ApoioEscala.h"
#include "schedule/URelatorio.h"
#include "widgets/Acessibilidade.h"
#include "widgets/GraficoDeBarras.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLabel>
#include <QPushButton>

using namespace apoio;

namespace {

QAccessibleInterface* Interface(QObject* objeto) {
    return QAccessible::queryAccessibleInterface(objeto);
}

// Every name in the tree under the interface, depth first.
void Nomes(QAccessibleInterface* i, QStringList& nomes, int nivel = 0) {
    if (!i || nivel > 12) return;
    nomes << i->text(QAccessible::Name);
    if (i->tableInterface()) return; // a grid's cells are read below, by their place
    for (int c = 0; c < i->childCount(); ++c) Nomes(i->child(c), nomes, nivel + 1);
}

// The control Tab reaches after w.
QWidget* ProximoNoTab(QWidget* w) {
    QWidget* p = w->nextInFocusChain();
    while (p != w &&
           (!(p->focusPolicy() & Qt::TabFocus) || !p->isVisibleTo(p->window()) || !p->isEnabled()))
        p = p->nextInFocusChain();
    return p;
}

} // namespace

class TesteAcessibilidade : public SuiteDeEscala {
    Q_OBJECT

private slots:
    void janelaDaEscala() {
        auto& [pasta, dialogos] = ambiente();
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 1);
            j.BEscalarServ->click();
            QAccessibleInterface* janela = Interface(&j);
            QCOMPARE(janela->role(), QAccessible::Dialog);

            // "De" and "Até" are named by their captions, not by their group's title.
            QCOMPARE(Interface(j.EditDe)->text(QAccessible::Name), QStringLiteral("De"));
            QCOMPARE(Interface(j.EditAte)->text(QAccessible::Name), QStringLiteral("Até"));

            // The hidden button is not in the tree; the shown ones are.
            QStringList nomes;
            Nomes(janela, nomes);
            QVERIFY(!nomes.contains(QStringLiteral("Não deletar")));
            QVERIFY(nomes.contains(QStringLiteral("Sair")));
            QVERIFY(nomes.contains(QStringLiteral("Manual")));

            // A roster cell: the member, the day and turn of its column, its mark.
            QCOMPARE(Interface(j.GradeEscalar)->text(QAccessible::Name), QStringLiteral("Escala"));
            QAccessibleTableInterface* grade = Interface(j.GradeEscalar)->tableInterface();
            QVERIFY(grade);
            int linha = -1, coluna = -1;
            for (int r = 2; r < j.SGEscalar->rowCount() && linha < 0; ++r)
                for (int c = 2; c < j.SGEscalar->colCount() && linha < 0; ++c)
                    if (j.SGEscalar->cell(c, r) == u"X") linha = r, coluna = c;
            QVERIFY(linha > 0);
            const QString dia = Conversao::DateToStr(DataDoTurnoComoData(
                Conversao::StrToInt(j.SGEscalar->cell(coluna, 1)),
                Conversao::StrToInt(j.SGEscalar->cell(coluna, 0)), TurnosServAtual));
            const QString esperado = j.SGEscalar->cell(0, linha) + QStringLiteral(", ") +
                                     j.SGEscalar->cell(1, linha) + QStringLiteral(", ") + dia +
                                     QStringLiteral(", turno ") + j.SGEscalar->cell(coluna, 1) +
                                     QStringLiteral(", X");
            QCOMPARE(grade->cellAt(linha, coluna)->text(QAccessible::Name), esperado);
            // An empty cell says so; the row of turn-slots says the day, never its number.
            int vazia = 2;
            while (!j.SGEscalar->cell(vazia, linha).isEmpty()) ++vazia;
            QVERIFY(grade->cellAt(linha, vazia)->text(QAccessible::Name).endsWith(u", vazio"));
            // A free row under the members says nothing.
            QCOMPARE(grade->cellAt(j.SGEscalar->rowCount() - 2, coluna)->text(QAccessible::Name),
                     QString());
            const QString fina = grade->cellAt(0, coluna)->text(QAccessible::Name);
            QVERIFY2(fina.startsWith(dia) && !fina.contains(j.SGEscalar->cell(coluna, 0)),
                     qPrintable(fina));

            j.BRelatorioServ->click();
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    // Every button shown, and the captions of the period's fields, have an Alt+letter of their
    // own, and read as before; F1 opens the manual, Ctrl+P in the report prints it.
    void teclas() {
        auto& [pasta, dialogos] = ambiente();
        dialogos.arquivoPdf = pasta.caminho(QStringLiteral("relatorio.pdf"));
        bool relatorioAberto = true;
        dialogos.aoAbrir(QStringLiteral("FRelatorio"), [&](Janela& r) {
            auto& rel = static_cast<TFRelatorio&>(r);
            // "Sair sem Imprimir", then the exports, then Manual.
            QCOMPARE(ProximoNoTab(rel.BSair), rel.BExportarCsv);
            QCOMPARE(ProximoNoTab(rel.BSalvarPdf), rel.Button1);
            QTest::keyClick(&r, Qt::Key_P, Qt::ControlModifier);
            relatorioAberto = r.aberta();
        });
        NaJanela(dialogos, [&](TFGEscalar& j) {
            Escolher(j, 1);
            QStringList legendas;
            QSet<QChar> letras;
            for (QPushButton* b : j.findChildren<QPushButton*>()) {
                if (!b->isVisibleTo(&j)) continue;
                const qsizetype e = b->text().indexOf(u'&');
                QVERIFY2(e >= 0 && e + 1 < b->text().size(), qPrintable(b->text()));
                const QChar letra = b->text()[e + 1].toLower();
                QVERIFY2(!letras.contains(letra), qPrintable(b->text()));
                letras.insert(letra);
                legendas << SemMnemonico(b->text());
            }
            QVERIFY(legendas.contains(QStringLiteral("Sair")));
            QVERIFY(legendas.contains(QStringLiteral("Manual")));
            QCOMPARE(j.Label2->buddy(), j.EditDe);
            QCOMPARE(SemMnemonico(j.Label2->text()), QStringLiteral("De"));
            QCOMPARE(j.BotaoDeSaida(), j.Button11);

            // Tab as the eye goes: Manual, then Sair.
            QCOMPARE(ProximoNoTab(j.Button2), j.Button11);

            QTest::keyClick(&j, Qt::Key_F1);
            QCOMPARE(dialogos.janelasAbertas.last(), QStringLiteral("FManual"));
            j.BEscalarServ->click();
            j.BRelatorioServ->click();
        });
        QVERIFY(!relatorioAberto); // printed, it closes
        QVERIFY(pasta.ler(QStringLiteral("relatorio.pdf")).startsWith("%PDF"));
    }

    // The chart of the report's summary reads as its bars and the mean.
    void grafico() {
        GraficoDeBarras grafico(QStringLiteral("GBTeste"), nullptr);
        grafico.definir({{QStringLiteral("101 ANA"), 3}, {QStringLiteral("102 RUI"), 4}}, 3.5,
                        TextoDaMedia(3.5));
        QAccessibleInterface* i = Interface(&grafico);
        QCOMPARE(i->role(), QAccessible::Chart);
        QCOMPARE(i->text(QAccessible::Description),
                 QStringLiteral("101 ANA: 3; 102 RUI: 4; Média: 3,5"));
    }

    // Every grid of every window has a name for a screen reader, from its caption or, where
    // none is laid before it, from what it holds.
    void todasAsGradesTemNome() {
        for (Janela* janela : janelas().todas()) {
            NomearPelosRotulos(*janela);
            for (QAbstractItemView* grade : janela->findChildren<QAbstractItemView*>()) {
                // A grid's strips of fixed cells draw cells the grid itself says.
                if (qobject_cast<QAbstractItemView*>(grade->parentWidget())) continue;
                // A list's pop-up is a window of its own, said by its list.
                if (grade->window() != janela) continue;
                QVERIFY2(!Interface(grade)->text(QAccessible::Name).isEmpty(),
                         qPrintable(janela->objectName() + u'.' + grade->objectName()));
            }
        }
    }

    // The main window (the one shown without blocking) is a window, not a dialog.
    void janelaPrincipal() {
        Janela janela(QStringLiteral("TFTeste"));
        QCOMPARE(Interface(&janela)->role(), QAccessible::Dialog);
        janela.Mostrar();
        QCOMPARE(Interface(&janela)->role(), QAccessible::Window);
        janela.Fechar();
    }

    // A letter per caption: a word's initial when free, the same for buttons of one caption,
    // none when the caption has no letter left; a caption with one keeps it.
    void mnemonicos() {
        QWidget janela;
        const QStringList legendas{"Manual", "Manual", "Mais", "&Outro", "Sair sem Imprimir",
                                   "Ok",     "123"};
        QList<QPushButton*> botoes;
        for (const QString& l : legendas) botoes << new QPushButton(l, &janela);
        DarMnemonicos(janela);
        QStringList dadas;
        for (QPushButton* b : botoes) dadas << b->text();
        QCOMPARE(dadas, (QStringList{"&Manual", "&Manual", "M&ais", "&Outro", "&Sair sem Imprimir",
                                     "O&k", "123"}));
    }

    void textoDoRotulo_data() {
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("nome");
        QTest::newRow("simples") << "De"
                                 << "De";
        QTest::newRow("mnemônico") << "&Serviço:"
                                   << "Serviço";
        QTest::newRow("e comercial") << "A && B"
                                     << "A & B";
        QTest::newRow("espaços") << "  Número do  Integrante : "
                                 << "Número do Integrante";
    }
    void textoDoRotulo() {
        QFETCH(QString, legenda);
        QFETCH(QString, nome);
        QCOMPARE(TextoDoRotulo(legenda), nome);
    }
};

QTEST_MAIN(TesteAcessibilidade)
#include "tst_acessibilidade.moc"
