// Reopening the last confirmed roster of a service to record a swap: what the reopening gives
// back, the confirmation of the corrected roster storing what a first confirmation of it would
// have stored (the counters file and the register byte for byte), the history keeping both
// records, and the reopening refused, with its reason and nothing changed, once anything has
// changed the service since.

#include "apoio/PastaDeDados.h"
#include "apoio/TabelasDeEscala.h"
#include "data/Arquivos.h"
#include "data/GravacaoConjunta.h"
#include "data/NomesDosArquivos.h"
#include "data/Relogio.h"
#include "data/UGlobal.h"
#include "rules/Agenda.h"
#include "rules/Candidatos.h"
#include "rules/Confirmacao.h"
#include "rules/Escalacao.h"
#include "rules/Historico.h"
#include "rules/MarcasDeRegra.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <functional>

using namespace apoio;

namespace {

const QDate Primeiro(2011, 1, 7);
const QDate Segundo(2011, 1, 8);

Periodo De(const QString& de, const QString& ate) {
    Periodo periodo;
    if (!ConferirPeriodo(de, ate, periodo).feito) qFatal("período recusado");
    return periodo;
}

// CenarioDeTurnos written as files, service 1 chosen and its run of 10/01 and 11/01/2011 made.
void Escalar(GradesSemJanela& grades, const QString& de = QStringLiteral("10/01/2011"),
             const QString& ate = QStringLiteral("11/01/2011")) {
    EscolherServico(grades, 1);
    EscalaDeTurnos(grades.g, 1).Executar(De(de, ate), false);
}

void Preparar() {
    CenarioDeTurnos();
    GravarTudo();
    GravarArqResSv(1);
}

// The swap of the first day: 11 gives his turn 1 to 12, and takes 12's turn 2.
void Trocar(StringGrid& escalar) {
    const int a = LinhaDe(escalar, QStringLiteral("11")),
              b = LinhaDe(escalar, QStringLiteral("12"));
    QCOMPARE(escalar.cell(2, a), QStringLiteral("X"));
    QCOMPARE(escalar.cell(3, b), QStringLiteral("X"));
    escalar.setCell(2, a, QString());
    escalar.setCell(2, b, QStringLiteral("X"));
    escalar.setCell(3, b, QString());
    escalar.setCell(3, a, QStringLiteral("X"));
}

void Confirmar(GradesSemJanela& grades, const QDate& ate = QDate(2011, 1, 11)) {
    EscalaConfirmada registro =
        EscalaParaConfirmar(grades.escalar, &grades.falta, SGResSv(), 1, Relogio::agora());
    ConfirmarEscalaDeTurnos(1, grades.escalar, SGResSv(), registro, ate);
}

// What the schedule window shows of a shift roster: the candidates of every column of its
// period (order, reason, who can) and its red marks.
QStringList PainelEMarcas(const StringGrid& escalar, const InicioDaEscala& inicio) {
    QStringList v;
    for (int c = 2; c <= 5; ++c) {
        for (const Candidato& k : CandidatosDaColuna(escalar, c, 1, inicio).lista)
            v << QStringLiteral("%1 %2%3 %4")
                     .arg(c)
                     .arg(k.pode ? QStringLiteral("+") : QStringLiteral("-"))
                     .arg(k.numero, k.motivo);
    }
    for (const MarcaIrregular& m : MarcasIrregulares(escalar, 1, inicio))
        v << QStringLiteral("marca %1 %2 %3").arg(m.coluna).arg(escalar.cell(0, m.linha), m.motivo);
    return v;
}

QString UltimaDoServico(int servico) {
    for (const EscalaListada& e : ListarHistorico().escalas)
        if (e.servico == servico) return e.arquivo;
    return QString();
}

// The scenario's first roster (10 and 11/01/2011) run in grades and confirmed; its history file.
QString ConfirmarAPrimeira(GradesSemJanela& grades) {
    Preparar();
    Escalar(grades);
    Confirmar(grades);
    return UltimaDoServico(1);
}

} // namespace

