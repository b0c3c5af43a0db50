// The roster as CSV: a shift roster and a sequenced one, written by hand here, compared byte
// for byte with the files a spreadsheet gets (byte-order mark, ";", CR LF, accents, quoting).

#include "apoio/PastaDeDados.h"
#include "data/ArquivoTexto.h"
#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/Rotinas.h"
#include "data/UGlobal.h"
#include "rules/ExportacaoEscala.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

namespace {

QByteArray Fixture(const QString& nome) {
    QFile f(QStringLiteral(VELMORA_FIXTURES "/exportacao/") + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two days from 10/12/2026, turnos turns a day, the period columns' slots and turns.
void Periodo(StringGrid& escalar, int turnos, const QString& rotuloTurnos) {
    TurnosServAtual = turnos;
    const int primeiro = NumTurnoInt(1, QDate(2026, 12, 10));
    for (int c = 0; c < 2 * turnos; ++c) {
        escalar.setCell(2 + c, 0, QString::number(primeiro + c));
        escalar.setCell(2 + c, 1, QString::number(c % turnos + 1));
    }
    escalar.setCell(1, 1, rotuloTurnos);
}

void Membro(StringGrid& escalar, int linha, const QString& numero, const QString& nome,
            const QStringList& celulas) {
    escalar.setCell(0, linha, numero);
    escalar.setCell(1, linha, nome);
    for (int c = 0; c < celulas.size(); ++c) escalar.setCell(2 + c, linha, celulas[c]);
}

} // namespace

class TstExportacao : public QObject {
    Q_OBJECT
private slots:
    void init() { DataBase = QDate(2011, 1, 1); }

    void csv_data() {
        QTest::addColumn<bool>("deTurnos");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("turnos") << true << "escala-turnos.csv";
        QTest::newRow("sequenciado") << false << "escala-sequenciado.csv";
    }
    void csv() {
        QFETCH(bool, deTurnos);
        QFETCH(QString, esperado);
        StringGrid escalar("SGEscalar", 95, 53);
        StringGrid falta("SGFaltaEscalar", 95, 1);
        if (deTurnos) {
            Periodo(escalar, 2, "Turnos");
            // A hand-typed "x" stays as typed; a name with ";" and quotes is quoted.
            Membro(escalar, 2, "7", "JOÃO DA CONCEIÇÃO", {"X", "", "", "x"});
            Membro(escalar, 3, "12", "MARIA \"MÃE\"; SILVA", {"", "X", "X", ""});
            escalar.setCell(1, 52, "Total de Postos");
            for (int c = 0; c < 4; ++c) escalar.setCell(2 + c, 52, c == 3 ? "2" : "1");
            falta.setCell(1, 0, "Faltando escalar");
            falta.setCell(5, 0, "1");
        } else {
            Periodo(escalar, 1, "Turno Único");
            Membro(escalar, 2, "3", "ANA", {"S1", "F1"});
        }
        const TabelaCsv tabela =
            TabelaDaEscala(escalar, deTurnos ? &falta : nullptr, TurnosServAtual);
        const QByteArray csv = TextoCsv({tabela});
        QCOMPARE(csv, Fixture(esperado));

        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("escala.csv");
        QCOMPARE(GravarArquivoExportado(arquivo, csv), QString());
        QFile lido(arquivo);
        QVERIFY(lido.open(QIODevice::ReadOnly));
        QCOMPARE(lido.readAll(), csv);
    }

    // Blocks are separated by one empty line; a field with a line break is quoted.
    void blocos() {
        const QByteArray csv = TextoCsv({{{"a", "b"}}, {{"linha\r\nquebrada", "c;d"}}});
        QCOMPARE(csv, QByteArray("\xEF\xBB\xBF"
                                 "a;b\r\n\r\n\"linha\r\nquebrada\";\"c;d\"\r\n"));
    }

    // A field a spreadsheet would run as a formula is written as text (a leading apostrophe);
    // numbers, lone signs and other texts stay as they are, and every field comes back as it was.
    void formulasComoTexto_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QByteArray>("escrito");
        QTest::newRow("=") << "=1+1" << QByteArray("'=1+1");
        QTest::newRow("+") << "+55 11 5555" << QByteArray("'+55 11 5555");
        QTest::newRow("-") << "-SOMA(A1)" << QByteArray("'-SOMA(A1)");
        QTest::newRow("@") << "@SOMA(A1)" << QByteArray("'@SOMA(A1)");
        QTest::newRow("entre aspas")
            << "=HYPERLINK(\"u\";A1)" << QByteArray("\"'=HYPERLINK(\"\"u\"\";A1)\"");
        QTest::newRow("apóstrofo digitado") << "'=1" << QByteArray("''=1");
        QTest::newRow("número negativo") << "-3" << QByteArray("-3");
        QTest::newRow("número com vírgula") << "-1,5" << QByteArray("-1,5");
        QTest::newRow("número com sinal") << "+2.25" << QByteArray("+2.25");
        QTest::newRow("número seguido de texto") << "-3 dias" << QByteArray("'-3 dias");
        QTest::newRow("vírgula sem decimais") << "-3," << QByteArray("'-3,");
        QTest::newRow("sinal sozinho") << "-" << QByteArray("-");
        QTest::newRow("apóstrofo comum") << "'abc" << QByteArray("'abc");
        QTest::newRow("nome") << "JOÃO-PAULO" << QByteArray("JOÃO-PAULO");
        QTest::newRow("vazio") << "" << QByteArray();
    }
    void formulasComoTexto() {
        QFETCH(QString, campo);
        QFETCH(QByteArray, escrito);
        QCOMPARE(TextoCsv({{{campo}}}), QByteArray("\xEF\xBB\xBF") + escrito + "\r\n");
        const QByteArray bytes = ComoTextoDePlanilha(campo).toUtf8();
        QCOMPARE(SemApostrofoDePlanilha(bytes).toByteArray(), campo.toUtf8());
    }

    void gravarOndeNaoSePode() {
        QTemporaryDir pasta;
        // Said in the program's words, not the system library's.
        QCOMPARE(GravarArquivoExportado(pasta.filePath("nao/existe/escala.csv"), "x"),
                 MotivoDaFalhaDeArquivo(ENOENT, true));
    }

    // A failure (here the file beside it cannot be made; on a full disk its write fails) says
    // why and leaves the earlier export whole.
    void falhaDeixaAExportacaoAnterior() {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("escala.csv");
        QCOMPARE(GravarArquivoExportado(arquivo, "anterior"), QString());
        QVERIFY(QDir().mkdir(TemporarioDeExportacao(arquivo)));
        QVERIFY(!GravarArquivoExportado(arquivo, "nova").isEmpty());
        QFile lido(arquivo);
        QVERIFY(lido.open(QIODevice::ReadOnly));
        QCOMPARE(lido.readAll(), QByteArray("anterior"));
        // A PDF cut short is not put in place either.
        QFile pdf(pasta.filePath("escala.pdf.gravando"));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4 cortado");
        pdf.close();
        QVERIFY(!ConcluirExportacao(pasta.filePath("escala.pdf"), false).isEmpty());
        QVERIFY(!QFile::exists(pasta.filePath("escala.pdf")));
        QVERIFY(!QFile::exists(pdf.fileName()));
    }

    // The program's own files in the data folder (the working folder), whatever the case of
    // their names; the same names elsewhere are the user's.
    void arquivosDoPrograma_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("naPasta");
        QTest::addColumn<bool>("doPrograma");
        for (const char* nome :
             {"ArqResSv1.Txt", "arqressv1.txt", "Pessoal.Txt", "Manual.Txt", "Velmora.Trava",
              "Velmora.Diario", "Servicos.Txt.gravando", "ArqResSeq11.Txt"}) {
            QTest::addRow("%s na pasta de dados", nome) << nome << true << true;
            QTest::addRow("%s noutra pasta", nome) << nome << false << false;
        }
        QTest::newRow("Escala.csv") << "Escala.csv" << true << false;
        QTest::newRow("ArqResSv12.Txt") << "ArqResSv12.Txt" << true << false;
    }
    void arquivosDoPrograma() {
        QFETCH(QString, nome);
        QFETCH(bool, naPasta);
        QFETCH(bool, doPrograma);
        PastaDeDados dados;
        QTemporaryDir outra;
        QCOMPARE(EhArquivoDoPrograma(naPasta ? dados.caminho(nome) : outra.filePath(nome)),
                 doPrograma);
        if (naPasta) QCOMPARE(EhArquivoDoPrograma(nome), doPrograma); // relative: the same
    }

