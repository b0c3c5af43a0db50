/*
 * Draws a horizontal bar chart with one row for each label and value, and optionally a dashed
 * vertical line at a reference value. definir stores the data and asks for a new layout and
 * repaint; sizeHint turns the number of rows into a height, and paintEvent lays out the same rows
 * from the same constants, so the two must change together. A negative reference means there is
 * none, while zero is a real value.
 */
#include "widgets/GraficoDeBarras.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>
#include <cmath>

namespace {

constexpr int AlturaDaBarra = 16;
constexpr int Espaco = 4;
constexpr int Margem = 6;

} // namespace

double MediaDasBarras(const QList<QPair<QString, int>>& barras) {
    // Without this an empty list would divide zero by zero and give NaN.
    if (barras.isEmpty()) return 0;
    double soma = 0;
    for (const auto& b : barras) soma += b.second;
    return soma / double(barras.size());
}

QString TextoDaMedia(double media) {
    // QString::number writes a point whatever the locale, so 3.5 becomes "Média: 3,5".
    return QStringLiteral("Média: ") + QString::number(media, 'f', 1).replace(u'.', u',');
}

GraficoDeBarras::GraficoDeBarras(const QString& nome, QWidget* pai) : QWidget(pai) {
    setObjectName(nome);
    setAccessibleName(QStringLiteral("Gráfico de barras"));
    // Qt no longer clears the background, so paintEvent has to fill the whole widget, even with no
    // bars.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraficoDeBarras::definir(const QList<QPair<QString, int>>& barras, double referencia,
                              const QString& legendaDaReferencia) {
    m_barras = barras;
    m_referencia = referencia;
    m_legenda = legendaDaReferencia;
    // What a screen reader reads of the chart: each bar's label and value, then the mean.
    QStringList valores;
    for (const auto& [rotulo, valor] : barras)
        valores << rotulo + QStringLiteral(": ") + QString::number(valor);
    if (referencia >= 0)
        valores << (legendaDaReferencia.isEmpty() ? TextoDaMedia(referencia) : legendaDaReferencia);
    setAccessibleDescription(valores.join(QStringLiteral("; ")));
    updateGeometry();
    update();
}

QSize GraficoDeBarras::sizeHint() const {
    // The reference caption takes a row of its own: three bars with a reference make 12 + 4 * 20 =
    // 92 pixels. An empty chart keeps the height of one row.
    const int linhas = int(m_barras.size()) + (m_referencia >= 0 ? 1 : 0);
    return {320, 2 * Margem + std::max(1, linhas) * (AlturaDaBarra + Espaco)};
}

QSize GraficoDeBarras::minimumSizeHint() const {
    // The full height is also the minimum, so a scroll area scrolls the chart instead of squeezing
    // its rows.
    return {160, sizeHint().height()};
}

QScrollArea* ComRolagem(GraficoDeBarras* grafico, QWidget* pai) {
    auto* area = new QScrollArea(pai);
    area->setObjectName(grafico->objectName() + QStringLiteral("Rolagem"));
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the chart here.
    area->setWidget(grafico);
    return area;
}

void GraficoDeBarras::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().base());
    if (m_barras.isEmpty()) return;
    const QFontMetrics medidas(font());
    int larguraDoRotulo = 0;
    // Starting at 1 keeps the scale finite when every value is 0.
    int maximo = 1;
    for (const auto& b : m_barras) {
        larguraDoRotulo = std::max(larguraDoRotulo, medidas.horizontalAdvance(b.first));
        maximo = std::max(maximo, b.second);
    }
    // Long labels get at most a third of the width and are elided, which leaves room for the bars.
    larguraDoRotulo = std::min(larguraDoRotulo, width() / 3);
    const int x0 = Margem + larguraDoRotulo + Espaco;
    const int larguraDoNumero = medidas.horizontalAdvance(QString::number(maximo)) + Espaco;
    const int util = std::max(1, width() - x0 - Margem - larguraDoNumero);
    // The larger of the top value and the reference fills the usable width, so a reference above
    // every bar still fits. With 224 usable pixels, a maximum of 8 and a reference of 3.5, the
    // scale is 28: a bar of 5 is 140 long and the line stands 98 from x0.
    const double escala = std::max<double>(maximo, m_referencia) > 0
                              ? util / std::max<double>(maximo, m_referencia)
                              : 0;
    int y = Margem;
    for (const auto& [rotulo, valor] : m_barras) {
        const QRect areaDoRotulo(Margem, y, larguraDoRotulo, AlturaDaBarra);
        pintor.setPen(palette().text().color());
        pintor.drawText(areaDoRotulo, Qt::AlignRight | Qt::AlignVCenter,
                        medidas.elidedText(rotulo, Qt::ElideRight, larguraDoRotulo));
        const int comprimento = int(std::lround(valor * escala));
        pintor.fillRect(QRect(x0, y + 2, comprimento, AlturaDaBarra - 4), QColor(70, 110, 170));
        pintor.drawText(QRect(x0 + comprimento + Espaco, y, larguraDoNumero, AlturaDaBarra),
                        Qt::AlignLeft | Qt::AlignVCenter, QString::number(valor));
        y += AlturaDaBarra + Espaco;
    }
    if (m_referencia >= 0) {
        const int x = x0 + int(std::lround(m_referencia * escala));
        pintor.setPen(QPen(QColor(200, 60, 40), 2, Qt::DashLine));
        // y is now one row past the last bar. After three bars it is 66, so the line ends at 62,
        // the foot of the last row, and the caption starts at 66.
        pintor.drawLine(x, Margem, x, y - Espaco);
        pintor.drawText(QRect(x0, y, width() - x0 - Margem, AlturaDaBarra),
                        Qt::AlignLeft | Qt::AlignVCenter, m_legenda);
    }
}
