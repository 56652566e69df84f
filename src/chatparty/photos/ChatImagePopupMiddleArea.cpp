/*
 * Turns touches, the mouse and the wheel into zooming and panning one photo, or into swiping the
 * row of photos. Events pass through Press, Move and Release, which keep the map of fingers that
 * are down, to PointerDown, Drag and PointerUp, which decide between the gestures. Zoom and
 * position change through Place, where position is the offset of the photo's centre from the
 * view's. A swipe does not move the photo here: its steps go out as the follow signal, and
 * released tells that the last finger is up. Once the row has settled, OnSnapItemFinished must be
 * called, or the swipe state stays set.
 */
#include "chatparty/photos/ChatImagePopupMiddleArea.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWheelEvent>
#include <cmath>

#include "engine/Display.h"

namespace {

double SquaredDistance(const QList<QPointF>& touches) {
    // Only the first two fingers count; with fewer the distance is 0.
    if (touches.size() < 2) return 0;
    const QPointF apart = touches[1] - touches[0];
    return QPointF::dotProduct(apart, apart);
}

// A pinch is measured on the screen, so the same fingers zoom alike on any window.
double SquaredPixels(const QList<QPointF>& touches, const QQuickItem& area) {
    const double scale = engine::Display::Exists() ? engine::Display::Get().PixelsPerUnit(area) : 1;
    // The distance is squared, so the scale applies twice: 10 units at 2 pixels each give 100 * 4
    // = 400.
    return SquaredDistance(touches) * scale * scale;
}

// Positions are clamped to exactly the limits, so a small tolerance only absorbs rounding.
bool Same(double a, double b) { return std::abs(a - b) < 1e-6; }

}  // namespace

// Gives the largest size with the picture's proportions that fits the view. In a view of 100 by
// 100, a picture of 400 by 200 becomes 100 by 50, and one of 200 by 400 becomes 50 by 100. An
// empty picture or view gives an empty size, which also avoids dividing by zero.
QSizeF FitInViewer(QSizeF picture, QSizeF view) {
    if (picture.isEmpty() || view.isEmpty()) return {};
    const double r = picture.height() / picture.width();
    if (view.height() < r * view.width()) return {view.height() / r, view.height()};
    return {view.width(), r * view.width()};
}

