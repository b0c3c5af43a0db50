// The history window after three confirmed rosters of two services on the demo data, one of
// them corrected by hand: the list, a roster as confirmed, who was on duty on a day, a
// member's own schedule and his calendar file read back by a calendar library; a damaged
// history file costs only itself.

#include "ApoioEscala.h"
#include "data/Relogio.h"
#include "rules/Confirmacao.h"
#include "rules/Historico.h"
#include "schedule/UHistorico.h"
#include "widgets/GraficoDeBarras.h"

#include <QLabel>
#include <QTabWidget>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif
#include <QProcess>
#include <QStandardPaths>

using namespace apoio;

namespace {

// Runs a roster of service s over the proposed period, lets corrigir change it by hand,
// confirms it and returns the roster as it stood when confirmed.
TabelaCsv Confirmar(DialogosTeste& dialogos, int servico, bool deTurnos,
                    const std::function<void(TFGEscalar&)>& corrigir = {}) {
    TabelaCsv confirmada;
    NaJanela(dialogos, [&](TFGEscalar& j) {
        Escolher(j, servico);
        (deTurnos ? j.BEscalarServ : j.BEscalarSeq)->click();
        if (corrigir) corrigir(j);
        confirmada =
            TabelaDaEscala(*j.SGEscalar, deTurnos ? j.SGFaltaEscalar : nullptr, TurnosServAtual);
        (deTurnos ? j.BConfirmarServ : j.BConfirmarSeq)->click();
        QVERIFY(!j.EscalaPendente);
    });
    return confirmada;
}

// What the schedule window shows of its pending roster, column by column: the candidates
// panel (a sequenced service: the day's situation) with the current cell there, greyed ones
// "-", and the cells drawn red.
QStringList PainelEMarcas(TFGEscalar& j) {
    QStringList v;
    const StringGrid& g = *j.SGEscalar;
    for (int c = 2; c < g.colCount() && !g.cell(c, 0).isEmpty(); ++c) {
        j.GradeEscalar->selecionar(c, 2);
        for (int r = 1; r < j.SGCandidatos->rowCount(); ++r)
            if (!j.SGCandidatos->cell(0, r).isEmpty())
                v << QStringLiteral("%1 %2 %3 %4")
                         .arg(c)
                         .arg(j.GradeCandidatos->apagada(r) ? QStringLiteral("-")
                                                            : QStringLiteral("+"))
                         .arg(j.SGCandidatos->cell(0, r), j.SGCandidatos->cell(2, r));
        for (int r = 2; r < g.rowCount(); ++r)
            if (!j.GradeEscalar->aviso(c, r).isEmpty())
                v << QStringLiteral("marca %1 %2 %3")
                         .arg(c)
                         .arg(g.cell(0, r), j.GradeEscalar->aviso(c, r));
    }
    return v;
}

QStringList Linhas(const StringGrid& grade, int colunas) {
    QStringList linhas;
    for (int r = 1; r < grade.rowCount(); ++r) linhas << Linha(grade, r, 0, colunas - 1);
    return linhas;
}

} // namespace

