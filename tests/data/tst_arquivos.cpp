// The data files: every loader and saver round trip byte for byte, and the reading rules that
// decide what a hand-edited or damaged file turns into.

#include "apoio/ArquivosDeDados.h"
#include "apoio/ErroDaAcao.h"
#include "apoio/PastaDeDados.h"
#include "data/ArquivoTexto.h"
#include "data/Arquivos.h"
#include "data/Erros.h"
#include "data/UGlobal.h"

#include <QtTest>
#include <functional>

namespace {

// Ten lines make one record of Servicos.Txt, in the order Cod, NomeServ, Turnos, Folga, FolgaTur1
// to FolgaTur3, Seq, Tipo, Padrao. A free slot keeps "1" in Turnos and an empty Seq, while the
// "Sem serviço" record below has "0" in Seq; a byte comparison notices the difference.
const QByteArray kServicoLivre = ArquivoDeLinhas({"0", "", "1", "0", "0", "0", "0", "", "", ""});
const QByteArray kSemServico =
    ArquivoDeLinhas({"11", "Sem servi\xe7o", "1", "0", "0", "0", "0", "0", "", ""});
// Fifteen lines for one member: Numero, Nome and Servico, then four groups of De, Ate and Motivo.
// A free slot is written with "0" in its number lines, so it differs from a slot past the end of
// the file, whose Numero loads as empty text.
const QByteArray kPessoaLivre =
    ArquivoDeLinhas({"0", "", "", "0", "0", "", "0", "0", "", "0", "0", "", "0", "0", ""});

// Every byte a line can hold in Windows-1252, the five bytes without a character included.
QByteArray BytesAltos() {
    QByteArray b;
    // The counter is an int because an 8-bit one could not go past 0xFF and the loop would not
    // end. The result has 128 bytes, 0x80 to 0xFF in order, so altos[i] is the byte 0x80 + i.
    for (int c = 0x80; c <= 0xFF; ++c) b += char(c);
    return b;
}

// Pairs a file with its loader and saver. The name also serves as the test row's tag, and
// arquivoAusente builds the expected message from that tag, so it must be spelled exactly as the
// program spells the file.
struct Arquivo {
    const char* nome;
    Acao ler, gravar;
};

// The files that exist once, with no service number in their names. The ArqResSv and ArqResSeq
// families need a number, so the tests that use this list add those rows themselves.
QList<Arquivo> ArquivosFixos() {
    return {{"Servicos.Txt", LerServicos, GravarServicos},
            {"Pessoal.Txt", LerPessoal, GravarPessoal},
            {"ArqQuantPes.Txt", LerArqQuantPes, GravarArqQuantPes},
            {"ArqDescricao.Txt", LerArqDescricao, GravarArqDescricao},
            {"ArqDiversos.Txt", LerArqDiversos, GravarArqDiversos}};
}

} // namespace