class TstReabertura : public QObject {
    Q_OBJECT

private slots:
    void init() {
        DataBase = QDate(2011, 1, 1);
        DefinirSincronizacao(false);
        Relogio::definirHoje(Primeiro);
    }
    void cleanup() { Relogio::definirHoje(QDate()); }

    // Confirm, reopen, swap two members on one day, confirm: the counters file and the
    // register are those of confirming the swapped roster in the first place; the history
    // keeps both records, the first marked replaced by the second, and says what changed.
    void trocaDepoisDaConfirmacao() {
        QByteArray contadoresDaTroca, pessoalDaTroca;
        {
            PastaDeDados pasta;
            Preparar();
            GradesSemJanela grades;
            Escalar(grades);
            Trocar(grades.escalar);
            Confirmar(grades);
            contadoresDaTroca = pasta.ler(NomeArqResSv(1));
            pessoalDaTroca = pasta.ler(ArqPessoal);
        }
        PastaDeDados pasta;
        Preparar();
        const auto contadoresAntes = VetResSv;
        const QByteArray arquivoAntes = pasta.ler(NomeArqResSv(1));
        GradesSemJanela grades;
        Escalar(grades);
        Confirmar(grades);
        QVERIFY(pasta.ler(NomeArqResSv(1)) != contadoresDaTroca);
        const QString primeira = UltimaDoServico(1);

        Relogio::definirHoje(Segundo);
        const auto arquivos = pasta.arquivosDeDados();
        EscalaReaberta reaberta;
        const Resultado r = ReabrirEscala(primeira, reaberta);
        QVERIFY2(r.feito, qPrintable(r.mensagem));
        QCOMPARE(pasta.arquivosDeDados(), arquivos); // reopening writes nothing
        QCOMPARE(reaberta.confirmada.de, QDate(2011, 1, 10));
        QCOMPARE(reaberta.confirmada.ate, QDate(2011, 1, 11));
        for (int i = 1; i <= MaxPes; ++i)
            QCOMPARE(ResSv(reaberta.contadores[i]), ResSv(contadoresAntes[i]));
        QCOMPARE(reaberta.ultTurno, 18);
        QCOMPARE(reaberta.registro[4].Afast[4].Ate, 19); // the leave the run closed, open again
        QCOMPARE(VetPes[4].Afast[4].Ate, 0);             // while the register stays as stored

        GradesSemJanela reabertas;
        EscolherServico(reabertas, 1);
        EscalaReabertaNasGrades(reaberta, reabertas.g);
        for (int c = 0; c <= 6; ++c) {
            QCOMPARE(Linha(reabertas.escalar, 0, 2, 6), QStringLiteral("18 19 20 21 ."));
            QCOMPARE(Marcados(reabertas.escalar, c), Marcados(grades.escalar, c));
        }
        QCOMPARE(ResSvDe("14"), ResSv(contadoresAntes[4])); // the counters before, on the grid
        Trocar(reabertas.escalar);
        EscalaConfirmada registro = EscalaParaConfirmar(reabertas.escalar, &reabertas.falta,
                                                        SGResSv(), 1, Relogio::agora());
        const Resultado c =
            ConfirmarEscalaReabertaDeTurnos(reaberta, reabertas.escalar, SGResSv(), registro);
        QVERIFY2(c.feito, qPrintable(c.mensagem));
        QCOMPARE(pasta.ler(NomeArqResSv(1)), contadoresDaTroca);
        QCOMPARE(pasta.ler(ArqPessoal), pessoalDaTroca);
        QVERIFY(pasta.ler(NomeArqResSv(1)) != arquivoAntes);

        const Historico h = CarregarHistorico();
        QCOMPARE(h.escalas.size(), 2);
        const EscalaConfirmada& nova = h.escalas[0];
        const EscalaConfirmada& antiga = h.escalas[1];
        QCOMPARE(nova.arquivo, registro.arquivo);
        QCOMPARE(nova.substitui, primeira);
        QVERIFY(nova.substituidaPor.isEmpty());
        QCOMPARE(antiga.arquivo, primeira);
        QCOMPARE(antiga.substituidaPor, registro.arquivo);
        QCOMPARE(antiga.substituidaEm, registro.confirmadaEm);
        QStringList mudancas;
        for (const MudancaDePlantao& m : MudancasEntre(antiga, nova))
            mudancas << m.turno + u' ' + m.saiu + QStringLiteral(" -> ") + m.entrou;
        QCOMPARE(mudancas,
                 (QStringList{"Turno 1 11 - ANA -> 12 - BRUNO", "Turno 2 12 - BRUNO -> 11 - ANA"}));
        // The corrected roster is the service's last: it may be reopened in its turn, the
        // replaced one no longer.
        QVERIFY(ReabrirEscala(registro.arquivo, reaberta).feito);
        QVERIFY(ReabrirEscala(primeira, reaberta)
                    .mensagem.startsWith(QStringLiteral("Esta escala foi substituída em ")));
    }