class TesteJanelaHistorico : public SuiteDeEscala {
    Q_OBJECT

private slots:
    void tresEscalasConfirmadas() {
        auto& [pasta, dialogos] = ambiente();
        QString numero, linhaCorrigida;
        const TabelaCsv primeira = Confirmar(dialogos, 1, true, [&](TFGEscalar& j) {
            // A duty added by hand to the first member without one in the first column.
            for (int r = 2; r < j.SGEscalar->rowCount() - 1 && numero.isEmpty(); ++r)
                if (!j.SGEscalar->cell(0, r).isEmpty() && j.SGEscalar->cell(2, r).isEmpty()) {
                    numero = j.SGEscalar->cell(0, r);
                    j.GradeEscalar->digitar(2, r, QStringLiteral("X"));
                }
        });
        QVERIFY(!numero.isEmpty());
        const TabelaCsv segunda = Confirmar(dialogos, 1, true);
        const TabelaCsv sequenciada = Confirmar(dialogos, 4, false);
        const QStringList arquivos = QDir(pasta.caminho(QStringLiteral("Historico")))
                                         .entryList({QStringLiteral("*.csv")}, QDir::Files);
        QCOMPARE(arquivos.size(), 3);

        NaJanelaModal(
            dialogos, janelas().porNome(QStringLiteral("FHistorico")), [&](Janela& janela) {
                auto& h = static_cast<TFHistorico&>(janela);
                QCOMPARE(h.SGEscalas->rowCount(), 4);
                // Newest period first: the second roster of PORTARIA comes before the first.
                const QStringList lista = Linhas(*h.SGEscalas, 2);
                QCOMPARE(lista.indexOf(QStringLiteral("PORTARIA ") + segunda[0][2]), 0);
                QVERIFY(lista.contains(QStringLiteral("PORTARIA ") + primeira[0][2]));

                // The roster shown is the one confirmed, the hand edit included.
                const int linha =
                    int(lista.indexOf(QStringLiteral("PORTARIA ") + primeira[0][2])) + 1;
                for (Grade* g : h.findChildren<Grade*>())
                    if (g->model() == h.SGEscalas) g->selecionar(0, linha);
                // Its dates shown without the year, as "dd/MM".
                for (int r = 0; r < primeira.size(); ++r)
                    for (int c = 0; c < primeira[r].size(); ++c)
                        QCOMPARE(h.SGEscala->cell(c, r),
                                 r == 0 && c >= 2 ? primeira[r][c].left(5) : primeira[r][c]);
                QCOMPARE(h.SGEscala->cell(2, 0), primeira[0][2].left(5));
                QCOMPARE(h.SGEscala->cell(2, 0).size(), 5);
                // At the window's size the whole roster is in view: its 22 turns and the
                // members' numbers and names.
                QCOMPARE(primeira[0].size(), 2 + 22);
                Grade* vista = nullptr;
                for (Grade* g : h.findChildren<Grade*>())
                    if (g->model() == h.SGEscala) vista = g;
                QVERIFY(vista);
                h.findChild<QTabWidget*>(QStringLiteral("PCEscala"))->setCurrentIndex(0);
                QCOMPARE(h.size(), QSize(1200, 720));
                QTRY_VERIFY(vista->isVisible());
                const int ultima = int(primeira[0].size()) - 1;
                QVERIFY2(vista->columnViewportPosition(ultima) + vista->columnWidth(ultima) <=
                             vista->viewport()->width(),
                         "the last turn is out of view");
                QVERIFY(!h.LBRelatorio->linhas().isEmpty());

                // Who was on duty on the first day of the first roster: the member added by hand.
                h.EditDia->digitarTexto(primeira[0][2]);
                h.BProcurar->click();
                bool deServico = false;
                for (const QString& l : Linhas(*h.SGQuem, 4))
                    deServico = deServico || l.contains(QStringLiteral(" ") + numero + u' ');
                QVERIFY(deServico);

                // His own schedule over both rosters, and his calendar file.
                h.EditIntegrante->digitarTexto(numero);
                h.EditDe->digitarTexto(QStringLiteral("01/01/2026"));
                h.EditAte->digitarTexto(QStringLiteral("31/12/2027"));
                h.BMostrar->click();
                int marcas = 0;
                for (const TabelaCsv* t : {&primeira, &segunda})
                    for (int r = 3; r < t->size() - 2; ++r)
                        if ((*t)[r][0] == numero)
                            for (int c = 2; c < (*t)[r].size(); ++c) marcas += EhMarca((*t)[r][c]);
                QCOMPARE(h.SGPlantoes->rowCount() - 1, marcas);
                // His duties per month, in the table and in the bars.
                QCOMPARE(h.GBMeses->barras().size(), h.SGMeses->rowCount() - 1);
                int porMes = 0;
                for (const auto& b : h.GBMeses->barras()) porMes += b.second;
                QCOMPARE(porMes, marcas);
                const QString ics = pasta.caminho(QStringLiteral("agenda.ics"));
                dialogos.nomesParaSalvar.enqueue(ics);
                h.BExportarAgendaIntegrante->click();
                QVERIFY(QFile::exists(ics));
                ConferirComBiblioteca(ics, Linhas(*h.SGPlantoes, 4));
            });
        QVERIFY(!sequenciada.isEmpty());
        // The report of the last roster confirmed: one bar per member, and the mean.
        const GraficoDeBarras& barras = *janelas().FRelatorio->GBResumo;
        QCOMPARE(barras.barras().size(), sequenciada.size() - 3);
        QCOMPARE(barras.referencia(), MediaDasBarras(barras.barras()));
    }