class TstArquivos : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row. The loaders
    // fill global tables, so without it a row could pass on values that the row before it left
    // behind.
    void init() { LimparTabelas(); }

    // The data folder gone while the program runs (deleted, its drive removed): a save says so,
    // not that some file's folder does not exist.
    void pastaDeDadosApagada() {
#ifdef Q_OS_WIN
        QSKIP("Windows does not delete the working folder of a running program");
#endif
        PastaDeDados dados(PastaDeDados::demo());
        // The load has to come before the folder is removed, since it reads its files from there.
        // What fails afterwards is then the save alone.
        CarregarDadosIniciais();
        QVERIFY(QDir(dados.caminho()).removeRecursively());
        // Erro runs the action and gives back the message of the error it raised, or empty text
        // when it raised none. A save that went through would therefore fail the check on the next
        // line.
        const QString erro = Erro([] { GravarAoFechar(); });
        // Only the fixed start and the ending phrase are compared, so the text between them, which
        // differs from run to run with a temporary folder, does not matter.
        QVERIFY2(erro.startsWith(QStringLiteral("Nada foi gravado: a pasta de dados ")) &&
                     erro.contains(QStringLiteral("não existe mais")),
                 qPrintable(erro));
    }

    void idaEVoltaDosDadosExemplo_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Acao>("ler");
        QTest::addColumn<Acao>("gravar");
        for (const Arquivo& a : ArquivosFixos())
            QTest::newRow(a.nome) << a.nome << a.ler << a.gravar;
        for (int n = 1; n <= MaxServ; ++n) {
            // The lambdas copy n. Qt Test runs the rows after this function has returned, so a
            // captured reference would point at a loop variable that no longer exists.
            QTest::newRow(qPrintable(NomeArqResSv(n)))
                << NomeArqResSv(n) << Acao([n] { LerArqResSv(n); })
                << Acao([n] { GravarArqResSv(n); });
            QTest::newRow(qPrintable(NomeArqResSeq(n)))
                << NomeArqResSeq(n) << Acao([n] { LerArqResSeq(n); })
                << Acao([n] { GravarArqResSeq(n); });
        }
    }
    void idaEVoltaDosDadosExemplo() {
        QFETCH(QString, nome);
        QFETCH(Acao, ler);
        QFETCH(Acao, gravar);
        PastaDeDados pasta(PastaDeDados::demo());
        QByteArray antes = pasta.ler(nome);
        // Guards against a comparison of nothing with nothing: a demo file that came back empty
        // would make the round trip prove little. The ArqResSeq files are let through because an
        // empty one is acceptable there.
        QVERIFY(!antes.isEmpty() || nome.startsWith(u"ArqResSeq"));
        // The one change a load makes: the unused first date, empty here, loads as "01/01/12".
        if (nome == u"ArqDiversos.Txt" && antes.startsWith("\r\n")) antes.prepend("01/01/12");
        ler();
        // Without this removal a saver that wrote nothing would still pass, because the original
        // bytes would be read back. The bare name works because PastaDeDados makes its folder the
        // current one.
        QFile::remove(nome);
        gravar();
        QCOMPARE(pasta.ler(nome), antes);
    }

    // Small hand-made files whose text uses every byte above 127.
    void idaEVoltaDeBytes1252_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Acao>("ler");
        QTest::addColumn<Acao>("gravar");
        const QByteArray altos = BytesAltos();

        // Eleven records: two filled, eight free and the fixed last one. The second has the 128
        // high bytes as its name, a negative Folga and the largest 32-bit value in FolgaTur3, so a
        // loss in either text or numbers changes the bytes.
        QTest::newRow("Servicos.Txt")
            << "Servicos.Txt"
            << ArquivoDeLinhas({"1", "PLANT\xc3O N\xba 2 \x96 \x80", "2", "3", "3", "3", "3", "0",
                                "12 x 36", "PServ2"}) +
                   ArquivoDeLinhas({"2", altos, "1", "-1", "0", "0", "2147483647", "4",
                                    "Sequenciado (4 x 2)", "6"}) +
                   kServicoLivre.repeated(8) + kSemServico
            << Acao(LerServicos) << Acao(GravarServicos);
        // The first Motivo, "FÉRIAS ANUAIS ç", has exactly 15 characters, the most that a load
        // keeps, so it must come back whole. The second is made of the five bytes that
        // Windows-1252 leaves without a character. Ate holds the smallest 32-bit value.
        QTest::newRow("Pessoal.Txt")
            << "Pessoal.Txt"
            << ArquivoDeLinhas({"101", "JO\xc3O DA CONCEI\xc7\xc3O " + altos, "1", "10", "20",
                                "F\xc9RIAS ANUAIS \xe7", "-5", "-2147483648",
                                "\x81\x8d\x8f\x90\x9d", "0", "0", "", "0", "0", ""}) +
                   kPessoaLivre.repeated(MaxPes - 1)
            << Acao(LerPessoal) << Acao(GravarPessoal);
        QList<QByteArray> postos;
        for (int i = 0; i < 320; ++i) postos << (i % 7 == 0 ? altos.mid(i % 128, 9) : "2");
        QTest::newRow("ArqQuantPes.Txt") << "ArqQuantPes.Txt" << ArquivoDeLinhas(postos)
                                         << Acao(LerArqQuantPes) << Acao(GravarArqQuantPes);
        // Record 0 is blank, record 1 is filled and 199 more are blank, 201 in all. The text is
        // already in capitals except for the accented à and the œ: the saver raises only a to z,
        // so these two must stay as they are for the bytes to match.
        QTest::newRow("ArqDescricao.Txt")
            << "ArqDescricao.Txt"
            << ArquivoDeLinhas({"0", "", "", "4", "S\xc3O 1", "SERVI\xc7O \xe0 NOITE \x9c"}) +
                   ArquivoDeLinhas({"0", "", ""}).repeated(199)
            << Acao(LerArqDescricao) << Acao(GravarArqDescricao);
        // Eleven lines, for entries 0 to 10 of VetDataSeq. They are kept as text and not converted
        // to dates: "1/1/2012" must not come back as "01/01/2012", and the first line is no date
        // at all.
        QTest::newRow("ArqDiversos.Txt")
            << "ArqDiversos.Txt"
            << ArquivoDeLinhas({altos, "01/01/12", "15/12/2026", "1/1/2012"}) +
                   ArquivoDeLinhas({"01/01/2012"}).repeated(7)
            << Acao(LerArqDiversos) << Acao(GravarArqDiversos);
        // A record of this file is 21 lines: a first column and 20 more, padded with empty lines.
        // The first record starts with a date; the ones after it start with a member's number.
        // Only the records in use are written, so two of them make the whole file.
        QList<QByteArray> seq{"01/12/2026", "S1", "\xc7\xc3", "F1"};
        while (seq.size() < 21) seq << "";
        QList<QByteArray> membro{"105", "\xc9", "S1", "F1", "\x8a\x9a\xff"};
        while (membro.size() < 21) membro << "";
        QTest::newRow("ArqResSeq4.Txt")
            << "ArqResSeq4.Txt" << ArquivoDeLinhas(seq) + ArquivoDeLinhas(membro)
            << Acao([] { LerArqResSeq(4); }) << Acao([] { GravarArqResSeq(4); });
    }
    void idaEVoltaDeBytes1252() {
        QFETCH(QString, nome);
        QFETCH(QByteArray, bytes);
        QFETCH(Acao, ler);
        QFETCH(Acao, gravar);
        // Built without the demo data, so the file written next is the only input of the row.
        PastaDeDados pasta;
        pasta.escrever(nome, bytes);
        ler();
        QFile::remove(nome);
        gravar();
        QCOMPARE(pasta.ler(nome), bytes);
    }

    // A file a text editor saved as UTF-8 reads as the program's own file would, and the next
    // save writes it in Windows-1252; UTF-8 text that Windows-1252 cannot hold is refused at
    // load with its line, and the file is then never written.
    void arquivoUtf8_data() {
        QTest::addColumn<QByteArray>("bytes"); // Pessoal.Txt
        QTest::addColumn<QString>("nome");     // of member 1 when it loads
        QTest::addColumn<QString>("erro");     // when it is refused
        // Member 1 of Pessoal.Txt in Windows-1252, and the same text as UTF-8.
        const QByteArray w1252 =
            ArquivoDeLinhas({"101", "JO\xc3O DA CONCEI\xc7\xc3O", "1", "10", "20",
                             "LICEN\xc7"
                             "A PR\xca"
                             "MIO",
                             "0", "0", ""});
        // Derived from the Windows-1252 bytes rather than typed again, so both rows hold the same
        // text and can expect the same loaded name.
        const QByteArray utf8 = Texto1252::decodificar(w1252).toUtf8();
        const QString joao = QStringLiteral("JOÃO DA CONCEIÇÃO");
        QTest::newRow("Windows-1252 com acentos") << w1252 << joao << "";
        QTest::newRow("UTF-8 sem BOM") << utf8 << joao << "";
        QTest::newRow("UTF-8 com BOM") << "\xef\xbb\xbf" + utf8 << joao << "";
        QTest::newRow("BOM em arquivo só ASCII")
            << "\xef\xbb\xbf" + ArquivoDeLinhas({"101", "JOAO", "1"}) << "JOAO"
            << "";
        // The rare Windows-1252 text that is valid UTF-8 (an accented capital and a symbol
        // 0x80..0xBF) is read as UTF-8: "JOSÃ©" becomes "JOSé".
        QTest::newRow("Windows-1252 que é UTF-8 válido")
            << ArquivoDeLinhas({"101", "JOS\xc3\xa9", "1"}) << "JOSé"
            << "";
        // Place %1 takes the line, counted from 1, and %2 the character. The chained arg calls
        // fill the lowest place left, so the line must be given first.
        const QString fora = QStringLiteral(
            "O arquivo Pessoal.Txt tem na linha %1 o caractere \"%2\", que o programa não pode "
            "gravar: troque-o nessa linha e reinicie o programa");
        QTest::newRow("UTF-8 com Ł") << QByteArray(utf8).replace("JO\xc3\x83O", "\xc5\x81UKASZ")
                                     << "" << fora.arg(2).arg("Ł");
        QTest::newRow("UTF-8 com BOM e →, linhas de LF")
            << "\xef\xbb\xbf" +
                   QByteArray(utf8).replace("\r\n", "\n").replace(" PR", " \xe2\x86\x92")
            << "" << fora.arg(6).arg("→");
        QTest::newRow("UTF-8 fora do plano básico, linhas de CR")
            << QByteArray(utf8).replace("\r\n", "\r").replace("0\r0\r", "0\r0\r\xf0\x9f\x98\x80")
            << "" << fora.arg(9).arg(QStringLiteral("\U0001F600"));
        QTest::newRow("BOM e bytes que não são UTF-8")
            << "\xef\xbb\xbf" + w1252 << "" << fora.arg(2).arg(QChar(0xFFFD));
    }
    void arquivoUtf8() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, nome);
        QFETCH(QString, erro);
        PastaDeDados pasta;
        pasta.escrever("Pessoal.Txt", bytes);
        QCOMPARE(Erro(LerPessoal), erro);
        if (!erro.isEmpty()) {
            // A refused load blocks later saves of that file. Otherwise GravarPessoal would write
            // the incomplete table over the user's text; the last comparison shows that the bytes
            // on disk stayed the same.
            QVERIFY(!Gravavel("Pessoal.Txt"));
            QCOMPARE(Erro(GravarPessoal), MensagemArquivoNaoLido("Pessoal.Txt"));
            QCOMPARE(pasta.ler("Pessoal.Txt"), bytes);
            return;
        }
        QCOMPARE(VetPes[1].Numero, QStringLiteral("101"));
        QCOMPARE(VetPes[1].Nome, nome);
        GravarPessoal();
        const QByteArrayList salvo = LinhasDoArquivo(pasta.ler("Pessoal.Txt"));
        QCOMPARE(salvo[1], Texto1252::codificar(nome));
        if (nome.startsWith(u"JOÃO"))
            QCOMPARE(salvo[5], QByteArray("LICEN\xc7"
                                          "A PR\xca"
                                          "MIO"));
    }

    // --- Servicos.Txt ---------------------------------------------------------------------

    void servicosLinhaDeInteiro() {
        PastaDeDados pasta;
        // Blanks before a number and text after it.
        pasta.escrever("Servicos.Txt", ArquivoDeLinhas({"1", "PORTARIA", "2", "3", "3", "3", "3",
                                                        "0", "12 x 36", "PServ2"}) +
                                           ArquivoDeLinhas({"2", "RONDA", "  3 turnos", "3", "\t3",
                                                            "3 x", "3", "0", "8 x 24", "PServ6"}));
        // Number lines of this file are read up to the first blank after the number: "  3 turnos",
        // a tab before 3 and "3 x" all give 3. The rest of the line is dropped and must not spill
        // into the next field.
        LerServicos();
        const TipoServ& a = VetServ[1];
        QCOMPARE((QList<int>{a.Turnos, a.Folga, a.FolgaTur1, a.FolgaTur2, a.FolgaTur3}),
                 (QList<int>{2, 3, 3, 3, 3}));
        QCOMPARE(a.Seq, QStringLiteral("0"));
        QCOMPARE(a.Tipo, QStringLiteral("12 x 36"));
        QCOMPARE(a.Padrao, QStringLiteral("PServ2"));
        // Record 2 then starts on its own first line.
        QCOMPARE(VetServ[2].Cod, QStringLiteral("2"));
        QCOMPARE(VetServ[2].Turnos, 3);
        QCOMPARE(VetServ[2].FolgaTur1, 3);
        QCOMPARE(VetServ[2].FolgaTur2, 3);
        QCOMPARE(VetServ[2].Tipo, QStringLiteral("8 x 24"));
        // Past the end: empty text and 0.
        QCOMPARE(VetServ[3].Cod, QString());
        QCOMPARE(VetServ[3].Turnos, 0);
        QCOMPARE(VetServ[10].Padrao, QString());
    }

    void servicosSlot11SempreSemServico() {
        PastaDeDados pasta;
        pasta.escrever("Servicos.Txt", kServicoLivre.repeated(10) +
                                           ArquivoDeLinhas({"11", "OUTRO", "3", "5", "5", "5", "5",
                                                            "4", "24 x 48", "PServ4"}));
        // Leftover text that differs from both the file and the expected name, so the check on
        // NomeServ can only pass if the load itself sets the slot.
        VetServ[SemServico].NomeServ = QStringLiteral("X");
        LerServicos();
        const TipoServ& s = VetServ[SemServico];
        // The load puts the fixed record in slot 11 whatever the file says: "OUTRO" with 3 Turnos
        // becomes "Sem serviço" with 1. The save then writes that record, so the edited one is
        // gone from the file as well.
        QCOMPARE(s.Cod, QStringLiteral("11"));
        QCOMPARE(s.NomeServ, QStringLiteral("Sem serviço"));
        QCOMPARE(s.Seq, QStringLiteral("0"));
        QCOMPARE(s.Turnos, 1);
        QVERIFY(s.Tipo.isEmpty() && s.Padrao.isEmpty());
        GravarServicos();
        QVERIFY(pasta.ler("Servicos.Txt").endsWith(kSemServico));
    }

    // --- Pessoal.Txt ----------------------------------------------------------------------

    void pessoalMotivo_data() {
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<QString>("motivo");
        // The literals are cut after the hex escapes because an escape takes in all the hex digits
        // that follow: the A after \xc7 and the D after \xc9 would become part of it. The text has
        // 15 characters with its final blank, which must not be trimmed.
        QTest::newRow("15 caracteres") << QByteArray("LICEN\xc7"
                                                     "A M\xc9"
                                                     "DICA ")
                                       << "LICENÇA MÉDICA ";
        // Cut to the first 15 characters: "FÉRIAS" and the blank take 7, which leaves 8 for
        // "ESCALONA".
        QTest::newRow("18 caracteres") << QByteArray("F\xc9RIAS ESCALONADAS") << "FÉRIAS ESCALONA";
        QTest::newRow("20 caracteres") << QByteArray("12345678901234567890") << "123456789012345";
    }
    void pessoalMotivo() {
        QFETCH(QByteArray, linha);
        QFETCH(QString, motivo);
        PastaDeDados pasta;
        pasta.escrever("Pessoal.Txt",
                       ArquivoDeLinhas({"101", "ANA", "1", "10", "20", linha, "30", "40",
                                        "TREINAMENTO", "0", "0", "", "0", "0", ""}) +
                           ArquivoDeLinhas({"102", "BIA"}));
        LerPessoal();
        const TipoPes& p = VetPes[1];
        QCOMPARE(p.Afast[1].Motivo, motivo);
        QCOMPARE(p.Afast[2].De, 30); // the next line is still the next field
        QCOMPARE(p.Afast[2].Ate, 40);
        QCOMPARE(p.Afast[2].Motivo, QStringLiteral("TREINAMENTO"));
        QCOMPARE(VetPes[2].Nome, QStringLiteral("BIA"));
        // Past the end of the file: empty lines, not free-slot markers, and 0 for numbers.
        QCOMPARE(VetPes[2].Servico, QString());
        QCOMPARE(VetPes[2].Afast[4].Ate, 0);
        QCOMPARE(VetPes[3].Numero, QString());
        GravarPessoal();
        // Splitting at LF leaves the CR on the line, hence the '\r' added here. Cutting bytes
        // equals cutting characters because Windows-1252 uses one byte for each.
        QCOMPARE(pasta.ler("Pessoal.Txt").split('\n')[5], linha.left(15) + '\r');
    }

    void pessoalReiniciaAntesDeLer() {
        PastaDeDados pasta;
        pasta.escrever("Pessoal.Txt", ArquivoDeLinhas({"101", "ANA", "1", "5 dias", "9"}));
        // Puts old values in places the short file does not reach: a later absence of member 1 and
        // a member beyond the end. Both must be cleared, or people from an earlier load would mix
        // with the new ones.
        VetPes[1].Afast[3] = TipoAfast{1, 2, QStringLiteral("X")};
        VetPes[5].Numero = QStringLiteral("555");
        LerPessoal();
        QCOMPARE(VetPes[1].Afast[1].De, 5);
        QCOMPARE(VetPes[1].Afast[1].Ate, 9);
        QCOMPARE(VetPes[1].Afast[3].De, 0);
        QCOMPARE(VetPes[5].Numero, QString());
    }

    // --- ArqResSv<n>.Txt ------------------------------------------------------------------

    void arqResSv_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("ultTurno");
        QTest::addColumn<QList<int>>(
            "registro1"); // Numero Total Tot1..3 USv1..3 TurAnt ProxTur USvG
        // An empty file is a valid one here, unlike a missing file, which is an error. It loads as
        // zeros throughout.
        QTest::newRow("vazio, como criado para um serviço novo")
            << QByteArray() << 0 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // File order: Numero, ProxTur, USvG, TurAnt, Total, Tot1, Tot2, Tot3, USv1, USv2, USv3.
        QTest::newRow("ordem dos campos no arquivo")
            << ArquivoDeLinhas(
                   {"500", "101", "2", "480", "1", "9", "4", "5", "0", "470", "480", "0"})
            << 500 << QList<int>{101, 9, 4, 5, 0, 470, 480, 0, 1, 2, 480};
        // An empty line counts as 0 in this file, where Servicos.Txt and Pessoal.Txt refuse it.
        // The lines still keep their places: 480 is the fourth line and so goes to USvG, and 9 is
        // the sixth and goes to Total.
        QTest::newRow("linhas vazias e faltando valem 0")
            << ArquivoDeLinhas({"", "101", "", "480", "", "9"}) << 0
            << QList<int>{101, 9, 0, 0, 0, 0, 0, 0, 0, 0, 480};
    }
    void arqResSv() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, ultTurno);
        QFETCH(QList<int>, registro1);
        PastaDeDados pasta;
        pasta.escrever("ArqResSv3.Txt", bytes);
        // The starting values 99 and 7 are ones that no row expects, so a field the loader skipped
        // shows up as wrong instead of passing for a zero it had set.
        UltTurnoResSv = 99;
        for (TipoResSv& r : VetResSv) r = TipoResSv{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
        LerArqResSv(3);
        QCOMPARE(UltTurnoResSv, ultTurno);
        const TipoResSv& r = VetResSv[1];
        QCOMPARE((QList<int>{r.Numero, r.Total, r.Tot1, r.Tot2, r.Tot3, r.USv1, r.USv2, r.USv3,
                             r.TurAnt, r.ProxTur, r.USvG}),
                 registro1);
        for (int i = 2; i <= MaxPes; ++i) QCOMPARE(VetResSv[i].Numero, 0);
        QCOMPARE(VetResSv[MaxPes].USv3, 0);
    }

    void arqResSv11DeixaATabela() {
        PastaDeDados pasta; // not even a file is needed
        UltTurnoResSv = 42;
        VetResSv[3] = TipoResSv{103, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Loading for SemServico is a no-op: it neither looks for the file nor clears the counters
        // of the service loaded before it.
        LerArqResSv(SemServico);
        QCOMPARE(UltTurnoResSv, 42);
        QCOMPARE(VetResSv[3].USvG, 10);
        GravarArqResSv(SemServico);
        // Saving for SemServico does write a file: one line for the last shift number, then 11
        // lines for each of 200 records, 1 + 200 * 11 = 2201.
        QCOMPARE(pasta.ler("ArqResSv11.Txt").count('\n'), 2201);
    }

    // --- ArqResSeq<n>.Txt -----------------------------------------------------------------

    void arqResSeqLinhasVaziasSobem() {
        PastaDeDados pasta;
        // Row 0 is the heading, with the date in column 0; rows below it hold a member's number
        // there. Row 2 is left empty and row 4 has text but no number, so the save must skip both.
        VetResSeq[0] = TipoResSeq{"01/12/2026", "S1", "S2", "f1"};
        VetResSeq[1] = TipoResSeq{"101", "s2", "fé"};
        VetResSeq[3] = TipoResSeq{"103", "F1"};
        VetResSeq[4][5] = QStringLiteral("sem número: não é gravada");
        GravarArqResSeq(2);
        const QByteArray bytes = pasta.ler("ArqResSeq2.Txt");
        // Three rows of 21 lines are written: the heading, 101 and 103. When they are loaded
        // again, 103 has moved up from row 3 to row 2, so a row's index does not survive a save.
        QCOMPARE(bytes.count('\n'), 63);
        QVERIFY(bytes.startsWith("01/12/2026\r\nS1\r\nS2\r\nF1\r\n"));
        QVERIFY(bytes.contains("101\r\nS2\r\nF\xe9\r\n")); // a to z only
        LerArqResSeq(2);
        QCOMPARE(VetResSeq[1][0], QStringLiteral("101"));
        QCOMPARE(VetResSeq[2][0], QStringLiteral("103"));
        QCOMPARE(VetResSeq[2][1], QStringLiteral("F1"));
        QVERIFY(VetResSeq[3][0].isEmpty());
        QVERIFY(VetResSeq[4][5].isEmpty());
    }

    void arqResSeqIncompleto() {
        PastaDeDados pasta;
        pasta.escrever("ArqResSeq5.Txt", ArquivoDeLinhas({"01/12/2026", "S1"}));
        // A row left from an earlier load. The file ends after two lines, and everything past them
        // must become empty, not keep the old schedule.
        VetResSeq[7][0] = QStringLiteral("antigo");
        LerArqResSeq(5);
        QCOMPARE(VetResSeq[0][1], QStringLiteral("S1"));
        QVERIFY(VetResSeq[0][2].isEmpty());
        QVERIFY(VetResSeq[7][0].isEmpty());
    }

    // --- ArqDescricao.Txt and ArqDiversos.Txt ------------------------------------------------

    void arqDescricao() {
        PastaDeDados pasta;
        VetDescricao[1] = TipoDescricao{4, "f1", "folga à noite"};
        GravarArqDescricao();
        QVERIFY(pasta.ler("ArqDescricao.Txt").contains("4\r\nF1\r\nFOLGA \xe0 NOITE\r\n"));
        // Read back in upper case too; the first empty record ends the file, and the entries
        // after it keep what they held.
        pasta.escrever("ArqDescricao.Txt", ArquivoDeLinhas({"0", "", "", "4", "f1", "\xe9poca", "",
                                                            "x", "y", "4", "S1", "Z"}));
        // Marks the two entries from which the load must keep away. The third record in the file
        // has an empty number line, so reading stops there even though it has text after it, and
        // the complete "S1" record that follows is not reached.
        VetDescricao[2] = TipoDescricao{9, "MANTIDO", "M"};
        VetDescricao[3] = TipoDescricao{9, "TAMBEM", "M"};
        LerArqDescricao();
        QCOMPARE(VetDescricao[1].Codigo, QStringLiteral("F1"));
        // Only a to z are raised on load too, so the first letter stays a small é. Raising it with
        // a general upper-case function would fail here.
        QCOMPARE(VetDescricao[1].Descricao, QStringLiteral("éPOCA"));
        QCOMPARE(VetDescricao[2].Codigo, QStringLiteral("MANTIDO"));
        QCOMPARE(VetDescricao[3].Codigo, QStringLiteral("TAMBEM"));
    }

    void arqDiversosLinhaVazia() {
        PastaDeDados pasta;
        pasta.escrever("ArqDiversos.Txt", ArquivoDeLinhas({"x", "", "15/12/2026"}));
        LerArqDiversos();
        QCOMPARE(VetDataSeq[0], QStringLiteral("x"));
        // An empty line is replaced by the default date, and so is a line past the end, while "x"
        // stays as it is: the loader does not check that the text is a date.
        QCOMPARE(VetDataSeq[1], QStringLiteral("01/01/12"));
        QCOMPARE(VetDataSeq[2], QStringLiteral("15/12/2026"));
        QCOMPARE(VetDataSeq[10], QStringLiteral("01/01/12")); // past the end
    }

    // --- Failures ----------------------------------------------------------------------------

    void arquivoAusente_data() {
        QTest::addColumn<Acao>("ler");
        for (const Arquivo& a : ArquivosFixos()) QTest::newRow(a.nome) << a.ler;
        // One number from each numbered family is enough, since the name in the message is built
        // from the service number; 10 also covers a name with two digits.
        QTest::newRow("ArqResSv1.Txt") << Acao([] { LerArqResSv(1); });
        QTest::newRow("ArqResSeq10.Txt") << Acao([] { LerArqResSeq(10); });
    }
    void arquivoAusente() {
        QFETCH(Acao, ler);
        // The folder exists but has no files, so the error is about the file and not about the
        // folder.
        PastaDeDados pasta;
        // The row's name is the file's.
        QCOMPARE(Erro(ler),
                 QStringLiteral("Não foi possível ler o arquivo %1: o arquivo não existe")
                     .arg(QString::fromUtf8(QTest::currentDataTag())));
    }

    void numeroInvalido_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Acao>("ler");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("Turnos")
            << "Servicos.Txt" << ArquivoDeLinhas({"1", "A", "X"}) << Acao(LerServicos)
            << "Não foi possível ler o arquivo Servicos.Txt, linha 3: 'X' não é "
               "um número inteiro válido";
        // The number is taken up to the blank, so the message quotes '1a2' and leaves out the 3.
        QTest::newRow("De") << "Pessoal.Txt" << ArquivoDeLinhas({"101", "A", "1", "1a2 3"})
                            << Acao(LerPessoal)
                            << "Não foi possível ler o arquivo Pessoal.Txt, linha 4: '1a2' não é "
                               "um número inteiro válido";
        // The ArqResSv files convert the whole line, so a second number after a blank is an error,
        // and the quoted text keeps its leading blank. In Servicos.Txt the same line would read as
        // 1.
        QTest::newRow("contador")
            << "ArqResSv2.Txt" << ArquivoDeLinhas({"0", "101", " 1 2"})
            << Acao([] { LerArqResSv(2); })
            << "Não foi possível ler o arquivo ArqResSv2.Txt, linha 3: ' 1 2' "
               "não é um número inteiro válido";
        // One more than the largest 32-bit integer. It must be refused, not wrapped to a negative
        // number.
        QTest::newRow("fora dos 32 bits")
            << "ArqResSv2.Txt" << ArquivoDeLinhas({"2147483648"}) << Acao([] { LerArqResSv(2); })
            << "Não foi possível ler o arquivo ArqResSv2.Txt, linha 1: '2147483648' não é um "
               "número inteiro "
               "válido";
        QTest::newRow("NumServ") << "ArqDescricao.Txt" << ArquivoDeLinhas({"0", "", "", "quatro"})
                                 << Acao(LerArqDescricao)
                                 << "Não foi possível ler o arquivo ArqDescricao.Txt, linha 4: "
                                    "'quatro' não é um número inteiro válido";
        // A line of megabytes is quoted up to 80 characters.
        QTest::newRow("linha enorme")
            << "Servicos.Txt" << ArquivoDeLinhas({"1", "A", QByteArray(10'000'000, 'X')})
            << Acao(LerServicos)
            << "Não foi possível ler o arquivo Servicos.Txt, linha 3: '" + QString(80, u'X') +
                   "…' não é um número inteiro válido";
        // Lines out of place: read on, every later field would be misread and written so.
        const QString vazia = QStringLiteral("a linha está vazia, e nela deve haver um número");
        QTest::newRow("número vazio em Servicos.Txt")
            << "Servicos.Txt" << ArquivoDeLinhas({"1", "PORTARIA", "", "2", "3"})
            << Acao(LerServicos)
            << "Não foi possível ler o arquivo Servicos.Txt, linha 3: " + vazia;
        QTest::newRow("número só de brancos em Pessoal.Txt")
            << "Pessoal.Txt" << ArquivoDeLinhas({"101", "ANA", "1", "  ", "5"}) << Acao(LerPessoal)
            << "Não foi possível ler o arquivo Pessoal.Txt, linha 4: " + vazia;
        const QString cr = QStringLiteral("a linha tem um CR sem LF (uma quebra de linha pela "
                                          "metade); corrija essa linha");
        // In a file with CRLF breaks a lone CR is refused instead of being taken as a break, even
        // inside a name. Read as a break, it would push the fields after it down by one line.
        QTest::newRow("CR sem LF num nome")
            << "Pessoal.Txt" << ArquivoDeLinhas({"101", "ANA\rPAULA", "1", "0", "0", ""})
            << Acao(LerPessoal) << "Não foi possível ler o arquivo Pessoal.Txt, linha 2: " + cr;
        QTest::newRow("CR sem LF na primeira linha de ArqQuantPes.Txt")
            << "ArqQuantPes.Txt" << ArquivoDeLinhas({"2\r3", "4"}) << Acao(LerArqQuantPes)
            << "Não foi possível ler o arquivo ArqQuantPes.Txt, linha 1: " + cr;
        // The last line has its CR but not its LF. It is reported although 101 alone would
        // convert, so the check on line breaks comes before the number's value matters.
        QTest::newRow("CR no fim do arquivo")
            << "ArqResSv2.Txt" << QByteArray("0\r\n101\r") << Acao([] { LerArqResSv(2); })
            << "Não foi possível ler o arquivo ArqResSv2.Txt, linha 2: " + cr;
    }
    void numeroInvalido() {
        QFETCH(QString, nome);
        QFETCH(QByteArray, bytes);
        QFETCH(Acao, ler);
        QFETCH(QString, mensagem);
        PastaDeDados pasta;
        pasta.escrever(nome, bytes);
        QCOMPARE(Erro(ler), mensagem);
    }
};

// Runs with a QCoreApplication and no GUI. The moc file has to be included below because the
// Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TstArquivos)
#include "tst_arquivos.moc"
