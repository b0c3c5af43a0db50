/*
 * Copies the data files to a backup folder on a chosen drive and brings them back. The file work
 * is in free functions that report failure by throwing ErroVelmora with a complete message; the
 * window runs them through Copiar, which shows the waiting and completion texts. Choosing a drive
 * sets m_raiz and reveals the two action buttons, and both actions derive the same folder from it.
 * A restore is checked for completeness before it writes, and ends the program afterwards because
 * the tables in memory no longer match the files.
 */
#include "app/UTransDados.h"

#include "data/ArquivoTexto.h"
#include "data/Arquivos.h"
#include "data/Erros.h"
#include "data/GravacaoConjunta.h"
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

// The file of the data folder (the working folder) with this name.
QString NaPastaDeDados(const QString& nome) {
    return QDir::current().filePath(nome);
}

// mkpath creates the missing parent folders too and succeeds when the folder already exists, so a
// second backup to the same drive passes here.
void CriarPasta(const QString& pasta) {
    if (!QDir().mkpath(pasta))
        throw ErroVelmora(QStringLiteral("Não foi possível criar a pasta %1").arg(Nativo(pasta)));
}

// quando is the caller's message, with %1 for the path and %2 for the platform's error text. Both
// are filled in by one arg call, so a percent sign and digit inside the path are not taken for a
// marker.
QByteArray LerDaCopia(const QString& caminho, const QString& quando) {
    try {
        return LerArquivoBruto(caminho);
    } catch (const ErroVelmora& erro) {
        throw ErroVelmora(quando.arg(Nativo(caminho), erro.textoDaPlataforma()));
    }
}

} // namespace

// A root of /media/disco gives /media/disco/Velmora/Backup. Saving and restoring both go through
// here, so they agree on the place.
QString PastaDeBackup(const QString& raiz) {
    return QDir(raiz).filePath(QStringLiteral("Velmora/Backup"));
}

// Gives 27 names: 5 fixed ones and two series numbered 1 to 11, each number once. The order is
// that of the copying and of the names in the messages.
QStringList ArquivosDaCopia() {
    QStringList nomes{QStringLiteral("Pessoal.Txt"), QStringLiteral("ArqDescricao.Txt"),
                      QStringLiteral("ArqDiversos.Txt"), QStringLiteral("Servicos.Txt"),
                      QStringLiteral("ArqQuantPes.Txt")};
    for (int n : {1, 2, 7, 3, 8, 4, 9, 5, 10, 6, 11})
        nomes << QStringLiteral("ArqResSeq%1.Txt").arg(n);
    for (int n : {1, 6, 2, 7, 3, 8, 4, 9, 5, 10, 11})
        nomes << QStringLiteral("ArqResSv%1.Txt").arg(n);
    return nomes;
}

// Copies file by file and throws at the first one that cannot be read or written. Names absent
// from the data folder are not an error: they are skipped and returned for the completion text.
QStringList SalvarDados(const QString& destino) {
    CriarPasta(destino);
    QStringList ausentes;
    for (const QString& nome : ArquivosDaCopia()) {
        const QString origem = NaPastaDeDados(nome);
        if (!QFileInfo::exists(origem)) {
            ausentes << nome; // ArqResSeq11.Txt, which no operation creates
            continue;
        }
        const QByteArray bytes = LerDaCopia(
            origem, QStringLiteral("A cópia não foi concluída: %1 não pôde ser lido (%2)."));
        const QString alvo = QDir(destino).filePath(nome);
        try {
            GravarArquivoBruto(alvo, bytes);
        } catch (const ErroVelmora& erro) {
            throw ErroVelmora(
                QStringLiteral("A cópia não foi concluída: %1 não pôde ser gravado (%2).")
                    .arg(Nativo(alvo), erro.textoDaPlataforma()));
        }
    }
    return ausentes;
}

// Compares the backup with what the data folder holds now. A file missing from both is not
// counted, so the lack of ArqResSeq11.Txt on both sides does not stop a restore.
QStringList FaltasNaCopia(const QString& origem) {
    QStringList faltas;
    for (const QString& nome : ArquivosDaCopia())
        if (QFileInfo::exists(NaPastaDeDados(nome)) &&
            !QFileInfo::exists(QDir(origem).filePath(nome)))
            faltas << nome;
    return faltas;
}

