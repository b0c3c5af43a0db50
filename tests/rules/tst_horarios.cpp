// The clock times of the turns: Horarios.Txt byte for byte, absent, damaged (refused by name,
// never written back), carried by backup and restore; their save; and what they make of a
// duty's calendar event (its times, a night turn ending the next day, the reminder).
#include "apoio/ArquivosDeDados.h"
#include "apoio/ErroDaAcao.h"
#include "apoio/EscalasGeradas.h"
#include "apoio/PastaDeDados.h"
#include "data/Arquivos.h"
#include "data/CopiaDeSeguranca.h"
#include "data/Horarios.h"
#include "rules/Agenda.h"
#include "rules/OperacoesHorarios.h"
#include "rules/Publicacao.h"

#include <QtTest>

namespace {

TabelaDeHorarios Dois() {
    return {{{1, 1, QTime(7, 0), QTime(19, 0)},
             {1, 2, QTime(19, 0), QTime(7, 0)},
             {3, 1, QTime(8, 30), QTime(17, 45)}}};
}

const QByteArray TextoDeDois = ArquivoDeTextos(
    {"1", "1", "07:00", "19:00", "1", "2", "19:00", "07:00", "3", "1", "08:30", "17:45"});

} // namespace

class TstHorarios : public QObject {
    Q_OBJECT

private slots:
    void init() { DefinirHorariosDosTurnos({}); }

    void arquivoByteAByte() {
        QCOMPARE(TextoDosHorarios(Dois()), TextoDeDois);
        QCOMPARE(LerTextoDosHorarios(TextoDeDois), Dois());
        QCOMPARE(LerTextoDosHorarios(QByteArray()), TabelaDeHorarios{});
    }

