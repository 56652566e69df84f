/*
 * Paints text with a horizontal gradient that has a colour stop at each character edge. A change
 * of any property refits the implicit size and repaints.
 */
#include "ui/components/TextGradient.h"

#include <QPainter>
#include <cmath>

TextGradient::TextGradient(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &TextGradient::Changed, this, [this] {
        const QFontMetricsF metrics(font);
        setImplicitSize(metrics.horizontalAdvance(text), metrics.height());
        update();
    });
}

void TextGradient::paint(QPainter* painter) {
    const QFontMetricsF metrics(font);
    const double length = metrics.horizontalAdvance(text);
    // Empty text has no width to divide by.
    if (length <= 0) return;

    QLinearGradient ramp(0, 0, length, 0);
    // Four characters get five stops, at steps 0, 0.25, 0.5, 0.75 and 1. Each sits at the measured
    // width of the text before it, so a wide letter spans the same colour step as a narrow one.
    for (int edge = 0; edge <= text.size(); ++edge) {
        const float step = static_cast<float>(edge) / static_cast<float>(text.size());
        const auto mix = [&](auto channel) { return std::lerp((start.*channel)(), (end.*channel)(), step); };
        ramp.setColorAt(
            std::min(metrics.horizontalAdvance(text.left(edge)) / length, 1.0),
            QColor::fromRgbF(mix(&QColor::redF), mix(&QColor::greenF), mix(&QColor::blueF), mix(&QColor::alphaF)));
    }
    painter->setFont(font);
    painter->setPen(QPen(ramp, 0));
    painter->drawText(QPointF(0, metrics.ascent()), text);
}

#include "moc_TextGradient.cpp"
