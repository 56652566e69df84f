#pragma once

#include <QObject>
#include <QRectF>

enum class eScreenType { Landscape = 0, Portrait = 1 };

QSizeF ReferenceResolution(eScreenType type);

// Knows the size, in pixels, of the picture between the letterbox bars.
class LetterboxingCanvas : public QObject {
public:
    explicit LetterboxingCanvas(QObject* parent);
    void SetShowAreaSize(double x, double y) { showAreaImage = {x, y}; }

    QSizeF showAreaImage;
};

// Letterboxes the display, its 3D scene and its canvases alike, to the design's aspect.
class QVCamera {
public:
    // Width and height are the screen's when it is held in landscape. Answers the viewport, as fractions.
    static QRectF SetResolution(eScreenType screenType, double width, double height);
};
