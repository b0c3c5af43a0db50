#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QTransform>

class QPainter;
class QRect;

// The texts of a grid's cells laid out once and kept. A redraw of a roster draws a thousand
// cells, and laying each text out again (shaping, glyph look-up) was most of its cost; the same
// few hundred texts (numbers, names, turn marks) come back on every redraw. A text is drawn
// where QPainter::drawText puts it with Qt::AlignLeft | Qt::AlignVCenter, in the painter's
// font and pen, clipped at the area when it does not fit.
class TextosDasCelulas {
public:
    void desenhar(QPainter& pintor, const QRect& area, const QString& texto);

private:
    // Past this many texts the cache starts again (a grid of free text could grow without end).
    static constexpr qsizetype MaxTextos = 4096;
    QHash<QString, QStaticText> m_textos;
    QFont m_fonte;
    QTransform m_transformacao;
    QFontMetricsF m_metricas{QFont()};
};