    // By keys alone: Tab from the service reaches the list first, the arrows make a roster
    // current and it is shown at once; Enter opens it again; the buttons then act on it.
    void escalaAbertaPeloTeclado() {
        auto& [pasta, dialogos] = ambiente();
        Confirmar(dialogos, 1, true);
        Confirmar(dialogos, 1, true);
        NaJanelaModal(
            dialogos, janelas().porNome(QStringLiteral("FHistorico")), [&](Janela& janela) {
                auto& h = static_cast<TFHistorico&>(janela);
                Grade* lista = nullptr;
                for (Grade* g : h.findChildren<Grade*>())
                    if (g->model() == h.SGEscalas) lista = g;
                QVERIFY(lista);
                // The next control Tab reaches after the service.
                QWidget* seguinte = h.CBServicos->nextInFocusChain();
                while (seguinte != h.CBServicos &&
                       (!(seguinte->focusPolicy() & Qt::TabFocus) || !seguinte->isVisibleTo(&h)))
                    seguinte = seguinte->nextInFocusChain();
                QCOMPARE(seguinte, static_cast<QWidget*>(lista));
                QVERIFY(h.SGEscala->rowCount() <= 1); // nothing read before a choice
                lista->setFocus();
                QTest::keyClick(lista, Qt::Key_Down);
                QVERIFY(h.SGEscala->rowCount() > 3);
                const QString primeiro = h.SGEscala->cell(2, 0);
                QTest::keyClick(lista, Qt::Key_Down);
                QVERIFY(h.SGEscala->cell(2, 0) != primeiro);
                QTest::keyClick(lista, Qt::Key_Return);
                QVERIFY(h.SGEscala->rowCount() > 3);
                // Its summary as the report shows it: the spread in its own line, under the
                // table of the members, and a bar for each of them.
                QVERIFY2(h.LDiferenca->text().startsWith(
                             QStringLiteral("Diferença de Total (maior - menor) entre os "
                                            "presentes no último dia: ")),
                         qPrintable(h.LDiferenca->text()));
                QVERIFY(h.GBResumo->barras().size() > 1);
                QCOMPARE(h.GBResumo->barras().size(), h.SGResumo->rowCount() - 1);
                QVERIFY(!h.SGResumo->cell(0, h.SGResumo->rowCount() - 1).isEmpty());
                const QString csv = pasta.caminho(QStringLiteral("escala.csv"));
                dialogos.nomesParaSalvar.enqueue(csv);
                h.BExportarCsv->click();
                QVERIFY(QFile::exists(csv));
            });
        QVERIFY2(dialogos.mensagens.isEmpty(), qPrintable(dialogos.mensagens.join(u'\n')));
    }

