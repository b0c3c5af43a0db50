// The runner's actions reach the program's controls through the same events a person's
// actions raise: a script drives a set of controls added to the main window, and the handlers
// they would call are recorded in order.

#include "Executor.h"
#include "apoio/PastaDeDados.h"
#include "app/Janelas.h"
#include "app/UPrincipal.h"
#include "widgets/Controles.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Records the keys pressed in a widget.
class Teclas : public QObject {
public:
    // The list is held by reference, so it must outlive the widget being watched; the filter
    // itself is freed with its parent.
    Teclas(QStringList& registro, QObject* pai) : QObject(pai), m_registro(registro) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress)
            m_registro << QStringLiteral("tecla %1: %2")
                              .arg(objeto->objectName())
                              .arg(static_cast<QKeyEvent*>(evento)->key(), 0, 16);
        // False lets the key go on to the widget, so recording it doesn't change what the control
        // does with it.
        return false;
    }

private:
    QStringList& m_registro;
};

} // namespace

class TstExecutorRoteiro : public QObject {
    Q_OBJECT
private slots:
    void acoesChegamAosControles() {
        QTemporaryDir saida;
        // The run changes the working folder; it is put back at the end, so that later code
        // doesn't work in a folder the run has left behind.
        const QString anterior = QDir::currentPath();
        Configuracao config;
        config.roteiro = QStringLiteral("controles.txt");
        config.inicial = saida.path();
        config.fixtures = QStringLiteral(VELMORA_FIXTURES);
        config.demo = QStringLiteral(VELMORA_DEMO);
        // Each control line exercises one kind of control. The field is expected to drop the Ł, so
        // "aŁb" reads back as "ab"; positions count from 0, so item 2 of the list with an empty
        // text, A and B is "B".
        const Leitura leitura = LerRoteiro(QStringLiteral(R"(
pasta dados-exemplo
iniciar
texto ETeste "aŁb"
confere ETeste "ab"
clicar ETeste
escolher CBTeste 2
confere CBTeste "B"
despejar CBTeste lista.txt
celula SGTeste 1 1 "x y"
confere SGTeste 1 1 "x y"
atual SGTeste 2 2
tecla SGTeste F2
duplo SGTeste
duplo SGTeste 0 1
tecla ETecla F3
duplo LBTeste 0 1
atual LBTeste 0 0
confere LBTeste "um"
opcao RGTeste 1
confere RGTeste "B"
confere-visivel RGTeste_2 nao
confere-ativo BDesativado nao
forcar clicar BDesativado
confere FPrincipal.SGOculta 1 1 "z"
despejar FPrincipal.SGTeste sub/grade.txt
sair
)"));
        QCOMPARE(leitura.erro, QString());

        // Declared before the executor and filled through references by every handler below, so it
        // has to live until the windows are destroyed.
        QStringList registro;
        Executor executor(config, leitura.linhas);
        // The controls can only be added once the main window exists and must be there before the
        // script names them, so they are created in this hook and not before the run.
        executor.depoisDeCriar = [&] {
            QWidget* pagina = janelas().FPrincipal->TSInicio;
            // The handlers keep a copy of this function, which still refers to registro; they
            // therefore stay valid after the hook returns.
            auto anotar = [&](const QString& texto) { registro << texto; };

            auto* campo = new CampoTexto(QStringLiteral("ETeste"), pagina);
            connect(campo, &CampoTexto::clicado, [=] { anotar(QStringLiteral("clicado")); });
            connect(campo, &CampoTexto::saiu, [=] { anotar("saiu " + campo->text()); });

            auto* lista = new CaixaLista(QStringLiteral("CBTeste"), pagina);
            connect(lista, &CaixaLista::aberta, [=] {
                anotar(QStringLiteral("aberta"));
                // The items exist only after the list is opened, so choosing item 2 works only if
                // the runner raises the opening first. Clearing keeps a second opening from
                // doubling them.
                lista->clear();
                lista->addItems({QString(), QStringLiteral("A"), QStringLiteral("B")});
            });
            connect(lista, &CaixaLista::escolhido, [=](int i) {
                anotar(QStringLiteral("escolhido %1 %2").arg(i).arg(lista->currentText()));
            });

            // Four columns by three rows, and cells are addressed column first: the script's "1 1"
            // is the first cell outside the fixed row and column, while "0 1" lies in the fixed
            // column.
            auto* sg = new StringGrid(QStringLiteral("SGTeste"), 4, 3, janelas().FPrincipal);
            sg->setFixedCols(1);
            sg->setFixedRows(1);
            sg->setEditavel(true);
            sg->setCell(0, 0, QStringLiteral("Nº"));
            auto* grade = new Grade(sg, pagina);
            connect(grade, &Grade::clique,
                    [=](int c, int r) { anotar(QStringLiteral("clique %1 %2").arg(c).arg(r)); });
            connect(grade, &Grade::editada, [=](int c, int r, const QString& t) {
                anotar(QStringLiteral("editada %1 %2 %3").arg(c).arg(r).arg(t));
            });
            connect(grade, &Grade::tecla,
                    [=](int k) { anotar(QStringLiteral("tecla grade %1").arg(k, 0, 16)); });
            connect(grade, &Grade::duploClique,
                    [=](int c, int r) { anotar(QStringLiteral("duplo %1 %2").arg(c).arg(r)); });

            auto* campoTecla = new QLineEdit(pagina);
            campoTecla->setObjectName(QStringLiteral("ETecla"));
            // Parented to the field it watches, so the two are freed together.
            campoTecla->installEventFilter(new Teclas(registro, campoTecla));

            auto* lb = new QListWidget(pagina);
            lb->setObjectName(QStringLiteral("LBTeste"));
            lb->addItems({QStringLiteral("um"), QStringLiteral("dois")});
            connect(lb, &QListWidget::itemDoubleClicked,
                    [=](QListWidgetItem* i) { anotar("duplo lista " + i->text()); });
            connect(lb, &QListWidget::itemClicked,
                    [=](QListWidgetItem* i) { anotar("clique lista " + i->text()); });

            auto* grupo = new GrupoOpcoes(
                QStringLiteral("RGTeste"), QStringLiteral("Grupo"),
                {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, pagina);
            // The hidden third item is what the script's RGTeste_2 line checks: an item is found
            // by the group's name and its position.
            grupo->setItemVisivel(2, false);
            connect(grupo, &GrupoOpcoes::clicado,
                    [=](int i) { anotar(QStringLiteral("opcao %1").arg(i)); });

            auto* botao = new QPushButton(QStringLiteral("Desativado"), pagina);
            botao->setObjectName(QStringLiteral("BDesativado"));
            // Disabled, so a plain click would raise nothing; the entry "botao desativado" can
            // come only from the line with forcar.
            botao->setEnabled(false);
            connect(botao, &QPushButton::clicked,
                    [=] { anotar(QStringLiteral("botao desativado")); });

            // No Grade shows this one, so it has no widget to be found by; the script reaches its
            // cells through the window's name, FPrincipal.SGOculta.
            auto* oculta = new StringGrid(QStringLiteral("SGOculta"), 2, 2, janelas().FPrincipal);
            oculta->setCell(1, 1, QStringLiteral("z"));
        };
        QCOMPARE(executor.executar(), 0);
        // The record is compared only after the windows are gone, so an extra event raised while
        // they close would fail the test too.
        janelas().destruir();
        QDir::setCurrent(anterior);

        // One script line may leave several entries: texto clicks, types and leaves the field,
        // giving "clicado" and "saiu ab". duplo without a cell uses the current one, which atual
        // had set to 2 2, and a double click in a grid is preceded by its click. Lines that only
        // check or dump leave none.
        const QStringList esperado{"clicado",
                                   "saiu ab",
                                   "clicado",
                                   "aberta",
                                   "escolhido 2 B",
                                   "clique 1 1",
                                   "editada 1 1 x y",
                                   "clique 2 2",
                                   QStringLiteral("tecla grade %1").arg(Qt::Key_F2, 0, 16),
                                   "clique 2 2",
                                   "duplo 2 2",
                                   "clique 0 1",
                                   "duplo 0 1",
                                   QStringLiteral("tecla ETecla: %1").arg(Qt::Key_F3, 0, 16),
                                   "duplo lista dois",
                                   "clique lista um",
                                   "opcao 1",
                                   "botao desativado"};
        QCOMPARE(registro, esperado);

        auto ler = [&](const QString& nome) {
            QFile f(QDir(saida.path()).filePath(nome));
            // A file that wasn't written reads as an empty text, so the comparison below reports
            // it.
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        QCOMPARE(ler("lista.txt"), QStringLiteral("\nA\nB\n"));
        // Three lines of four cells parted by tabs, "x y" in column 1 of row 1. Nothing here
        // creates the folder sub, so the dump has to.
        QCOMPARE(ler("sub/grade.txt"), QStringLiteral("Nº\t\t\t\n\tx y\t\t\n\t\t\t\n"));
    }
};

QTEST_MAIN(TstExecutorRoteiro)
#include "tst_executor_roteiro.moc"
