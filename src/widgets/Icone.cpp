/*
 * Paints one drawing, in 64-unit coordinates, afresh at each icon size, so that small sizes are
 * not shrunk from a large bitmap. Later shapes cover earlier ones, so the order in Desenhar
 * matters.
 */
#include "widgets/Icone.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor Azul(0x1f, 0x4e, 0x79);
const QColor VerdeClaro(0xc0, 0xdc, 0xc0);
const QColor Linhas(0x9d, 0xb4, 0xc8);
const QColor Verde(0x2e, 0x8b, 0x57);

QPen Traco(const QColor& cor, double largura) {
    QPen pena(cor, largura);
    pena.setCapStyle(Qt::RoundCap);
    pena.setJoinStyle(Qt::RoundJoin);
    return pena;
}

// The drawing on its 64 x 64 canvas.
void Desenhar(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Azul, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6, 8, 52, 50), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Azul);
    p.drawRoundedRect(QRectF(6, 8, 52, 12), 5, 5);
    // Squares off the band's lower corners, which the rounded rectangle above leaves curved.
    p.drawRect(QRectF(6, 15, 52, 5));
    p.setPen(QPen(Azul, 2));
    p.setBrush(VerdeClaro);
    p.drawEllipse(QPointF(19, 8), 3, 3);
    p.drawEllipse(QPointF(45, 8), 3, 3);
    p.setPen(QPen(Linhas, 1.5));
    p.drawLine(QLineF(6, 33, 58, 33));
    p.drawLine(QLineF(6, 46, 58, 46));
    p.drawLine(QLineF(23, 20, 23, 58));
    p.drawLine(QLineF(41, 20, 41, 58));
    p.setPen(Traco(Azul, 3.5));
    // Each pair of lines crosses into an X, one per column, stepping down the diagonal of the 3 x
    // 3 cells.
    const QLineF marcas[] = {{10, 23, 19, 30}, {19, 23, 10, 30}, {28, 36, 37, 43},
                             {37, 36, 28, 43}, {45, 49, 54, 55}, {54, 49, 45, 55}};
    for (const QLineF& m : marcas) p.drawLine(m);
    QPainterPath visto(QPointF(44, 25));
    visto.lineTo(48, 29);
    visto.lineTo(56, 20);
    p.setPen(Traco(Verde, 3.5));
    // Without this the open tick would be filled with the light green still set as brush.
    p.setBrush(Qt::NoBrush);
    p.drawPath(visto);
}

} // namespace

QIcon IconeDoPrograma() {
    QIcon icone;
    for (int lado : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap imagem(lado, lado);
        // A new pixmap's contents are undefined until filled.
        imagem.fill(Qt::transparent);
        QPainter p(&imagem);
        // At 16 pixels the factor is 0.25, so the 3-unit outline is 0.75 pixel wide.
        p.scale(lado / 64.0, lado / 64.0);
        Desenhar(p);
        // The painter must let go of the pixmap before the icon takes it.
        p.end();
        icone.addPixmap(imagem);
    }
    return icone;
}
