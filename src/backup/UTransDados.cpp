/*
 * Lets the user choose a drive and then copies the data files to it or brings them back.
 * FormActivate resets the window, and DriveBkChange records the chosen root in m_raiz, sets
 * DriveEscolhido and reveals the two action buttons. Both actions check the choice and the
 * permission to write, then run through Copiar, which shows the waiting text and the outcome. A
 * restore also reads the backup and asks before it replaces anything, and finishes by marking the
 * data files as not read and ending the program.
 */
#include "backup/UTransDados.h"

#include "data/Arquivos.h"
#include "data/CopiaDeSeguranca.h"
#include "data/UGlobal.h"
#include "widgets/Controles.h"
#include "widgets/Dialogos.h"
#include "widgets/Navegacao.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kAguarde = QStringLiteral("Aguarde alguns instantes ...");
const QString kRealizada = QStringLiteral("Cópia realizada. Clicar em [ Sair ]");

QString Nativo(const QString& caminho) {
    return QDir::toNativeSeparators(caminho);
}

} // namespace

TFTransDados::TFTransDados() : Janela(QStringLiteral("TFTransDados")) {
    setWindowTitle(QStringLiteral("Formulário para transportar dados"));
    setFixedSize(604, 294);
    CriarInstrucoes();
    CriarEscolha();
    CriarAviso();
    // The last control is created before the event filter is installed, because findChildren
    // returns just the widgets that exist at that moment. A control created after that loop would
    // not pass its keys through eventFilter.
    BSair = NovoBotao(QStringLiteral("BSair"), QStringLiteral("Sair"), this);
    BSair->setGeometry(508, 256, 84, 26);

    // The window sees the keys before its controls.
    for (QWidget* filho : findChildren<QWidget*>()) filho->installEventFilter(this);

    Ligar(DriveBk, &CaixaLista::aberta, this, [this] { DriveBkDropDown(); });
    Ligar(DriveBk, &CaixaLista::escolhido, this, [this] { DriveBkChange(); });
    Ligar(BSalvar, &QPushButton::clicked, this, [this] { BSalvarClick(); });
    Ligar(BRecuperar, &QPushButton::clicked, this, [this] { BRecuperarClick(); });
    Ligar(BSair, &QPushButton::clicked, this, [this] { BSairClick(); });
    Ligar(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TFTransDados::CriarInstrucoes() {
    QFont azul = font();
    azul.setItalic(true);
    azul.setPointSizeF(8.5); // each instruction on one line of the window
    Label1 = NovoRotulo(QStringLiteral("Label1"),
                        QStringLiteral("- se for SALVAR, selecione o local onde FICARÁ o backup. "
                                       "Depois clique no botão  [ SALVAR ]"),
                        this);
    Label5 = NovoRotulo(QStringLiteral("Label5"),
                        QStringLiteral("- se for RECUPERAR, selecione o local onde ESTÁ o backup. "
                                       "Depois clique no botão [ RECUPERAR ]"),
                        this);
    for (QLabel* l : {Label1, Label5}) {
        l->setFont(azul);
        l->setStyleSheet(QStringLiteral("color: blue;"));
    }
    Label1->setGeometry(12, 44, 580, 20);
    Label5->setGeometry(12, 66, 580, 20);
    Button1 = NovoBotao(QStringLiteral("Button1"), QStringLiteral("Manual"), this);
    Button1->setGeometry(508, 10, 84, 26);
}

// The drive chooser, and under it where each action goes with its button.
void TFTransDados::CriarEscolha() {
    DriveBk = new CaixaLista(QStringLiteral("DriveBk"), this);
    DriveBk->setGeometry(12, 100, 340, 26);
    QFont negrito = font();
    negrito.setBold(true);
    // Both labels start empty and get their text in DriveBkChange, once there is a drive to name.
    Label2 = NovoRotulo(QStringLiteral("Label2"), QString(), this);
    Label3 = NovoRotulo(QStringLiteral("Label3"), QString(), this);
    for (QLabel* l : {Label2, Label3}) l->setFont(negrito);
    Label2->setGeometry(12, 140, 460, 22);
    Label3->setGeometry(12, 172, 460, 22);
    BSalvar = NovoBotao(QStringLiteral("BSalvar"), QStringLiteral("Salvar"), this);
    BSalvar->setGeometry(488, 138, 104, 26);
    BRecuperar = NovoBotao(QStringLiteral("BRecuperar"), QStringLiteral("Recuperar"), this);
    BRecuperar->setGeometry(488, 170, 104, 26);
}

// Where the waiting and completion texts are shown, in red 15-point type.
void TFTransDados::CriarAviso() {
    LAviso = NovoRotulo(QStringLiteral("LAviso"), QString(), this);
    QFont aviso = font();
    aviso.setPointSize(15);
    LAviso->setFont(aviso);
    LAviso->setStyleSheet(QStringLiteral("color: red;"));
    LAviso->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LAviso->setWordWrap(true);
    LAviso->setGeometry(100, 200, 400, 86);
}

// Catches Esc while a child control has the focus. Returning true consumes the key, so the control
// does not act on it as well and it does not travel on to keyPressEvent. Other keys and events
// follow the normal path.
bool TFTransDados::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        Despachar([this] { FormKeyDown(Qt::Key_Escape); });
        return true;
    }
    return Janela::eventFilter(objeto, evento);
}

