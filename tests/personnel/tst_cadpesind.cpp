// The personnel window offscreen, driven through its controls on a small data folder
// (tests/fixtures/pessoal): services 1 PORTARIA (shift, two turns, members 101-103 with
// Total 7, 9 and 12), 2 MONITORAMENTO (sequenced, 201-203), 3 RONDA (shift, three turns, 301
// with two leave periods), 4 PLANTÃO (shift, no members); 901 has no service.

#include "apoio/ArquivosDeDados.h"
#include "apoio/DialogosTeste.h"
#include "apoio/SuiteDeJanelas.h"
#include "app/Janelas.h"
#include "app/UPrincipal.h"
#include "data/Arquivos.h"
#include "data/GravacaoConjunta.h"
#include "data/Relogio.h"
#include "data/StringGrid.h"
#include "data/UGlobal.h"
#include "personnel/UCadPesInd.h"
#include "rules/OperacaoDePessoal.h"
#include "rules/OperacoesPessoal.h"
#include "widgets/Controles.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <cerrno>
#include <optional>

namespace {

// kSucesso is the message expected for a recorded inclusion. Tests compare the complete list of
// messages with it, so a second message or a missing one fails them too.
const QString kSucesso = QStringLiteral("Inclusão efetuada com sucesso");
// kEncontre is one refusal shared by three paths: excluding or altering without a member found by
// a search, and opening the periods panel before a number and a name are in the fields.
const QString kEncontre = QStringLiteral("Encontre primeiro um integrante");

// The values are the positions of the items in RGOpcoes, because they are passed straight to
// clicarItem. They also index the table of expected modes in operacoes(), so reordering them
// breaks both uses.
enum Operacao { Inclusao = 0, Exclusao = 1, Alteracao = 2 };

// Opens the window as the main window does and runs the steps while it is open; the window
// is closed afterwards (its closing writes Pessoal.Txt).
void ComJanela(DialogosTeste& dialogos, const std::function<void(TFCadPesInd&)>& passos) {
    // The steps run inside the modal call, so they have to be registered before MostrarModal,
    // which returns after the window has closed. A QCOMPARE or QVERIFY that fails in the steps
    // returns from the lambda alone: the test is marked as failed, but the checks after ComJanela
    // still run.
    dialogos.aoAbrir("FCadPesInd", [&](Janela& j) { passos(static_cast<TFCadPesInd&>(j)); });
    janelas().FCadPesInd->MostrarModal();
}

// Fills in an inclusion without recording it; the caller clicks BIncluir. The operation is chosen
// first because the list of services is disabled until an inclusion is under way. servico is the
// zero-based position in the list, one less than the service number (0 gives service 1), and a
// negative value leaves the list untouched.
void Incluir(TFCadPesInd& f, const QString& numero, const QString& nome, int servico) {
    f.RGOpcoes->clicarItem(Inclusao);
    f.ENumero->digitarTexto(numero);
    f.ENome->digitarTexto(nome);
    if (servico >= 0) f.CBServicos->escolher(servico);
}

// Chooses the operation and searches by number, which is how a member gets on the screen for an
// exclusion or an alteration. It suits those two operations, since BPesquisar is hidden during an
// inclusion.
void Localizar(TFCadPesInd& f, Operacao operacao, const QString& numero) {
    f.RGOpcoes->clicarItem(operacao);
    f.ENumero->digitarTexto(numero);
    f.BPesquisar->click();
}

// A free record of Pessoal.Txt has 15 fields, one per line: number, name, service, then four
// periods of start, end and reason. The number 0 is what marks the slot as free.
const QList<QByteArray> kRegistroLivre{"0", "",  "",  "0", "0", "",  "0", "0",
                                       "",  "0", "0", "",  "0", "0", ""};

// Starts from a free record and fills the first three fields, so the twelve fields of the four
// periods stay empty, as expected of a member included without leave.
QList<QByteArray> Registro(const QByteArray& numero, const QByteArray& nome,
                           const QByteArray& servico) {
    QList<QByteArray> r = kRegistroLivre;
    r[0] = numero;
    r[1] = nome;
    r[2] = servico;
    return r;
}

// ArqResSv<n>.Txt with record i (1..200) replaced, in the file's order of fields.
QByteArray ComContadores(const QByteArray& arquivo, int i, const QList<int>& campos) {
    // The caller gives the eleven fields of a counters record, beginning with the member's number;
    // eleven zeros make a free record.
    QByteArrayList registro;
    for (int v : campos) registro << QByteArray::number(v);
    return ComRegistro(arquivo, i, registro, 1);
}

// The digit in each name is the service number. Service 2 is sequenced and keeps an ArqResSeq file
// instead of counters, so the list has four files of two kinds.
QStringList ArquivosDosServicos() {
    return {"ArqResSv1.Txt", "ArqResSv3.Txt", "ArqResSv4.Txt", "ArqResSeq2.Txt"};
}

} // namespace

