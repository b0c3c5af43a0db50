#pragma once
// What both position windows share: the sequence board SGPosNaSeq (member names in a wide
// first column, one narrow column a day), two lime bars framing day column 1 (today), the
// edit mode with its two buttons, "Gravar" and "Sair".

#include "widgets/Janela.h"

#include <QList>

class Grade;
class QFrame;
class QHBoxLayout;
class QPushButton;
class StringGrid;

// The caption of the board's name column (its cell holds the pattern's reference date while
// the board is read, never shown).
inline const QString TextoPadraoDoServico = QStringLiteral("Padrão do Serviço");

class JanelaQuadroSeq : public Janela {
    Q_OBJECT
public:
    JanelaQuadroSeq(const QString& classe, const QString& textoGravar);

    virtual void BGravarClick() = 0;
    void BEditarClick();
    void BFimEdicaoClick();
    void Button1Click(); // "Sair": closes without writing

    StringGrid* Quadro;
    Grade* SGPosNaSeq;
    QFrame* Panel1; // the lime bars
    QFrame* Panel2;
    QPushButton* BEditar;
    QPushButton* BFimEdicao;
    QPushButton* BGravar;
    QPushButton* Button1;

    bool EmEdicao = false;

    static constexpr int LarguraDia = 20;   // a day column
    static constexpr int LarguraNome = 230; // the member's number and name

protected:
    // Column widths of a grid laid out like the board.
    static void ConfigurarGradeQuadro(StringGrid& grade);
    // The buttons' row, for the subclass to place at the bottom of its layout.
    QHBoxLayout* BarraDeBotoes() const { return m_botoes; }
    // Typing goes into this grid in edit mode only: outside it a double click turns a row and
    // must not open a cell editor that would write the old text back over the turned row.
    void DefinirEdicao(bool emEdicao);
    void DefinirGradeEditavel(StringGrid* grade) { m_editavel = grade; }
    // The grids the bars cross, top to bottom; the board is narrowed to its day columns.
    void DefinirGradesEnquadradas(const QList<Grade*>& grades);
    void Enquadrar();
    // Told where day column 1 (today) begins in the window and where the first board's top is,
    // each time the bars are placed.
    virtual void DiaDeHojeEm(int x, int topo) {
        Q_UNUSED(x);
        Q_UNUSED(topo);
    }

    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void LigarEnterDoQuadro(Grade* grade);
    QHBoxLayout* m_botoes;
    StringGrid* m_editavel = nullptr;
    QList<Grade*> m_enquadradas;
};