    // A member's leave periods are told in the turns of his own service, whatever service the
    // schedule window chose last (a single-turn one, a three-turn one, none).
    // "Reabrir para alterar": the last roster of PORTARIA back in the schedule window as
    // confirmed; a duty given to another member there and confirmed; the history then shows
    // both records, the change between them, and reads the one in force; the replaced one is
    // no longer reopened, and a reopening undone leaves the record in force.
    void reabrirTrocarEConfirmar() {
        auto& [pasta, dialogos] = ambiente();
        const TabelaCsv confirmada = Confirmar(dialogos, 1, true);
        const QString dia = confirmada[0][2];
        QString saiu, entrou;
        const auto reabrir = [&dialogos](int linha, const std::function<void(TFGEscalar&)>& acao) {
            NaJanelaModal(
                dialogos, janelas().porNome(QStringLiteral("FHistorico")), [&](Janela& janela) {
                    auto& h = static_cast<TFHistorico&>(janela);
                    h.SGEscalasClick(linha);
                    if (acao)
                        dialogos.aoAbrir(QStringLiteral("FGEscalar"),
                                         [&](Janela& j) { acao(static_cast<TFGEscalar&>(j)); });
                    h.BReabrir->click();
                });
        };
        reabrir(1, [&](TFGEscalar& j) {
            QVERIFY(j.EscalaPendente);
            QVERIFY(j.EscalaReabertaPendente());
            QCOMPARE(TabelaDaEscala(*j.SGEscalar, j.SGFaltaEscalar, TurnosServAtual), confirmada);
            QVERIFY(j.LConfirmacao->text().contains(QStringLiteral("reaberta")));
            // A new run is refused: the roster keeps its period and its marks.
            j.BEscalarServ->click();
            QCOMPARE(dialogos.mensagens.takeLast(),
                     QStringLiteral("A escala reaberta não é escalada de novo: corrija-a à mão e "
                                    "confirme, ou desfaça para desistir da reabertura."));
            // The first duty of the first column goes to a member who has none that day.
            const StringGrid& g = *j.SGEscalar;
            int de = -1, para = -1;
            for (int r = 2; r < g.rowCount() - 1; ++r) {
                if (g.cell(0, r).isEmpty()) continue;
                if (de < 0 && EhMarca(g.cell(2, r))) de = r;
                if (para < 0 && g.cell(2, r).isEmpty() && g.cell(3, r).isEmpty()) para = r;
            }
            QVERIFY(de > 0 && para > 0);
            saiu = g.cell(0, de) + QStringLiteral(" - ") + g.cell(1, de);
            entrou = g.cell(0, para) + QStringLiteral(" - ") + g.cell(1, para);
            j.GradeEscalar->digitar(2, de, QString());
            j.GradeEscalar->digitar(2, para, QStringLiteral("X"));
            Relogio::definirHoje(Relogio::hoje().addDays(1));
            j.BConfirmarServ->click();
            QVERIFY(!j.EscalaPendente);
            QVERIFY(!j.EscalaReabertaPendente());
            QVERIFY(j.LConfirmacao->text().contains(QStringLiteral("corrigida e confirmada")));
        });
        QCOMPARE(QDir(pasta.caminho(QStringLiteral("Historico")))
                     .entryList({QStringLiteral("*.csv")}, QDir::Files)
                     .size(),
                 2);
        NaJanelaModal(dialogos, janelas().porNome(QStringLiteral("FHistorico")),
                      [&](Janela& janela) {
                          auto& h = static_cast<TFHistorico&>(janela);
                          QCOMPARE(h.SGEscalas->rowCount(), 3); // both records of the roster
                          QCOMPARE(h.SGEscalas->cell(4, 1), QString());
                          QCOMPARE(h.SGEscalas->cell(4, 2),
                                   QStringLiteral("substituída pela confirmada em ") +
                                       h.SGEscalas->cell(3, 1));
                          h.SGEscalasClick(1); // the one in force, confirmed later
                          QCOMPARE(h.LBAlteracoes->linhas().value(1),
                                   QStringLiteral("%1 Turno 1: saiu %2, entrou %3")
                                       .arg(confirmada[0][2], saiu, entrou));
                          h.SGEscalasClick(2);
                          QVERIFY(h.LBAlteracoes->linhas().value(0).startsWith(
                              QStringLiteral("Escala substituída em ")));
                          h.BReabrir->click();
                          QVERIFY(dialogos.mensagens.takeLast().startsWith(
                              QStringLiteral("Esta escala foi substituída em ")));
                          // Who was on duty: the member who came, not the one who left, unless
                          // asked.
                          h.EditDia->setText(dia);
                          h.BProcurarClick();
                          QString quem;
                          for (int r = 1; r < h.SGQuem->rowCount(); ++r)
                              quem += h.SGQuem->cell(2, r) + u' ';
                          QVERIFY(quem.contains(entrou.section(u' ', 0, 0) + u' '));
                          QVERIFY(!quem.contains(saiu.section(u' ', 0, 0) + u' '));
                      });
        // Reopened again and undone: the record in force stays, nothing is written.
        const auto arquivos = pasta.arquivosDeDados();
        reabrir(1, [&](TFGEscalar& j) {
            QVERIFY(j.EscalaReabertaPendente());
            j.BDesfazerServ->click();
            QVERIFY(!j.EscalaReabertaPendente());
            QVERIFY(!j.EscalaPendente);
            j.BConfirmarServ->click(); // nothing pending: nothing to confirm
        });
        QCOMPARE(pasta.arquivosDeDados(), arquivos);
    }

