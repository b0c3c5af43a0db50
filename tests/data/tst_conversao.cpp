// Number and date conversions: what converts, what gives the program's error message, and
// numbers written back as the files hold them.

#include "data/Conversao.h"
#include "data/Erros.h"

#include <QtTest>
#include <limits>

class TstConversao : public QObject {
    Q_OBJECT
private slots:
    void inteiros_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<int>("valor");
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("brancos em volta") << " 42 " << true << 42;
        QTest::newRow("negativo") << "-17" << true << -17;
        QTest::newRow("sinal mais") << "+5" << true << 5;
        QTest::newRow("maior int") << "2147483647" << true << std::numeric_limits<int>::max();
        QTest::newRow("menor int") << "-2147483648" << true << std::numeric_limits<int>::min();
        // First value past the 32-bit range. The 0 in the refused rows is only a filler:
        // inteiros() does not look at valor when valido is false.
        QTest::newRow("acima de 32 bits") << "2147483648" << false << 0;
        QTest::newRow("vazio") << "" << false << 0;
        QTest::newRow("so sinal") << "-" << false << 0;
        QTest::newRow("letras") << "12a" << false << 0;
        QTest::newRow("branco no meio") << "1 2" << false << 0;
        // Leading zeros do not count against the range, so the number of digits alone cannot
        // decide whether a text is too long.
        QTest::newRow("zeros a esquerda")
            << "-0000000000002147483648" << true << std::numeric_limits<int>::min();
        QTest::newRow("so zeros") << "+000000000000" << true << 0;
        // Kept to 32 bits, 10000000000 would wrap to 1410065408, a positive number that looks
        // right. The overflow has to be noticed while converting, not from the sign of the result.
        QTest::newRow("onze algarismos") << "10000000000" << false << 0;
        QTest::newRow("muitos algarismos") << "99999999999999999999999" << false << 0;
        // Skipping the leading zeros must not skip the check of what comes after them.
        QTest::newRow("letra depois de muitos") << "0000000000000x" << false << 0;
        QTest::newRow("dois sinais") << "--1" << false << 0;
    }
    void inteiros() {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(int, valor);
        if (valido) {
            QCOMPARE(Conversao::StrToInt(texto), valor);
            return;
        }
        try {
            Conversao::StrToInt(texto);
            // Reached only when nothing was thrown. Without it a text that converts by mistake
            // would pass the test in silence.
            QFAIL("converteu");
        } catch (const ErroVelmora& erro) {
            // With no place named, the sentence says what failed; the platform's text follows.
            QCOMPARE(
                erro.mensagem(),
                QStringLiteral("Número inválido: '%1' não é um número inteiro válido").arg(texto));
            QCOMPARE(erro.textoDaPlataforma(),
                     QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
        }
    }

    void inteiroParaTexto_data() {
        QTest::addColumn<qint64>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("positivo") << qint64(11660) << "11660";
        QTest::newRow("negativo") << qint64(-305) << "-305";
        QTest::newRow("menor int") << qint64(std::numeric_limits<int>::min()) << "-2147483648";
        // The positive of this value does not fit in 64 bits, so a conversion that first changed
        // the sign would overflow.
        QTest::newRow("menor 64 bits")
            << std::numeric_limits<qint64>::min() << "-9223372036854775808";
        QTest::newRow("maior 64 bits")
            << std::numeric_limits<qint64>::max() << "9223372036854775807";
    }
    void inteiroParaTexto() {
        QFETCH(qint64, valor);
        QFETCH(QString, texto);
        QCOMPARE(Conversao::IntToStr(valor), texto);
    }

    void datas_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QDate>("data");
        QTest::newRow("quatro digitos") << "15/12/2026" << QDate(2026, 12, 15);
        // The day comes first: this is 1 February, not 2 January. Day and month may have a single
        // digit.
        QTest::newRow("um digito") << "1/2/2027" << QDate(2027, 2, 1);
        QTest::newRow("ano 11") << "01/01/11" << QDate(2011, 1, 1);
        // Two-digit years turn at 50: 00 to 49 belong to the 2000s and 50 to 99 to the 1900s, so
        // 49 is 2049 and 50 is 1950.
        QTest::newRow("ano 49") << "01/01/49" << QDate(2049, 1, 1);
        QTest::newRow("ano 50") << "01/01/50" << QDate(1950, 1, 1);
        QTest::newRow("dia 32") << "32/01/2013" << QDate();
        QTest::newRow("29 de fevereiro fora de bissexto") << "29/02/2027" << QDate();
        QTest::newRow("tres digitos no ano") << "01/01/201" << QDate();
        QTest::newRow("texto") << "amanha" << QDate();
    }
    void datas() {
        QFETCH(QString, texto);
        QFETCH(QDate, data);
        // An invalid QDate in the row means that the text must be refused. EhData and StrToDate
        // have to agree, as a caller may ask the first before using the second.
        QCOMPARE(Conversao::EhData(texto), data.isValid());
        if (data.isValid()) {
            QCOMPARE(Conversao::StrToDate(texto), data);
            // The written form must read back as the same day, which for 1950 and 2049 means that
            // the century is not lost.
            QCOMPARE(Conversao::StrToDate(Conversao::DateToStr(data)), data);
            return;
        }
        try {
            Conversao::StrToDate(texto);
            QFAIL("converteu");
        } catch (const ErroVelmora& erro) {
            QCOMPARE(erro.mensagem(),
                     QStringLiteral("Data inválida: '%1' não é uma data válida").arg(texto));
        }
    }

    void divisaoPorZero() {
        QVERIFY_THROWS_EXCEPTION(ErroVelmora, Conversao::Div(7, 0));
        QVERIFY_THROWS_EXCEPTION(ErroVelmora, Conversao::Mod(7, 0));
        // One above the smallest int is used because the smallest divided by -1 does not fit in an
        // int: -2147483647 / -1 gives exactly 2147483647.
        QCOMPARE(Conversao::Div(std::numeric_limits<int>::min() + 1, -1),
                 std::numeric_limits<int>::max());
        // The remainder takes the sign of the dividend: -7 / 3 is cut to -2, which leaves -1.
        // Rounding down would give 2 instead.
        QCOMPARE(Conversao::Mod(-7, 3), -1);
    }
};

// No application object is created; the conversions tested here must work without one.
QTEST_APPLESS_MAIN(TstConversao)
#include "tst_conversao.moc"
