// The office's calendar: Easter and the movable days, the national holidays in the years of
// their laws, a state's own, the office's days; what a day is; Feriados.Txt byte for byte,
// absent, damaged (refused by name, never written back); its save, refused or failing at
// each of its steps, leaves the file and memory as before.

#include "apoio/ArquivosDeDados.h"
#include "apoio/ErroDaAcao.h"
#include "apoio/PastaDeDados.h"
#include "data/Arquivos.h"
#include "data/CopiaDeSeguranca.h"
#include "data/Feriados.h"
#include "data/GravacaoConjunta.h"
#include "rules/Calendario.h"
#include "rules/OperacoesFeriados.h"

#include <QtTest>
#include <cerrno>

namespace {

// An office in SP with one day of each kind. The fields of a day are day, month, year (0 for every
// year), name, and true for a ponto facultativo or false for a holiday. The days are already in
// the order the save puts them in, so tests can compare this table directly with what was saved or
// read; keep that order when adding one.
TabelaDeFeriados Escritorio() {
    TabelaDeFeriados t;
    t.uf = QStringLiteral("SP");
    t.dias = {{25, 1, 0, QStringLiteral("Aniversário da cidade"), false},
              {29, 2, 0, QStringLiteral("Dia bissexto"), false},
              {28, 10, 0, QStringLiteral("Dia do Servidor Público"), true},
              {24, 12, 2026, QStringLiteral("Véspera de Natal"), true}};
    return t;
}

} // namespace

// Needed for the TabelaDeFeriados column of gravarRecusado_data.
Q_DECLARE_METATYPE(TabelaDeFeriados)

class TstCalendario : public QObject {
    Q_OBJECT
private slots:
    // The office's table is shared by the whole process; emptying it before each test and data row
    // keeps one test's holidays from changing what a day is in the next.
    void init() { DefinirFeriadosDoEscritorio({}); }

    void pascoa_data() {
        // Besides ordinary years, the rows take in both limits of the Gregorian Easter, 22 March
        // (2285) and 25 April (2038), where a wrong correction in the calculation would show.
        QTest::addColumn<int>("ano");
        QTest::addColumn<QDate>("pascoa");
        QTest::newRow("2011") << 2011 << QDate(2011, 4, 24);
        QTest::newRow("2019") << 2019 << QDate(2019, 4, 21);
        QTest::newRow("2024, em março") << 2024 << QDate(2024, 3, 31);
        QTest::newRow("2026") << 2026 << QDate(2026, 4, 5);
        QTest::newRow("2038, a mais tardia") << 2038 << QDate(2038, 4, 25);
        QTest::newRow("2285, a mais cedo") << 2285 << QDate(2285, 3, 22);
    }
    void pascoa() {
        QFETCH(int, ano);
        QFETCH(QDate, pascoa);
        QCOMPARE(DomingoDePascoa(ano), pascoa);
    }