    // A reopened roster shows the candidates of each turn and the red marks it showed before
    // its confirmation: the duties it counted are not counted twice, and rests and leave are
    // those the confirmation found. Its hand edits start afresh.
    void reabertaComoAntesDaConfirmacao() {
        auto& [pasta, dialogos] = ambiente();
        QStringList antes;
        Confirmar(dialogos, 1, true, [&](TFGEscalar& j) {
            // A duty of the first day's first turn given by hand the second turn too: red.
            const StringGrid& g = *j.SGEscalar;
            int r = 2;
            while (r < g.rowCount() && !EhMarca(g.cell(2, r))) ++r;
            QVERIFY(r < g.rowCount());
            j.GradeEscalar->digitar(3, r, QStringLiteral("X"));
            antes = PainelEMarcas(j);
        });
        QVERIFY(antes.filter(QStringLiteral("marca 3 ")).size() == 1);
        QVERIFY(antes.filter(QRegularExpression(QStringLiteral("^2 \\+ "))).size() > 0);
        NaJanelaModal(dialogos, janelas().porNome(QStringLiteral("FHistorico")), [&](Janela& h) {
            static_cast<TFHistorico&>(h).SGEscalasClick(1);
            dialogos.aoAbrir(QStringLiteral("FGEscalar"), [&](Janela& janela) {
                auto& j = static_cast<TFGEscalar&>(janela);
                QVERIFY(j.EscalaReabertaPendente());
                QVERIFY(!j.BDesfazerEdicao->isEnabled());
                QCOMPARE(PainelEMarcas(j), antes);
            });
            static_cast<TFHistorico&>(h).BReabrir->click();
        });
        QCOMPARE(dialogos.mensagens, QStringList{});
    }