QStringList RecuperarDados(const QString& origem) {
    // Everything is read before anything is written, and the writes land together.
    QStringList ausentes, nomes;
    // Runs parallel to nomes: conteudos[i] holds the bytes of nomes[i], so both lists grow
    // together in the loop. The whole backup is held in memory before the first write.
    QList<QByteArray> conteudos;
    // ArqResSeq11.Txt, which the program neither writes nor reads, is not brought back: the
    // operation lands through the data layer's journal, which names only the data files.
    const QStringList dados = ArquivosDeDados();
    for (const QString& nome : ArquivosDaCopia()) {
        const QString caminho = QDir(origem).filePath(nome);
        // A file is brought back only if the backup has it and it is a data file; the other names
        // go into the returned list.
        if (!QFileInfo::exists(caminho) || !dados.contains(nome)) {
            ausentes << nome;
            continue;
        }
        nomes << nome;
        conteudos << LerDaCopia(caminho, QStringLiteral("A recuperação não foi feita: %1 não "
                                                        "pôde ser lido (%2). Os dados não foram "
                                                        "alterados."));
    }
    try {
        // The names are relative, so the writes go to the working folder. If one of them throws,
        // gravacao is destroyed without concluir(), and the message's statement that the data were
        // not changed rests on that.
        GravacaoConjunta gravacao;
        for (qsizetype i = 0; i < nomes.size(); ++i) GravarArquivoBruto(nomes[i], conteudos[i]);
        gravacao.concluir();
    } catch (const ErroVelmora& erro) {
        throw ErroVelmora(QStringLiteral("A recuperação não foi feita: %1. Os dados não foram "
                                         "alterados.")
                              .arg(erro.mensagem()));
    }
    return ausentes;
}

TFTransDados::TFTransDados() : Janela(QStringLiteral("TFTransDados")) {
    setWindowTitle(QStringLiteral("Formulário para transportar dados"));
    setFixedSize(604, 294);
    CriarInstrucoes();
    CriarEscolha();
    CriarAviso();
    BSair = NovoBotao(QStringLiteral("BSair"), QStringLiteral("Sair"), this);
    // The right-hand buttons end at x = 592 (508 + 84 here, 488 + 104 for the two action buttons),
    // 12 short of the fixed width of 604, which equals the left margin.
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
    // Both labels start empty; DriveBkChange writes the chosen drive into them.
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
    // The completion text may carry a list of file names, which needs more than one line.
    LAviso->setWordWrap(true);
    LAviso->setGeometry(100, 200, 400, 86);
}

// Catches Escape whichever filtered control has the focus. Returning true ends the event there, so
// the control does not also act on it; other events go on to the base class.
bool TFTransDados::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        Despachar([this] { FormKeyDown(Qt::Key_Escape); });
        return true;
    }
    return Janela::eventFilter(objeto, evento);
}

void TFTransDados::keyPressEvent(QKeyEvent* evento) {
    // The key is copied out, so the dispatched lambda does not depend on the event object.
    const int tecla = evento->key();
    Despachar([this, tecla] { FormKeyDown(tecla); });
    Janela::keyPressEvent(evento);
}

// A press that no control takes for itself, such as one on the window's background, reaches this
// handler and opens the manual through FormMouseDown.
void TFTransDados::mousePressEvent(QMouseEvent* evento) {
    Janela::mousePressEvent(evento);
    Despachar([this] { FormMouseDown(); });
}

// Each activation starts with no drive chosen, whatever was chosen before: flag, root, labels and
// notice are cleared, and the action buttons stay hidden until DriveBkChange shows them.
void TFTransDados::FormActivate() {
    DriveEscolhido = false;
    m_raiz.clear();
    Label2->clear();
    Label3->clear();
    Aviso(QString());
    BSalvar->hide();
    BRecuperar->hide();
    PreencherUnidades();
    // Cleared after the filling, so a drive that the filling made current does not stay chosen.
    DriveBk->setCurrentIndex(-1);
}

void TFTransDados::PreencherUnidades() {
    // Refilling changes the current item several times; with the signals blocked, none of that is
    // taken for a choice by the user.
    QSignalBlocker bloqueio(DriveBk);
    DriveBk->clear();
    // The root travels as the item's data beside the text shown, and DriveBkChange reads it back
    // from there.
    for (const Unidade& u : UnidadesDeCopia()) DriveBk->addItem(u.texto, u.raiz);
}

void TFTransDados::DriveBkDropDown() {
    // Drives come and go while the window is open; the chosen one stays chosen.
    const QString atual = DriveBk->currentData().toString();
    PreencherUnidades();
    // The drive is found again by its root, not by its position. If it was third and the first
    // drive has gone, findData returns 1 instead of 2; if it has gone itself, the result is -1 and
    // nothing is selected.
    DriveBk->setCurrentIndex(atual.isEmpty() ? -1 : DriveBk->findData(atual));
}