    // What a day is, for the office of Escritorio() or for none.
    void dia_data() {
        QTest::addColumn<bool>("comEscritorio");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("descricao");
        // The class a day counts under, kept apart from its type: a holiday counts as a holiday on
        // whatever weekday it falls, while a ponto facultativo counts as the weekday it falls on.
        QTest::addColumn<int>("classe");
        // The enums are turned into int so that the columns need no meta-type registration.
        const int util = int(TipoDeDia::Util), sab = int(TipoDeDia::Sabado),
                  dom = int(TipoDeDia::Domingo), fer = int(TipoDeDia::Feriado),
                  pf = int(TipoDeDia::PontoFacultativo);
        const int cUtil = int(ClasseDoDia::Util), cSab = int(ClasseDoDia::Sabado),
                  cDom = int(ClasseDoDia::Domingo), cFer = int(ClasseDoDia::Feriado);
        // An ordinary working day has an empty description, not a word for it.
        QTest::newRow("dia útil") << false << QDate(2026, 12, 1) << util << QString() << cUtil;
        QTest::newRow("sábado") << false << QDate(2026, 12, 5) << sab << "sábado" << cSab;
        QTest::newRow("domingo") << false << QDate(2026, 12, 6) << dom << "domingo" << cDom;
        QTest::newRow("Natal") << false << QDate(2026, 12, 25) << fer << "Natal (feriado)" << cFer;
        QTest::newRow("Ano Novo numa sexta")
            << false << QDate(2027, 1, 1) << fer << "Confraternização Universal (feriado)" << cFer;
        // 25/12/2022 is a Sunday: the holiday takes precedence over the weekend in the type, the
        // description and the class.
        QTest::newRow("feriado num domingo")
            << false << QDate(2022, 12, 25) << fer << "Natal (feriado)" << cFer;
        // The national law on this day applies from 2024, so in 2023, without a state, it is a
        // plain Monday.
        QTest::newRow("20/11 antes da lei")
            << false << QDate(2023, 11, 20) << util << QString() << cUtil;
        QTest::newRow("20/11 desde 2024")
            << false << QDate(2024, 11, 20) << fer
            << "Dia Nacional de Zumbi e da Consciência Negra (feriado)" << cFer;
        // Two days before Easter, which falls on 05/04 in 2026. The other movable days count from
        // the same Sunday: Carnival 48 and 47 days before it, Ash Wednesday 46 before, Corpus
        // Christi 60 after.
        QTest::newRow("Sexta-feira Santa")
            << false << QDate(2026, 4, 3) << fer << "Sexta-feira Santa (feriado)" << cFer;
        QTest::newRow("Carnaval, segunda")
            << false << QDate(2026, 2, 16) << pf << "Carnaval (ponto facultativo)" << cUtil;
        QTest::newRow("Carnaval, terça")
            << false << QDate(2026, 2, 17) << pf << "Carnaval (ponto facultativo)" << cUtil;
        // The first parentheses belong to the day's name; the description adds the type after
        // them.
        QTest::newRow("Cinzas") << false << QDate(2026, 2, 18) << pf
                                << "Quarta-feira de Cinzas (até 14h) (ponto facultativo)" << cUtil;
        QTest::newRow("Corpus Christi")
            << false << QDate(2026, 6, 4) << pf << "Corpus Christi (ponto facultativo)" << cUtil;
        // The first Sunday of October in an election year, again a holiday before it is a Sunday.
        QTest::newRow("eleição, num domingo")
            << false << QDate(2026, 10, 4) << fer << "Dia de Eleição (feriado)" << cFer;
        // State holidays come only through the office's table; with the empty table left by init,
        // the same date that is a holiday for SP below is a working day.
        QTest::newRow("9 de julho sem estado")
            << false << QDate(2026, 7, 9) << util << QString() << cUtil;
        QTest::newRow("9 de julho em SP")
            << true << QDate(2026, 7, 9) << fer << "Revolução Constitucionalista de 1932 (feriado)"
            << cFer;
        // Year 0 in the table matches any year, here 2027.
        QTest::newRow("dia de todo ano do escritório")
            << true << QDate(2027, 1, 25) << fer << "Aniversário da cidade (feriado)" << cFer;
        // 28/10/2025 is a Tuesday, hence the class of a working day.
        QTest::newRow("ponto do escritório num sábado")
            << true << QDate(2025, 10, 28) << pf << "Dia do Servidor Público (ponto facultativo)"
            << cUtil;
        // 28/10/2028 is a Saturday: the type is still ponto facultativo, but the count follows the
        // weekday.
        QTest::newRow("ponto do escritório num sábado conta como sábado")
            << true << QDate(2028, 10, 28) << pf << "Dia do Servidor Público (ponto facultativo)"
            << cSab;
        // An entry for 29/02 with year 0 can match only in leap years; 2032 is one.
        QTest::newRow("29/02 num ano bissexto")
            << true << QDate(2032, 2, 29) << fer << "Dia bissexto (feriado)" << cFer;
        QTest::newRow("dia de um só ano, nesse ano")
            << true << QDate(2026, 12, 24) << pf << "Véspera de Natal (ponto facultativo)" << cUtil;
        // The entry carries the year 2026, so a year later the same day and month is a plain
        // Friday.
        QTest::newRow("dia de um só ano, no seguinte")
            << true << QDate(2027, 12, 24) << util << QString() << cUtil;
    }
    void dia() {
        QFETCH(bool, comEscritorio);
        QFETCH(QDate, data);
        QFETCH(int, tipo);
        QFETCH(QString, descricao);
        QFETCH(int, classe);
        // Otherwise the empty table set by init stands.
        if (comEscritorio) DefinirFeriadosDoEscritorio(Escritorio());
        const DiaDoCalendario d = DiaNoCalendario(data);
        QCOMPARE(int(d.tipo), tipo);
        QCOMPARE(DescricaoDoDia(d), descricao);
        QCOMPARE(int(ClasseParaContagem(d)), classe);
        // The weekend flag follows the date alone: Christmas of 2022 has the type of a holiday and
        // is still marked as a weekend. Qt numbers Saturday 6 and Sunday 7.
        QCOMPARE(d.fimDeSemana, data.dayOfWeek() >= Qt::Saturday);
    }

