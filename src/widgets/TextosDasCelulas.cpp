#include "widgets/TextosDasCelulas.h"

#include <QPainter>
#include <QRect>

void TextosDasCelulas::desenhar(QPainter& pintor, const QRect& area, const QString& texto) {
    // A text laid out for another face or scale would be drawn wrong: start again.
    if (pintor.font() != m_fonte || pintor.transform() != m_transformacao) {
        m_textos.clear();
        m_fonte = pintor.font();
        m_transformacao = pintor.transform();
        m_metricas = QFontMetricsF(m_fonte);
    }
    auto it = m_textos.find(texto);
    if (it == m_textos.end()) {
        if (m_textos.size() >= MaxTextos) m_textos.clear();
        QStaticText estatico(texto);
        estatico.setTextFormat(Qt::PlainText);
        estatico.setPerformanceHint(QStaticText::AggressiveCaching);
        estatico.prepare(m_transformacao, m_fonte);
        it = m_textos.insert(texto, estatico);
    }
    // The line centred as drawText centres it: by the face's height, not the glyphs'.
    const QPointF canto(area.left(), area.top() + (area.height() - m_metricas.height()) / 2);
    if (it->size().width() <= area.width() && m_metricas.height() <= area.height()) {
        pintor.drawStaticText(canto, *it);
        return;
    }
    pintor.save();
    pintor.setClipRect(area, Qt::IntersectClip);
    pintor.drawStaticText(canto, *it);
    pintor.restore();
}
