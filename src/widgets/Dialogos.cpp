/*
 * Carries the program's questions and messages to whichever Dialogos object is current, with Qt's
 * own boxes as the fallback. arquivoParaGravar holds the rules for choosing a file to write and
 * reaches the user only through the virtual methods, so an installed double goes through the same
 * checks. The Qt versions take the active window as parent at the moment of each call.
 */
#include "widgets/Dialogos.h"

#include "data/Arquivos.h"
#include "data/Mensagens.h"
#include "data/Resultado.h"
#include "widgets/Janela.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <memory>

namespace {
// Null means the Qt dialogs. It is a plain pointer that nothing here deletes, so whoever installs
// an object must call definir(nullptr) before destroying it.
Dialogos* g_atual = nullptr;

QWidget* JanelaAtiva() {
    return QApplication::activeWindow();
}
} // namespace

Dialogos& Dialogos::atual() {
    static DialogosQt padrao;
    return g_atual ? *g_atual : padrao;
}

void Dialogos::definir(Dialogos* dialogos) {
    g_atual = dialogos;
}

// A refusal, a cancel and a "Não" all come back as the empty string, so callers test only for
// that. The program's own files and the history folder are ruled out before the replace question,
// so nobody is asked to confirm a file that would then be refused.
QString Dialogos::arquivoParaGravar(const QString& titulo, const QString& sugestao,
                                    const QString& filtro) {
    const QString nome = nomeParaSalvar(titulo, sugestao, filtro);
    if (nome.isEmpty()) return QString();
    if (EhArquivoDoPrograma(nome)) {
        mensagem(MensagemArquivoDoPrograma(nome));
        return QString();
    }
    if (EhPastaDoHistorico(nome)) {
        mensagem(MensagemPastaDoHistorico);
        return QString();
    }
    if (QFileInfo::exists(nome) &&
        !pergunta(QStringLiteral("O arquivo %1 já existe.\nDeseja substituí-lo?")
                      .arg(QFileInfo(nome).fileName())))
        return QString();
    return nome;
}

const QString Dialogos::MensagemPastaDoHistorico =
    QStringLiteral("A pasta Historico guarda as escalas confirmadas e não recebe arquivos "
                   "exportados: escolha outra pasta");

QString Dialogos::MensagemArquivoDoPrograma(const QString& nome) {
    return QStringLiteral("O arquivo %1 é um dos arquivos de dados do programa e não pode ser "
                          "substituído: escolha outro nome")
        .arg(QFileInfo(nome).fileName());
}

void DialogosQt::mensagem(const QString& texto) {
    QMessageBox::information(JanelaAtiva(), QStringLiteral("Velmora"), texto);
}

// The texts are changed on the standard buttons, so exec still returns Yes or No. With a null
// parent the caller must delete the box.
QMessageBox* NovaPergunta(const QString& texto, QWidget* pai) {
    auto* caixa = new QMessageBox(QMessageBox::Question, QStringLiteral("Confirmação"), texto,
                                  QMessageBox::Yes | QMessageBox::No, pai);
    caixa->button(QMessageBox::Yes)->setText(QStringLiteral("Sim"));
    caixa->button(QMessageBox::No)->setText(QStringLiteral("Não"));
    caixa->setDefaultButton(QMessageBox::No);
    caixa->setEscapeButton(QMessageBox::No);
    return caixa;
}

bool DialogosQt::pergunta(const QString& texto) {
    std::unique_ptr<QMessageBox> caixa(NovaPergunta(texto, JanelaAtiva()));
    return caixa->exec() == QMessageBox::Yes;
}

void DialogosQt::executarModal(Janela& janela) {
    // A window already closed would not emit fechada again, and the loop below would wait for
    // ever.
    if (!janela.aberta()) return;
    QEventLoop laco;
    QObject::connect(&janela, &Janela::fechada, &laco, &QEventLoop::quit);
    laco.exec(QEventLoop::DialogExec);
}

bool DialogosQt::dialogoImpressao(QPrinter& impressora) {
    QPrintDialog dialogo(&impressora, JanelaAtiva());
    return dialogo.exec() == QDialog::Accepted;
}

QString DialogosQt::nomeParaSalvar(const QString& titulo, const QString& sugestao,
                                   const QString& filtro) {
    // The question about a file that exists is the program's own (arquivoParaGravar).
    return QFileDialog::getSaveFileName(JanelaAtiva(), titulo, sugestao, filtro, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void DialogosQt::encerrarPrograma() {
    // Only tells the event loops to stop: the call returns, and the code after it still runs.
    QApplication::exit(0);
}

bool MostrarResultado(const Resultado& resultado) {
    // Messages are shown whether or not the operation went through, one after another in their
    // order.
    for (const QString& texto : resultado.mensagens()) Dialogos::atual().mensagem(texto);
    return resultado.feito;
}

QString DialogosQt::pastaParaGravar(const QString& titulo, const QString& sugestao) {
    return QFileDialog::getExistingDirectory(JanelaAtiva(), titulo, sugestao);
}