    // A day that is two holidays names both; a holiday and a ponto on one day is a holiday.
    void doisNoMesmoDia() {
        TabelaDeFeriados t;
        // A ponto facultativo of the office placed on Christmas, to meet a national holiday.
        t.dias = {{25, 12, 0, QStringLiteral("Festa da Padroeira"), true}};
        DefinirFeriadosDoEscritorio(t);
        const DiaDoCalendario d = DiaNoCalendario(QDate(2026, 12, 25));
        QCOMPARE(d.tipo, TipoDeDia::Feriado);
        // The national name comes first, then the office's, joined by a slash.
        QCOMPARE(d.nome, QStringLiteral("Natal / Festa da Padroeira"));
    }

    void cadaEstadoTemSeusDias() {
        // The 26 states and the Federal District.
        QCOMPARE(UnidadesDaFederacao().size(), 27);
        for (const UnidadeDaFederacao& uf : UnidadesDaFederacao()) {
            QVERIFY(EhUnidadeDaFederacao(uf.sigla));
            // Minas Gerais's Data Magna is Tiradentes, Mato Grosso's one day was the 20th of
            // November, national since 2024: every other state has days of its own.
            if (uf.sigla != u"MG" && uf.sigla != u"MT")
                QVERIFY2(!FeriadosEstaduais(uf.sigla, 2026).isEmpty(), qPrintable(uf.sigla));
        }
        // An unknown abbreviation gives an empty list, not an error.
        QVERIFY(FeriadosEstaduais(QStringLiteral("XX"), 2026).isEmpty());
        // Santa Catarina keeps its days on the Sunday after them.
        const QList<FeriadoDoAno> sc = FeriadosEstaduais(QStringLiteral("SC"), 2026);
        // 11 August and 25 November 2026 are a Tuesday and a Wednesday, so they move to Sunday the
        // 16th and Sunday the 29th.
        QCOMPARE(sc.size(), 2);
        QCOMPARE(sc[0].dia, QDate(2026, 8, 16));
        QCOMPARE(sc[1].dia, QDate(2026, 11, 29));
    }

    // The file's text: the written bytes read back the same, and read again write the same.
    void arquivoByteAByte() {
        // The first line is the state; each day then takes three lines: date, name, type. Year 0
        // is written as dd/mm, any other year as dd/mm/yyyy.
        const QByteArray bytes = TextoDosFeriados(Escritorio());
        // The file holds one byte per character, while these literals hold accented letters as
        // several, so each is replaced by its single byte. A new accented letter in Escritorio()
        // needs its own replace here.
        QCOMPARE(bytes, QByteArray("SP\r\n25/01\r\nAniversário da cidade\r\nFeriado\r\n"
                                   "29/02\r\nDia bissexto\r\nFeriado\r\n"
                                   "28/10\r\nDia do Servidor Público\r\nPonto facultativo\r\n"
                                   "24/12/2026\r\nVéspera de Natal\r\nPonto facultativo\r\n")
                            .replace("á", "\xE1")
                            .replace("ú", "\xFA")
                            .replace("é", "\xE9"));
        QCOMPARE(LerTextoDosFeriados(bytes), Escritorio());
        QCOMPARE(TextoDosFeriados(LerTextoDosFeriados(bytes)), bytes);
        // No bytes at all and a lone blank state line both mean an office without a state or days.
        QCOMPARE(LerTextoDosFeriados(QByteArray()), TabelaDeFeriados{});
        QCOMPARE(LerTextoDosFeriados("\r\n"), TabelaDeFeriados{});
    }