    // A reopened roster is seen as it was before its confirmation: the candidates of each turn
    // and the red marks work from the counters and the register the confirmation found (14's
    // leave open again, no duty of this roster counted yet), not from what it left.
    void candidatosEMarcasDaReaberta() {
        PastaDeDados pasta;
        Preparar();
        GradesSemJanela grades;
        Escalar(grades);
        // By hand: 14 on his last day of leave, 12 within his rest.
        for (const char* numero : {"14", "12"})
            grades.escalar.setCell(2, LinhaDe(grades.escalar, QString::fromLatin1(numero)),
                                   QStringLiteral("X"));
        const QStringList antes = PainelEMarcas(grades.escalar, InicioDasTabelas());
        QVERIFY(antes.contains(QStringLiteral("marca 2 14 Afastado: FERIAS 06/01 a 10/01")));
        QVERIFY(
            antes.contains(QStringLiteral("marca 2 12 Descanso: 3 turnos desde o último serviço")));
        Confirmar(grades);

        EscalaReaberta reaberta;
        QVERIFY(ReabrirEscala(UltimaDoServico(1), reaberta).feito);
        GradesSemJanela reabertas;
        EscolherServico(reabertas, 1);
        EscalaReabertaNasGrades(reaberta, reabertas.g);
        QCOMPARE(PainelEMarcas(reabertas.escalar, reaberta.inicio()), antes);
    }

    // The list of the history, made from the file names, marks a record replaced by its
    // correction; a roster of the same period confirmed again without reopening replaces
    // nothing.
    void listaMarcaSubstituidas() {
        PastaDeDados pasta;
        GradesSemJanela grades;
        const QString primeira = ConfirmarAPrimeira(grades);
        Relogio::definirHoje(Segundo);
        EscalaReaberta reaberta;
        QVERIFY(ReabrirEscala(primeira, reaberta).feito);
        GradesSemJanela reabertas;
        EscolherServico(reabertas, 1);
        EscalaReabertaNasGrades(reaberta, reabertas.g);
        Trocar(reabertas.escalar);
        EscalaConfirmada correcao = EscalaParaConfirmar(reabertas.escalar, &reabertas.falta,
                                                        SGResSv(), 1, Relogio::agora());
        QVERIFY(ConfirmarEscalaReabertaDeTurnos(reaberta, reabertas.escalar, SGResSv(), correcao)
                    .feito);
        Relogio::definirHoje(Segundo.addDays(1));
        Confirmar(grades); // the same period once more, as a new roster
        const QList<EscalaListada> lista = ListarHistorico().escalas;
        QCOMPARE(lista.size(), 3);
        QCOMPARE(lista[1].arquivo, correcao.arquivo);
        QCOMPARE(lista[2].arquivo, primeira);
        QVERIFY(lista[0].substituidaPor.isEmpty());
        QVERIFY(lista[1].substituidaPor.isEmpty());
        QCOMPARE(lista[2].substituidaPor, correcao.arquivo);
        QCOMPARE(lista[2].substituidaEm, lista[1].confirmadaEm);
    }