    // The history folder of the data folder, and any folder under it, takes no export; a
    // folder of the same name elsewhere, or beside it, is the user's.
    void pastaDoHistorico_data() {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<bool>("recusado");
        QTest::newRow("registro") << "Historico/S01 x.csv" << true;
        QTest::newRow("arquivo novo") << "Historico/Escala.csv" << true;
        QTest::newRow("subpasta que não existe") << "Historico/a/b/Escala.pdf" << true;
        QTest::newRow("caminho com ..") << "outra/../Historico/Escala.csv" << true;
        QTest::newRow("pasta de dados") << "Escala.csv" << false;
        QTest::newRow("pasta parecida") << "Historico2/Escala.csv" << false;
    }
    void pastaDoHistorico() {
        QFETCH(QString, caminho);
        QFETCH(bool, recusado);
        PastaDeDados dados;
        QVERIFY(QDir().mkpath(QStringLiteral("Historico")));
        QVERIFY(QDir().mkpath(QStringLiteral("Historico2")));
        QVERIFY(QDir().mkpath(QStringLiteral("outra")));
        QCOMPARE(EhPastaDoHistorico(caminho), recusado);
        QCOMPARE(EhPastaDoHistorico(dados.caminho(caminho)), recusado);
        QTemporaryDir fora;
        QVERIFY(!EhPastaDoHistorico(fora.filePath(caminho)));
    }
};

QTEST_GUILESS_MAIN(TstExportacao)
#include "tst_exportacao.moc"
