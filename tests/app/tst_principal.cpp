// The main window offscreen: start-up load, clear-all, the closing save, the manual buttons.

#include "apoio/DialogosTeste.h"
#include "apoio/PastaDeDados.h"
#include "app/Argumentos.h"
#include "app/Janelas.h"
#include "app/UManual.h"
#include "app/UPrincipal.h"
#include "data/Arquivos.h"
#include "data/UGlobal.h"
#include "widgets/Controles.h"
#include "widgets/Navegacao.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

// Drives the main window and the windows it opens against a test data folder, checking what lands
// on the screen, in the recorded dialogs and in the files. The window tests share an order: the
// data folder first, then DialogosTeste to record messages and questions, then janelas().criar(),
// which loads the data. Any change to the files that the load should notice therefore comes before
// criar(). The load fills globals such as VetServ, and opening the manual sets CodManual, so some
// checks read these directly. The last tests call the folder and manual functions without creating
// windows.
class TstPrincipal : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, even when a failed check
    // returned early. By then the test's local folder and dialog objects are already gone, so the
    // windows outlive them.
    void cleanup() { janelas().destruir(); }

    void inicioNosDadosExemplo() {
        PastaDeDados pasta(PastaDeDados::demo());
        DialogosTeste dialogos;
        janelas().criar();
        QVERIFY(dialogos.mensagens.isEmpty());
        auto* p = janelas().FPrincipal;
        QCOMPARE(p->windowTitle(), QStringLiteral("Sistema Velmora"));
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(p->PgCtrl->currentWidget(), p->TSInicio);
        // split() keeps empty parts, so 16 means fifteen line breaks in the memo, a trailing one
        // included.
        QCOMPARE(p->Memo1->toPlainText().split(u'\n').size(), 16);
        QCOMPARE(VetServ[SemServico].NomeServ, QStringLiteral("Sem serviço"));
        QComboBox lista;
        PreencherListaServicos(lista);
        // Eleven entries take indexes 0 to 10, so the check after this one pins the "no service"
        // entry to the end of the list.
        QCOMPARE(lista.count(), 11);
        QCOMPARE(lista.itemText(10), QStringLiteral("Sem serviço"));
    }

    // Closing without any edit must reproduce the loaded files byte for byte, so reading and
    // writing have to mirror each other exactly, line ends and encoding included.
    void fecharGravaOsTresArquivosIguais() {
        PastaDeDados pasta(PastaDeDados::demo());
        DialogosTeste dialogos;
        const QStringList nomes{"Servicos.Txt", "ArqQuantPes.Txt", "Pessoal.Txt"};
        QMap<QString, QByteArray> antes;
        for (const QString& n : nomes) antes[n] = pasta.ler(n);
        for (const QString& n : nomes) QFile::remove(pasta.caminho(n) + ".x"); // no leftovers
        janelas().criar();
        janelas().FPrincipal->Mostrar();
        // Make the files older so their rewriting shows in the modification order.
        for (const QString& n : nomes) QFile(pasta.caminho(n)).remove();
        // The three files are gone from the folder at this point, so the comparisons below can
        // match only if the close writes them again from memory.
        janelas().FPrincipal->Fechar();
        QVERIFY(dialogos.mensagens.isEmpty());
        QList<QDateTime> momentos;
        for (const QString& n : nomes) {
            QCOMPARE(pasta.ler(n), antes[n]);
            momentos << QFileInfo(pasta.caminho(n)).lastModified();
        }
        // The list order is the expected save order: services, posts, then the register. Equal
        // times are accepted because two quick writes can fall on the same tick of the file
        // system's clock.
        QVERIFY(momentos[0] <= momentos[1] && momentos[1] <= momentos[2]);
    }

    void cargaQueFalhouNaoEGravadaDeVolta() {
        PastaDeDados pasta(PastaDeDados::demo());
        DialogosTeste dialogos;
        // A bad number in Pessoal.Txt stops the load there: the register and everything after
        // it keep their reset content and must not be written over their files.
        QByteArray pessoal = pasta.ler("Pessoal.Txt");
        const int i = pessoal.indexOf("\r\n0\r\n");
        pessoal.replace(i, 5, "\r\nxx\r\n");
        pasta.escrever("Pessoal.Txt", pessoal);
        const QByteArray servicos = pasta.ler("Servicos.Txt");
        const QByteArray postos = pasta.ler("ArqQuantPes.Txt");
        janelas().criar();
        QCOMPARE(
            dialogos.mensagens,
            QStringList{
                "Não foi possível ler o arquivo Pessoal.Txt, linha 4: 'xx' não é um número inteiro "
                "válido"});
        janelas().FPrincipal->Mostrar();
        janelas().FPrincipal->Fechar();
        // The expected bytes are the damaged ones, not the demonstration ones: a close that saved
        // the reset register would wipe out what the user could still repair by hand.
        QCOMPARE(pasta.ler("Pessoal.Txt"), pessoal);
        QCOMPARE(pasta.ler("Servicos.Txt"), servicos);
        QCOMPARE(pasta.ler("ArqQuantPes.Txt"), postos);
    }

    // Starts on a folder with no demonstration data: one message naming the folder, and the whole
    // set of data files created.
    void primeiroInicioCriaOsArquivos() {
        PastaDeDados pasta;
        DialogosTeste dialogos;
        janelas().criar();
        QCOMPARE(dialogos.mensagens.size(), 1);
        QVERIFY(dialogos.mensagens[0].contains(QDir::toNativeSeparators(QDir::currentPath())));
        // The names are relative, so they are looked up in the working folder, the same one the
        // message has to name.
        for (const QString& nome : ArquivosDeDados())
            QVERIFY2(QFile::exists(nome), qPrintable(nome));
        // The "no service" entry must be filled in even when there was no services file to read it
        // from.
        QCOMPARE(VetServ[SemServico].NomeServ, QStringLiteral("Sem serviço"));
    }

    void limparTodos_data() {
        QTest::addColumn<bool>("resposta");
        QTest::newRow("nao") << false;
        QTest::newRow("sim") << true;
    }
    void limparTodos() {
        QFETCH(bool, resposta);
        PastaDeDados pasta(PastaDeDados::demo());
        DialogosTeste dialogos;
        QMap<QString, QByteArray> antes;
        for (const QString& n : ArquivosDeDados()) antes[n] = pasta.ler(n);
        janelas().criar();
        auto* p = janelas().FPrincipal;
        p->PgCtrl->setCurrentWidget(p->TSManutencao);
        // The answer is queued before the click because the question is asked while the click is
        // being handled.
        dialogos.respostas.enqueue(resposta);
        p->RGOpcoes->clicarItem(7);
        QCOMPARE(dialogos.perguntas,
                 QStringList{"Todos os arquivos serão apagados \nDeseja Prosseguir?"});
        // After "yes" the option group loses its selection (-1); after "no" item 7 stays selected.
        QCOMPARE(p->RGOpcoes->itemIndex(), resposta ? -1 : 7);
        if (!resposta) {
            // Refusing must leave the whole list of data files untouched, not just the ones the
            // closing save rewrites.
            for (const QString& n : ArquivosDeDados()) QCOMPARE(pasta.ler(n), antes[n]);
        } else {
            // One cleared service record takes ten lines: 0, an empty line, 1, four zeros and
            // three empty lines. The file holds eleven of them, 110 lines, matching the eleven
            // entries of the service list.
            const QByteArray livre = "0\r\n\r\n1\r\n0\r\n0\r\n0\r\n0\r\n\r\n\r\n\r\n";
            QCOMPARE(pasta.ler("Servicos.Txt"), livre.repeated(11));
            QCOMPARE(pasta.ler("ArqQuantPes.Txt"), QByteArray("0\r\n").repeated(320));
            // Each cleared description is a zero and two empty lines, so 201 of them make 603
            // lines.
            QCOMPARE(pasta.ler("ArqDescricao.Txt"), QByteArray("0\r\n\r\n\r\n").repeated(201));
            QCOMPARE(pasta.ler("ArqResSv1.Txt"), QByteArray("0\r\n").repeated(2201));
            QCOMPARE(pasta.ler("ArqResSv11.Txt"), QByteArray("0\r\n").repeated(2201));
            // The first date has a two-digit year and the ten after it have four digits. Both
            // forms are part of the file's format, so neither can be normalised to the other.
            QCOMPARE(pasta.ler("ArqDiversos.Txt"),
                     "01/01/12\r\n" + QByteArray("01/01/2012\r\n").repeated(10));
            // This file has no blank records to refill: cleared, it reads back with no bytes at
            // all.
            QCOMPARE(pasta.ler("ArqResSeq4.Txt"), QByteArray());
        }
    }

    void manualAbreNaSecao_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("Início") << "Button2"
                                << "001";
        QTest::newRow("Consultar") << "Button1"
                                   << "014";
        QTest::newRow("Manutenção") << "Button3"
                                    << "015";
    }
    void manualAbreNaSecao() {
        QFETCH(QString, botao);
        QFETCH(QString, codigo);
        PastaDeDados pasta(PastaDeDados::demo());
        DialogosTeste dialogos;
        janelas().criar();
        QString selecionada;
        // Starts false so that the test fails if the manual never opens. The handler stores its
        // findings in these locals and the checks run after the click, since a failing QVERIFY
        // inside a lambda would return from the lambda alone.
        bool cabe = false;
        dialogos.aoAbrir("FManual", [&](Janela& j) {
            selecionada = LinhaDoManual(j);
            // Every line shows whole, unless the screen itself is narrower.
            auto* lista = j.findChild<QListWidget*>("LBManual");
            int maior = 0;
            for (int i = 0; i < lista->count(); ++i)
                maior =
                    std::max(maior, lista->fontMetrics().horizontalAdvance(lista->item(i)->text()));
            // The widest text is measured in the list's own font and compared with the viewport,
            // which excludes the frame and any scroll bar. A window already as wide as the
            // available screen passes too, as it cannot grow further.
            cabe = lista->viewport()->width() >= maior ||
                   j.width() == j.screen()->availableGeometry().width();
            j.Fechar();
        });
        janelas().FPrincipal->findChild<QPushButton*>(botao)->click();
        QVERIFY(cabe);
        QCOMPARE(dialogos.janelasAbertas, QStringList{"FManual"});
        // A section's line begins with its three-character code, so the first three characters of
        // the selected line identify the section.
        QCOMPARE(selecionada.left(3), codigo);
        QCOMPARE(CodManual, codigo);
    }

    // Esc closes every window as its exit button does (whose tooltip names the key); in the
    // main window it does nothing. Every window shows the program's icon.
    void escFechaCadaJanela_data() {
        QTest::addColumn<QString>("janela");
        for (const char* nome : {"FGEscalar", "FCadPesInd", "FCadPesCol", "FCadServ", "FDadosServ",
                                 "FPosNaSeqInd", "FPosNaSeqCol", "FRelatorio", "FManual",
                                 "FForaGrdSeq", "FQuantVirtuais", "FTransDados"})
            QTest::newRow(nome) << QString::fromLatin1(nome);
    }
    void escFechaCadaJanela() {
        QFETCH(QString, janela);
        PastaDeDados pasta(PastaDeDados::demo());
        DialogosTeste dialogos;
        janelas().criar();
        janelas().FPrincipal->Mostrar();
        // The main window is tried first: Esc must leave it open before the other window is shown.
        QTest::keyClick(janelas().FPrincipal, Qt::Key_Escape);
        QVERIFY(janelas().FPrincipal->aberta());
        bool fechou = false;
        QString dica;
        dialogos.aoAbrir(janela, [&](Janela& j) {
            QVERIFY(!j.windowIcon().isNull());
            // A window may have no exit button. The tooltip then stays empty and its check at the
            // end is skipped, while closing by Esc is still required.
            if (QPushButton* sair = j.BotaoDeSaida()) dica = sair->toolTip();
            // The key goes to the focused child, as real typing would, so a field that swallowed
            // Esc would make the test fail. The window itself gets it when nothing has the focus.
            QTest::keyClick(j.focusWidget() ? j.focusWidget() : &j, Qt::Key_Escape);
            fechou = !j.aberta();
        });
        janelas().porNome(janela)->MostrarModal();
        QVERIFY(fechou);
        if (!dica.isEmpty()) QCOMPARE(dica, QStringLiteral("Tecla: Esc"));
    }

    void enterNaoClicaBotao() {
        PastaDeDados pasta(PastaDeDados::demo());
        DialogosTeste dialogos;
        janelas().criar();
        janelas().FPrincipal->Mostrar();
        // Return is the main keyboard's key and Enter the numeric keypad's. Qt gives them
        // different codes, so both are tried.
        QTest::keyClick(janelas().FPrincipal, Qt::Key_Return);
        QTest::keyClick(janelas().FPrincipal, Qt::Key_Enter);
        QVERIFY(dialogos.janelasAbertas.isEmpty());
    }

    // The start page says the version --version says and the data folder, and marks the
    // demonstration data while they are the data folder.
    void versaoEPasta_data() {
        QTest::addColumn<bool>("demo");
        QTest::newRow("demonstração") << true;
        QTest::newRow("pasta comum") << false;
    }
    void versaoEPasta() {
        QFETCH(bool, demo);
        PastaDeDados pasta(PastaDeDados::demo());
        // Both rows use the same data and differ in this one file, so its presence alone decides
        // the mark. It is removed before criar(), which puts the text in the label.
        if (!demo) QVERIFY(QFile::remove(ArquivoDeDemonstracao));
        DialogosTeste dialogos;
        janelas().criar();
        const QString texto = janelas().FPrincipal->LVersaoEPasta->text();
        // The trailing space ends the version: without it, a program at 1.2 would also accept a
        // label saying 1.20.
        QVERIFY2(texto.startsWith(QStringLiteral("Velmora ") + VersaoDoPrograma() + u' '),
                 qPrintable(texto));
        QVERIFY(texto.contains(QDir::toNativeSeparators(QDir::currentPath())));
        QCOMPARE(texto.contains(QStringLiteral("DADOS DE DEMONSTRAÇÃO")), demo);
        QCOMPARE(texto, TextoDaVersaoEPasta(QDir::currentPath()));
    }

    void manualSemArquivo() {
        PastaDeDados pasta(PastaDeDados::demo());
        // Removed before the windows exist, so nothing can have read the manual earlier.
        QFile::remove("Manual.Txt");
        DialogosTeste dialogos;
        janelas().criar();
        QStringList linhas;
        QString titulo;
        dialogos.aoAbrir("FManual", [&](Janela& j) {
            auto* lista = j.findChild<QListWidget*>("LBManual");
            QVERIFY(lista->isVisible());
            for (int i = 0; i < lista->count(); ++i) linhas << lista->item(i)->text();
            titulo = j.windowTitle();
            j.Fechar();
        });
        AbrirManual(QStringLiteral("005"));
        // Said in the window, titled as the user knows it, without a message box first.
        QVERIFY(dialogos.mensagens.isEmpty());
        QCOMPARE(titulo, QStringLiteral("Manual"));
        QCOMPARE(linhas, LinhasSemManual(QDir::currentPath()));
        QVERIFY(linhas.join(u' ').contains(
            QDir::toNativeSeparators(QDir::current().filePath("Manual.Txt"))));
    }

    // The folder named on the command line: a missing one is created only on "Sim", a file is
    // said to be a file; the working folder changes only when the folder is entered.
    void pastaDaLinhaDeComando_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("resposta");
        QTest::addColumn<bool>("entra");
        QTest::addColumn<QStringList>("perguntas");
        QTest::addColumn<QStringList>("mensagens");
        // The %1 stays in the expected texts because the folder's path is not known until the test
        // runs; the test fills it in with native separators.
        const QString pergunta = QStringLiteral(
            "A pasta de dados %1 não existe.\nDeseja criá-la com um conjunto de arquivos vazios?");
        QTest::newRow("existente") << "pasta" << false << true << QStringList() << QStringList();
        // Two levels are missing here, so accepting has to create the parent folder as well.
        QTest::newRow("ausente, não")
            << "nova/funda" << false << false << QStringList{pergunta} << QStringList();
        QTest::newRow("ausente, sim")
            << "nova/funda" << true << true << QStringList{pergunta} << QStringList();
        QTest::newRow("arquivo") << "arquivo.txt" << false << false << QStringList()
                                 << QStringList{"%1 é um arquivo, não uma pasta de dados."};
    }
    void pastaDaLinhaDeComando() {
        QFETCH(QString, caso);
        QFETCH(bool, resposta);
        QFETCH(bool, entra);
        QFETCH(QStringList, perguntas);
        QFETCH(QStringList, mensagens);
        PastaDeDados raiz;
        QDir().mkpath(raiz.caminho("pasta"));
        raiz.escrever("arquivo.txt", "x");
        const QString alvo = raiz.caminho(caso);
        const QString nativo = QDir::toNativeSeparators(alvo);
        DialogosTeste dialogos;
        // An answer is queued only for rows that expect a question.
        if (!perguntas.isEmpty()) dialogos.respostas.enqueue(resposta);
        const QString antes = QDir::currentPath();
        QCOMPARE(EntrarNaPastaDeDados(alvo), entra);
        for (QString& p : perguntas) p = p.arg(nativo);
        for (QString& m : mensagens) m = m.arg(nativo);
        QCOMPARE(dialogos.perguntas, perguntas);
        QCOMPARE(dialogos.mensagens, mensagens);
        // The path is made canonical because the working folder may be reported with symbolic
        // links resolved. When the folder is not entered, the working folder must be the one from
        // before the call.
        QCOMPARE(QDir::currentPath(), entra ? QDir(alvo).canonicalPath() : antes);
        // For "nova/funda" the folder must exist only after "yes"; "pasta" exists either way;
        // "arquivo.txt" must still be a file.
        QCOMPARE(QFileInfo(alvo).isDir(), caso != "arquivo.txt" && (entra || caso == "pasta"));
        // A folder it creates gets the manual, writable as any data file; one there is left.
        if (caso.startsWith(u"nova") && entra) {
            QFile manual(QDir(alvo).filePath("Manual.Txt"));
            // Opening for reading and writing proves the copy is writable. This mode would also
            // create a missing file, so it is the content comparison below that proves the manual
            // was copied.
            QVERIFY(manual.open(QIODevice::ReadWrite));
            QFile instalado(QStringLiteral(VELMORA_DEMO "/Manual.Txt"));
            QVERIFY(instalado.open(QIODevice::ReadOnly));
            QCOMPARE(manual.readAll(), instalado.readAll());
        }
        if (caso == u"pasta") QVERIFY(!QFile::exists(raiz.caminho("pasta/Manual.Txt")));
    }

    // The same three lines in three encodings: Windows-1252 without a mark, UTF-8 and UTF-16 each
    // with its byte order mark. The first uses CR LF and the others LF alone, so both line ends
    // are covered.
    void manualComMarcaDeOrdem_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QString texto = QStringLiteral("Introdução\n0051 linha\n005 seção\n");
        QTest::newRow("1252") << QByteArray(
            "Introdu\xe7\xe3o\r\n0051 linha\r\n005 se\xe7\xe3o\r\n");
        QTest::newRow("utf8") << QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
        QByteArray utf16("\xFF\xFE");
        // size() counts 16-bit units, hence the doubling: 32 units here give 64 bytes after the
        // two of the mark. The units are copied in the machine's own order, which agrees with the
        // FF FE mark on a little-endian machine.
        utf16.append(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2);
        QTest::newRow("utf16") << utf16;
    }
    void manualComMarcaDeOrdem() {
        QFETCH(QByteArray, bytes);
        const QStringList linhas = LinhasDoManual(bytes);
        // Three lines and no empty fourth one: the final line break ends the last line instead of
        // starting another.
        QCOMPARE(linhas, (QStringList{"Introdução", "0051 linha", "005 seção"}));
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a .cpp file rather than a header.
QTEST_MAIN(TstPrincipal)
#include "tst_principal.moc"
