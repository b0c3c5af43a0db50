// Reading acceptance scripts: words, quoted texts and their escapes, comments, and the checks
// that stop a malformed script before it runs.

#include "Leitura.h"

#include <QtTest>

// Each test with a _data twin runs once per row of that table, and a row's name is what a failure
// reports.
class TstLeituraRoteiro : public QObject {
    Q_OBJECT
private slots:
    void palavras_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("brancos") << "  clicar\t FGEscalar.BSair  "
                                 << QStringList{"clicar", "FGEscalar.BSair"};
        // Blanks part words only outside quotes; the two blanks inside the name must both survive.
        QTest::newRow("aspas com brancos")
            << "texto FCadPesInd.ENome \"JOSÉ DA  SILVA\""
            << QStringList{"texto", "FCadPesInd.ENome", "JOSÉ DA  SILVA"};
        QTest::newRow("texto vazio")
            << "confere EditDe \"\"" << QStringList{"confere", "EditDe", ""};
        QTest::newRow("aspas escapadas") << "confere X \"que estará \\\"errada\\\";\""
                                         << QStringList{"confere", "X", "que estará \"errada\";"};
        QTest::newRow("quebra de linha")
            << "pergunta \"Todos os arquivos serão apagados \\nDeseja Prosseguir?\""
            << QStringList{"pergunta", "Todos os arquivos serão apagados \nDeseja Prosseguir?"};
        // Escapes are read in pairs from the left: in C:\\novo the two backslashes become one and
        // the n after them stays a letter, not a line break. An unknown escape such as \x keeps
        // its backslash.
        QTest::newRow("barra invertida")
            << "mensagem \"C:\\\\novo \\x\"" << QStringList{"mensagem", "C:\\novo \\x"};
        // The separator of a path in a message: / on Linux, \ on Windows.
        QTest::newRow("separador de pastas")
            << "mensagem \"em a\\/Backup\""
            << QStringList{"mensagem", QStringLiteral("em a%1Backup").arg(QDir::separator())};
        QTest::newRow("comentário")
            << "clicar Button2 # o manual" << QStringList{"clicar", "Button2"};
        // A # starts a comment only outside quotes, so the first one is text and the second cuts
        // the line.
        QTest::newRow("cerquilha entre aspas")
            << "mensagem \"nº #1\" # fim" << QStringList{"mensagem", "nº #1"};
        // A line with nothing but a comment is no error: the split succeeds with no words.
        QTest::newRow("linha de comentário") << "# só isto" << QStringList{};
    }
    void palavras() {
        QFETCH(QString, linha);
        QFETCH(QStringList, esperadas);
        QStringList palavras;
        QString erro;
        QVERIFY2(SepararPalavras(linha, palavras, erro), qPrintable(erro));
        QCOMPARE(palavras, esperadas);
    }

    // The text holds a blank, quotes, a line break and a backslash, the characters that would
    // otherwise split or alter the word; quoting must bring it back as one word.
    void citarDesfazSeparar() {
        const QString texto = QStringLiteral("a \"b\"\nc\\d");
        QStringList palavras;
        QString erro;
        QVERIFY(SepararPalavras(QStringLiteral("mensagem ") + Citar(texto), palavras, erro));
        QCOMPARE(palavras.value(1), texto);
    }

    // The line expected is counted from 1 in the script as written, and the error column is only a
    // fragment that the message must contain.
    void roteiroMalFormado_data() {
        QTest::addColumn<QString>("roteiro");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("erro");
        QTest::newRow("aspas abertas") << "iniciar\nmensagem \"abc" << 2 << "aspas";
        QTest::newRow("aspas coladas") << "mensagem \"a\"b" << 1 << "colado";
        QTest::newRow("comando desconhecido") << "iniciar\n\nclica Button2" << 3 << "desconhecido";
        // Three arguments are given and four are needed; the cell's text is left out.
        QTest::newRow("argumentos a menos") << "celula FGEscalar.SGEscalar 1 2" << 1 << "pede 4";
        QTest::newRow("número") << "opcao RGOpcoes sete" << 1 << "número";
        // Well formed but not in the calendar: the date itself is checked, not just its shape.
        QTest::newRow("data") << "hoje 31/02/2026" << 1 << "data";
        QTest::newRow("sim ou nao") << "responder talvez" << 1 << "sim ou nao";
        QTest::newRow("tecla") << "tecla SGEscalar F99x" << 1 << "tecla";
        // The comment does not count as a command, but hoje does, so pasta comes too late.
        QTest::newRow("pasta depois")
            << "# c\nhoje 01/01/2026\npasta dados-exemplo" << 3 << "primeiro";
        QTest::newRow("forcar numa conferência") << "forcar confere Label1 \"x\"" << 1 << "forcar";
    }
    void roteiroMalFormado() {
        QFETCH(QString, roteiro);
        QFETCH(int, linha);
        QFETCH(QString, erro);
        const Leitura leitura = LerRoteiro(roteiro);
        QCOMPARE(leitura.linhaErro, linha);
        QVERIFY2(leitura.erro.contains(erro), qPrintable(leitura.erro));
    }

    // A byte order mark, CRLF endings and blank lines must not reach the words. Of the seven
    // lines, the comment and the blank one are dropped, which leaves five with their original
    // numbers: the first is 2, the second 4.
    void roteiroBemFormado() {
        const Leitura leitura = LerRoteiro(
            QStringLiteral("\xFEFF# comentário\r\npasta dados-exemplo\r\n\r\nforcar clicar FX.B\r\n"
                           "duplo FGEscalar.SGEscalar 3 1\nduplo FX.Lista\nconfere FX.G 0 0 \"\""));
        QCOMPARE(leitura.linhaErro, 0);
        QCOMPARE(leitura.linhas.size(), 5);
        QCOMPARE(leitura.linhas[0].numero, 2);
        QCOMPARE(leitura.linhas[1].numero, 4);
        QVERIFY(leitura.linhas[1].forcar);
        QCOMPARE(leitura.linhas[1].comando, QStringLiteral("clicar"));
        // The prefix is taken off the command and kept as a flag, while the text stays as written
        // for reports.
        QCOMPARE(leitura.linhas[1].texto, QStringLiteral("forcar clicar FX.B"));
        // An empty quoted text is still an argument; dropping it would leave the check without its
        // expected value.
        QCOMPARE(leitura.linhas[4].args, (QStringList{"FX.G", "0", "0", ""}));
    }

    void teclas_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("codigo");
        QTest::newRow("F1") << "F1" << int(Qt::Key_F1);
        QTest::newRow("F3") << "F3" << int(Qt::Key_F3);
        QTest::newRow("Esc") << "Esc" << int(Qt::Key_Escape);
        // Enter is the main key, Key_Return, not the keypad's Key_Enter.
        QTest::newRow("Enter") << "Enter" << int(Qt::Key_Return);
        QTest::newRow("Delete") << "Delete" << int(Qt::Key_Delete);
        // 0 means the name is no known key; combinations with a modifier are refused the same way.
        QTest::newRow("com Ctrl") << "Ctrl+C" << 0;
        QTest::newRow("desconhecida") << "Fx" << 0;
    }
    void teclas() {
        QFETCH(QString, nome);
        QFETCH(int, codigo);
        QCOMPARE(CodigoDaTecla(nome), codigo);
    }
};

QTEST_GUILESS_MAIN(TstLeituraRoteiro)
#include "tst_leitura_roteiro.moc"