    void arquivoDanificado_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("erro");
        const QString frase = QStringLiteral("Não foi possível ler o arquivo Horarios.Txt, linha ");
        QTest::newRow("serviço fora") << ArquivoDeTextos({"11", "1", "07:00", "19:00"})
                                      << frase + "1: '11' não é um serviço de 1 a 10";
        // What the line held is quoted as it stands, a "%1" in it included.
        QTest::newRow("serviço com marcador") << ArquivoDeTextos({"%1", "1", "07:00", "19:00"})
                                              << frase + "1: '%1' não é um serviço de 1 a 10";
        QTest::newRow("turno fora") << ArquivoDeTextos({"1", "4", "07:00", "19:00"})
                                    << frase + "2: '4' não é um turno de 1 a 3";
        QTest::newRow("hora impossível") << ArquivoDeTextos({"1", "1", "24:00", "19:00"})
                                         << frase + "3: '24:00' não é uma hora hh:mm";
        QTest::newRow("não é hora") << ArquivoDeTextos({"1", "1", "07:00", "sete"})
                                    << frase + "4: 'sete' não é uma hora hh:mm";
        QTest::newRow("turno repetido")
            << ArquivoDeTextos({"1", "1", "07:00", "19:00", "1", "1", "08:00", "20:00"})
            << frase + "6: o turno 1 do serviço 1 já tem horário";
        QTest::newRow("fora de ordem")
            << ArquivoDeTextos({"2", "1", "07:00", "19:00", "1", "1", "08:00", "20:00"})
            << frase + "6: os horários devem vir na ordem dos serviços e turnos";
        QTest::newRow("entrada cortada")
            << ArquivoDeTextos({"1", "1", "07:00"}) << frase + "4: '' não é uma hora hh:mm";
    }
    void arquivoDanificado() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, erro);
        QCOMPARE(Erro([&] { LerTextoDosHorarios(bytes); }), erro);
        // In the data folder: refused by name, memory as it was, and never written back.
        PastaDeDados pasta;
        DefinirHorariosDosTurnos(Dois());
        pasta.escrever(ArqHorarios, bytes);
        QCOMPARE(Erro([] { LerArqHorarios(); }), erro);
        QCOMPARE(HorariosDosTurnos(), Dois());
        const Resultado r = GravarHorariosDoServico(1, {{"06:00", "18:00"}});
        QVERIFY(!r.feito);
        QCOMPARE(r.mensagem, MensagemArquivoNaoLido(ArqHorarios));
        QCOMPARE(pasta.ler(ArqHorarios), bytes);
        DefinirHorariosDosTurnos({});
        pasta.escrever(ArqHorarios, QByteArray());
        LerArqHorarios(); // read whole, the mark goes
    }

    // A folder without the file has no clock times, and nothing writes it until asked.
    void semArquivo() {
        PastaDeDados pasta;
        DefinirHorariosDosTurnos(Dois());
        LerArqHorarios();
        QCOMPARE(HorariosDosTurnos(), TabelaDeHorarios{});
        QVERIFY(!QFileInfo::exists(pasta.caminho(ArqHorarios)));
    }

    // A service's times replace its own only, in the order of services and turns; a turn left
    // empty has none; a time that is not one refuses the whole, each problem said.
    void gravar() {
        PastaDeDados pasta;
        pasta.escrever(ArqHorarios, TextoDeDois);
        LerArqHorarios();
        QVERIFY(GravarHorariosDoServico(2, {{" 6:15", "18:15 "}}).feito);
        QVERIFY(GravarHorariosDoServico(1, {{"", ""}, {"19:00", "07:00"}}).feito);
        const QByteArray esperado = ArquivoDeTextos(
            {"1", "2", "19:00", "07:00", "2", "1", "06:15", "18:15", "3", "1", "08:30", "17:45"});
        QCOMPARE(pasta.ler(ArqHorarios), esperado);
        QCOMPARE(LerTextoDosHorarios(esperado), HorariosDosTurnos());
        const Resultado r = GravarHorariosDoServico(3, {{"8h", ""}, {"", "25:00"}});
        QVERIFY(!r.feito);
        QCOMPARE(r.mensagens(), (QStringList{"O início do turno 1 deve ser uma hora hh:mm",
                                             "O fim do turno 1 deve ser uma hora hh:mm",
                                             "O início do turno 2 deve ser uma hora hh:mm",
                                             "O fim do turno 2 deve ser uma hora hh:mm"}));
        QCOMPARE(pasta.ler(ArqHorarios), esperado);
    }

    // Backup and restore carry the file; a backup made before it existed brings back none.
    void copiaDeSeguranca() {
        PastaDeDados pasta(PastaDeDados::demo());
        CarregarDadosIniciais();
        QTemporaryDir sem, com;
        SalvarDados(sem.path());
        QVERIFY(GravarHorariosDoServico(1, {{"07:00", "19:00"}}).feito);
        const QByteArray bytes = pasta.ler(ArqHorarios);
        SalvarDados(com.path());
        QCOMPARE(LerOuAusente(PastaDeBackup(com.path()) + u'/' + ArqHorarios), bytes);
        QVERIFY(GravarHorariosDoServico(1, {{"08:00", "20:00"}}).feito);
        RecuperarDados(LerCopia(com.path()));
        QCOMPARE(pasta.ler(ArqHorarios), bytes);
        RecuperarDados(LerCopia(sem.path()));
        QCOMPARE(pasta.ler(ArqHorarios), QByteArray());
    }

    // A duty of a turn with times is an event from its beginning to its end (a night turn's
    // end the next day), reminded two hours before; one without, a whole day reminded the
    // evening before; a sequenced code has no times.
    void agendaComHorarios() {
        QList<Plantao> plantoes{{QDate(2026, 12, 1), 1, "PORTARIA", "Turno 1", "7", "ANA"},
                                {QDate(2026, 12, 1), 1, "PORTARIA", "Turno 2", "7", "ANA"},
                                {QDate(2026, 12, 2), 2, "GUARDA", "Turno 1", "7", "ANA"},
                                {QDate(2026, 12, 3), 3, "RONDA", "Turno 1", "7", "ANA"}};
        plantoes[3].turno = QStringLiteral("D");
        AplicarHorarios(plantoes, Dois());
        QCOMPARE(plantoes[0].inicio, QTime(7, 0));
        QVERIFY(!plantoes[2].inicio.isValid());
        QVERIFY(!plantoes[3].inicio.isValid());
        const QString ics = QString::fromUtf8(
            AgendaIcs(plantoes, QDateTime(QDate(2026, 11, 30), QTime(9, 0), Qt::UTC),
                      QStringLiteral("ANA"), true));
        QStringList datas =
            ics.split(QStringLiteral("\r\n")).filter(QRegularExpression("^(DT|TRIGGER)"));
        datas.removeIf([](const QString& l) { return l.startsWith(QStringLiteral("DTSTAMP")); });
        QCOMPARE(datas,
                 (QStringList{"DTSTART:20261201T070000", "DTEND:20261201T190000", "TRIGGER:-PT120M",
                              "DTSTART:20261201T190000", "DTEND:20261202T070000", "TRIGGER:-PT120M",
                              "DTSTART;VALUE=DATE:20261202", "DTEND;VALUE=DATE:20261203",
                              "TRIGGER:-PT360M", "DTSTART;VALUE=DATE:20261203",
                              "DTEND;VALUE=DATE:20261204", "TRIGGER:-PT360M"}));
        // The UID is the duty's, times or not.
        Plantao semHorario = plantoes[0];
        semHorario.inicio = semHorario.fim = QTime();
        QCOMPARE(UidDoPlantao(plantoes[0]), UidDoPlantao(semHorario));
    }

    // A publication gives each duty its turn's times, in the calendar and on the page.
    void publicacaoComHorarios() {
        DefinirHorariosDosTurnos(Dois());
        const EscalaConfirmada e =
            apoio::EscalaGerada(1, QStringLiteral("PORTARIA"), QDate(2026, 12, 1), 2, 2, 1, 1,
                                [](int, int d, int) { return d == 0; });
        const QList<PublicacaoDoIntegrante> p = PublicacaoDaEscala(e);
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0].plantoes.size(), 2);
        QCOMPARE(p[0].plantoes[1].inicio, QTime(19, 0));
        QCOMPARE(LinhasDaPublicacao(p[0]),
                 (QStringList{"Relatório da Escalação", "", "01/12/2026 - Ter",
                              "PORTARIA - Turno 1 (07:00 às 19:00)",
                              "PORTARIA - Turno 2 (19:00 às 07:00)"}));
    }
};

QTEST_GUILESS_MAIN(TstHorarios)
#include "tst_horarios.moc"
