// The platform's texts ("'x' não é um número inteiro válido", "divisão por zero") never reach the
// user bare: each source puts the sentence that says where and what failed before it, and the
// platform's text follows unchanged. A file that fails says why in Portuguese.

#include "apoio/ArquivosDeDados.h"
#include "apoio/ErroDaAcao.h"
#include "apoio/PastaDeDados.h"
#include "data/ArquivoTexto.h"
#include "data/Arquivos.h"
#include "data/Conversao.h"
#include "data/Erros.h"
#include "data/GravacaoConjunta.h"
#include "data/UGlobal.h"

#include <QtTest>

namespace {

// The whole message and the platform's text of the error the action throws.
std::pair<QString, QString> ErroEPlataforma(const Acao& acao) {
    // Only ErroVelmora is caught. Any other exception leaves the function and fails the test by
    // itself instead of being compared as a message.
    try {
        acao();
    } catch (const ErroVelmora& e) {
        return {e.mensagem(), e.textoDaPlataforma()};
    }
    // An action that throws nothing yields two empty strings. Every row expects a non-empty
    // message, so a missing error shows up as a failed comparison.
    return {};
}

} // namespace

class TstErros : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init() before each data row, not once per function, so it also runs between two
    // actions that fill or change the global tables.
    void init() { LimparTabelas(); }

    void fraseAntesDoTexto_data() {
        // The `<<` values of each row must follow this column order and these types, and QFETCH
        // finds the columns by these exact names.
        QTest::addColumn<Acao>("acao");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("plataforma");

        const QString ausente = QStringLiteral("o arquivo não existe");
        QTest::newRow("leitura: arquivo ausente")
            << Acao(LerPessoal)
            << "Não foi possível ler o arquivo Pessoal.Txt: o arquivo não existe" << ausente;
        // A field place is open around the load, yet the expected sentence names the file and
        // leaves "no campo Até" out.
        QTest::newRow("leitura: a frase do arquivo vence a do campo") << Acao([] {
            const LocalDoErro local(QStringLiteral("no campo Até"));
            LerArqResSv(3);
        }) << "Não foi possível ler o arquivo ArqResSv3.Txt: o arquivo não existe"
                                                                      << ausente;

        // A path is shown as the system writes it: falta\Pessoal.Txt on Windows.
        const QString falta = QDir::toNativeSeparators(QStringLiteral("falta/Pessoal.Txt"));
        const QString semPasta = QStringLiteral("a pasta não existe");
        QTest::newRow("gravação: sozinha")
            << Acao([] { GravarArquivoBruto(QStringLiteral("falta/Pessoal.Txt"), "1\r\n"); })
            << "Não foi possível gravar o arquivo " + falta + ": " + semPasta << semPasta;
        // The first file could be written; the second names a folder that does not exist. The
        // action covers both the calls and concluir(), so the row accepts the error from either,
        // but the sentence must equal that of a save made alone.
        QTest::newRow("gravação: conjunta") << Acao([] {
            GravacaoConjunta gravacao;
            GravarArquivoBruto(QStringLiteral("Servicos.Txt"), "1\r\n");
            GravarArquivoBruto(QStringLiteral("falta/Pessoal.Txt"), "1\r\n");
            gravacao.concluir();
        }) << "Não foi possível gravar o arquivo " + falta + ": " + semPasta
                                            << semPasta;

        // The lambda runs after the test has built its folder, not while this table is filled, so
        // the directory is made for this row alone. Its name is the file's own, which makes the
        // write fail.
        QTest::newRow("gravação: uma pasta com o nome") << Acao([] {
            QDir().mkdir(QStringLiteral("Servicos.Txt"));
            GravarArquivoBruto(QStringLiteral("Servicos.Txt"), "1\r\n");
        }) << "Não foi possível gravar o arquivo Servicos.Txt: há uma pasta com esse nome"
                                                        << "há uma pasta com esse nome";
        QTest::newRow("leitura: uma pasta com o nome") << Acao([] {
            QDir().mkdir(QStringLiteral("Pessoal.Txt"));
            LerPessoal();
        }) << "Não foi possível ler o arquivo Pessoal.Txt: há uma pasta com esse nome"
                                                       << "há uma pasta com esse nome";

        QTest::newRow("linha de arquivo: contador")
            << Acao([] {
                   QFile arquivo(QStringLiteral("ArqResSv2.Txt"));
                   arquivo.open(QIODevice::WriteOnly);
                   arquivo.write(ArquivoDeLinhas({"0", "101", "0", "0", "abc"}));
                   // Closing flushes the buffered bytes. Without it the loader could find an empty
                   // or partial file and fail at another line.
                   arquivo.close();
                   LerArqResSv(2);
               })
            << "Não foi possível ler o arquivo ArqResSv2.Txt, linha 5: 'abc' não é um número "
               "inteiro "
               "válido"
            << "'abc' não é um número inteiro válido";
        QTest::newRow("linha de arquivo: inteiro depois de brancos")
            << Acao([] {
                   LeitorLinhas leitor =
                       LeitorLinhas::deBytes("1\r\nA\r\n 7x 1\r\n", "Servicos.Txt");
                   leitor.linha();
                   leitor.linha();
                   leitor.inteiro();
               })
            << "Não foi possível ler o arquivo Servicos.Txt, linha 3: '7x' não é um número inteiro "
               "válido"
            << "'7x' não é um número inteiro válido";

        QTest::newRow("campo: data") << Acao([] {
            Conversao::DataDoCampo(QStringLiteral("32/13/2026"), QStringLiteral("Até"));
        }) << "Data inválida no campo Até: '32/13/2026' não é uma data válida"
                                     << "'32/13/2026' não é uma data válida";
        QTest::newRow("campo: número vazio")
            << Acao([] { Conversao::NumeroDoCampo(QString(), QStringLiteral("Turnos")); })
            << "Número inválido no campo Turnos: '' não é um número inteiro válido"
            << "'' não é um número inteiro válido";
        QTest::newRow("campo: o de dentro vale") << Acao([] {
            const LocalDoErro de(QStringLiteral("no campo De"));
            Conversao::NumeroDoCampo(QStringLiteral("x"), QStringLiteral("Turnos"));
        }) << "Número inválido no campo Turnos: 'x' não é um número inteiro válido"
                                                 << "'x' não é um número inteiro válido";
        // Converting "1" succeeds, so the place "Até" opens and closes without an error. StrToDate
        // takes no field name, and its message must then fall back to "De", still open here.
        QTest::newRow("campo: o de fora volta quando o de dentro fecha")
            << Acao([] {
                   const LocalDoErro de(QStringLiteral("no campo De"));
                   Conversao::NumeroDoCampo(QStringLiteral("1"), QStringLiteral("Até"));
                   Conversao::StrToDate(QStringLiteral("xx"));
               })
            << "Data inválida no campo De: 'xx' não é uma data válida"
            << "'xx' não é uma data válida";
        QTest::newRow("campo: um local vazio esconde o de fora")
            << Acao([] {
                   const LocalDoErro de(QStringLiteral("no campo De"));
                   // The braces matter: with parentheses this line would declare a function taking
                   // a function, no object would exist, and the place "De" would stay in force.
                   const LocalDoErro semLocal{QString()};
                   Conversao::StrToInt(QStringLiteral("x"));
               })
            << "Número inválido: 'x' não é um número inteiro válido"
            << "'x' não é um número inteiro válido";
        QTest::newRow("grade: célula dos contadores")
            << Acao([] {
                   // The text is a one followed by the letter O, not the number ten. The place
                   // comes from a function instead of a field name, and gives the column and the
                   // member.
                   Conversao::StrToIntNo(QStringLiteral("1O"),
                                         [] { return LugarNaGradeResSv(ColResSv::Tot2, "105"); });
               })
            << "Número inválido na coluna Tot2 do integrante 105: '1O' não é um número inteiro "
               "válido"
            << "'1O' não é um número inteiro válido";

        QTest::newRow("divisão: turnos do serviço")
            << Acao([] {
                   // The divisor is this global, not an argument: the message's "0 turnos" is the
                   // value set here.
                   TurnosServAtual = 0;
                   DataDoTurno(1, 30);
               })
            << "Não foi possível calcular a data de um turno de um serviço de 0 turnos por dia: "
               "divisão por zero"
            << "divisão por zero";

        // The program's own messages are shown as they are.
        QTest::newRow("mensagem do programa")
            << Acao([] { throw ErroVelmora(QStringLiteral("Deve ser selecionado um serviço")); })
            << "Deve ser selecionado um serviço"
            << "Deve ser selecionado um serviço";
    }
    void fraseAntesDoTexto() {
        QFETCH(Acao, acao);
        QFETCH(QString, mensagem);
        QFETCH(QString, plataforma);
        // Built before the action and destroyed after the comparisons. It is made without the demo
        // data, and the rows for a missing file depend on that.
        PastaDeDados pasta;
        const auto [vista, texto] = ErroEPlataforma(acao);
        QCOMPARE(vista, mensagem);
        QCOMPARE(texto, plataforma);
        // The actions end by throwing, so this checks that unwinding restores the outer place too.
        // One left behind would slip into the messages of later rows.
        QCOMPARE(LocalDoErro::atual(), QString()); // every place closed with its scope
    }
};

// Runs on QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TstErros)
#include "tst_erros.moc"