    // The calendar follows the correction: exported again, a member's duties carry the same
    // UIDs with a higher SEQUENCE, and the duty he gave away is cancelled in his file; a
    // calendar library importing the first file and then the second keeps his duties of the
    // roster in force only.
    void agendaDepoisDaTroca() {
        PastaDeDados pasta;
        Preparar();
        GradesSemJanela grades;
        Escalar(grades);
        Confirmar(grades);
        const QDate de(2011, 1, 10), ate(2011, 1, 11);
        const AgendaDoIntegrante antes = AgendaDe(ListarHistorico(), QStringLiteral("11"), de, ate);
        QVERIFY(antes.cancelados.isEmpty());
        const QByteArray primeira =
            AgendaIcs(antes.plantoes, QDateTime(Primeiro, QTime(9, 0)), "11");
        QVERIFY(!primeira.contains("SEQUENCE:")); // a roster never corrected: as before

        Relogio::definirHoje(Segundo);
        EscalaReaberta reaberta;
        QVERIFY(ReabrirEscala(UltimaDoServico(1), reaberta).feito);
        GradesSemJanela reabertas;
        EscolherServico(reabertas, 1);
        EscalaReabertaNasGrades(reaberta, reabertas.g);
        Trocar(reabertas.escalar);
        EscalaConfirmada registro = EscalaParaConfirmar(reabertas.escalar, &reabertas.falta,
                                                        SGResSv(), 1, Relogio::agora());
        QVERIFY(ConfirmarEscalaReabertaDeTurnos(reaberta, reabertas.escalar, SGResSv(), registro)
                    .feito);

        const AgendaDoIntegrante depois =
            AgendaDe(ListarHistorico(), QStringLiteral("11"), de, ate);
        QCOMPARE(depois.cancelados.size(), 1);
        QCOMPARE(depois.cancelados[0].dia, de);
        QCOMPARE(depois.cancelados[0].turno, QStringLiteral("Turno 1"));
        QCOMPARE(UidDoPlantao(depois.cancelados[0]), UidDoPlantao(antes.plantoes[0]));
        for (const Plantao& p : depois.plantoes + depois.cancelados) QCOMPARE(p.sequencia, 1);
        // The roster's own calendar: the two duties that changed hands cancelled.
        int cancelados = 0;
        for (const Plantao& p : PlantoesParaAgenda(registro)) cancelados += p.cancelado;
        QCOMPARE(cancelados, 2);

        const QByteArray segunda =
            AgendaIcs(depois.plantoes + depois.cancelados, QDateTime(Segundo, QTime(9, 0)), "11");
        pasta.escrever(QStringLiteral("primeira.ics"), primeira);
        pasta.escrever(QStringLiteral("segunda.ics"), segunda);
        const QString python =
            QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
        if (python.isEmpty()) QSKIP("sem /usr/bin/python3");
        // An import of each file in turn, as a calendar program makes it: an event replaces the
        // one of its UID when its SEQUENCE is not lower, and a cancelled one goes away.
        QProcess processo;
        processo.start(
            python,
            {QStringLiteral("-c"),
             QStringLiteral(
                 "import sys, icalendar\n"
                 "agenda = {}\n"
                 "for nome in sys.argv[1:]:\n"
                 "    c = icalendar.Calendar.from_ical(open(nome, 'rb').read())\n"
                 "    for e in c.walk('VEVENT'):\n"
                 "        uid, seq = str(e['UID']), int(e.get('SEQUENCE', 0))\n"
                 "        if uid in agenda and agenda[uid][0] > seq: continue\n"
                 "        if str(e.get('STATUS', '')) == 'CANCELLED': agenda.pop(uid, None)\n"
                 "        else: agenda[uid] = (seq, e.decoded('DTSTART').strftime('%d/%m'), "
                 "str(e['SUMMARY']))\n"
                 "for uid in sorted(agenda, key=lambda u: agenda[u][1:]):\n"
                 "    print(*agenda[uid], sep='|')\n"),
             pasta.caminho(QStringLiteral("primeira.ics")),
             pasta.caminho(QStringLiteral("segunda.ics"))});
        QVERIFY(processo.waitForFinished(30000));
        if (processo.exitCode() != 0 &&
            processo.readAllStandardError().contains("No module named 'icalendar'"))
            QSKIP("sem python3-icalendar");
        QCOMPARE(processo.exitCode(), 0);
        QStringList esperados;
        for (const Plantao& p : depois.plantoes)
            esperados << QStringLiteral("1|%1|TESTE - %2")
                             .arg(p.dia.toString(QStringLiteral("dd/MM")), p.turno);
        QStringList lidos = QString::fromUtf8(processo.readAllStandardOutput()).split(u'\n');
        lidos.removeAll(QString());
        QCOMPARE(lidos, esperados);
        QVERIFY(!lidos.contains(QStringLiteral("1|10/01|TESTE - Turno 1")));
    }

