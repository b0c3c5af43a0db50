// Backup and restore offscreen, with VELMORA_UNIDADES naming temporary folders as the drives:
// the chooser and its labels, the refusals, a backup into a fresh folder and over an earlier
// one, a failed backup, a restore that puts every file in place and ends the program, and the
// restores that must leave the data folder as it was.

#include "apoio/DialogosTeste.h"
#include "apoio/PastaDeDados.h"
#include "app/Janelas.h"
#include "app/UPrincipal.h"
#include "app/UTransDados.h"
#include "data/Arquivos.h"
#include "data/GravacaoConjunta.h"
#include "data/UGlobal.h"
#include "widgets/Controles.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Two folders standing for two drives, named in VELMORA_UNIDADES for the life of the object.
struct Unidades {
    QTemporaryDir e, f;
    Unidades() {
        // The members e and f are built before this body runs, so both folders exist here. Their
        // order sets the chooser's index: escolher(0) picks e and escolher(1) picks f.
        qputenv("VELMORA_UNIDADES", (e.path() + QDir::listSeparator() + f.path()).toLocal8Bit());
    }
    // The variable belongs to the whole process, so leaving it set would point later tests at
    // folders that are already deleted.
    ~Unidades() { qunsetenv("VELMORA_UNIDADES"); }
    // Only composes the path and creates nothing, so a test that needs the folder must call mkpath
    // first.
    QString backup(const QTemporaryDir& d) const { return d.filePath("Velmora/Backup"); }
};

// Reads raw bytes, so line endings count in comparisons. A file that cannot be opened gives a
// marker text instead of empty bytes, which keeps a missing file from passing for an empty one.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(não existe)");
}

QStringList Listados() {
    return ArquivosDaCopia();
}

// Expected after a save and after a restore alike. The sequence file of slot 11 is in the list of
// files to copy but not in the demo folder, so a successful run still names it.
const QString kRealizada = "Cópia realizada. Clicar em [ Sair ]\nNão copiados: ArqResSeq11.Txt";

} // namespace

