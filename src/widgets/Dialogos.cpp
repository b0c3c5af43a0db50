#include "widgets/Dialogos.h"

#include "data/Mensagens.h"
#include "widgets/Janela.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <memory>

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
    g_atual = dialogos;
}

void DialogosQt::mensagem(const QString& texto) {
    QMessageBox::information(JanelaAtiva(), QStringLiteral("Velmora"), texto);
}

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
    QApplication::exit(0);
}