    // Anything that changed the service since the confirmation: the roster is no longer
    // reopened, nor its reopening confirmed, each refusal with its reason; nothing changes.
    void recusada_data() {
        QTest::addColumn<std::function<void()>>("mudar");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("escala mais recente")
            << std::function<void()>([] {
                   GradesSemJanela grades;
                   Escalar(grades, QStringLiteral("12/01/2011"), QStringLiteral("13/01/2011"));
                   Confirmar(grades, QDate(2011, 1, 13));
               })
            << QStringLiteral("Há uma escala mais recente deste serviço, de 12/01/2011 a "
                              "13/01/2011, confirmada em 08/01/2011 00:00: só a última escala "
                              "confirmada de um serviço pode ser reaberta.");
        QTest::newRow("contadores editados")
            << std::function<void()>([] {
                   LerArqResSv(1);
                   VetResSv[2].Total += 1;
                   GravarArqResSv(1);
               })
            << QStringLiteral("Os contadores do serviço foram alterados depois desta "
                              "confirmação. A escala não pode mais ser reaberta.");
        QTest::newRow("inclusão no serviço")
            << std::function<void()>([] {
                   LerArqResSv(1);
                   VetResSv[7].Numero = 17;
                   GravarArqResSv(1);
               })
            << QStringLiteral("Houve inclusão, exclusão ou transferência de integrante no "
                              "serviço depois desta confirmação. A escala não pode mais ser "
                              "reaberta.");
        QTest::newRow("afastamento do integrante mudado")
            << std::function<void()>([] {
                   VetPes[4].Afast[4] = TipoAfast{40, 45, "CURSO"};
               })
            << QStringLiteral("O cadastro do integrante 14 mudou depois desta confirmação. A "
                              "escala não pode mais ser reaberta.");
        QTest::newRow("serviço de outros turnos")
            << std::function<void()>([] { VetServ[1].Turnos = 3; })
            << QStringLiteral("O serviço desta escala foi excluído ou mudou de tipo ou de turnos "
                              "depois da confirmação. A escala não pode mais ser reaberta.");
    }
    void recusada() {
        QFETCH(std::function<void()>, mudar);
        QFETCH(QString, motivo);
        PastaDeDados pasta;
        GradesSemJanela grades;
        const QString arquivo = ConfirmarAPrimeira(grades);
        Relogio::definirHoje(Segundo);
        EscalaReaberta reaberta;
        QVERIFY(ReabrirEscala(arquivo, reaberta).feito);
        mudar();
        const auto arquivos = pasta.arquivosDeDados();
        const auto contadores = VetResSv;
        EscalaReaberta outra;
        QCOMPARE(ReabrirEscala(arquivo, outra).mensagem, motivo);
        // The reopening confirmed after the change: refused as well, the files as they were.
        GradesSemJanela reabertas;
        EscalaReabertaNasGrades(reaberta, reabertas.g);
        EscalaConfirmada registro = EscalaParaConfirmar(reabertas.escalar, &reabertas.falta,
                                                        SGResSv(), 1, Relogio::agora());
        QCOMPARE(ConfirmarEscalaReabertaDeTurnos(reaberta, reabertas.escalar, SGResSv(), registro)
                     .mensagem,
                 motivo);
        QCOMPARE(pasta.arquivosDeDados(), arquivos);
        for (int i = 1; i <= MaxPes; ++i) QCOMPARE(ResSv(VetResSv[i]), ResSv(contadores[i]));
        QCOMPARE(ListarHistorico().escalas.size(),
                 QTest::currentDataTag() == QByteArray("escala mais recente") ? 2 : 1);
    }

