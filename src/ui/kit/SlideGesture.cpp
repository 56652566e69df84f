/*
 * Turns the mouse events of a row into a tap, a slide of `target` or a scroll of `list`. A press
 * starts the record, a move beyond the platform's drag distance calls Begin, and Follow then fixes
 * one direction for the rest of the drag. A release or a lost grab leads to End, which may flick
 * the list and lets `settle` bring the target to 0 or -openWidth. Moves, releases and ungrabs
 * without a press of their own are ignored.
 */
#include "ui/kit/SlideGesture.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace {

// A release that long after the last movement throws nothing.
constexpr quint64 RestMs = 100;

double Number(const QObject* object, const char* name) { return object->property(name).toDouble(); }

}  // namespace

SlideGesture::SlideGesture(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    settle.setPropertyName("x");
    settle.setEasingCurve(QEasingCurve::OutCubic);
    // stop() does not emit finished, so code that cuts the animation short has to set the moving
    // state itself.
    connect(&settle, &QPropertyAnimation::finished, this, [this] { SetMoving(false); });
}

void SlideGesture::SlideTo(double x, int ms) {
    if (!target) return;
    settle.stop();
    settle.setTargetObject(target);
    settle.setStartValue(target->x());
    settle.setEndValue(std::clamp(x, -openWidth, 0.0));
    settle.setDuration(std::max(ms, 1));
    SetMoving(true);
    settle.start();
}

void SlideGesture::Reset() {
    settle.stop();
    if (target) target->setX(0);
    pressed = dragging = false;
    scrollType = ScrollType::None;
    SetMoving(false);
}

QPointF SlideGesture::InFrame(QPointF scenePosition) const {
    const QQuickItem* frame = list ? list : target && target->parentItem() ? target->parentItem() : this;
    return frame->mapFromScene(scenePosition);
}

void SlideGesture::mousePressEvent(QMouseEvent* event) {
    pressed = true;
    dragging = false;
    pressScene = event->scenePosition();
    last = InFrame(pressScene);
    recent = {{last, event->timestamp()}};
    setKeepMouseGrab(true);  // the list reads no drag of its own from here on; the row passes it what it decides
    event->accept();
}

void SlideGesture::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed) return;
    const QPointF at = InFrame(event->scenePosition());
    if (!dragging &&
        QLineF(pressScene, event->scenePosition()).length() > QGuiApplication::styleHints()->startDragDistance()) {
        // The drag counts from the position before this move, so earlier travel adds nothing to
        // the decision length.
        began = last;
        Begin();
    }
    if (dragging) Follow(at);
    last = at;
    // Samples older than RestMs are dropped below, but two are kept so that there is still a span
    // to measure.
    recent.append({at, event->timestamp()});
    while (recent.size() > 2 && recent.first().ms + RestMs < event->timestamp()) recent.removeFirst();
    event->accept();
}

void SlideGesture::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed) return;
    // Cleared first, so that the ungrab which follows a release is not taken for a lost drag.
    pressed = false;
    setKeepMouseGrab(false);
    // A press on a row that is still settling is no tap.
    if (dragging)
        End(ListVelocity(event->timestamp()));
    else if (!moving)
        emit tapped();
    event->accept();
}

void SlideGesture::mouseUngrabEvent() {
    if (!pressed) return;
    pressed = false;
    setKeepMouseGrab(false);
    if (dragging) End(0);
}

void SlideGesture::Begin() {
    dragging = true;
    scrollType = ScrollType::None;
    if (list)
        listBegan = Number(list, "contentY");
    else
        qWarning("ScrollRect Is Null !");
    // This holds before the direction is known, so a drag that ends up scrolling the list counts
    // as moving too.
    if (swipeable) {
        settle.stop();
        SetMoving(true);
    }
}

void SlideGesture::Follow(QPointF at) {
    const QPointF step = at - last;
    if (scrollType == ScrollType::None) {
        const QPointF sum = at - began;
        // 30 across and 40 down is exactly 50 and still undecided; 40 and 40 is 56.6, and the tie
        // goes to the row.
        if (std::hypot(sum.x(), sum.y()) <= DecisionLength) return;
        scrollType = std::abs(sum.x()) >= std::abs(sum.y()) ? ScrollType::Content : ScrollType::List;
    }
    // The list is placed by the whole travel since `began`, so it catches up once decided; the row
    // moves only by the latest step.
    if (scrollType == ScrollType::List && list)
        ScrollList(listBegan - (at.y() - began.y()));
    else if (scrollType == ScrollType::Content && swipeable && target)
        target->setX(std::clamp(target->x() + step.x(), -openWidth, 0.0));
}

void SlideGesture::ScrollList(double contentY) {
    const double top = Number(list, "originY") - Number(list, "topMargin");
    const double bottom =
        Number(list, "originY") + Number(list, "contentHeight") + Number(list, "bottomMargin") - Number(list, "height");
    // Content shorter than the list puts the bottom above the top, and std::clamp needs its bounds
    // in order: 300 units in a height of 500 give -200, raised to the top.
    list->setProperty("contentY", std::clamp(contentY, top, std::max(top, bottom)));
}

double SlideGesture::ListVelocity(quint64 releaseMs) const {
    if (scrollType != ScrollType::List || recent.size() < 2 || recent.last().ms + RestMs < releaseMs) return 0;
    const quint64 ms = recent.last().ms - recent.first().ms;
    // 30 units down within 60 ms give 500 units per second; samples of the same millisecond give 0
    // instead of a division by 0.
    return ms == 0 ? 0 : (recent.last().at.y() - recent.first().at.y()) * 1000 / static_cast<double>(ms);
}

void SlideGesture::End(double listVelocity) {
    dragging = false;
    if (list && listVelocity != 0)
        QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, listVelocity));
    // With an openWidth of 200, a target at -100 opens and one at -99 closes.
    if (swipeable && target) SlideTo(target->x() <= -openWidth / 2 ? -openWidth : 0, SettleMs);
}

void SlideGesture::SetMoving(bool now) {
    if (moving == now) return;
    moving = now;
    emit MovingChanged();
}

#include "moc_SlideGesture.cpp"