void TFTransDados::DriveBkChange() {
    // Without a current item there is no root to take, so the earlier state is kept.
    if (DriveBk->currentIndex() < 0) return;
    m_raiz = DriveBk->currentData().toString();
    DriveEscolhido = true;
    const QString raiz = NomeDaUnidade(m_raiz);
    Label2->setText(QStringLiteral("Os dados serão copiados para o drive ==>    ") + raiz);
    Label3->setText(QStringLiteral("Os dados serão trazidos do drive <=====    ") + raiz);
    BSalvar->show();
    BRecuperar->show();
}

void TFTransDados::Aviso(const QString& texto) {
    LAviso->setText(texto);
    // setText only schedules a paint, and the copy keeps the event loop busy until it ends.
    // repaint draws the text at once.
    LAviso->repaint(); // seen while the files are being copied
}

// Runs the given copy to its end before returning, between the waiting and the completion text.
// The function returns the names it did not copy, which are listed under the completion text; with
// an empty list that text stands alone.
void TFTransDados::Copiar(const std::function<QStringList()>& copia) {
    Aviso(kAguarde);
    QStringList ausentes;
    try {
        ausentes = copia();
    } catch (...) {
        Aviso(QString()); // the copy did not end: no completion text
        // The exception goes on unchanged, so its message still reaches whoever handles errors for
        // the click.
        throw;
    }
    if (ausentes.isEmpty())
        Aviso(kRealizada);
    else
        Aviso(kRealizada + QStringLiteral("\nNão copiados: ") +
              ausentes.join(QStringLiteral(", ")));
}

void TFTransDados::BSalvarClick() {
    // BSalvar is hidden until a drive is chosen; the flag guards the action itself as well,
    // because m_raiz is empty until then.
    if (!DriveEscolhido) {
        Dialogos::atual().mensagem(
            QStringLiteral("      Primeiramente escolha o local da cópia Backup\n"
                           "      Depois clique novamente no botão [Salvar]"));
        return;
    }
    Copiar([this] { return SalvarDados(PastaDeBackup(m_raiz)); });
}

void TFTransDados::BRecuperarClick() {
    if (!DriveEscolhido) {
        Dialogos::atual().mensagem(
            QStringLiteral("      Selecione o local onde está  a cópia Backup.\n"
                           " Depois clique  novamente no  botão  [Recuperar]"));
        return;
    }
    const QString origem = PastaDeBackup(m_raiz);
    // The folder is tested before its files. Otherwise a drive without a backup would be reported
    // as an incomplete one, with a long list of missing names.
    if (!QFileInfo(origem).isDir()) {
        Dialogos::atual().mensagem(
            QStringLiteral("Não há cópia de segurança em %1").arg(Nativo(origem)));
        return;
    }
    // An incomplete backup is refused as a whole, since mixing restored files with current ones
    // would leave a set that does not belong together.
    const QStringList faltas = FaltasNaCopia(origem);
    if (!faltas.isEmpty()) {
        Dialogos::atual().mensagem(
            QStringLiteral("A cópia de segurança em %1 está incompleta. Faltam:\n%2\n"
                           "Nada foi recuperado.")
                .arg(Nativo(origem), faltas.join(QStringLiteral(", "))));
        return;
    }
    // origem can be captured by reference because Copiar calls the function before it returns. If
    // the restore throws, the lines below do not run: the tables in memory still match the files
    // and the program goes on.
    Copiar([&origem] { return RecuperarDados(origem); });
    // The tables in memory are those of before the restore: nothing may write them back.
    for (const QString& nome : ArquivosDeDados()) MarcarNaoLido(nome);
    Dialogos::atual().mensagem(
        QStringLiteral("A aplicação será terminada para que o programa reconheça os\n"
                       "dados recuperados. Reinicie o programa em seguida"));
    // Called after the message has been shown, as the program has to start again to load the
    // restored files.
    Dialogos::atual().encerrarPrograma();
}

void TFTransDados::BSairClick() {
    Fechar();
}

void TFTransDados::FormKeyDown(int tecla) {
    if (tecla == Qt::Key_Escape) BSairClick();
}

void TFTransDados::FormMouseDown() {
    Button1Click();
}

void TFTransDados::Button1Click() {
    // The code is set before the window opens, because TFManual looks it up when it is activated.
    CodManual = QStringLiteral("018");
    AbrirManual();
}