    // A sequenced roster reopened, one day's code changed and confirmed: the next roster's
    // start stored again the same, the register as the first confirmation left it, and the
    // history as a first confirmation of the changed roster would have it (what reopening it
    // again needs included), beside the replaced record.
    void reabrirSequenciada() {
        auto& [pasta, dialogos] = ambiente();
        QStringList situacao; // the panel, day by day
        const TabelaCsv confirmada =
            Confirmar(dialogos, 4, false, [&](TFGEscalar& j) { situacao = PainelEMarcas(j); });
        QVERIFY(!situacao.isEmpty());
        const QByteArray diversos = pasta.ler(ArqDiversos), pessoal = pasta.ler(ArqPessoal);
        const EscalaConfirmada primeira =
            LerEscalaDoHistorico(ListarHistorico().escalas[0].arquivo);
        QCOMPARE(primeira.escala, confirmada);
        const QString seguinte = Conversao::DateToStr(primeira.ate.addDays(1));
        QCOMPARE(VetDataSeq[4], seguinte);
        TabelaCsv corrigida;
        NaJanelaModal(dialogos, janelas().porNome(QStringLiteral("FHistorico")), [&](Janela& h) {
            static_cast<TFHistorico&>(h).SGEscalasClick(1);
            dialogos.aoAbrir(QStringLiteral("FGEscalar"), [&](Janela& janela) {
                auto& j = static_cast<TFGEscalar&>(janela);
                QVERIFY(j.EscalaReabertaPendente());
                QCOMPARE(j.EditDe->text(), Conversao::DateToStr(primeira.de));
                QCOMPARE(j.EditAte->text(), Conversao::DateToStr(primeira.ate));
                QCOMPARE(TabelaDaEscala(*j.SGEscalar, nullptr, 1), confirmada);
                QCOMPARE(PainelEMarcas(j), situacao);
                // The first member's first day: a day off where he worked, or the reverse.
                const int r = PrimeiraLinhaDeMembro - 1;
                const QString codigo = j.SGEscalar->cell(2, r);
                QVERIFY(!codigo.isEmpty());
                j.GradeEscalar->digitar(
                    2, r, codigo.startsWith(u'F') ? QStringLiteral("S1") : QStringLiteral("F1"));
                corrigida = TabelaDaEscala(*j.SGEscalar, nullptr, 1);
                Relogio::definirHoje(Relogio::hoje().addDays(1));
                j.BConfirmarSeq->click();
                QVERIFY(!j.EscalaPendente);
                QVERIFY(!j.EscalaReabertaPendente());
                QCOMPARE(j.EditDe->text(), seguinte);
            });
            static_cast<TFHistorico&>(h).BReabrir->click();
        });
        QCOMPARE(dialogos.mensagens, QStringList{});
        QVERIFY(corrigida != confirmada);
        QCOMPARE(pasta.ler(ArqDiversos), diversos);
        QCOMPARE(pasta.ler(ArqPessoal), pessoal);
        QCOMPARE(VetDataSeq[4], seguinte);

        const Historico historico = CarregarHistorico();
        QCOMPARE(historico.escalas.size(), 2);
        const EscalaConfirmada& nova = historico.escalas[0];
        const EscalaConfirmada& antiga = historico.escalas[1];
        QCOMPARE(nova.escala, corrigida);
        QCOMPARE(nova.substitui, primeira.arquivo);
        QCOMPARE(antiga.arquivo, primeira.arquivo);
        QCOMPARE(antiga.substituidaPor, nova.arquivo);
        QCOMPARE(antiga.substituidaEm, nova.confirmadaEm);
        QCOMPARE(MudancasEntre(antiga, nova).size(), 1);
        // What reopening needs is what the first confirmation found, kept again.
        QVERIFY(nova.reabertura.guardada);
        QCOMPARE(nova.reabertura.inicioSeguinteAntes, primeira.reabertura.inicioSeguinteAntes);
        QCOMPARE(nova.reabertura.digesto, primeira.reabertura.digesto);
        QCOMPARE(nova.reabertura.registro.size(), primeira.reabertura.registro.size());
        EscalaReaberta denovo;
        const Resultado r = ReabrirEscala(nova.arquivo, denovo);
        QVERIFY2(r.feito, qPrintable(r.mensagem));
    }

    void afastamentosNosTurnosDoIntegrante_data() {
        QTest::addColumn<int>("escolhido");
        QTest::newRow("nenhum") << 0;
        QTest::newRow("um turno") << 2;
        QTest::newRow("sequenciado") << 4;
        QTest::newRow("tres turnos") << 3;
    }
    void afastamentosNosTurnosDoIntegrante() {
        QFETCH(int, escolhido);
        auto& [pasta, dialogos] = ambiente();
        int i = 1;
        while (i <= MaxPes && VetPes[i].Servico != QLatin1String("1")) ++i; // PORTARIA, 2 turns
        QVERIFY(i <= MaxPes);
        QCOMPARE(VetServ[1].Turnos, 2);
        VetPes[i].Afast[4] = {NumTurnoInt(1, QDate(2026, 12, 18), 2),
                              NumTurnoInt(2, QDate(2026, 12, 27), 2), QStringLiteral("LICENCA")};
        if (escolhido != 0) NaJanela(dialogos, [&](TFGEscalar& j) { Escolher(j, escolhido); });
        NaJanelaModal(dialogos, janelas().porNome(QStringLiteral("FHistorico")),
                      [&](Janela& janela) {
                          auto& h = static_cast<TFHistorico&>(janela);
                          h.EditIntegrante->setText(VetPes[i].Numero);
                          h.EditDe->setText(QStringLiteral("01/12/2026"));
                          h.EditAte->setText(QStringLiteral("31/12/2026"));
                          h.BMostrar->click();
                          QCOMPARE(h.LBAfastamentos->linhas(),
                                   QStringList{"18/12/2026 a 27/12/2026 (todos os turnos): "
                                               "LICENCA"});
                      });
    }