void TFTransDados::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    // The key code is copied into the lambda, which therefore does not depend on the event object.
    // Esc comes this way when the window itself has the focus, since the filter is installed on
    // its children.
    Despachar([this, tecla] { FormKeyDown(tecla); });
    Janela::keyPressEvent(evento);
}

// A press on a control that accepts it does not get here, so this answers clicks on the free area
// of the window, which open the manual.
void TFTransDados::mousePressEvent(QMouseEvent* evento) {
    Janela::mousePressEvent(evento);
    Despachar([this] { FormMouseDown(); });
}

// Brings the window back to the state before a choice: no root, no texts and both action buttons
// hidden. DriveEscolhido and m_raiz are reset together, as the flag tells the actions that the
// root can be used.
void TFTransDados::FormActivate() {
    DriveEscolhido = false;
    m_raiz.clear();
    Label2->clear();
    Label3->clear();
    Aviso(QString());
    BSalvar->hide();
    BRecuperar->hide();
    PreencherUnidades();
    // Comes after the filling, because a list can select its first entry by itself when it is
    // filled. DriveBkChange ignores the index -1.
    DriveBk->setCurrentIndex(-1);
}

void TFTransDados::PreencherUnidades() {
    // Emptying and refilling the list would otherwise look like a choice of drive. Each entry
    // carries the root as its data, which the other methods read instead of the displayed text.
    QSignalBlocker bloqueio(DriveBk);
    DriveBk->clear();
    for (const Unidade& u : UnidadesDeCopia()) DriveBk->addItem(u.texto, u.raiz);
}

void TFTransDados::DriveBkDropDown() {
    // Drives come and go while the window is open; the chosen one stays chosen.
    const QString atual = DriveBk->currentData().toString();
    PreencherUnidades();
    // The entry is found by its root and not by its position, which can shift: if the second of
    // two drives was chosen and the first is removed, the chosen one moves from index 1 to 0. The
    // root has to be read before PreencherUnidades empties the list.
    DriveBk->setCurrentIndex(atual.isEmpty() ? -1 : DriveBk->findData(atual));
}

void TFTransDados::DriveBkChange() {
    if (DriveBk->currentIndex() < 0) return;
    m_raiz = DriveBk->currentData().toString();
    DriveEscolhido = true;
    Aviso(QString()); // the result of a copy to another drive is not this drive's
    // For display only; the copies work with m_raiz itself.
    const QString raiz = NomeDaUnidade(m_raiz);
    Label2->setText(QStringLiteral("Os dados serão copiados para o drive ==>    ") + raiz);
    Label3->setText(QStringLiteral("Os dados serão trazidos do drive <=====    ") + raiz);
    BSalvar->show();
    BRecuperar->show();
}

void TFTransDados::Aviso(const QString& texto) {
    LAviso->setText(texto);
    // setText alone just schedules a repaint, which would wait for the event loop while the copy
    // keeps it busy.
    LAviso->repaint(); // seen while the files are being copied
}

