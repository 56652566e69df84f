/*
 * Works out which of the three pages a drag or a tab click leads to, and eases the scrollbar there
 * frame by frame. The start of the gesture is remembered, so that its end can tell a turn from a
 * return.
 */
#include "fandom/leaderboard/NestedScrollManager.h"

#include <cmath>

int NestedScrollManager::CurrentPage(double value) {
    for (int page = 0; page < SIZE; ++page)
        if (std::abs(pos[page] - value) < distance / 2) return page;
    return 0;
}

void NestedScrollManager::OnBeginDrag(double value) {
    curPos = pos[CurrentPage(value)];
    isDrag = true;
}

int NestedScrollManager::OnEndDrag(double value, double lastMoveX) {
    isDrag = false;
    double target = pos[CurrentPage(value)];
    if (target == curPos) {
        // Moving right leads to the page on the left: from 0.5, a last movement of 20 gives 0. At
        // the first page the bound keeps the target at 0.
        if (lastMoveX > FlickUnits && curPos - distance >= 0) target = curPos - distance;
        if (lastMoveX < -FlickUnits && curPos + distance <= 1.01) target = curPos + distance;
    }
    MoveTo(CurrentPage(target));
    return targetIndex;
}

void NestedScrollManager::TabClick(int page, double value) {
    if (page < 0 || page >= SIZE) return;
    curPos = pos[CurrentPage(value)];
    MoveTo(page);
}

void NestedScrollManager::MoveTo(int page) {
    targetIndex = page;
    targetPos = pos[page];
    if (pos[page] != curPos) emit scrollToTop(page);
}

double NestedScrollManager::Step(double value) const {
    const double target = targetPos.value();
    // From 0 towards 0.5 the first step gives 0.05; later steps shrink, hence the snap below.
    const double next = value + (target - value) * 0.1;
    return std::abs(target - next) < 0.001 ? target : next;
}

#include "moc_NestedScrollManager.cpp"
