#pragma once
// The window of backup and restore: every data file copied to a folder on a drive the user
// chooses (<drive>/Velmora/Backup/) and brought back from there (data/CopiaDeSeguranca.h). A
// restore asks first, and then ends the program, so that the next start reads the restored
// files and nothing in memory is written over them.

#include "data/Unidades.h"
#include "widgets/Janela.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class CaixaLista;
class QLabel;
class QPushButton;

class TFTransDados : public Janela {
    Q_OBJECT
public:
    TFTransDados();

    void FormActivate() override;
    void FormKeyDown(int tecla);
    void FormMouseDown();
    void DriveBkDropDown();
    void DriveBkChange();
    void BSalvarClick();
    void BRecuperarClick();
    void BSairClick();
    void Button1Click(); // "Manual"

    // A drive has been chosen since the window last became active.
    bool DriveEscolhido = false;

    QLabel* Label1;
    QLabel* Label5;
    CaixaLista* DriveBk;
    QLabel* Label2;
    QPushButton* BSalvar;
    QLabel* Label3;
    QPushButton* BRecuperar;
    QPushButton* BSair;
    QPushButton* Button1;
    QLabel* LAviso; // the waiting and completion texts

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void CriarInstrucoes();
    void CriarEscolha();
    void CriarAviso();
    void PreencherUnidades();
    void Aviso(const QString& texto);
    // Runs a backup or a restore between the waiting and the completion texts.
    void Copiar(const std::function<QStringList()>& copia);
    // The question before a restore: which backup replaces the current data.
    bool ConfirmarRecuperacao(const QDateTime& data);

    QString m_raiz; // the root chosen in DriveBk
};