    // Many files that do not read: a few named, the rest counted, in one message.
    void muitosArquivosDanificados() {
        auto& [pasta, dialogos] = ambiente();
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("Historico"))));
        for (int i = 0; i < 25; ++i)
            pasta.escrever(
                QStringLiteral("Historico/S01 estragado %1.csv").arg(i, 2, 10, QChar(u'0')),
                "lixo");
        NaJanelaModal(dialogos, janelas().porNome(QStringLiteral("FHistorico")), [](Janela&) {});
        QCOMPARE(dialogos.mensagens.size(), 1);
        const QStringList linhas = dialogos.mensagens[0].split(u'\n');
        QCOMPARE(linhas.size(), 11);
        QCOMPARE(linhas.last(),
                 QStringLiteral("... e mais 15 arquivo(s) do histórico que não puderam ser lidos"));
    }

#ifndef Q_OS_WIN
    // A file whose name is not UTF-8 is named too, not passed over.
    void nomeIlegivel() {
        auto& [pasta, dialogos] = ambiente();
        QVERIFY(QDir().mkpath(QStringLiteral("Historico")));
        const int descritor =
            ::open("Historico/S01 Portaria \xE7\xE3o.csv", O_CREAT | O_WRONLY, 0644);
        QVERIFY(descritor >= 0);
        ::close(descritor);
        NaJanelaModal(dialogos, janelas().porNome(QStringLiteral("FHistorico")), [](Janela&) {});
        QCOMPARE(dialogos.mensagens.size(), 1);
        QVERIFY2(dialogos.mensagens[0].contains(QStringLiteral("não está em UTF-8")),
                 qPrintable(dialogos.mensagens[0]));
    }
