#pragma once

#include <QPropertyAnimation>
#include <QQuickItem>

// The input of a row that slides sideways over the actions behind it, inside a list that scrolls. A drag is left
// undecided until it is 50 units long; then it moves the row when it went at least as far sideways as up or down,
// and scrolls the list otherwise. A press that never became a drag is a tap.
class SlideGesture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target MEMBER target NOTIFY Changed)  // what slides: its x runs from -openWidth to 0
    Q_PROPERTY(QQuickItem* list MEMBER list NOTIFY Changed)      // a Flickable, which takes the other drags
    Q_PROPERTY(double openWidth MEMBER openWidth NOTIFY Changed)
    Q_PROPERTY(bool swipeable MEMBER swipeable NOTIFY Changed)
    Q_PROPERTY(bool moving READ Moving NOTIFY MovingChanged)  // from a swipe's start to the end of its settling

public:
    enum class ScrollType { Content, List, None };
    Q_ENUM(ScrollType)
    static constexpr double DecisionLength = 50;
    static constexpr int SettleMs = 500;

    explicit SlideGesture(QQuickItem* parent = nullptr);

    bool Moving() const { return moving; }
    ScrollType Decision() const { return scrollType; }

    // Slides the target there over that time; it is moving until then.
    Q_INVOKABLE void SlideTo(double x, int ms);
    // Closed at once and at rest, for a row that is reused.
    Q_INVOKABLE void Reset();

signals:
    void Changed();
    void MovingChanged();
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    struct Sample {
        QPointF at;
        quint64 ms;
    };

    // The drag is measured where it does not move: in the list, or else beside the target.
    QPointF InFrame(QPointF scenePosition) const;
    void Begin();
    void Follow(QPointF at);
    void End(double listVelocity);
    void ScrollList(double contentY);
    double ListVelocity(quint64 releaseMs) const;
    void SetMoving(bool now);

    QQuickItem* target = nullptr;
    QQuickItem* list = nullptr;
    double openWidth = 200;
    bool swipeable = true;
    bool moving = false;

    bool pressed = false;
    bool dragging = false;
    ScrollType scrollType = ScrollType::None;
    QPointF pressScene;
    QPointF last;          // the pointer's last position, in the frame
    QPointF began;         // where the drag began, in the frame
    double listBegan = 0;  // the list's contentY then
    QList<Sample> recent;
    QPropertyAnimation settle;
};
