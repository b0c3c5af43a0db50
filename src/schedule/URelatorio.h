#pragma once
// The report window: the day-by-day list of a roster, this roster's duties per member and the
// accumulated counters (shift services), and its printout.

#include "widgets/Janela.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Grade;
class StringGrid;

class TFRelatorio : public Janela {
    Q_OBJECT
public:
    TFRelatorio();

    void FormActivate() override;

    // Builds the report of the roster of the schedule window.
    void MontarRelatorioServ(const StringGrid& escalar, const StringGrid& falta);
    void MontarRelatorioSeq(const StringGrid& escalar);
    // Hides this roster's duties and both captions and the counters (sequenced services).
    void OcultarContadores();
    // Empties the report (a service was chosen in the schedule window).
    void LimparRelatorio();
    QStringList linhas() const;

    void Button1Click();
    void Button2Click();
    void BSairClick();

    QLabel* Label1;
    QListWidget* LBRelatorio;
    QLabel* Label2;
    StringGrid* SGRelatorio;
    QLabel* Label3;
    StringGrid* SGResSv;
    QPushButton* Button2;
    QPushButton* BSair;
    QPushButton* Button1;
    QLineEdit* Edit1;

private:
    Grade* m_gradeRelatorio;
    Grade* m_gradeResSv;
};
