/*
 * Arranges the window's layers and takes pictures of what it shows. Arrange() works out the
 * layers' places, sizes and scale from the window's size, the viewport and the reference
 * resolution, so a change to one of these ends in a call to it. The captures grab the window and
 * convert the result.
 */
#include "engine/Display.h"

#include "engine/Loop.h"

namespace engine {

QRectF Letterbox(QSizeF screen, double aspect) {
    if (screen.isEmpty()) return {0, 0, 1, 1};
    const double excess = screen.width() / screen.height() / aspect;
    // A square screen and an aspect of 2 give an excess of 0.5: full width, half the height,
    // starting a quarter down.
    return excess < 1 ? QRectF(0, (1 - excess) / 2, 1, excess) : QRectF((1 - 1 / excess) / 2, 0, 1 / excess, 1);
}

Display::Display()
    : sceneLayer(new QQuickItem(window.contentItem())),
      canvas(new QQuickItem(window.contentItem())),
      worldLayer(new QQuickItem(canvas)),
      uiLayer(new QQuickItem(canvas)),
      coverLayer(new QQuickItem(canvas)) {
    window.setColor(Qt::black);
    window.setMinimumSize({320, 320});
    window.resize(1280, 720);
    // Scaling from the corner keeps the canvas's position equal to the viewport's corner.
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    Arrange();

    for (const auto changed : {&QWindow::widthChanged, &QWindow::heightChanged})
        connect(&window, changed, this, [this] {
            Arrange();
            emit Resized();
        });
    // Only a minimised window is paused, so that two side by side both stay live.
    connect(&window, &QWindow::windowStateChanged, this, [paused = false](Qt::WindowState state) mutable {
        // Flips only on the way into or out of minimised; going from maximised to full screen
        // calls nothing.
        if (paused != (state == Qt::WindowMinimized)) Loop::Get().SetPaused(paused = !paused);
    });
}

void Display::SetReferenceResolution(QSizeF size) {
    reference = size;
    Arrange();
}

void Display::SetViewport(const QRectF& fractions) {
    viewport = fractions;
    Arrange();
}

QImage Display::CaptureScene() {
    // Hiding the layers would take the focus and the pointers from them.
    for (QQuickItem* layer : {uiLayer, coverLayer}) layer->setOpacity(0);
    const QImage whole = window.grabWindow();
    for (QQuickItem* layer : {uiLayer, coverLayer}) layer->setOpacity(1);

    // The layer is placed in window units, the grab in device pixels: at a ratio of 2, x = 100 is
    // cut at 200.
    const double ratio = whole.devicePixelRatio();
    QImage picture = whole.copy(QRectF(sceneLayer->position() * ratio, sceneLayer->size() * ratio).toRect());
    picture.setDevicePixelRatio(1);
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage Display::CaptureWindow() {
    QImage picture = window.grabWindow();
    picture.setDevicePixelRatio(1);
    return picture.convertToFormat(QImage::Format_RGB32);
}

Future<bool> Display::NextPicture() {
    const Future<bool> shown;
    connect(
        &window, &QQuickWindow::frameSwapped, this, [shown] { shown.Resolve(true); }, Qt::SingleShotConnection);
    window.update();
    return shown;
}

double Display::PixelsPerUnit(const QQuickItem& item) const {
    return canvas->isAncestorOf(&item) ? canvas->scale() : 1;
}

void Display::Arrange() {
    const QPointF corner(qRound(viewport.x() * window.width()), qRound(viewport.y() * window.height()));
    const QSizeF size(qRound(viewport.width() * window.width()), qRound(viewport.height() * window.height()));
    sceneLayer->setPosition(corner);
    sceneLayer->setSize(size);
    canvas->setPosition(corner);
    // The larger ratio covers the viewport: 1280 by 800 against 1920 by 1080 gives 0.741, not
    // 0.667, and the excess width is cut off.
    canvas->setScale(std::max(size.width() / reference.width(), size.height() / reference.height()));
    canvas->setClip(size.toSize() != window.size());
    for (QQuickItem* layer : {canvas, worldLayer, uiLayer, coverLayer}) layer->setSize(reference);
}

}  // namespace engine

#include "moc_Display.cpp"
