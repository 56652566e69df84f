#pragma once

#include <array>

#include "engine/ViewProperty.h"

// The chart's pager of three pages, by the value of its horizontal scrollbar: 0 at the first page, 1 at the last. A
// drag that passes half a page turns it; a shorter one turns one page only when flicked; between drags the pager
// eases to its page.
class NestedScrollManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chart")

public:
    static constexpr int SIZE = 3;
    static constexpr double distance = 0.5;
    static constexpr std::array<double, SIZE> pos{0, 0.5, 1};
    static constexpr double FlickUnits = 18;  // the pointer's movement in a drag's last frame that turns a page

    using QObject::QObject;

    // The page whose position lies within half a distance of the value; 0 when none does.
    Q_INVOKABLE static int CurrentPage(double value);
    Q_INVOKABLE void OnBeginDrag(double value);
    // `lastMoveX`: how far the pointer moved in the last frame, to the right above 0. Gives the page turned to.
    Q_INVOKABLE int OnEndDrag(double value, double lastMoveX);
    Q_INVOKABLE void TabClick(int page, double value);
    // One frame: the scrollbar's next value, 10% of the way to its page (the page itself once close).
    Q_INVOKABLE double Step(double value) const;

    VIEW_PROPERTY(double, targetPos);
    VIEW_PROPERTY(int, targetIndex);
    VIEW_PROPERTY(bool, isDrag);

signals:
    // A page turned to from another one shows its lists from their tops.
    void scrollToTop(int page);

private:
    void MoveTo(int page);

    double curPos = 0;
};