    // A roster confirmed before the history kept what reopening needs is not reopened.
    void arquivoAntigo() {
        PastaDeDados pasta;
        GradesSemJanela grades;
        const QString arquivo = ConfirmarAPrimeira(grades);
        QByteArray bytes = pasta.ler(arquivo);
        bytes.replace("Versão do arquivo;2\r\n", "");
        bytes.truncate(bytes.indexOf("\r\nReabertura\r\n"));
        pasta.escrever(arquivo, bytes);
        EscalaReaberta reaberta;
        QCOMPARE(ReabrirEscala(arquivo, reaberta).mensagem,
                 QStringLiteral("Esta escala foi confirmada por uma versão anterior do programa, "
                                "que não guardava o que é preciso para reabri-la."));
    }

    // A sequenced roster: its next start is stored again, the same; the history keeps both.
    void sequenciada() {
        PastaDeDados pasta;
        CenarioSequencial();
        GravarTudo();
        GravarArqResSeq(2);
        GradesSemJanela grades;
        EscolherServico(grades, 2);
        EscalaSequencial(grades.g, 2).Executar(De("10/01/2011", "16/01/2011"));
        EscalaConfirmada registro =
            EscalaParaConfirmar(grades.escalar, nullptr, SGResSv(), 2, Relogio::agora());
        ConfirmarEscalaSequencial(2, registro, QDate(2011, 1, 16));
        const QByteArray diversos = pasta.ler(ArqDiversos), pessoal = pasta.ler(ArqPessoal);
        QCOMPARE(VetDataSeq[2], QStringLiteral("17/01/2011"));

        Relogio::definirHoje(Segundo);
        EscalaReaberta reaberta;
        QVERIFY(ReabrirEscala(registro.arquivo, reaberta).feito);
        GradesSemJanela reabertas;
        EscolherServico(reabertas, 2);
        EscalaReabertaNasGrades(reaberta, reabertas.g);
        const int r = LinhaDe(reabertas.escalar, QStringLiteral("21"));
        QCOMPARE(reabertas.escalar.cell(2, r), grades.escalar.cell(2, r));
        reabertas.escalar.setCell(2, r, QStringLiteral("F1"));
        EscalaConfirmada nova =
            EscalaParaConfirmar(reabertas.escalar, nullptr, SGResSv(), 2, Relogio::agora());
        QVERIFY(ConfirmarEscalaReabertaSequencial(reaberta, nova).feito);
        QCOMPARE(pasta.ler(ArqDiversos), diversos);
        QCOMPARE(pasta.ler(ArqPessoal), pessoal);
        const Historico h = CarregarHistorico();
        QCOMPARE(h.escalas.size(), 2);
        QCOMPARE(h.escalas[1].substituidaPor, nova.arquivo);
        QCOMPARE(MudancasEntre(h.escalas[1], h.escalas[0]).size(), 1);
        // A change of the sequence table since: refused.
        LerArqResSeq(2);
        VetResSeq[1][1] = QStringLiteral("F2");
        GravarArqResSeq(2);
        QVERIFY(ReabrirEscala(nova.arquivo, reaberta)
                    .mensagem.startsWith(QStringLiteral("A tabela da sequência do serviço mudou")));
    }
};

QTEST_GUILESS_MAIN(TstReabertura)
#include "tst_reabertura.moc"
