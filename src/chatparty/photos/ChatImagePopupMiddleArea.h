#pragma once

#include <QMap>
#include <QQuickItem>

#include "engine/Routine.h"

// The size a viewer row draws a picture at: the whole width of the view, or the whole height when that is too tall.
QSizeF FitInViewer(QSizeF picture, QSizeF view);

// The viewer's swipe-and-zoom area. It lies over the row of photos and takes every touch: one finger swipes the row
// to another photo (the layout moves the row by `follow` and snaps it at `released`) or pans a zoomed photo, two
// fingers pinch, and a double tap zooms in about the tapped point or back out. A mouse counts as one finger, but on a
// zoomed photo it always pans, and its wheel zooms about the pointer.
class ChatImagePopupMiddleArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // How the photo now shown is drawn: its scale, and its centre's offset from the view's centre.
    Q_PROPERTY(double zoom READ Zoom NOTIFY Moved)
    Q_PROPERTY(QPointF offset READ Offset NOTIFY Moved)
    // The photo now shown, unscaled, in layout units.
    Q_PROPERTY(QSizeF pictureSize MEMBER pictureSize NOTIFY PictureChanged)
    // Whether the row of photos follows a finger now.
    Q_PROPERTY(bool scrolling READ Scrolling NOTIFY ScrollingChanged)

public:
    enum class SnappingStatus { None = 0, Snapping = 1, ImageDragInSnapping = 2 };

    static constexpr double zoomSpeed = 1000000;  // squared pixels between the fingers per unit of scale
    static constexpr double minZoomSize = 1;
    static constexpr double maxZoomSize = 4;
    static constexpr double doubleTapZoomRate = 2;
    static constexpr double doubleTapZoomSpeed = 0.5;
    static constexpr double doubleTapZoomWaitTime = 0.5;
    static constexpr double wheelZoomRate = 1.25;  // a notch's

    explicit ChatImagePopupMiddleArea(QQuickItem* parent = nullptr);

    double Zoom() const { return zoom; }
    QPointF Offset() const { return position; }
    bool Scrolling() const { return scrolling; }
    SnappingStatus Status() const { return snappingStatus; }
    bool IsWaitingDoubleTap() const { return isWaittingDoubleTap; }

    // What the touches do, with every finger that is down afterwards, in layout units of this area.
    void PointerDown(const QList<QPointF>& touches, QPointF at);
    void Drag(const QList<QPointF>& touches, QPointF movement);
    void PointerUp(const QList<QPointF>& touches, bool tap);
    // The wheel turned by so many notches over `at`: the point of the photo under it stays there.
    void WheelZoom(double notches, QPointF at);

    Q_INVOKABLE static QSizeF Fit(QSizeF picture, QSizeF view) { return FitInViewer(picture, view); }
    // The row has come to rest on a photo; another photo starts unzoomed.
    Q_INVOKABLE void OnSnapItemFinished(bool anotherPhoto);

signals:
    void Moved();
    void PictureChanged();
    void ScrollingChanged();
    void follow(double dx);
    void released();

private:
    void touchEvent(QTouchEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchUngrabEvent() override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    // One finger's press, move or release, whichever device it came from.
    void Press(int finger, QPointF at);
    void Move(int finger, QPointF at);
    void Release(int finger);

    bool InitCanSnap(int fingers) const;
    bool CanImageDrag() const { return pictureSize.width() * zoom > width(); }
    double XValue() const { return (pictureSize.width() * zoom - width()) / 2; }
    void DoZoom(const QList<QPointF>& touches);
    void DoMove(QPointF movement);
    // The offset nearest to `at` at which a photo at that scale still covers the view where it can.
    QPointF Clamped(double scale, QPointF at) const;
    void DoubleTapZoom(QPointF at);
    void StopAnimation();
    void SetScrolling(bool on);
    void Place(double scale, QPointF at);

    QSizeF pictureSize;
    double zoom = 1;
    QPointF position;
    bool scrolling = true;

    double defaultDistance = 0;
    bool canZoom = false;
    bool CanSnap = false;
    double snappingDistance = 0;
    bool isInitSnapping = false;
    bool isSnappingLeft = false;
    SnappingStatus snappingStatus = SnappingStatus::None;
    bool isWaittingDoubleTap = false;
    engine::RoutineHandle doubleTapWait;
    engine::RoutineHandle animation;

    // The fingers that are down, where each was last seen and whether it has moved far enough to drag.
    struct Finger {
        QPointF pressedAt;
        QPointF at;
        bool dragging = false;
    };
    QMap<int, Finger> fingers;
    bool moved = false;  // since the first finger came down: a drag, so no tap
};
