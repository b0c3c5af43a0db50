// The list of members of sequenced services not yet placed in their sequence, offscreen:
// grouped by service slot in register order, a member with a row (even an empty one) is
// placed, and the grid's size follows the list.

#include "apoio/DialogosTeste.h"
#include "apoio/SuiteDeJanelas.h"
#include "app/Janelas.h"
#include "data/Arquivos.h"
#include "data/Erros.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "schedule/UForaGrdSeq.h"
#include "widgets/Controles.h"

#include <QPushButton>
#include <QtTest>

namespace {

void Servico(int s, const QString& nome, const QString& seq) {
    VetServ[s] = TipoServ{};
    VetServ[s].Cod = QString::number(s);
    VetServ[s].NomeServ = nome;
    VetServ[s].Seq = seq;
}

void Integrante(int i, const QString& numero, int servico) {
    VetPes[i] = TipoPes{};
    VetPes[i].Numero = numero;
    VetPes[i].Nome = "Nome " + numero;
    VetPes[i].Servico = QString::number(servico);
}

// The sequence file of service n with rows for these members (codes left empty).
void Sequencia(int n, const QStringList& numeros) {
    LimparResSeq();
    VetResSeq[0][0] = "01/12/2026";
    for (int r = 0; r < numeros.size(); ++r) VetResSeq[r + 1][0] = numeros[r];
    GravarArqResSeq(n);
}

// Two sequenced services (slots 2 and 5) and a shift service, members interleaved.
void Tabelas() {
    LimparPessoal();
    LimparServicos();
    DefinirSemServico();
    Servico(1, "PORTARIA", "0");
    Servico(2, "BETA", "4");
    Servico(5, "ALFA", "6");
    Integrante(1, "501", 5);
    Integrante(2, "201", 2);
    Integrante(3, "502", 5);
    Integrante(4, "202", 2);
    Integrante(5, "101", 1);
    Integrante(6, "203", 2);
    Integrante(7, "901", 11);
    Sequencia(2, {"202"});
    Sequencia(5, {"502"});
}

QStringList Linhas(const StringGrid& g) {
    QStringList linhas;
    for (int r = 0; r < g.rowCount(); ++r)
        linhas << QStringList{g.cell(0, r), g.cell(1, r), g.cell(2, r)}.join('|');
    return linhas;
}

const QString kCabecalho = "Número|Nome|Serviço";

} // namespace

class TstForaGrdSeq : public SuiteNaDemo {
    Q_OBJECT
private slots:
    void agrupadosPorServico() {
        auto& [pasta, dialogos] = ambiente();
        Tabelas();
        NaJanelaModal(dialogos, janelas().FForaGrdSeq, [&](TFForaGrdSeq& j) {
            QCOMPARE(j.windowTitle(), QStringLiteral("Integrantes Fora da Grade Sequencial"));
            const StringGrid& g = *j.SGForaGRDSeq;
            QCOMPARE(Linhas(g), (QStringList{kCabecalho, "201|Nome 201|BETA", "203|Nome 203|BETA",
                                             "501|Nome 501|ALFA", "||"}));
            QCOMPARE(j.VisaoForaGRDSeq->maximumHeight(), 28 * 5);
            QCOMPARE((QList<int>{g.colWidth(0), g.colWidth(1), g.colWidth(2)}),
                     (QList<int>{64, 164, 108}));
            j.Button2->click();
            QCOMPARE(CodManual, QStringLiteral("016"));
        });
        QVERIFY(dialogos.mensagens.isEmpty());
        // The table of the last sequenced service stays loaded.
        QCOMPARE(VetResSeq[1][0], QStringLiteral("502"));
    }

    void listaVazia_data() {
        QTest::addColumn<bool>("semSequenciado");
        QTest::newRow("nenhum serviço sequenciado") << true;
        QTest::newRow("todos na sequência") << false;
    }
    void listaVazia() {
        QFETCH(bool, semSequenciado);
        auto& [pasta, dialogos] = ambiente();
        Tabelas();
        if (semSequenciado) {
            VetServ[2].Seq = VetServ[5].Seq = "0";
        } else {
            Sequencia(2, {"203", "201", "202"});
            Sequencia(5, {"501", "502"});
        }
        NaJanelaModal(dialogos, janelas().FForaGrdSeq, [&](TFForaGrdSeq& j) {
            QCOMPARE(Linhas(*j.SGForaGRDSeq), (QStringList{kCabecalho, "||"}));
            QCOMPARE(j.VisaoForaGRDSeq->maximumHeight(), 28 * 2);
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    // A sequence file that cannot be read stops the list there, with the file error.
    void arquivoQueFalta() {
        auto& [pasta, dialogos] = ambiente();
        Tabelas();
        QFile::remove("ArqResSeq5.Txt");
        StringGrid g("g", 3, 2);
        QVERIFY_THROWS_EXCEPTION(ErroVelmora, ListarForaDaGrade(g));
        QCOMPARE(g.cell(0, 2), QStringLiteral("203"));
        QCOMPARE(g.cell(0, 3), QString());
        NaJanelaModal(dialogos, janelas().FForaGrdSeq, [&](TFForaGrdSeq&) {});
        QCOMPARE(
            dialogos.mensagens,
            QStringList{"Não foi possível ler o arquivo ArqResSeq5.Txt: o arquivo não existe"});
    }
};

QTEST_MAIN(TstForaGrdSeq)
#include "tst_foragrdseq.moc"