// A slot whose name ends in _data supplies the rows for the slot with the rest of the name, and Qt
// Test runs that slot once per row. The tests also read and change global state such as VetPes,
// VetResSv and OperacaoEmCurso directly. The fixture fills slots 1 to 8 of VetPes, which is why a
// new member is looked for in slot 9.
class TstCadPesInd : public SuiteNoPessoal {
    Q_OBJECT
private slots:
    // Goes through the main window's own controls instead of ComJanela, so it also covers the
    // wiring that leads from the menu pages to the window.
    void aberturaPelaJanelaPrincipal() {
        auto& [pasta, dialogos] = ambiente();
        auto* p = janelas().FPrincipal;
        // Both flags start with the value that fails the checks at the end, so the test can't pass
        // if the handler never runs.
        bool painel = false, rotulos = true;
        dialogos.aoAbrir("FCadPesInd", [&](Janela& j) {
            auto& f = static_cast<TFCadPesInd&>(j);
            painel = f.Painel->isVisible();
            rotulos = f.Label1->isVisible() || f.Label2->isVisible() || f.Label3->isVisible();
            // Ten service slots, free ones included, plus "Sem serviço" in the last position,
            // index 10.
            QCOMPARE(f.CBServicos->count(), 11);
            QCOMPARE(f.CBServicos->currentIndex(), -1);
            QVERIFY(!f.CBServicos->isEnabled());
            // isVisibleTo asks whether the button would show if its group did. Plain isVisible
            // would also be false merely because the group is hidden, and would prove nothing
            // about the button.
            QVERIFY(!f.RGEscolhas->botao(1)->isVisibleTo(f.RGEscolhas));
            QCOMPARE(f.SGForaEscala->cell(2, 0), QStringLiteral("Até"));
            j.Fechar();
        });
        // Each radio group is on a page of its own, so the page is brought to the front before its
        // item is clicked.
        p->PgCtrl->setCurrentWidget(p->TSManutencao);
        p->RGOpcoes->clicarItem(2);
        p->PgCtrl->setCurrentWidget(p->TSConsultar);
        p->RGConsultar->clicarItem(1);
        // The list records the windows in the order they opened: item 2 of the maintenance page,
        // then item 1 of the consultation page.
        QCOMPARE(dialogos.janelasAbertas, (QStringList{"FCadPesInd", "FCadPesCol"}));
        QCOMPARE(janelas().FCadPesInd->windowTitle(),
                 QStringLiteral("Cadastro de Pessoal - individual"));
        QVERIFY(painel);
        QVERIFY(!rotulos);
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    void operacoes_data() {
        // The column botao holds the object name of the one record button that should be visible.
        // The three flags that follow are for the search button, the group of further choices and
        // the list of services.
        QTest::addColumn<int>("operacao");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("pesquisar");
        QTest::addColumn<bool>("escolhas");
        QTest::addColumn<bool>("servicos");
        QTest::newRow("inclusão") << int(Inclusao) << "BIncluir" << false << true << true;
        QTest::newRow("exclusão") << int(Exclusao) << "BExcluir" << true << false << false;
        QTest::newRow("alteração") << int(Alteracao) << "BAlterar" << true << true << false;
    }
    void operacoes() {
        QFETCH(int, operacao);
        QFETCH(QString, botao);
        QFETCH(bool, pesquisar);
        QFETCH(bool, escolhas);
        QFETCH(bool, servicos);
        auto& [pasta, dialogos] = ambiente();
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            f.RGOpcoes->clicarItem(operacao);
            QVERIFY(!f.Painel->isVisible());
            // The group drops its selection once the click has been handled, so the operation in
            // progress has to be read from OperacaoEmCurso and not from the radio buttons.
            QCOMPARE(f.RGOpcoes->itemIndex(), -1);
            QVERIFY(f.Label1->isVisible() && f.Label2->isVisible() && f.Label3->isVisible());
            // Comparing all three buttons against the expected name proves both that the right one
            // shows and that the other two are hidden.
            for (QPushButton* b : {f.BIncluir, f.BExcluir, f.BAlterar})
                QCOMPARE(b->isVisible(), b->objectName() == botao);
            QCOMPARE(f.BPesquisar->isVisible(), pesquisar);
            QCOMPARE(f.RGEscolhas->isVisible(), escolhas);
            QCOMPARE(f.CBServicos->isEnabled(), servicos);
            using T = OperacaoDePessoal::Tipo;
            // Listed in the order of the Operacao enum, so the number of the row's operation picks
            // the matching mode.
            const T esperada[] = {T::Inclusao, T::Exclusao, T::Alteracao};
            QCOMPARE(OperacaoEmCurso.Modo, esperada[operacao]);
            // IndPes is already 1 before any search, so the value 1 alone does not mean that a
            // member was found. excluirSemIntegranteNaTela relies on this with member 101, who is
            // in slot 1.
            QCOMPARE(f.IndPes, 1);
        });
        // Checked after the modal call has returned: closing the window must end the operation
        // even though nothing was recorded.
        QCOMPARE(OperacaoEmCurso.Modo, OperacaoDePessoal::Tipo::Nenhuma);
    }

    // The newcomer of a shift service starts level with the least-loaded member present
    // today, counter by counter; with everybody away he starts at zero.
    void inclusaoEmServicoDeTurno_data() {
        QTest::addColumn<bool>("todosAfastados");
        QTest::addColumn<QList<int>>("contadores"); // file order
        // Of the Totals 7, 9 and 12 the lowest is 7, so 104 starts with Total 7 and with the other
        // counters of that same member, 3 and 3, not with an average or with zeros.
        QTest::newRow("presentes com Total 7, 9 e 12")
            << false << QList<int>{104, 0, 0, 0, 7, 3, 3, 0, 0, 0, 0};
        QTest::newRow("todos afastados hoje")
            << true << QList<int>{104, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    void inclusaoEmServicoDeTurno() {
        QFETCH(bool, todosAfastados);
        QFETCH(QList<int>, contadores);
        auto& [pasta, dialogos] = ambiente();
        // The leave is given in turn numbers and put straight into VetPes. It is not in
        // Pessoal.Txt yet, and reaches the file when the inclusion saves the whole register, so
        // the expected file is patched with it further down.
        if (todosAfastados)
            for (int i = 1; i <= 3; ++i) VetPes[i].Afast[4] = {11600, 11700, "FÉRIAS"};
        // Both files are read before the window opens, so the expected contents are built from the
        // fixture and not from anything the window wrote.
        const QByteArray contadoresAntes = pasta.ler("ArqResSv1.Txt");
        const QByteArray pessoalAntes = pasta.ler("Pessoal.Txt");
        QByteArray pessoalGravado;
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Incluir(f, "104", "Igor Alves", 0);
            f.BIncluir->click();
            pessoalGravado = pasta.ler("Pessoal.Txt");
            // A recorded inclusion empties the two fields and hides the periods panel, which
            // leaves the screen ready for the next member.
            QVERIFY(f.ENumero->text().isEmpty() && f.ENome->text().isEmpty());
            QVERIFY(!f.Panel1->isVisible());
        });
        QCOMPARE(dialogos.mensagens, QStringList{kSucesso});
        // Record 4 is the first free one after members 101 to 103. The comparison covers the whole
        // file, so a change to any other record fails as well.
        QCOMPARE(pasta.ler("ArqResSv1.Txt"), ComContadores(contadoresAntes, 4, contadores));
        // List position 0 is stored as service "1", and the member takes slot 9, the first free
        // one.
        QByteArray esperado = ComRegistro(pessoalAntes, 9, Registro("104", "Igor Alves", "1"));
        if (todosAfastados) {
            for (int i = 1; i <= 3; ++i) {
                QList<QByteArray> linhas = LinhasDoArquivo(esperado);
                linhas[(i - 1) * 15 + 12] = "11600";
                linhas[(i - 1) * 15 + 13] = "11700";
                // The files hold one byte per character, and É is the byte C9. The escape ends
                // there because the R that follows is not a hexadecimal digit.
                linhas[(i - 1) * 15 + 14] = "F\xC9RIAS";
                esperado = ArquivoDeLinhas(linhas);
            }
        }
        QCOMPARE(pessoalGravado, esperado); // written with the counters, before closing
        QCOMPARE(pasta.ler("Pessoal.Txt"), esperado);
    }

    // A sequenced service, "Sem serviço" and no service at all make no counters record and
    // no sequence row; the new record is written at once, as every inclusion is.
    void inclusaoSemContadores_data() {
        // Choosing nothing and choosing "Sem serviço" both end up as service 11 in the file; the
        // sequenced service at position 1 is stored as 2.
        QTest::addColumn<int>("servico");
        QTest::addColumn<QByteArray>("gravado");
        QTest::newRow("sequenciado") << 1 << QByteArray("2");
        QTest::newRow("sem serviço") << 10 << QByteArray("11");
        QTest::newRow("nenhum escolhido") << -1 << QByteArray("11");
    }
    void inclusaoSemContadores() {
        QFETCH(int, servico);
        QFETCH(QByteArray, gravado);
        auto& [pasta, dialogos] = ambiente();
        // A copy of each service file and of the register, so that an unwanted write anywhere
        // among them shows up as a difference.
        QMap<QString, QByteArray> antes;
        for (const QString& n : ArquivosDosServicos() + QStringList{"Pessoal.Txt"})
            antes[n] = pasta.ler(n);
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Incluir(f, "204", "Joana Freitas", servico);
            f.BIncluir->click();
            // Memory is checked first and the file next, both with the window still open, which
            // proves that the record was saved by the inclusion and not by the close.
            QCOMPARE(VetPes[9].Numero, QStringLiteral("204"));
            QCOMPARE(VetPes[9].Servico, QString::fromLatin1(gravado));
            QCOMPARE(
                pasta.ler("Pessoal.Txt"),
                ComRegistro(antes["Pessoal.Txt"], 9, Registro("204", "Joana Freitas", gravado)));
        });
        QCOMPARE(dialogos.mensagens, QStringList{kSucesso});
        // The sequenced service's own file must be unchanged too: the inclusion by itself gives
        // the member no place in the sequence.
        for (const QString& n : ArquivosDosServicos()) QCOMPARE(pasta.ler(n), antes[n]);
        // The same comparison again after the close, to show that closing neither rewrote nor lost
        // the record.
        QCOMPARE(pasta.ler("Pessoal.Txt"),
                 ComRegistro(antes["Pessoal.Txt"], 9, Registro("204", "Joana Freitas", gravado)));
    }

    // Follows the periods from the cells of the grid to the turn numbers kept in VetPes, with one
    // refusal on the way.
    void inclusaoComPeriodos() {
        auto& [pasta, dialogos] = ambiente();
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Incluir(f, "302", "Karina Lopes", 2); // RONDA, three turns
            f.RGEscolhas->clicarItem(0);
            QVERIFY(f.Panel1->isVisible() && f.Label4->isVisible());
            // One heading row, one row for each of the three turns and a last row for all of them
            // together. The row number is also the index of the period in Afast.
            QCOMPARE(f.SGForaEscala->rowCount(), 5);
            QCOMPARE(f.SGForaEscala->cell(0, 4), QStringLiteral("Os três Turnos"));
            auto* grade = f.VisaoForaEscala;
            // The arguments are column, row and text. Columns 1 to 3 are the start, the end and
            // the reason, and row 4 is the one for all three turns.
            grade->digitar(1, 4, "10/12/2026");
            grade->digitar(2, 4, "12/12/2026");
            grade->digitar(3, 4, "Licença médica prolongada");
            // A bad day refuses the whole inclusion: nothing is written, the panel stays and
            // the day can be corrected.
            grade->digitar(1, 1, "31/02/2027");
            // The end of this period is valid, so the refusal below can come from the start date
            // alone.
            grade->digitar(2, 1, "02/03/2027");
            f.BIncluir->click();
            QCOMPARE(dialogos.mensagens, QStringList{"31/02/2027 >>> Data inválida"});
            // The operation is still open after the refusal, which is what allows the second click
            // on BIncluir to record it.
            QVERIFY(!OperacaoEmCurso.Gravada());
            QCOMPARE(VetPes[9].Numero, QStringLiteral("0"));
            QVERIFY(f.Panel1->isVisible());
            // Just the bad cell is typed again. Row 4 is checked afterwards, so the rest of the
            // grid must have survived the refusal.
            grade->digitar(1, 1, "28/02/2027");
            f.BIncluir->click();
        });
        QCOMPARE(dialogos.mensagens.last(), kSucesso);
        QCOMPARE(VetPes[9].Numero, QStringLiteral("302"));
        const TipoPes& p = VetPes[9];
        // A period runs from the first turn of its first day to the last turn of its last day. 10
        // to 12 December is three days of three turns, nine in all: 17466 to 17474, both included.
        QCOMPARE(p.Afast[4].De, 17466);
        QCOMPARE(p.Afast[4].Ate, 17474);
        // The reason is cut at 15 characters. The fifteenth is the blank after "médica", and it is
        // kept.
        QCOMPARE(p.Afast[4].Motivo, QStringLiteral("Licença médica "));
        // Turn numbers depend on how many turns a day has, so the global is set to RONDA's three
        // before the numbers are turned back into dates.
        TurnosServAtual = 3;
        QCOMPARE(DataDoTurnoComoData(1, p.Afast[1].De), QDate(2027, 2, 28));
        // The end is read as turn 3 although the period was typed in the row of the first turn:
        // the row picks the entry of Afast, not the turn where the period ends.
        QCOMPARE(DataDoTurnoComoData(3, p.Afast[1].Ate), QDate(2027, 3, 2));
        QVERIFY(pasta.ler("Pessoal.Txt").contains("302\r\nKarina Lopes\r\n3\r\n"));
    }

    void limiteDe200() {
        auto& [pasta, dialogos] = ambiente();
        // Fills slots 9 to 199 and leaves slot 200 as the last free one. The numbers 1009 to 1199
        // clash neither with the fixture nor with 5000 and 5001, and service 11 keeps the counters
        // files out of the test.
        for (int i = 9; i <= 199; ++i) {
            VetPes[i].Numero = QString::number(1000 + i);
            VetPes[i].Nome = QStringLiteral("Integrante %1").arg(i);
            VetPes[i].Servico = "11";
        }
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Incluir(f, "5000", "Último", 10);
            f.BIncluir->click();
            QCOMPARE(VetPes[200].Numero, QStringLiteral("5000"));
            const auto antes = VetPes;
            // Typing in Número after a recorded inclusion starts another one, so the click below
            // is a real attempt and not a repeated click on the first.
            f.ENumero->digitarTexto("5001");
            f.ENome->digitarTexto("Excedente");
            f.BIncluir->click();
            // Running out of slots leaves the operation marked as recorded, unlike refused data,
            // which leaves it open for correction.
            QVERIFY(OperacaoEmCurso.Gravada());
            for (int i = 1; i <= MaxPes; ++i) QCOMPARE(VetPes[i].Numero, antes[i].Numero);
        });
        // The blanks are part of the message: they place the two lines of text in the box, so the
        // comparison includes them.
        const QString limite = QString(15, u' ') +
                               "\"Número máximo de inclusões ultrapassado\"\n\n" +
                               QString(46, u' ') + "200";
        QCOMPARE(dialogos.mensagens, (QStringList{kSucesso, limite}));
        QVERIFY(!pasta.ler("Pessoal.Txt").contains("5001"));
    }

    // Número is decimal digits without leading zeros, Nome is not empty: otherwise nothing
    // is written and the inclusion can be tried again.
    void dadosRecusados_data() {
        // Each row has a single fault, in the number or in the name, so the message can be tied to
        // it. Surrounding blanks are not trimmed from a number, while a name made of blanks counts
        // as empty.
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");
        const QString numeroInvalido =
            "Número inválido: use somente algarismos (até 9), sem zeros à esquerda, como 150";
        QTest::newRow("número vazio") << ""
                                      << "Igor"
                                      << "Informe o Número do integrante";
        QTest::newRow("zeros à esquerda") << "007"
                                          << "Igor" << numeroInvalido;
        QTest::newRow("letra") << "12a"
                               << "Igor" << numeroInvalido;
        QTest::newRow("negativo") << "-5"
                                  << "Igor" << numeroInvalido;
        QTest::newRow("branco antes") << " 150"
                                      << "Igor" << numeroInvalido;
        // Ten digits, one more than the limit of nine.
        QTest::newRow("grande demais") << "1234567890"
                                       << "Igor" << numeroInvalido;
        QTest::newRow("nome vazio") << "150"
                                    << ""
                                    << "Informe o Nome do integrante";
        QTest::newRow("nome em branco") << "150"
                                        << "   "
                                        << "Informe o Nome do integrante";
    }
    void dadosRecusados() {
        QFETCH(QString, numero);
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        auto& [pasta, dialogos] = ambiente();
        QMap<QString, QByteArray> antes;
        for (const QString& n : ArquivosDosServicos() + QStringList{"Pessoal.Txt"})
            antes[n] = pasta.ler(n);
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            // Service 1 is chosen and valid, so a refusal can come only from the two fields under
            // test.
            Incluir(f, numero, nome, 0);
            f.BIncluir->click();
            QCOMPARE(dialogos.mensagens, QStringList{mensagem});
            QVERIFY(!OperacaoEmCurso.Gravada());
            QCOMPARE(VetPes[9].Numero, QStringLiteral("0"));
            // Nothing may reach the disk: the counters files are compared as well as the register.
            for (const QString& n : antes.keys()) QCOMPARE(pasta.ler(n), antes[n]);
            // Corrected, it goes through.
            f.ENumero->digitarTexto("150");
            // Both fields are typed again because the row may have spoiled either one. The service
            // is not chosen again and stays as it was.
            f.ENome->digitarTexto("Igor");
            f.BIncluir->click();
            QCOMPARE(dialogos.mensagens.last(), kSucesso);
        });
    }

    // 0 is a well-formed number, but it is also what free slots hold, so it is refused as already
    // registered instead of as invalid.
    void numeroJaRegistrado_data() {
        QTest::addColumn<QString>("numero");
        QTest::newRow("de um integrante") << "101";
        QTest::newRow("zero") << "0";
    }
    void numeroJaRegistrado() {
        QFETCH(QString, numero);
        auto& [pasta, dialogos] = ambiente();
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Incluir(f, numero, "Repetido", 0);
            f.BIncluir->click();
        });
        QCOMPARE(dialogos.mensagens,
                 QStringList{"Não será possível incluir número de registro já existente"});
        // The refused member must not take the free slot, nor replace the holder of 101 in slot 1.
        QCOMPARE(VetPes[9].Numero, QStringLiteral("0"));
        QCOMPARE(VetPes[1].Nome, QStringLiteral("Ana Souza"));
    }

    // After a recorded inclusion a further click on BIncluir does nothing, without a message,
    // until a new inclusion is started from Número.
    void segundoCliqueNaoIncluiDeNovo() {
        auto& [pasta, dialogos] = ambiente();
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Incluir(f, "401", "Lia Campos", 3);
            f.BIncluir->click();
            f.BIncluir->click();
            QCOMPARE(dialogos.mensagens, QStringList{kSucesso});
            // Slot 9 went to 401, so a repeated inclusion would have appeared in slot 10.
            QCOMPARE(VetPes[10].Numero, QStringLiteral("0"));
            f.ENumero->digitarTexto("402"); // a click into Número starts the next one
            f.ENome->digitarTexto("Mauro Pires");
            f.BIncluir->click();
            QCOMPARE(VetPes[10].Numero, QStringLiteral("402"));
            // The service was not chosen again for 402: the choice made for 401 carries over to
            // the next inclusion.
            QCOMPARE(VetPes[10].Servico, QStringLiteral("4"));
        });
        // The empty PLANTÃO counts from zero.
        LerArqResSv(4);
        // The records were read back from the file just above, so these checks are on what was
        // saved and not on what the window left in memory.
        QCOMPARE(VetResSv[1].Numero, 401);
        QCOMPARE(VetResSv[2].Numero, 402);
        // The least-loaded colleague is 401, who also started at zero, so 402 starts at zero too.
        QCOMPARE(VetResSv[2].Total, 0);
    }

    // Tab into Número after a recorded inclusion starts the next one, as a click does.
    void tabNoNumeroComecaOutraInclusao() {
        auto& [pasta, dialogos] = ambiente();
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Incluir(f, "401", "Lia Campos", 3);
            f.BIncluir->click();
            // Keyboard focus belongs to the active window, and hasFocus is false in any other, so
            // the window is made active before the keys are sent.
            QApplication::setActiveWindow(&f);
            f.ENome->setFocus();
            // Going back from Nome enters Número by focus alone, with no click. The empty Nome
            // checked below shows that entering was enough to start the next inclusion.
            QTest::keyClick(f.ENome, Qt::Key_Backtab);
            QVERIFY(f.ENumero->hasFocus());
            QCOMPARE(f.ENome->text(), QString());
            QTest::keyClicks(f.ENumero, QStringLiteral("402"));
            QTest::keyClick(f.ENumero, Qt::Key_Tab);
            QVERIFY(f.ENome->hasFocus());
            QTest::keyClicks(f.ENome, QStringLiteral("Mauro Pires"));
            f.BIncluir->click();
            // Two messages and no more: moving between the fields must not record anything by
            // itself.
            QCOMPARE(dialogos.mensagens, (QStringList{kSucesso, kSucesso}));
            QCOMPARE(VetPes[10].Numero, QStringLiteral("402"));
            QCOMPARE(VetPes[10].Nome, QStringLiteral("Mauro Pires"));
        });
    }

    // An inclusion abandoned by closing the window leaves nothing in the fields of the next
    // opening.
    void reabertaVazia() {
        auto& [pasta, dialogos] = ambiente();
        // The fields are filled and BIncluir is never clicked. Both openings use the same window
        // object, so its text would still be there if it were not cleared.
        ComJanela(dialogos, [&](TFCadPesInd& f) { Incluir(f, "403", "Nina Reis", 3); });
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            f.RGOpcoes->clicarItem(Alteracao);
            QCOMPARE(f.ENumero->text(), QString());
            QCOMPARE(f.ENome->text(), QString());
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    void pesquisaSemResultado_data() {
        QTest::addColumn<int>("operacao");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        // The fixture has no member 999. The row below that searches for 0 matters more: free
        // slots hold that number, and the search must not stop at one of them.
        QTest::newRow("exclusão por número") << int(Exclusao) << "ENumero"
                                             << "999"
                                             << "Número não encontrado - Não é possível excluir";
        QTest::newRow("exclusão por nome") << int(Exclusao) << "ENome"
                                           << "Ninguém"
                                           << "Nome não encontrado - Não é possível excluir";
        QTest::newRow("alteração por número") << int(Alteracao) << "ENumero"
                                              << "0"
                                              << "Número não encontrado - Não é possível alterar";
        // The fixture has "Fábio Nunes", so the row shows that names are compared with their
        // accents.
        QTest::newRow("alteração por nome, sem acento")
            << int(Alteracao) << "ENome"
            << "Fabio Nunes"
            << "Nome não encontrado - Não é possível alterar";
    }
    void pesquisaSemResultado() {
        QFETCH(int, operacao);
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        auto& [pasta, dialogos] = ambiente();
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            f.RGOpcoes->clicarItem(operacao);
            // The column campo holds the object name of the field, which is how one test body can
            // search by number or by name.
            f.findChild<CampoTexto*>(campo)->digitarTexto(texto);
            f.BPesquisar->click();
            // A failed search sets IndPes to 0, which is no slot at all, since slots count from 1.
            QCOMPARE(f.IndPes, 0);
            QVERIFY(!f.RGEscolhas->botao(1)->isVisibleTo(f.RGEscolhas));
        });
        QCOMPARE(dialogos.mensagens, QStringList{mensagem});
    }

    void pesquisaMostraOIntegrante() {
        auto& [pasta, dialogos] = ambiente();
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            f.RGOpcoes->clicarItem(Alteracao);
            // Número is left empty, so the search goes by name and then fills in the number from
            // the register.
            f.ENome->digitarTexto("Fábio Nunes");
            f.BPesquisar->click();
            QCOMPARE(f.IndPes, 6);
            QCOMPARE(f.ENumero->text(), QStringLiteral("203"));
            // The list counts from 0 and ServAtual from 1, so service 2 appears as 1 here and as 2
            // in the next check.
            QCOMPARE(f.CBServicos->currentIndex(), 1);
            QCOMPARE(ServAtual, 2);
            // A service that is not divided into turns has a heading and a single row of periods.
            QCOMPARE(f.SGForaEscala->rowCount(), 2);
            QCOMPARE(f.SGForaEscala->cell(0, 1), QStringLiteral("Turno Único"));
            // A second search in the same opening has to replace all that the first one showed,
            // the number of rows in the grid included, because RONDA has three turns.
            f.ENumero->digitarTexto("301");
            f.BPesquisar->click();
            QCOMPARE(f.ENome->text(), QStringLiteral("Gustavo Reis"));
            QCOMPARE(TurnosServAtual, 3);
            // Row 2 shows the second entry of Afast. The stored turn numbers come back as dates,
            // and row 4 does the same for the period of all turns.
            const QStringList esperado{"Segundo", "10/12/2026", "12/12/2026", "CURSO"};
            for (int c = 0; c < 4; ++c) QCOMPARE(f.SGForaEscala->cell(c, 2), esperado[c]);
            const QStringList todos{"Os três Turnos", "20/12/2026", "20/12/2026", "FÉRIAS"};
            for (int c = 0; c < 4; ++c) QCOMPARE(f.SGForaEscala->cell(c, 4), todos[c]);
            // A period that does not exist is stored as 0 and shown as an empty cell, not as the
            // date for turn 0.
            QVERIFY(f.SGForaEscala->cell(1, 1).isEmpty());
        });
        QVERIFY(dialogos.mensagens.isEmpty());
    }

    // Exclusion of a member of each kind of service, with every file checked afterwards.
    void exclusao_data() {
        // indice is the member's slot in VetPes, which is also the number of the record in
        // Pessoal.Txt.
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("indice");
        QTest::newRow("serviço de turno") << "102" << 2;
        QTest::newRow("serviço sequenciado") << "202" << 5;
        QTest::newRow("sem serviço") << "901" << 8;
    }
    void exclusao() {
        QFETCH(QString, numero);
        QFETCH(int, indice);
        auto& [pasta, dialogos] = ambiente();
        QMap<QString, QByteArray> esperado;
        for (const QString& n : ArquivosDosServicos() + QStringList{"Pessoal.Txt"})
            esperado[n] = pasta.ler(n);
        // The record is emptied where it stands. The members after it keep their slots, so nothing
        // else in the register moves.
        esperado["Pessoal.Txt"] = ComRegistro(esperado["Pessoal.Txt"], indice, kRegistroLivre);
        if (numero == "102")
            esperado["ArqResSv1.Txt"] =
                ComContadores(esperado["ArqResSv1.Txt"], 2, QList<int>(11, 0));
        if (numero == "202") { // the other rows keep their order
            QList<QByteArray> linhas = LinhasDoArquivo(esperado["ArqResSeq2.Txt"]);
            linhas.remove(2 * 21, 21);
            esperado["ArqResSeq2.Txt"] = ArquivoDeLinhas(linhas);
        }
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Localizar(f, Exclusao, numero);
            f.BExcluir->click();
            QVERIFY(f.ENumero->text().isEmpty() && f.ENome->text().isEmpty());
            // Checked before the close, so it is the exclusion itself that writes the register.
            QCOMPARE(pasta.ler("Pessoal.Txt"), esperado["Pessoal.Txt"]);
        });
        QVERIFY(dialogos.mensagens.isEmpty());
        // The files the exclusion had no reason to touch are compared with their original
        // contents.
        for (const QString& n : esperado.keys()) QCOMPARE(pasta.ler(n), esperado[n]);
    }

    void slotLiberadoEReutilizado() {
        auto& [pasta, dialogos] = ambiente();
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Localizar(f, Exclusao, "102");
            f.BExcluir->click();
        });
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Incluir(f, "105", "Nina Barros", 0);
            f.BIncluir->click();
        });
        // The search for a free slot starts from the lowest, so slot 2, just freed, is taken
        // before slot 9.
        QCOMPARE(VetPes[2].Numero, QStringLiteral("105"));
        QCOMPARE(VetPes[9].Numero, QStringLiteral("0"));
        LerArqResSv(1); // his counters record took the freed one too
        QCOMPARE(VetResSv[2].Numero, 105);
        // With 102 gone, Totals 7 and 12 are left, and the newcomer starts from the lower one.
        QCOMPARE(VetResSv[2].Total, 7);
    }

    void excluirSemIntegranteNaTela_data() {
        // The number selects the steps in the test body that leave the screen without a member
        // found by a search.
        QTest::addColumn<int>("caso");
        QTest::newRow("sem pesquisa") << 0;
        QTest::newRow("pesquisa sem resultado") << 1;
        QTest::newRow("tela limpa depois da pesquisa") << 2;
        QTest::newRow("segunda vez") << 3;
    }
    void excluirSemIntegranteNaTela() {
        QFETCH(int, caso);
        auto& [pasta, dialogos] = ambiente();
        QStringList antes;
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            f.RGOpcoes->clicarItem(Exclusao);
            if (caso == 0) f.ENumero->digitarTexto("101"); // slot 1, never searched
            if (caso == 1) {
                // A good search followed by a failed one. The field then shows 101 again, but the
                // text alone must not bring back the member of the first search.
                Localizar(f, Exclusao, "101");
                f.ENumero->digitarTexto("999");
                f.BPesquisar->click();
                f.ENumero->setText("101");
            }
            if (caso == 2) {
                Localizar(f, Exclusao, "101");
                // Clicking into Número clears the screen, and the member found before can no
                // longer be excluded.
                f.ENumero->clicar();
            }
            if (caso == 3) {
                Localizar(f, Exclusao, "101");
                f.BExcluir->click();
            }
            // Taken after the preparation, because in the last case 101 has already been excluded
            // properly by this point.
            for (int i = 1; i <= MaxPes; ++i) antes << VetPes[i].Numero;
            // The preparation may have given messages of its own; from here on just the answer to
            // the last click counts.
            dialogos.mensagens.clear();
            f.BExcluir->click();
        });
        QCOMPARE(dialogos.mensagens, QStringList{kEncontre});
        QStringList depois;
        for (int i = 1; i <= MaxPes; ++i) depois << VetPes[i].Numero;
        QCOMPARE(depois, antes);
    }

    void alteracao() {
        auto& [pasta, dialogos] = ambiente();
        const QByteArray contadores = pasta.ler("ArqResSv3.Txt");
        QByteArray pessoalGravado;
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Localizar(f, Alteracao, "301");
            // Changing the name after the search does not undo it: the member stays selected, and
            // the new name is recorded.
            f.ENome->digitarTexto("Gustavo Reis Filho");
            f.RGEscolhas->clicarItem(0);
            QVERIFY(f.Panel1->isVisible());
            auto* grade = f.VisaoForaEscala;
            grade->digitar(1, 1, "05/01/2027"); // a new period in the first turn
            grade->digitar(2, 1, "06/01/2027");
            grade->digitar(1, 2, ""); // "De" emptied, "Até" kept
            grade->digitar(1, 4, ""); // a whole row emptied
            grade->digitar(2, 4, "");
            grade->digitar(3, 4, "");
            f.BAlterar->click();
            // Read while the window is open, to show that the alteration was saved by the button
            // and not by the close.
            pessoalGravado = pasta.ler("Pessoal.Txt");
            QVERIFY(f.ENumero->text().isEmpty());
            f.BAlterar->click(); // recorded already: nothing
        });
        QCOMPARE(dialogos.mensagens, QStringList{"Alteração efetuada com sucesso"});
        const TipoPes& p = VetPes[7];
        QCOMPARE(p.Nome, QStringLiteral("Gustavo Reis Filho"));
        QCOMPARE(p.Servico, QStringLiteral("3"));
        TurnosServAtual = 3;
        // The start is stored as turn 1 of its day and the end as turn 3, the same rule the
        // inclusion follows.
        QCOMPARE(p.Afast[1].De, NumTurnoInt(1, QDate(2027, 1, 5)));
        QCOMPARE(p.Afast[1].Ate, NumTurnoInt(3, QDate(2027, 1, 6)));
        // The cells are stored one by one. The emptied start becomes 0 while the end and the
        // reason stay, and no rule completes or discards the half-filled period.
        QCOMPARE(p.Afast[2].De, 0);
        QCOMPARE(p.Afast[2].Ate, 17474);
        QCOMPARE(p.Afast[2].Motivo, QStringLiteral("CURSO"));
        QCOMPARE(p.Afast[4].De, 0);
        QCOMPARE(p.Afast[4].Ate, 0);
        QVERIFY(p.Afast[4].Motivo.isEmpty());
        QVERIFY(pessoalGravado.contains("301\r\nGustavo Reis Filho\r\n3\r\n"));
        // An alteration of name and periods leaves the counters of the service as they were.
        QCOMPARE(pasta.ler("ArqResSv3.Txt"), contadores);
    }

    // Only the member the search showed can be altered: otherwise his service and periods
    // would be taken from whatever the screen holds.
    void alterarSemIntegranteNaTela() {
        auto& [pasta, dialogos] = ambiente();
        const QByteArray pessoal = pasta.ler("Pessoal.Txt");
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            f.RGOpcoes->clicarItem(Alteracao);
            // The number belongs to a real member, so the refusal is due to the missing search and
            // not to the data.
            f.ENumero->digitarTexto("301");
            f.ENome->digitarTexto("Outro Nome");
            f.BAlterar->click();
            QVERIFY(!OperacaoEmCurso.Gravada());
            QCOMPARE(VetPes[7].Nome, QStringLiteral("Gustavo Reis"));
            // The periods in memory must survive: the grid on the screen is empty, and copying it
            // would have erased them.
            QCOMPARE(VetPes[7].Afast[2].De, 17466);
            QCOMPARE(pasta.ler("Pessoal.Txt"), pessoal);
        });
        QCOMPARE(dialogos.mensagens, QStringList{kEncontre});
    }

    void painelDePeriodos() {
        auto& [pasta, dialogos] = ambiente();
        QStringList secoes;
        // Closes the manual at once and keeps the first three characters of the line it opened on,
        // which are the number of the section.
        const auto manual = [&](Janela& j) {
            secoes << LinhaDoManual(j).left(3);
            j.Fechar();
        };
        // A handler is registered for each of the three times the manual will open.
        for (int i = 0; i < 3; ++i) dialogos.aoAbrir("FManual", manual);
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            f.Button5->click(); // "Manual" of the operation panel: the window starts afresh
            QVERIFY(f.Painel->isVisible());
            f.RGOpcoes->clicarItem(Inclusao);
            // Neither field is filled yet, so the panel of periods is refused before the question
            // of the service comes up.
            f.RGEscolhas->clicarItem(0);
            QCOMPARE(dialogos.mensagens, QStringList{kEncontre});
            QVERIFY(!f.Panel1->isVisible());
            f.ENumero->digitarTexto("500");
            f.ENome->digitarTexto("Olga Ramos");
            f.RGEscolhas->clicarItem(0);
            // Number and name are there now, and the service is what is missing: the number of
            // rows in the grid depends on it.
            QCOMPARE(dialogos.mensagens.last(), QStringLiteral("Deve ser selecionado um serviço"));
            QVERIFY(!f.Panel1->isVisible());
            f.CBServicos->escolher(0);
            f.RGEscolhas->clicarItem(0);
            QVERIFY(f.Panel1->isVisible());
            // The choice is dropped after each click, so the same item can be clicked again, as
            // this test does after each refusal.
            QCOMPARE(f.RGEscolhas->itemIndex(), -1);
            f.VisaoForaEscala->digitar(1, 1, "15/12/2026");
            f.Button6->click(); // "M": back on the panel, as it was
            QVERIFY(f.Panel1->isVisible());
            QVERIFY(!f.Painel->isVisible());
            // The mark of a return from the manual must be cleared once used, or a later opening
            // could be taken for a return.
            QVERIFY(!VoltaDoManual);
            QCOMPARE(f.SGForaEscala->cell(1, 1), QStringLiteral("15/12/2026"));
            QCOMPARE(f.CBServicos->currentIndex(), 0);
            f.Button4->click(); // "Manual" of the window: kept as it was too
            QVERIFY(!f.Painel->isVisible());
            QCOMPARE(f.CBServicos->currentIndex(), 0);
            QCOMPARE(f.ENome->text(), QStringLiteral("Olga Ramos"));
        });
        // The sections follow the clicks: the operation panel, the panel of periods, then the
        // window itself.
        QCOMPARE(secoes, (QStringList{"011", "013", "012"}));
    }

    // Back from the position window the window starts afresh on the choice of the
    // operation: no record button under it, no service chosen; the next operation is shown
    // as if it were the first.
    void voltaDaJanelaDePosicao() {
        auto& [pasta, dialogos] = ambiente();
        // The position window closes as soon as it opens, because this test is about the state the
        // personnel window returns to.
        dialogos.aoAbrir("FPosNaSeqInd", [](Janela& j) { j.Fechar(); });
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Incluir(f, "204", "Joana Freitas", 1); // MONITORAMENTO, sequenced
            // The second choice opens the position window and is offered for sequenced services;
            // for PORTARIA it is hidden, as checked below.
            f.RGEscolhas->clicarItem(1);
            QVERIFY(f.Painel->isVisible());
            for (QPushButton* b : {f.BIncluir, f.BExcluir, f.BAlterar})
                QVERIFY(!b->isVisibleTo(&f));
            QCOMPARE(f.CBServicos->currentIndex(), -1);
            // Goes on in the same opening, to show that no trace of the abandoned inclusion
            // reaches the next operation.
            Localizar(f, Alteracao, "101");
            QVERIFY(!f.Painel->isVisible());
            for (QPushButton* b : {f.BIncluir, f.BExcluir, f.BAlterar})
                QCOMPARE(b->isVisible(), b == f.BAlterar);
            QVERIFY(f.RGEscolhas->isVisible() && f.BPesquisar->isVisible());
            QVERIFY(!f.RGEscolhas->botao(1)->isVisibleTo(f.RGEscolhas)); // PORTARIA
            QVERIFY(!f.CBServicos->isEnabled());
        });
        // The personnel window is listed once, so coming back to it does not count as opening it
        // again.
        QCOMPARE(dialogos.janelasAbertas, (QStringList{"FCadPesInd", "FPosNaSeqInd"}));
    }

    void servicoVazioNaoEEscolhido() {
        auto& [pasta, dialogos] = ambiente();
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Incluir(f, "106", "Paulo Torres", 0);
            // Position 5 is service slot 6, which the fixture leaves empty. The list returns to
            // the service chosen before instead of being left with no choice.
            f.CBServicos->escolher(5); // a free slot
            QCOMPARE(dialogos.mensagens, QStringList{"Deve ser selecionado um serviço"});
            QCOMPARE(f.CBServicos->currentIndex(), 0);
            QCOMPARE(ServAtual, 1);
            f.CBServicos->showPopup(); // opening the list keeps the choice
            f.CBServicos->hidePopup();
            QCOMPARE(f.CBServicos->currentIndex(), 0);
            f.BIncluir->click();
            // The inclusion goes to the service that remained chosen, not to the refused slot.
            QCOMPARE(VetPes[9].Servico, QStringLiteral("1"));
        });
    }

    // Only text the files can hold goes into the grid of periods.
    void textoQueOsArquivosNaoGuardam() {
        auto& [pasta, dialogos] = ambiente();
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Incluir(f, "107", "Rui Matos", 0);
            f.RGEscolhas->clicarItem(0);
            // The euro sign has a place in the files' one-byte encoding, while the snowman below
            // has none. A refused text leaves the cell with its previous contents.
            f.VisaoForaEscala->digitar(3, 1, "Férias €");
            QCOMPARE(f.SGForaEscala->cell(3, 1), QStringLiteral("Férias €"));
            f.VisaoForaEscala->digitar(3, 1, QStringLiteral("Curso \u2603"));
            QCOMPARE(f.SGForaEscala->cell(3, 1), QStringLiteral("Férias €"));
            // The files hold one field per line, so a line break inside a reason would push the
            // fields after it out of place.
            f.VisaoForaEscala->digitar(3, 1, "a\nb");
            QCOMPARE(f.SGForaEscala->cell(3, 1), QStringLiteral("Férias €"));
        });
    }

    // A register that did not load is never written back over its file.
    void cadastroQueNaoFoiCarregado() {
        auto& [pasta, dialogos] = ambiente();
        // The register is spoiled before a start-up load: the windows are created again on it.
        janelas().destruir();
        QByteArray pessoal = pasta.ler("Pessoal.Txt");
        pessoal.replace("\r\n0\r\n0\r\n\r\n0\r\n", "\r\nxx\r\n0\r\n\r\n0\r\n");
        pasta.escrever("Pessoal.Txt", pessoal);
        QVERIFY(dialogos.mensagens.isEmpty());
        janelas().criar();
        QCOMPARE(
            dialogos.mensagens,
            QStringList{
                "Não foi possível ler o arquivo Pessoal.Txt, linha 4: 'xx' não é um número inteiro "
                "válido"});
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            // The operation is refused at the choice: the panel stays up and no inclusion begins,
            // so there is nothing that could be recorded.
            f.RGOpcoes->clicarItem(Inclusao);
            QVERIFY(f.Painel->isVisible());
            QVERIFY(!OperacaoEmCurso.Em(OperacaoDePessoal::Tipo::Inclusao));
        });
        QCOMPARE(dialogos.mensagens.size(), 2);
        QVERIFY(dialogos.mensagens[1].startsWith("O arquivo Pessoal.Txt não pôde ser lido"));
        // The file keeps its spoiled contents byte for byte after the window has been opened and
        // closed.
        QCOMPARE(pasta.ler("Pessoal.Txt"), pessoal);
    }

    // An inclusion whose save fails (the disk full) leaves nothing of the member, in memory or
    // in the files, and closing the window then writes nothing; with room again, the inclusion
    // made again lands whole, once.
    void inclusaoComDiscoCheio_data() {
        // The tests fail the save at three different points, so that a partly finished one also
        // has to be undone.
        QTest::addColumn<int>("passo"); // the step of the save that fails
        QTest::newRow("primeira gravação") << 1;
        QTest::newRow("segunda gravação") << 3;
        QTest::newRow("diário") << 5;
    }
    void inclusaoComDiscoCheio() {
        QFETCH(int, passo);
        auto& [pasta, dialogos] = ambiente();
        const auto antes = pasta.arquivosDeDados();
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Incluir(f, "205", "Sara Vieira", 0); // PORTARIA
            // The failure is set just before the click and removed right after it. With the disk
            // working again, a write made by the close would go through, and the comparison of the
            // files below would catch it.
            FalharPassoDaGravacao(passo, ENOSPC);
            f.BIncluir->click();
            FalharPassoDaGravacao(0, 0);
            // 0 means that no slot holds the number: the member is out of memory as well as out of
            // the files.
            QCOMPARE(RegistroUsado("205"), 0);
            f.Button1->click();
        });
        QCOMPARE(dialogos.mensagens.size(), 1);
        QVERIFY2(dialogos.mensagens[0].endsWith(": o disco está cheio"),
                 qPrintable(dialogos.mensagens[0]));
        QCOMPARE(pasta.arquivosDeDados(), antes);
        // The same failure again, this time followed by a second click with the fields as they
        // are. It shows that a failed save keeps what was typed and leaves the operation open.
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Incluir(f, "205", "Sara Vieira", 0); // PORTARIA
            FalharPassoDaGravacao(passo, ENOSPC);
            f.BIncluir->click();
            FalharPassoDaGravacao(0, 0);
            f.BIncluir->click(); // the same fields, clicked again
        });
        // One failure from the first opening, then a failure and a success from the second.
        QCOMPARE(dialogos.mensagens.size(), 3);
        QCOMPARE(dialogos.mensagens[2], QStringLiteral("Inclusão efetuada com sucesso"));
        QCOMPARE(pasta.ler("Pessoal.Txt").count("205\r\nSara Vieira\r\n1\r\n"), 1);
        // Exactly these two files differ from the start, so the failed saves left no other data
        // file changed or added.
        QCOMPARE(Mudados(antes, pasta.arquivosDeDados()),
                 (QStringList{"ArqResSv1.Txt", "Pessoal.Txt"}));
        LerArqResSv(1);
        int registros = 0;
        // Adds 1 for each record that holds 205. A leftover from a failed attempt would make the
        // count 2.
        for (const TipoResSv& r : VetResSv) registros += r.Numero == 205;
        QCOMPARE(registros, 1);
    }

    // The close writes nothing: what an operation changed it saved itself, and what changed
    // in memory otherwise is no operation of this window.
    void fecharNaoGravaELimpaOsModos() {
        auto& [pasta, dialogos] = ambiente();
        ComJanela(dialogos, [&](TFCadPesInd& f) {
            Incluir(f, "205", "Sara Vieira", 1);
            f.BIncluir->click();
            QVERIFY(pasta.ler("Pessoal.Txt").contains("205\r\nSara Vieira\r\n2\r\n"));
            // Changes the member in memory behind the window's back. If the close saved the
            // register, the new name would get to the file.
            VetPes[9].Nome = QStringLiteral("Sara Vieira Lima"); // changed since, in memory
            f.Button1->click();
        });
        QVERIFY(pasta.ler("Pessoal.Txt").contains("205\r\nSara Vieira\r\n2\r\n"));
        QCOMPARE(OperacaoEmCurso.Modo, OperacaoDePessoal::Tipo::Nenhuma);
        QVERIFY(!OperacaoEmCurso.Gravada() && !OperacaoEmCurso.EmTransferencia() &&
                !OperacaoEmCurso.NovoServEscolhido);
        // The window is closed by now, so isVisibleTo is used to see that the operation panel will
        // be up at the next opening.
        QVERIFY(janelas().FCadPesInd->Painel->isVisibleTo(janelas().FCadPesInd));
    }
};

// QTEST_MAIN creates the application object that widgets need and runs the slots. The class has
// Q_OBJECT inside a .cpp file, so the generated .moc has to be included after it.
QTEST_MAIN(TstCadPesInd)
#include "tst_cadpesind.moc"