ChatImagePopupMiddleArea::ChatImagePopupMiddleArea(QQuickItem* parent) : QQuickItem(parent) {
    // A QQuickItem gets no touch or mouse button events until it asks for them.
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

// Touch handling

void ChatImagePopupMiddleArea::PointerDown(const QList<QPointF>& touches, QPointF at) {
    StopAnimation();
    const int count = static_cast<int>(touches.size());
    // A single finger that comes down within the waiting time of an earlier press makes a double
    // tap, unless a swipe is still unfinished.
    if (count == 1 && isWaittingDoubleTap && snappingStatus == SnappingStatus::None) {
        isWaittingDoubleTap = false;
        doubleTapWait.Stop();
        DoubleTapZoom(at);
    } else {
        isWaittingDoubleTap = true;
        // The earlier timer must stop first, or it would end the new waiting time too soon.
        doubleTapWait.Stop();
        doubleTapWait = engine::After(this, doubleTapZoomWaitTime, [this] { isWaittingDoubleTap = false; });
    }
    SetScrolling(false);
    if (count >= 2) {
        // A second finger cancels a swipe that has begun to move the row; otherwise it starts a pinch.
        if (CanSnap && snappingStatus == SnappingStatus::Snapping) {
            CanSnap = false;
        } else {
            CanSnap = false;
            canZoom = true;
        }
        // The starting distance of the pinch; DoZoom measures the change from it.
        defaultDistance = SquaredPixels(touches, *this);
    } else if (count == 1) {
        // Whether this finger may swipe is settled at the press, from where the photo stands now;
        // Drag can still withdraw it.
        CanSnap = InitCanSnap(count);
        if (CanSnap) {
            snappingDistance = 0;
            isInitSnapping = false;
            SetScrolling(true);
        }
    }
}

// A swipe may start where panning sideways has reached its end: at a left or right limit, with a
// photo narrower than the view, or with one finger on an unzoomed photo. A photo 800 wide in a
// view of 400 has its limits at -200 and 200, so at position 0 it is panned instead.
bool ChatImagePopupMiddleArea::InitCanSnap(int fingers) const {
    const double w = pictureSize.width() * zoom;
    const double xValue = (w - width()) / 2;
    return Same(position.x(), -xValue) || Same(position.x(), xValue) || w < width() ||
           (zoom == minZoomSize && fingers == 1);
}

void ChatImagePopupMiddleArea::PointerUp(const QList<QPointF>& touches, bool tap) {
    if (touches.size() > 1) {
        // With two or more fingers left, the measured pair may have changed. A fresh distance
        // keeps the zoom from jumping at the next move.
        defaultDistance = SquaredPixels(touches, *this);
    } else {
        canZoom = false;
        CanSnap = false;
    }
    // A tap moved nothing, so the swipe state is cleared here. After a real swipe it stays until
    // OnSnapItemFinished.
    if (tap) {
        CanSnap = true;
        SetScrolling(true);
        snappingStatus = SnappingStatus::None;
    }
    if (touches.isEmpty()) emit released();
}

void ChatImagePopupMiddleArea::Drag(const QList<QPointF>& touches, QPointF movement) {
    StopAnimation();
    // A finger that drags is not tapping, so the next press starts a new wait.
    isWaittingDoubleTap = false;
    const double xValue = XValue();
    // A zoomed photo that touches a side is panned back by a finger moving away from that side, not swiped.
    if (zoom != minZoomSize &&
        ((Same(position.x(), -xValue) && movement.x() > 0) || (Same(position.x(), xValue) && movement.x() < 0))) {
        CanSnap = false;
        SetScrolling(false);
    }
    if (CanSnap && !canZoom) snappingStatus = SnappingStatus::Snapping;

    switch (snappingStatus) {
    case SnappingStatus::ImageDragInSnapping:
        DoMove(movement);
        // The photo has been panned to a limit again, so further movement goes back to swiping the
        // row.
        if (InitCanSnap(static_cast<int>(touches.size()))) snappingStatus = SnappingStatus::Snapping;
        break;
    case SnappingStatus::Snapping:
        // Sums the sideways way since the swipe began. Steps of -30 and +10 leave -20, still a
        // swipe to the left; another +25 gives +5, past the start, and the photo takes over if it
        // can be dragged.
        snappingDistance += movement.x();
        if (!isInitSnapping && movement.x() != 0) {
            isInitSnapping = true;
            isSnappingLeft = movement.x() < 0;
        }
        if (isInitSnapping && (isSnappingLeft ? snappingDistance >= 0 : snappingDistance <= 0) && CanImageDrag()) {
            // Back where the swipe began: the finger pans the photo from here.
            isInitSnapping = false;
            CanSnap = false;
            SetScrolling(false);
            snappingStatus = SnappingStatus::ImageDragInSnapping;
            snappingDistance = 0;
        } else {
            CanSnap = true;
            SetScrolling(true);
            emit follow(movement.x());
        }
        break;
    case SnappingStatus::None:
        // Zoom comes before the move: DoZoom leaves the position as it is, and DoMove then clamps
        // it to the limits of the new zoom.
        if (canZoom) DoZoom(touches);
        if (!CanSnap) DoMove(movement);
        break;
    }
}

void ChatImagePopupMiddleArea::DoZoom(const QList<QPointF>& touches) {
    if (touches.size() < 2) return;
    const double d = SquaredPixels(touches, *this);
    Place(std::clamp(zoom + (d - defaultDistance) / zoomSpeed, minZoomSize, maxZoomSize), position);
    // Renewed at every step, even when the zoom is held at a limit, so reversing the pinch takes
    // effect at once.
    defaultDistance = d;
}

void ChatImagePopupMiddleArea::DoMove(QPointF movement) { Place(zoom, Clamped(zoom, position + movement)); }

// Keeps the photo from being pulled further than its edges. A photo scaled to 800 by 300 in a view
// of 400 by 600 may move 200 either way sideways; its height fits, so y is held at 0.
QPointF ChatImagePopupMiddleArea::Clamped(double scale, QPointF at) const {
    const QSizeF scaled = pictureSize * scale;
    const double x = std::max((scaled.width() - width()) / 2, 0.);
    const double y = std::max((scaled.height() - height()) / 2, 0.);
    return {std::clamp(at.x(), -x, x), std::clamp(at.y(), -y, y)};
}

void ChatImagePopupMiddleArea::WheelZoom(double notches, QPointF at) {
    // The wheel is ignored without a picture and while a finger or the mouse button is down, so
    // that it cannot disturb a running gesture.
    if (pictureSize.isEmpty() || !fingers.isEmpty()) return;
    StopAnimation();
    const double scale = std::clamp(zoom * std::pow(wheelZoomRate, notches), minZoomSize, maxZoomSize);
    const QPointF fromCentre = at - QPointF(width() / 2, height() / 2);
    // Keeps the point under the pointer in place. From zoom 1 to 2 with the photo centred and the
    // pointer 100 right of the middle, the new x is 100 - 100 * 2 = -100, before clamping. At a
    // zoom limit the ratio is 1 and the position stays.
    Place(scale, Clamped(scale, fromCentre - (fromCentre - position) * (scale / zoom)));
}

// Zooms in on the tapped point from the smallest zoom; from a larger one it returns to the
// smallest, centred.
void ChatImagePopupMiddleArea::DoubleTapZoom(QPointF at) {
    double scale = minZoomSize;
    QPointF target;
    if (zoom == minZoomSize) {
        // The tapped point moves towards the middle of the view.
        scale = doubleTapZoomRate;
        const double W = width(), H = height(), w = pictureSize.width(), h = pictureSize.height();
        // The shift grows with the tap's distance from the middle. If the scaled photo is 800 wide
        // in a view of 400, a tap at 300 gives -200 * 0.5 = -100, and one at the right edge gives
        // -200, the limit. A side that fits the view is not shifted.
        if (W < scale * w) target.setX(-((scale * w - W) / 2) * ((at.x() - W / 2) / (W / 2)));
        if (H < scale * h) target.setY(-((scale * h - H) / 2) * ((at.y() - H / 2) / (H / 2)));
    }
    // The start is copied because Place changes zoom and position during the animation.
    const double fromScale = zoom;
    const QPointF from = position;
    animation = engine::StartRoutine(this, [this, fromScale, from, scale, target]() -> engine::Routine {
        co_await engine::Tween(doubleTapZoomSpeed, QEasingCurve::OutCubic,
                               [&](double t) { Place(std::lerp(fromScale, scale, t), from + (target - from) * t); });
    });
}

void ChatImagePopupMiddleArea::StopAnimation() { animation.Stop(); }

void ChatImagePopupMiddleArea::OnSnapItemFinished(bool anotherPhoto) {
    snappingStatus = SnappingStatus::None;
    // When the row springs back to the same photo, its zoom and position are kept; another photo
    // starts unzoomed and centred.
    if (!anotherPhoto) return;
    StopAnimation();
    Place(minZoomSize, {});
}

void ChatImagePopupMiddleArea::SetScrolling(bool on) {
    if (scrolling == on) return;
    scrolling = on;
    emit ScrollingChanged();
}

void ChatImagePopupMiddleArea::Place(double scale, QPointF at) {
    // An unchanged placement emits no signal.
    if (scale == zoom && at == position) return;
    zoom = scale;
    position = at;
    emit Moved();
}

// Events

void ChatImagePopupMiddleArea::Press(int finger, QPointF at) {
    // Cleared by the first finger alone, so a drag by one finger keeps the whole gesture from
    // counting as a tap.
    if (fingers.isEmpty()) moved = false;
    fingers.insert(finger, {at, at});
    QList<QPointF> touches;
    for (const Finger& down : std::as_const(fingers)) touches.append(down.at);
    PointerDown(touches, at);
}

void ChatImagePopupMiddleArea::Move(int finger, QPointF at) {
    const auto found = fingers.find(finger);
    if (found == fingers.end() || found->at == at) return;
    // A finger drags once it has gone the platform's distance from where it came down.
    if (!found->dragging) {
        const double slop = QGuiApplication::styleHints()->startDragDistance();
        // The finger's stored position stays put until the threshold is passed, so the first drag
        // step covers the whole way from the press. With a threshold of 10, a move of (6, 3)
        // measures 9 and waits, while (6, 5) measures 11 and drags.
        if ((at - found->pressedAt).manhattanLength() < slop) return;
        found->dragging = true;
        moved = true;
    }
    // With two fingers down, one moving by 10 shifts the photo by 5.
    const QPointF movement = (at - found->at) / fingers.size();  // the average over all fingers, the others resting
    found->at = at;
    QList<QPointF> touches;
    for (const Finger& down : std::as_const(fingers)) touches.append(down.at);
    Drag(touches, movement);
}

void ChatImagePopupMiddleArea::Release(int finger) {
    // A finger that is not down is ignored, so a release and a following loss of the grab count
    // once.
    if (!fingers.remove(finger)) return;
    QList<QPointF> touches;
    for (const Finger& down : std::as_const(fingers)) touches.append(down.at);
    PointerUp(touches, touches.isEmpty() && !moved);
}

void ChatImagePopupMiddleArea::touchEvent(QTouchEvent* event) {
    // Points are handled one at a time, so two fingers landing in one event arrive as two presses,
    // the first with a count of 1.
    for (const QEventPoint& point : event->points()) {
        switch (point.state()) {
        case QEventPoint::Pressed: Press(point.id(), point.position()); break;
        case QEventPoint::Updated: Move(point.id(), point.position()); break;
        case QEventPoint::Released: Release(point.id()); break;
        default: break;
        }
    }
    event->accept();
}

// The mouse is a finger of its own, numbered apart from the touch screen's.
constexpr int MouseFinger = -1;

void ChatImagePopupMiddleArea::mousePressEvent(QMouseEvent* event) {
    Press(MouseFinger, event->position());
    // A mouse has no second finger to tell panning from swiping: on a zoomed photo it pans.
    if (zoom != minZoomSize && fingers.size() == 1) {
        CanSnap = false;
        SetScrolling(false);
    }
}
void ChatImagePopupMiddleArea::mouseMoveEvent(QMouseEvent* event) { Move(MouseFinger, event->position()); }
void ChatImagePopupMiddleArea::mouseReleaseEvent(QMouseEvent*) { Release(MouseFinger); }

// When the touch grab is lost, the fingers left are released as if lifted, so none stays in the
// map and the last one still emits released.
void ChatImagePopupMiddleArea::touchUngrabEvent() {
    while (!fingers.isEmpty()) Release(fingers.lastKey());
}

void ChatImagePopupMiddleArea::mouseUngrabEvent() { Release(MouseFinger); }

void ChatImagePopupMiddleArea::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for one notch of a common wheel; finer devices give fractions, so 60 zooms by
    // half a notch.
    WheelZoom(event->angleDelta().y() / 120., event->position());
    event->accept();
}

#include "moc_ChatImagePopupMiddleArea.cpp"
