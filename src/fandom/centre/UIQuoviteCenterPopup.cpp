/*
 * Fills the centre menu with buttons and runs the countdown of those whose entry has an event
 * time. Init takes a button from the pool for each entry and files it in buttonList by id and in
 * order by position; ShowButtons then hands order to the rows. A countdown that runs out calls
 * eventEndEvent, through which the popup takes the button out of both and puts it back in the
 * pool.
 */
#include "fandom/centre/UIQuoviteCenterPopup.h"

#include "app/Logger.h"
#include "app/util/TimeUtil.h"

void QuoviteCenterMenuButton::SetMenuData(const MenuData& entry) {
    quoviteCenterMenuData = entry;
    id = entry.id;
    buttonNameText = entry.buttonName;
    isEventMenu = entry.isEventMenu;
    pressed = entry.menuClickEvent;
    // Reset before DoSetTimer, which returns early for an entry without an event time and would
    // leave a recycled button with its old timer.
    timerShown = false;
    timerRoutine.Stop();
    DoSetTimer();
}

void QuoviteCenterMenuButton::OnClick() const {
    if (pressed) pressed();
}

void QuoviteCenterMenuButton::DoSetTimer() {
    if (!quoviteCenterMenuData || !quoviteCenterMenuData->HasEventTime()) return;
    timerRoutine.Stop();
    timerShown = true;
    const auto left = TimeUtil::GetTimeSpanFromTimeStamp(quoviteCenterMenuData->menuEventTimestamp);
    timerRoutine = engine::StartRoutine(this, Countdown(std::chrono::duration_cast<std::chrono::seconds>(left)));
}

engine::Routine QuoviteCenterMenuButton::Countdown(std::chrono::seconds left) {
    for (;; left -= std::chrono::seconds(1)) {
        // A time already past ends here on the first pass, before any text is set or any wait is
        // made.
        if (left.count() <= 0) {
            if (eventEndEvent) eventEndEvent(id);
            co_return;
        }
        timerText = TimerText(left);
        co_await engine::RealSeconds(1);
    }
}

QString QuoviteCenterMenuButton::TimerText(std::chrono::seconds left) {
    // Hours are not wrapped into days: 176709 seconds give 49, 5 and 9, shown as "49 : 05 : 09".
    const qint64 total = left.count();
    const auto two = [](qint64 value) { return QString("%1").arg(value, 2, 10, QChar('0')); };
    return QString("%1 : %2 : %3").arg(total / 3600).arg(two(total / 60 % 60), two(total % 60));
}

void QuoviteCenterMenuButton::OnPause(bool paused) {
    if (paused) {
        isPaused = true;
    } else if (std::exchange(isPaused, false)) {
        // Countdown only subtracts its own steps, so after a pause the time left is worked out
        // again from the timestamp. A resume without a pause before it does nothing.
        DoSetTimer();
    }
}

void UIQuoviteCenterPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::UIQuoviteCenterPopup;
    const auto* input = dynamic_cast<const Ininfo*>(&InData);
    if (!input) return Logger::Log("The centre's menu opened without its entries", LogLevel::WARN);
    const Ininfo& data = *input;
    // With seven entries and a fresh pool, five buttons come from here and TakeButton makes the
    // other two.
    if (pool.isEmpty())
        for (int i = 0; i < PoolSize; ++i) pool.append(new QuoviteCenterMenuButton(this));
    for (const auto& entry : data.quoviteCenterMenuDatas) {
        QuoviteCenterMenuButton* button = TakeButton();
        buttonList.insert(entry.id, button);
        order.append(button);
        // Must be set before SetMenuData, which starts the countdown that reports through it.
        button->eventEndEvent = [this](qint64 id) { DoEndEventProcess(id); };
        button->SetMenuData(entry);
    }
    ShowButtons();
}

QuoviteCenterMenuButton* UIQuoviteCenterPopup::TakeButton() {
    return pool.isEmpty() ? new QuoviteCenterMenuButton(this) : pool.takeFirst();
}

void UIQuoviteCenterPopup::ShowButtons() {
    QList<QObject*> shown(order.begin(), order.end());
    buttonRows->Reset(shown);
}

void UIQuoviteCenterPopup::DoEndEventProcess(qint64 id) {
    // take gives null for an id that is not in the map, so a second end of the same entry changes
    // nothing.
    QuoviteCenterMenuButton* button = buttonList.take(id);
    if (!button) return Logger::Log("KEY is not exist!!!", LogLevel::INFO);
    order.removeOne(button);
    button->eventEndEvent = nullptr;
    pool.append(button);
    ShowButtons();
}

void UIQuoviteCenterPopup::Release() {
    if (releaseAction) releaseAction();
}

#include "moc_UIQuoviteCenterPopup.cpp"
