/*
 * Converts canvas units to pixels at the display's scale and signals Changed when the canvas is
 * rescaled. Without a display the scale is 1.
 */
#include "ui/kit/CanvasScale.h"

#include <QtMath>

#include "engine/Display.h"

CanvasScale::CanvasScale(QObject* parent) : QObject(parent) {
    // The UI layer's parent is the canvas, which is scaled to the window.
    if (engine::Display::Exists())
        connect(engine::Display::Get().UiLayer()->parentItem(), &QQuickItem::scaleChanged, this, &CanvasScale::Changed);
}

double CanvasScale::PixelsPerUnit() const {
    if (!engine::Display::Exists()) return 1;
    const engine::Display& display = engine::Display::Get();
    return display.PixelsPerUnit(*display.UiLayer());
}

// Rounds up and never gives an empty size: 10.2 by 0 units at 2 pixels each become 21 by 1.
QSize CanvasScale::Pixels(QSizeF units, double pixelsPerUnit) {
    return QSize(qCeil(units.width() * pixelsPerUnit), qCeil(units.height() * pixelsPerUnit)).expandedTo({1, 1});
}

#include "moc_CanvasScale.cpp"
