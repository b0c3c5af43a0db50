#pragma once
// A bar chart drawn by the program itself (QPainter only): one horizontal bar per label, its
// value written at its end, and, when given, a vertical line at a reference value (the mean)
// with its caption. The fairness summary shows each member's duties against the mean with it,
// and a member's schedule his duties per month.

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QScrollArea;

class GraficoDeBarras : public QWidget {
    Q_OBJECT
public:
    GraficoDeBarras(const QString& nome, QWidget* pai);

    // The bars, in order; referencia < 0: no reference line.
    void definir(const QList<QPair<QString, int>>& barras, double referencia = -1,
                 const QString& legendaDaReferencia = QString());
    const QList<QPair<QString, int>>& barras() const { return m_barras; }
    double referencia() const { return m_referencia; }

    QSize sizeHint() const override;
    // As tall as every bar and the caption: a chart is never drawn cut (ComRolagem scrolls it).
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QList<QPair<QString, int>> m_barras;
    double m_referencia = -1;
    QString m_legenda;
};

// The chart in an area of its own that scrolls when the place is shorter than its bars.
QScrollArea* ComRolagem(GraficoDeBarras* grafico, QWidget* pai);

// The mean of the values (0 when there are none).
double MediaDasBarras(const QList<QPair<QString, int>>& barras);
// "Média: 3,5": the caption of the mean, with a decimal comma.
QString TextoDaMedia(double media);
