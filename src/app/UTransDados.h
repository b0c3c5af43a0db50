#pragma once
// Backup and restore: every data file copied to a folder on a drive the user chooses
// (<drive>/Velmora/Backup/) and brought back from there. A restore puts all the files in place
// or none, and then ends the program, so that the next start reads the restored files and
// nothing in memory is written over them.

#include "data/Unidades.h"
#include "widgets/Janela.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class CaixaLista;
class QLabel;
class QPushButton;

// The backup folder on the volume or folder with root raiz.
QString PastaDeBackup(const QString& raiz);
// The data files a backup holds, in the order they are copied.
QStringList ArquivosDaCopia();

// Copies every listed file of the data folder (the working folder) into destino, creating it
// when missing, and returns the names that were missing in the data folder (not copied). A
// file that cannot be copied stops the copy with an error naming it; those before it stay.
QStringList SalvarDados(const QString& destino);
// The listed files the data folder has and the backup folder origem lacks.
QStringList FaltasNaCopia(const QString& origem);
// Copies every listed data file of origem over the data folder, all of them or none: a file
// that cannot be read or written stops it with an error naming it, and the data folder is as
// before. Returns the names not copied (missing in origem, and ArqResSeq11.Txt).
QStringList RecuperarDados(const QString& origem);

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

    QString m_raiz; // the root chosen in DriveBk
};
