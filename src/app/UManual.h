#pragma once
// The manual window, titled "Manual": the whole of Manual.Txt, read anew at each opening, at
// the section of the "Manual" button that opened it (CodManual); a folder without it is told so
// in the window.

#include "widgets/Janela.h"

class QLabel;
class QListWidget;

class TFManual : public Janela {
    Q_OBJECT
public:
    TFManual();
    void FormActivate() override;

    QLabel* Label1;
    QListWidget* LBManual;
};

// The lines of a manual file: UTF-8 or UTF-16 when a byte-order mark says so, Windows-1252
// otherwise.
QStringList LinhasDoManual(const QByteArray& bytes);
// What the window shows when the data folder (pasta) has no manual.
QStringList LinhasSemManual(const QString& pasta);