#endif

    // A history file that does not read is named once; the others are listed.
    void arquivoDanificado() {
        auto& [pasta, dialogos] = ambiente();
        Confirmar(dialogos, 1, true);
        pasta.escrever(QStringLiteral("Historico/S01 estragado.csv"), "não é histórico");
        NaJanelaModal(dialogos, janelas().porNome(QStringLiteral("FHistorico")),
                      [&](Janela& janela) {
                          auto& h = static_cast<TFHistorico&>(janela);
                          QCOMPARE(h.SGEscalas->rowCount(), 2);
                      });
        QCOMPARE(dialogos.mensagens.size(), 1);
        QVERIFY(dialogos.mensagens[0].startsWith(
            QStringLiteral("Não foi possível ler o arquivo de histórico ")));
        QVERIFY(dialogos.mensagens[0].contains(QStringLiteral("S01 estragado.csv")));
        QCOMPARE(pasta.ler(QStringLiteral("Historico/S01 estragado.csv")),
                 QByteArray("não é histórico"));
    }

    // A date typed wrong is named by its field, in Portuguese.
    void dataInvalidaNomeiaOCampo_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Dia") << "Dia"
                             << "31/02/2027";
        QTest::newRow("De") << "De"
                            << "1/13/2026";
        QTest::newRow("Até") << "Até"
                             << "abc";
    }
    void dataInvalidaNomeiaOCampo() {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        auto& [pasta, dialogos] = ambiente();
        NaJanelaModal(dialogos, janelas().porNome(QStringLiteral("FHistorico")), [&](Janela& j) {
            auto& h = static_cast<TFHistorico&>(j);
            h.EditIntegrante->digitarTexto(QStringLiteral("101"));
            if (campo == u"Dia") {
                h.EditDia->digitarTexto(texto);
                h.BProcurar->click();
            } else {
                (campo == u"De" ? h.EditDe : h.EditAte)->digitarTexto(texto);
                h.BMostrar->click();
            }
        });
        QCOMPARE(dialogos.mensagens,
                 QStringList{QStringLiteral("Data inválida no campo %1: '%2' não é uma data válida")
                                 .arg(campo, texto)});
    }

    // Closed, the window holds nothing of the history: the list and the roster shown go, and
    // the next opening lists the folder again (a roster confirmed since is in it).
    void fechadaNadaGuarda() {
        auto& [pasta, dialogos] = ambiente();
        Confirmar(dialogos, 1, true);
        auto& h = static_cast<TFHistorico&>(*janelas().porNome(QStringLiteral("FHistorico")));
        NaJanelaModal(dialogos, &h, [&](Janela&) {
            QCOMPARE(h.SGEscalas->rowCount(), 2);
            for (Grade* g : h.findChildren<Grade*>())
                if (g->model() == h.SGEscalas) g->selecionar(0, 1);
            QVERIFY(h.SGEscala->rowCount() > 3);
        });
        QCOMPARE(h.SGEscalas->rowCount(), 1);
        QCOMPARE(h.SGEscala->rowCount(), 1);
        QVERIFY(h.LBRelatorio->linhas().isEmpty());
        Confirmar(dialogos, 1, true);
        NaJanelaModal(dialogos, &h, [&](Janela&) { QCOMPARE(h.SGEscalas->rowCount(), 3); });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

private:
    // The calendar file read by the calendar library of Python (python3-icalendar): one event
    // per duty listed, on its day, titled with the service and the turn.
    void ConferirComBiblioteca(const QString& ics, const QStringList& plantoes) {
        const QString python =
            QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
        if (python.isEmpty()) QSKIP("sem /usr/bin/python3");
        QProcess processo;
        processo.start(python,
                       {QStringLiteral("-c"),
                        QStringLiteral("import sys, icalendar\n"
                                       "c = icalendar.Calendar.from_ical(open(sys.argv[1], "
                                       "'rb').read())\n"
                                       "for e in c.walk('VEVENT'):\n"
                                       "    print(e.decoded('DTSTART').strftime('%d/%m/%Y'), "
                                       "str(e.get('SUMMARY')), str(e.get('UID')), sep='|')\n"),
                        ics});
        QVERIFY(processo.waitForFinished(30000));
        if (processo.exitCode() != 0 &&
            processo.readAllStandardError().contains("No module named 'icalendar'"))
            QSKIP("sem python3-icalendar");
        QCOMPARE(processo.exitCode(), 0);
        QStringList lidos, uids;
        for (const QString& l : QString::fromUtf8(processo.readAllStandardOutput()).split(u'\n'))
            if (!l.isEmpty()) {
                const QStringList partes = l.split(u'|');
                lidos << partes[0] + u' ' + partes[1];
                uids << partes[2];
            }
        QStringList esperados;
        for (const QString& p : plantoes) { // "dd/MM/yyyy Dia SERVIÇO Turno N"
            const QStringList campos = p.split(u' ');
            const QString turno = campos.mid(campos.size() - 2).join(u' ');
            const QString servico = campos.mid(2, campos.size() - 4).join(u' ');
            esperados << campos[0] + u' ' + servico + QStringLiteral(" - ") + turno;
        }
        QCOMPARE(lidos, esperados);
        QCOMPARE(QSet<QString>(uids.begin(), uids.end()).size(), uids.size());
    }
};

QTEST_MAIN(TesteJanelaHistorico)
#include "tst_janela_historico.moc"
