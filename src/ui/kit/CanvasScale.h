#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QSize>

// Window pixels to one unit of the canvas, for layouts that size textures of their own: a layer's texture at the
// pixels it is shown at is as sharp as it looks without being drawn larger than that.
//   layer.textureSize: CanvasScale.Pixels(Qt.size(width, height), CanvasScale.pixelsPerUnit)
class CanvasScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double pixelsPerUnit READ PixelsPerUnit NOTIFY Changed)

public:
    explicit CanvasScale(QObject* parent = nullptr);
    double PixelsPerUnit() const;
    // The scale is given, so that a binding that calls this follows its changes.
    Q_INVOKABLE static QSize Pixels(QSizeF units, double pixelsPerUnit);

signals:
    void Changed();
};
