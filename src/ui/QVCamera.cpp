/*
 * Fits the picture to the design's aspect. The screen size is turned to the held orientation and
 * letterboxed, and the viewport goes to the display and, in pixels, to the registered canvas if
 * there is one.
 */
#include "ui/QVCamera.h"

#include "app/GameInstance.h"
#include "engine/Display.h"

QSizeF ReferenceResolution(eScreenType type) {
    return type == eScreenType::Portrait ? QSizeF(1080, 1920) : QSizeF(1920, 1080);
}

LetterboxingCanvas::LetterboxingCanvas(QObject* parent) : QObject(parent) {
    GameInstance::Instance()->letterboxingCanvas = this;
}

QRectF QVCamera::SetResolution(eScreenType screenType, double width, double height) {
    // The arguments are landscape ones: in portrait, 1920 by 1080 becomes 1080 by 1920.
    const QSizeF screen = screenType == eScreenType::Portrait ? QSizeF(height, width) : QSizeF(width, height);
    const QSizeF design = ReferenceResolution(screenType);
    const QRectF viewport = engine::Letterbox(screen, design.width() / design.height());
    engine::Display::Get().SetViewport(viewport);
    if (LetterboxingCanvas* canvas = GameInstance::Instance()->letterboxingCanvas)
        canvas->SetShowAreaSize(viewport.width() * screen.width(), viewport.height() * screen.height());
    return viewport;
}