// The function passed in returns the names it did not copy. An empty list gives the plain
// completion text; two names add a second line with both, separated by a comma. An exception is
// passed on after the waiting text is removed, so the caller's remaining steps do not run.
void TFTransDados::Copiar(const std::function<QStringList()>& copia) {
    Aviso(kAguarde);
    QStringList ausentes;
    try {
        ausentes = copia();
    } catch (...) {
        Aviso(QString()); // the copy did not end: no completion text
        throw;
    }
    if (ausentes.isEmpty())
        Aviso(kRealizada);
    else
        Aviso(kRealizada + QStringLiteral("\nNão copiados: ") +
              ausentes.join(QStringLiteral(", ")));
}

void TFTransDados::BSalvarClick() {
    if (!DriveEscolhido) {
        Dialogos::atual().mensagem(
            QStringLiteral("      Primeiramente escolha o local da cópia Backup\n"
                           "      Depois clique novamente no botão [Salvar]"));
        return;
    }
    if (!MostrarResultado(PodeGravar({})))
        return; // a copy that only consults writes no backup either
    Copiar([this] { return SalvarDados(m_raiz); });
}

// Asks and returns the answer, changing nothing. In the date format, MM is the month and mm the
// minutes, so their case matters.
bool TFTransDados::ConfirmarRecuperacao(const QDateTime& data) {
    return Dialogos::atual().pergunta(
        QStringLiteral("Os dados atuais serão substituídos pela cópia de segurança da unidade %1, "
                       "com arquivos de %2.\nOs dados atuais serão guardados antes numa pasta "
                       "dentro da pasta de dados.\nDeseja recuperar a cópia?")
            .arg(NomeDaUnidade(m_raiz), data.toString(QStringLiteral("dd/MM/yyyy hh:mm"))));
}

void TFTransDados::BRecuperarClick() {
    if (!DriveEscolhido) {
        Dialogos::atual().mensagem(
            QStringLiteral("      Selecione o local onde está  a cópia Backup.\n"
                           " Depois clique  novamente no  botão  [Recuperar]"));
        return;
    }
    // A data file that did not load does not stop a restore, which is its cure; a copy that
    // only consults restores nothing.
    if (!MostrarResultado(PodeGravar({}))) return;
    // Read and checked whole before the question: a damaged backup changes nothing.
    const CopiaEncontrada copia = LerCopia(m_raiz);
    // No file has been replaced up to this point, so answering No leaves the current data as it
    // was.
    if (!ConfirmarRecuperacao(copia.data)) return;
    // Declared outside the lambda because Copiar hands back no value; RecuperarDados fills it with
    // the place where the earlier data was kept, for the message below. If the restore throws,
    // Copiar passes the exception on and neither the marking nor the end of the program is
    // reached.
    QString guardados;
    Copiar([&] {
        guardados = RecuperarDados(copia);
        return copia.ausentes;
    });
    // The tables in memory are those of before the restore: nothing may write them back.
    for (const QString& nome : ArquivosDeDados()) MarcarNaoLido(nome);
    // Shown after the files are marked, so the old tables are already barred from being written
    // while the message is open, and before the program ends, as the user needs to read where the
    // earlier data is.
    Dialogos::atual().mensagem(
        QStringLiteral("Os dados de antes da recuperação foram guardados em %1\n")
            .arg(Nativo(guardados)) +
        QStringLiteral("A aplicação será terminada para que o programa reconheça os\n"
                       "dados recuperados. Reinicie o programa em seguida"));
    Dialogos::atual().encerrarPrograma();
}

void TFTransDados::BSairClick() {
    Fechar();
}

// Both eventFilter and keyPressEvent lead here. Esc does the same as the "Sair" button, and other
// keys are ignored.
void TFTransDados::FormKeyDown(int tecla) {
    if (tecla == Qt::Key_Escape) BSairClick();
}

void TFTransDados::FormMouseDown() {
    Button1Click();
}

// Opens the manual at this window's section, for the button and, through FormMouseDown, for a
// click on the window.
void TFTransDados::Button1Click() {
    AbrirManual(QStringLiteral("018"));
}