    void arquivoDanificado_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("erro");
        const QString frase = QStringLiteral("Não foi possível ler o arquivo Feriados.Txt, linha ");
        QTest::newRow("estado que não existe")
            << ArquivoDeTextos({"XY"}) << frase + "1: 'XY' não é a sigla de um estado";
        // 31/02 exists in no year and is refused, whereas 29/02 without a year is valid, as
        // arquivoByteAByte shows.
        QTest::newRow("data impossível") << ArquivoDeTextos({"", "31/02", "Nome", "Feriado"})
                                         << frase + "2: '31/02' não é uma data dd/mm ou dd/mm/aaaa";
        QTest::newRow("data que não é data")
            << ArquivoDeTextos({"", "Natal", "Nome", "Feriado"})
            << frase + "2: 'Natal' não é uma data dd/mm ou dd/mm/aaaa";
        QTest::newRow("sem nome") << ArquivoDeTextos({"", "25/12", "", "Feriado"})
                                  << frase + "3: o nome do dia deve ter de 1 a 40 caracteres";
        // The type must match exactly: a small initial letter is enough to refuse the file.
        QTest::newRow("tipo desconhecido")
            << ArquivoDeTextos({"", "25/12", "Natal", "feriado"})
            << frase + "4: 'feriado' não é \"Feriado\" nem \"Ponto facultativo\"";
        // The file ends after the name; the missing type is read as an empty text and reported at
        // the line where it should be, instead of the day being dropped silently.
        QTest::newRow("entrada cortada")
            << ArquivoDeTextos({"RJ", "25/12", "Natal"})
            << frase + "4: '' não é \"Feriado\" nem \"Ponto facultativo\"";
    }
    void arquivoDanificado() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, erro);
        // First the parser on its own, then the same bytes through the file, which must give the
        // same message.
        QCOMPARE(Erro([&] { LerTextoDosFeriados(bytes); }), erro);
        // In the data folder: refused by name, memory as it was, and never written back.
        PastaDeDados pasta;
        // Memory is given a known table before the read, so that a failed read which emptied or
        // half filled it would be noticed.
        DefinirFeriadosDoEscritorio(Escritorio());
        pasta.escrever(ArqFeriados, bytes);
        QCOMPARE(Erro([] { LerArqFeriados(); }), erro);
        QCOMPARE(FeriadosDoEscritorio(), Escritorio());
        // The table itself is valid; the save is refused because the last read of the file failed.
        // The refusal comes back as a Resultado, not as an exception.
        const Resultado r = GravarFeriados(Escritorio());
        QVERIFY(!r.feito);
        QCOMPARE(r.mensagem, MensagemArquivoNaoLido(ArqFeriados));
        QCOMPARE(pasta.ler(ArqFeriados), bytes);
    }

    // A folder without the file has no office days, and nothing writes the file until asked.
    void semArquivo() {
        PastaDeDados pasta;
        // Filled first to show that reading a folder without the file empties the table instead of
        // leaving the old days in force.
        DefinirFeriadosDoEscritorio(Escritorio());
        LerArqFeriados();
        QCOMPARE(FeriadosDoEscritorio(), TabelaDeFeriados{});
        QVERIFY(!QFileInfo::exists(pasta.caminho(ArqFeriados)));
    }

    // A start-up that stopped before the office's days (a damaged register) leaves them unread:
    // their save is refused and the file stays as it is.
    void inicioInterrompidoNaoGravaPorCima() {
        PastaDeDados pasta(PastaDeDados::demo());
        pasta.escrever(ArqFeriados, TextoDosFeriados(Escritorio()));
        // Breaks the register, which is loaded before the office's days, so the load stops without
        // reaching Feriados.Txt although that file is good.
        pasta.escrever(QStringLiteral("Pessoal.Txt"), "x\r\nNome\r\n1\r\nabc\r\n");
        QVERIFY(!Erro(CarregarDadosIniciais).isEmpty());
        // Memory is empty while the file is not; a save accepted now would replace the office's
        // days with nothing.
        QCOMPARE(FeriadosDoEscritorio(), TabelaDeFeriados{});
        const Resultado r = GravarFeriados({});
        QVERIFY(!r.feito);
        // The message names the file that stopped the load, not Feriados.Txt.
        QCOMPARE(r.mensagem, MensagemArquivoNaoLido(QStringLiteral("Pessoal.Txt")));
        QCOMPARE(pasta.ler(ArqFeriados), TextoDosFeriados(Escritorio()));
        LerArqFeriados(); // read whole, the mark goes (for the tests after this one)
    }

    void gravar() {
        PastaDeDados pasta;
        TabelaDeFeriados t = Escritorio();
        // Puts the days in the wrong order, so that the save has to sort them; index 0 is now the
        // entry of 24/12/2026, which then gets blanks around its name.
        std::reverse(t.dias.begin(), t.dias.end());
        t.dias[0].nome = QStringLiteral("  Véspera de Natal ");
        const int versao = VersaoDosFeriados();
        QVERIFY(GravarFeriados(t).feito);
        // Kept in the calendar's order, names trimmed; memory is the file.
        QCOMPARE(pasta.ler(ArqFeriados), TextoDosFeriados(Escritorio()));
        QCOMPARE(FeriadosDoEscritorio(), Escritorio());
        // The version must change with a save, so that whatever was worked out from the old table
        // can be recognised as outdated.
        QVERIFY(VersaoDosFeriados() != versao);
        QCOMPARE(DiaNoCalendario(QDate(2027, 1, 25)).tipo, TipoDeDia::Feriado);
        // Read again from the disk, the file must give the table that memory already held.
        LerArqFeriados();
        QCOMPARE(FeriadosDoEscritorio(), Escritorio());
    }

    void gravarRecusado_data() {
        QTest::addColumn<TabelaDeFeriados>("tabela");
        QTest::addColumn<QStringList>("mensagens");
        TabelaDeFeriados estado;
        estado.uf = QStringLiteral("ZZ");
        QTest::newRow("estado") << estado << QStringList{"\"ZZ\" não é a sigla de um estado"};
        TabelaDeFeriados sem;
        // Both faults come back in one refusal, one message each; a name made only of blanks
        // counts as missing.
        sem.dias = {{1, 2, 0, QStringLiteral(" "), false}, {30, 2, 0, QStringLiteral("X"), false}};
        QTest::newRow("sem nome e data impossível")
            << sem << QStringList{"O dia 01/02 precisa de um nome", "30/02 não é uma data válida"};
        TabelaDeFeriados duas;
        // The date alone decides a repetition; a different name or type does not make the second
        // entry acceptable.
        duas.dias = {{1, 2, 0, QStringLiteral("A"), false}, {1, 2, 0, QStringLiteral("B"), true}};
        QTest::newRow("duas vezes") << duas << QStringList{"O dia 01/02 está duas vezes na lista"};
        TabelaDeFeriados longo;
        // 41 characters is one over the limit, and the Greek letter has no place in the file's
        // one-byte encoding. As these days have a year, the messages show it in the date.
        longo.dias = {{1, 2, 2027, QString(41, u'a'), false},
                      {2, 2, 2027, QStringLiteral("Ω"), false}};
        QTest::newRow("nome longo, caractere que o arquivo não guarda")
            << longo
            << QStringList{"O nome do dia 01/02/2027 passa de 40 caracteres",
                           "O nome do dia 02/02/2027 tem caracteres que o arquivo não guarda"};
    }
    void gravarRecusado() {
        QFETCH(TabelaDeFeriados, tabela);
        QFETCH(QStringList, mensagens);
        PastaDeDados pasta;
        const Resultado r = GravarFeriados(tabela);
        QVERIFY(!r.feito);
        QCOMPARE(r.mensagens(), mensagens);
        // A refused table must not even create the file, and memory stays at the empty table set
        // by init.
        QVERIFY(!QFileInfo::exists(pasta.caminho(ArqFeriados)));
        QCOMPARE(FeriadosDoEscritorio(), TabelaDeFeriados{});
    }

    // The save made to fail at each of its steps (written, synced, renamed): the file and
    // memory as before; once it lands, memory follows.
    void gravacaoQueFalha() {
        PastaDeDados pasta;
        TabelaDeFeriados antes;
        antes.uf = QStringLiteral("RJ");
        QVERIFY(GravarFeriados(antes).feito);
        const QByteArray bytes = pasta.ler(ArqFeriados);
        // With no step chosen to fail, the next save goes through whole and gives the number of
        // steps for the loop below.
        FalharPassoDaGravacao(0, 0);
        QVERIFY(GravarFeriados(Escritorio()).feito);
        const int passos = PassosDaGravacao();
        // At least the write, the sync and the rename; fewer would mean that the loop no longer
        // reaches each of them.
        QVERIFY(passos >= 3);
        int falhas = 0;
        for (int passo = 1; passo <= passos; ++passo) {
            // Back to the old table before each attempt, since an attempt that landed leaves the
            // new one in place.
            QVERIFY(GravarFeriados(antes).feito);
            // Makes the chosen step fail as a full disk would.
            FalharPassoDaGravacao(passo, ENOSPC, 1000);
            QString erro;
            try {
                // A failing disk shows as an exception, unlike a refused table, which comes back
                // as a Resultado.
                GravarFeriados(Escritorio());
            } catch (const ErroVelmora& e) {
                erro = e.mensagem();
            }
            // Turned off before the checks and the next round, whose first save must succeed.
            FalharPassoDaGravacao(0, 0);
            if (erro.isEmpty()) { // a rename that failed after the journal: landed, pending
                QCOMPARE(FeriadosDoEscritorio(), Escritorio());
                continue;
            }
            ++falhas;
            QVERIFY2(erro.contains(ArqFeriados) || erro.contains(QStringLiteral("disco")),
                     qPrintable(erro));
            // The save did not land: the file must be byte for byte the old one, and memory must
            // not have run ahead of it.
            QCOMPARE(pasta.ler(ArqFeriados), bytes);
            QCOMPARE(FeriadosDoEscritorio(), antes);
        }
        // Without this, the test would pass even if every attempt took the branch for a landed
        // save and no failure had been checked.
        QVERIFY(falhas > 0);
        // The failures leave nothing behind that refuses or spoils a later save.
        QVERIFY(GravarFeriados(Escritorio()).feito);
        QCOMPARE(pasta.ler(ArqFeriados), TextoDosFeriados(Escritorio()));
    }

    // A backup carries the office's days and a restore brings them back; a backup made without
    // them restores a folder without them; a damaged copy of them is refused by name.
    void copiaDeSeguranca() {
        PastaDeDados pasta(PastaDeDados::demo());
        // The data must have been read whole first, as a load that stopped blocks the later save
        // of the office's days.
        CarregarDadosIniciais();
        QTemporaryDir sem, com;
        // Taken before the office has any days, so this backup holds no Feriados.Txt.
        SalvarDados(sem.path());
        QVERIFY(GravarFeriados(Escritorio()).feito);
        const QByteArray bytes = pasta.ler(ArqFeriados);
        SalvarDados(com.path());
        QCOMPARE(LerOuAusente(PastaDeBackup(com.path()) + u'/' + ArqFeriados), bytes);
        TabelaDeFeriados outra;
        outra.uf = QStringLiteral("BA");
        // A different state is saved so that the restore has something to undo.
        QVERIFY(GravarFeriados(outra).feito);
        RecuperarDados(LerCopia(com.path()));
        QCOMPARE(pasta.ler(ArqFeriados), bytes);
        // This backup lacks the file, so restoring it must take away the one in the data folder;
        // leaving it would mix the office's days with older data.
        RecuperarDados(LerCopia(sem.path()));
        QCOMPARE(pasta.ler(ArqFeriados), QByteArray());
        LerArqFeriados();
        QCOMPARE(FeriadosDoEscritorio(), TabelaDeFeriados{});
        QFile danificado(PastaDeBackup(com.path()) + u'/' + ArqFeriados);
        // Opening for writing empties the file, so the backup's copy now holds only a state that
        // does not exist.
        QVERIFY(danificado.open(QIODevice::WriteOnly));
        danificado.write("XY\r\n");
        danificado.close();
        // Reading the backup already fails, before RecuperarDados is called, so a damaged backup
        // is refused while the data folder is still untouched.
        QVERIFY(
            Erro([&] {
                LerCopia(com.path());
            }).contains(QStringLiteral("Não foi possível ler o arquivo Feriados.Txt, linha 1")));
        QCOMPARE(pasta.ler(ArqFeriados), QByteArray());
    }
};

// The calendar and its files need no window, so the tests run under QCoreApplication.
QTEST_GUILESS_MAIN(TstCalendario)
#include "tst_calendario.moc"
