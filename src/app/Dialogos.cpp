/*
 * Sends messages, questions, printing choices and modal waits through one replaceable object.
 * Unless another is installed, Qt's own dialogs open over the active window.
 */
#include "Dialogos.h"

#include "Janela.h"
#include "Mensagens.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {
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
    // Only the pointer is kept, so the caller must keep the object alive; null brings the default
    // back.
    g_atual = dialogos;
}

void DialogosQt::mensagem(const QString& texto) {
    QMessageBox::information(JanelaAtiva(), QStringLiteral("Velmora"), texto);
}

bool DialogosQt::pergunta(const QString& texto) {
    return QMessageBox::question(JanelaAtiva(), QStringLiteral("Confirmação"), texto,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void DialogosQt::executarModal(Janela& janela) {
    // A window already closed would not emit fechada again, and the loop below would never end.
    if (!janela.aberta()) return;
    QEventLoop laco;
    QObject::connect(&janela, &Janela::fechada, &laco, &QEventLoop::quit);
    laco.exec(QEventLoop::DialogExec);
}

bool DialogosQt::dialogoImpressao(QPrinter& impressora) {
    QPrintDialog dialogo(&impressora, JanelaAtiva());
    return dialogo.exec() == QDialog::Accepted;
}

void DialogosQt::encerrarPrograma() {
    // Only asks the event loop to stop; the calling code still runs on.
    QApplication::exit(0);
}