// Each test builds its own data folder, dialog recorder and drives, then works the real window
// through NaJanelaModal. File names without a path, in QFile and QDir() calls, are resolved
// against the current directory, which these tests expect to be the data folder.
class TstTransDados : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after every test function and every data row, even a failed one. By then
    // the test's local objects are gone, so the windows outlive the folder and the dialogs they
    // were used with.
    void cleanup() { janelas().destruir(); }

    void listaDeArquivos() {
        const QStringList nomes = ArquivosDaCopia();
        QCOMPARE(nomes.size(), 27);
        // Order is part of the contract, because a failed backup is checked by which files come
        // before the bad one. It is not numeric: ArqResSeq1.Txt is at index 5 and ArqResSeq7.Txt
        // at index 7.
        QCOMPARE(nomes.mid(0, 6),
                 (QStringList{"Pessoal.Txt", "ArqDescricao.Txt", "ArqDiversos.Txt", "Servicos.Txt",
                              "ArqQuantPes.Txt", "ArqResSeq1.Txt"}));
        QCOMPARE(nomes[7], QStringLiteral("ArqResSeq7.Txt"));
        QCOMPARE(nomes[15], QStringLiteral("ArqResSeq11.Txt"));
        QCOMPARE(nomes[17], QStringLiteral("ArqResSv6.Txt"));
        QCOMPARE(nomes.last(), QStringLiteral("ArqResSv11.Txt"));
        // Every data file of the program, and the sequence file of slot 11.
        QStringList dados = ArquivosDeDados();
        dados << "ArqResSeq11.Txt";
        // Both lists are sorted so that only their contents are compared. A name missing, extra or
        // repeated on either side fails here.
        dados.sort();
        QStringList ordenados = nomes;
        ordenados.sort();
        QCOMPARE(ordenados, dados);
    }

    void escolhaDaUnidade() {
        PastaDeDados pasta(PastaDeDados::demo());
        DialogosTeste dialogos;
        Unidades u;
        janelas().criar();
        // A failed QCOMPARE or QVERIFY inside the lambda returns from the lambda only, so the
        // checks after this call still run.
        NaJanelaModal(dialogos, janelas().FTransDados, [&](TFTransDados& j) {
            QCOMPARE(j.windowTitle(), QStringLiteral("Formulário para transportar dados"));
            QCOMPARE(j.DriveBk->count(), 2);
            QCOMPARE(j.DriveBk->itemText(1), u.f.path());
            // isVisibleTo asks whether the button would show if the window did, so the result does
            // not depend on the offscreen window really being visible.
            QVERIFY(!j.BSalvar->isVisibleTo(&j) && !j.BRecuperar->isVisibleTo(&j));
            // Before a drive is chosen.
            j.BSalvarClick();
            // Both handlers are called directly because their buttons are still hidden. Each must
            // answer with one message, and the comparison after the window closes expects Salvar's
            // first and Recuperar's second.
            j.BRecuperarClick();
            j.DriveBk->escolher(1);
            const QString raiz = QDir::toNativeSeparators(u.f.path());
            QCOMPARE(j.Label2->text(), "Os dados serão copiados para o drive ==>    " + raiz);
            QCOMPARE(j.Label3->text(), "Os dados serão trazidos do drive <=====    " + raiz);
            QVERIFY(j.BSalvar->isVisibleTo(&j) && j.BRecuperar->isVisibleTo(&j));
            j.BSair->click();
        });
        QCOMPARE(dialogos.mensagens,
                 (QStringList{"      Primeiramente escolha o local da cópia Backup\n"
                              "      Depois clique novamente no botão [Salvar]",
                              "      Selecione o local onde está  a cópia Backup.\n"
                              " Depois clique  novamente no  botão  [Recuperar]"}));
        // Opened again, the choice is forgotten.
        NaJanelaModal(dialogos, janelas().FTransDados, [&](TFTransDados& j) {
            // The windows were not created anew, so this is the same object with its state cleared
            // on opening.
            QVERIFY(!j.BSalvar->isVisibleTo(&j) && !j.BRecuperar->isVisibleTo(&j));
            QCOMPARE(j.Label2->text(), QString());
            QCOMPARE(j.DriveBk->currentIndex(), -1);
            QVERIFY(!j.DriveEscolhido);
        });
    }

    void semVariavelListaVolumesGravaveis() {
        // Without the variable the list comes from the machine's real volumes. It may be empty
        // outside Windows, and then the loop checks nothing.
        qunsetenv("VELMORA_UNIDADES");
        const QList<Unidade> unidades = UnidadesDeCopia();
        for (const Unidade& u : unidades) {
            QVERIFY2(QFileInfo(u.raiz).isWritable(), qPrintable(u.raiz));
            QVERIFY2(u.texto.startsWith(NomeDaUnidade(u.raiz)), qPrintable(u.texto));
#ifdef Q_OS_WIN
            // A drive by its letter, with its label when it has one: "C:", "E:  [PENDRIVE]".
            static const QRegularExpression letra(QStringLiteral("^[A-Z]:(  \\[.+\\])?$"));
            QVERIFY2(letra.match(u.texto).hasMatch(), qPrintable(u.texto));
#endif
        }
#ifdef Q_OS_WIN
        QVERIFY(!unidades.isEmpty()); // the system's drive at least
#endif
    }

    // A second "Salvar" goes to the drive the labels name, over the earlier backup.
    void salvarEmPastaNovaEDepoisPorCima() {
        PastaDeDados pasta(PastaDeDados::demo());
        DialogosTeste dialogos;
        Unidades u;
        janelas().criar();
        QDir().mkpath(u.backup(u.f));
        QFile velho(QDir(u.backup(u.f)).filePath("Pessoal.Txt"));
        QVERIFY(velho.open(QIODevice::WriteOnly));
        velho.write("antigo");
        // Closing flushes the old content to disk before the window saves over it.
        velho.close();
        NaJanelaModal(dialogos, janelas().FTransDados, [&](TFTransDados& j) {
            j.DriveBk->escolher(1);
            j.BSalvar->click();
            QCOMPARE(j.LAviso->text(), kRealizada);
            // Changing a file between the two saves shows that the second one really copies: if it
            // did nothing, the backup would still hold the earlier ArqDescricao.Txt and the loop
            // below would fail.
            pasta.escrever("ArqDescricao.Txt", "mudou\r\n");
            j.BSalvar->click();
            QCOMPARE(j.DriveBk->currentIndex(), 1);
            QCOMPARE(j.LAviso->text(), kRealizada);
        });
        QVERIFY(dialogos.mensagens.isEmpty());
        QVERIFY(!QFileInfo::exists(u.backup(u.e)));
        const QDir backup(u.backup(u.f));
        for (const QString& nome : Listados()) {
            if (nome == "ArqResSeq11.Txt") continue;
            QCOMPARE(Ler(backup.filePath(nome)), pasta.ler(nome));
        }
        QVERIFY(!backup.exists("ArqResSeq11.Txt"));
        QVERIFY(!backup.exists("Manual.Txt"));
        // The 27 listed names less the absent ArqResSeq11.Txt. The count also catches a stray file
        // left beside the copies.
        QCOMPARE(backup.entryList(QDir::Files).size(), 26);
    }

    void salvarQueFalhaDizOArquivo() {
        PastaDeDados pasta(PastaDeDados::demo());
        DialogosTeste dialogos;
        Unidades u;
        janelas().criar();
        // Servicos.Txt, the fourth file, cannot be written there.
        QVERIFY(QDir().mkpath(QDir(u.backup(u.e)).filePath("Servicos.Txt")));
        NaJanelaModal(dialogos, janelas().FTransDados, [&](TFTransDados& j) {
            j.DriveBk->escolher(0);
            j.BSalvar->click();
            // The notice stays empty on failure, and the reason goes to a message instead.
            QCOMPARE(j.LAviso->text(), QString());
        });
        QCOMPARE(dialogos.mensagens.size(), 1);
        QVERIFY(dialogos.mensagens[0].startsWith("A cópia não foi concluída: "));
        QVERIFY(dialogos.mensagens[0].contains("Servicos.Txt"));
        const QDir backup(u.backup(u.e));
        // Files are copied in list order and the first failure stops the run. The three before
        // Servicos.Txt stay in the backup, and ArqQuantPes.Txt, the fifth, is never reached.
        for (const QString nome : {"Pessoal.Txt", "ArqDescricao.Txt", "ArqDiversos.Txt"})
            QCOMPARE(Ler(backup.filePath(nome)), pasta.ler(nome));
        QVERIFY(!backup.exists("ArqQuantPes.Txt"));
    }

    // A complete restore: the files are the backup's, the program ends without its closing
    // save, and the next start reads the restored tables.
    void recuperar() {
        PastaDeDados pasta(PastaDeDados::demo());
        DialogosTeste dialogos;
        Unidades u;
        QVERIFY(QDir().mkpath(u.backup(u.e)));
        for (const QString& nome : Listados())
            if (nome != "ArqResSeq11.Txt")
                QVERIFY(QFile::copy(nome, QDir(u.backup(u.e)).filePath(nome)));
        // The data folder now differs from the backup: clear-all, then one member by hand.
        janelas().criar();
        LimparTodosArquivos();
        // This change is in memory only. A closing save would put 777 on disk, which is what the
        // check after Fechar would detect.
        VetPes[1] = TipoPes{"777", "Depois do backup", "1", {}};
        // Taken after the clearing, so the later comparison shows whether the restore itself left
        // a temporary file or removed an entry.
        const QStringList antes = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        NaJanelaModal(dialogos, janelas().FTransDados, [&](TFTransDados& j) {
            j.DriveBk->escolher(0);
            j.BRecuperar->click();
            QCOMPARE(j.LAviso->text(), kRealizada);
        });
        QCOMPARE(dialogos.mensagens,
                 QStringList{"A aplicação será terminada para que o programa reconheça os\n"
                             "dados recuperados. Reinicie o programa em seguida"});
        QVERIFY(dialogos.encerrado);
        // Even if the main window closed now, it would write nothing over the restored files.
        janelas().FPrincipal->Mostrar();
        janelas().FPrincipal->Fechar();
        for (const QString& nome : Listados())
            if (nome != "ArqResSeq11.Txt")
                QCOMPARE(pasta.ler(nome), Ler(QDir(u.backup(u.e)).filePath(nome)));
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes);
        // Creating the windows again stands for a restart: the tables are read from disk, and slot
        // 1 goes from 777 in memory back to the backup's 101.
        janelas().destruir();
        janelas().criar();
        QCOMPARE(VetPes[1].Numero, QStringLiteral("101"));
        QCOMPARE(VetServ[4].NomeServ, QStringLiteral("MONITORAMENTO"));
    }

    // A restore that cannot be complete changes nothing and the program goes on.
    void recuperarRecusadoOuFalho_data() {
        // The case name selects how the folders are prepared, the second column is how the message
        // must begin, and the third lists fragments that must all appear in it.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QStringList>("nomes");
        QTest::newRow("sem backup") << "vazio"
                                    << "Não há cópia de segurança em " << QStringList{};
        QTest::newRow("incompleto")
            << "faltam"
            << "A cópia de segurança em "
            << QStringList{"Pessoal.Txt, ArqResSv5.Txt", "está incompleta", "Nada foi recuperado"};
        // The platform's text stands alone inside the window's own sentence.
        QTest::newRow("ilegível no meio")
            << "ilegivel"
            << "A recuperação não foi feita: "
            << QStringList{"ArqResSv5.Txt não pôde ser lido (há uma pasta com esse nome).",
                           "não foram alterados"};
        QTest::newRow("não gravável no meio")
            << "gravacao"
            << "A recuperação não foi feita: "
            << QStringList{
                   "ArqResSv9.Txt: há uma pasta com esse nome. Os dados não foram alterados."};
    }
    void recuperarRecusadoOuFalho() {
        QFETCH(QString, caso);
        QFETCH(QString, inicio);
        QFETCH(QStringList, nomes);
        PastaDeDados pasta(PastaDeDados::demo());
        DialogosTeste dialogos;
        Unidades u;
        const QDir backup(u.backup(u.e));
        if (caso != "vazio") {
            QVERIFY(QDir().mkpath(backup.path()));
            // The chain short-circuits: a name is copied only if the backup lacks it and the data
            // folder has it, so ArqResSeq11.Txt is skipped.
            for (const QString& nome : Listados())
                backup.exists(nome) || !QFile::exists(nome) ||
                    QFile::copy(nome, backup.filePath(nome));
            // The current data is made different from the backup, so even one restored file would
            // show. The loop also creates ArqResSeq11.Txt, which has to be removed again.
            for (const QString& nome : Listados()) pasta.escrever(nome, "dados de agora\r\n");
            QFile::remove("ArqResSeq11.Txt");
        }
        if (caso == "faltam") {
            QFile::remove(backup.filePath("Pessoal.Txt"));
            QFile::remove(backup.filePath("ArqResSv5.Txt"));
        } else if (caso == "ilegivel") {
            // The file goes first, since mkdir fails while its name is taken.
            QFile::remove(backup.filePath("ArqResSv5.Txt"));
            QVERIFY(backup.mkdir("ArqResSv5.Txt"));
        } else if (caso == "gravacao") {
            // A file late in the list cannot be written in the data folder.
            QVERIFY(QDir().mkdir(NomeTemporario("ArqResSv9.Txt")));
        }
        janelas().criar();
        // Drops anything reported while the windows started on these placeholder texts, so the
        // count of one below concerns the restore alone.
        dialogos.mensagens.clear();
        QMap<QString, QByteArray> antes;
        // Read after the start-up, so a difference found later can only come from the restore
        // attempt.
        for (const QString& n : Listados()) antes[n] = pasta.ler(n);
        const QStringList entradas = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        NaJanelaModal(dialogos, janelas().FTransDados, [&](TFTransDados& j) {
            j.DriveBk->escolher(0);
            j.BRecuperar->click();
            QCOMPARE(j.LAviso->text(), QString());
        });
        QCOMPARE(dialogos.mensagens.size(), 1);
        QVERIFY2(dialogos.mensagens[0].startsWith(inicio), qPrintable(dialogos.mensagens[0]));
        for (const QString& trecho : nomes)
            QVERIFY2(dialogos.mensagens[0].contains(trecho), qPrintable(dialogos.mensagens[0]));
        QVERIFY(!dialogos.encerrado);
        for (const QString& n : Listados()) QCOMPARE(pasta.ler(n), antes[n]);
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entradas);
    }

    void escManualEFundo() {
        PastaDeDados pasta(PastaDeDados::demo());
        DialogosTeste dialogos;
        Unidades u;
        janelas().criar();
        // One handler for each of the two openings below. Closing the manual at once lets the
        // modal call return.
        dialogos.aoAbrir("FManual", [](Janela& m) { m.Fechar(); });
        dialogos.aoAbrir("FManual", [](Janela& m) { m.Fechar(); });
        NaJanelaModal(dialogos, janelas().FTransDados, [&](TFTransDados& j) {
            j.Button1->click();
            QCOMPARE(CodManual, QStringLiteral("018"));
            // Cleared so that the background click has to set the code itself and cannot pass on
            // the button's value.
            CodManual.clear();
            QTest::mouseClick(&j, Qt::LeftButton, {}, QPoint(560, 120));
            QCOMPARE(CodManual, QStringLiteral("018"));
            // Escape goes to the drive list, not the window, so it must close the window even when
            // a child control receives the key.
            QTest::keyClick(j.DriveBk, Qt::Key_Escape);
            QVERIFY(!j.aberta());
        });
        QCOMPARE(dialogos.janelasAbertas, (QStringList{"FTransDados", "FManual", "FManual"}));
    }
};

// The class is declared in this source file, so the moc output has to be included after it for the
// test to link.
QTEST_MAIN(TstTransDados)
#include "tst_transdados.moc"
