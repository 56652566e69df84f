#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include "engine/Future.h"
#include "engine/Service.h"

namespace engine {

// The largest centred part of a screen that has the given aspect, as fractions of the screen.
QRectF Letterbox(QSizeF screen, double aspect);

// The window and its layers. All layers fill the viewport; the window's colour shows around it.
class Display : public QObject, public Service<Display> {
    Q_OBJECT

public:
    Display();

    QQuickWindow& Window() { return window; }

    // Bottom to top. The scene layer is measured in window pixels, the others in the units of the reference resolution.
    QQuickItem* SceneLayer() const { return sceneLayer; }
    QQuickItem* WorldLayer() const { return worldLayer; }  // what a scene draws over itself
    QQuickItem* UiLayer() const { return uiLayer; }
    QQuickItem* CoverLayer() const { return coverLayer; }

    QSizeF ReferenceResolution() const { return reference; }
    // The window keeps its size and place on a change between wide and tall: the viewport (SetViewport) letterboxes
    // the canvas in it.
    void SetReferenceResolution(QSizeF size);
    void SetViewport(const QRectF& fractions);

    // The viewport, in pixels, without the UI and cover layers.
    QImage CaptureScene();
    // The whole window as it is shown, UI and cover layers included, in device pixels.
    QImage CaptureWindow();
    // Asks for another picture and resolves once the window has shown it, which may take the loop more than one frame.
    Future<bool> NextPicture();
    // Window pixels to one unit of the item, leaving out the scales of its parents other than the canvas's.
    double PixelsPerUnit(const QQuickItem& item) const;

signals:
    void Resized();

private:
    void Arrange();

    QQuickWindow window;
    QQuickItem* sceneLayer;
    QQuickItem* canvas;
    QQuickItem* worldLayer;
    QQuickItem* uiLayer;
    QQuickItem* coverLayer;
    QSizeF reference{1920, 1080};
    QRectF viewport{0, 0, 1, 1};
};

}  // namespace engine
