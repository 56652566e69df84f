/*
 * Keeps year, month and day a real date through Pick, and hands it to the owner's callbacks.
 */
#include "world/signup/birthday/DatePicker.h"

DatePicker* DatePicker::Open(UIBase& owner, QDate start, Callback onChange, Callback onClose) {
    auto* picker = Create<DatePicker>(&owner, "DatePicker", owner.View());
    picker->latestYear = start.year();
    picker->Pick(start.year(), start.month(), start.day());
    // Set after the first Pick, so that opening does not report the start date as a choice.
    picker->changed = std::move(onChange);
    picker->closed = std::move(onClose);
    return picker;
}

void DatePicker::Pick(int newYear, int newMonth, int newDay) {
    year = newYear;
    month = newMonth;
    daysInMonth = QDate(year, month, 1).daysInMonth();
    // From 31 January 2023 to February gives min(31, 28) = 28.
    day = std::min(newDay, daysInMonth.value());
    const QDate date(year, month, day);
    dateText = date.toString(u"MMMM d, yyyy");
    if (changed) changed(date);
}

void DatePicker::Close() {
    Dispose();
    closed(QDate(year, month, day));
}

#include "moc_DatePicker.cpp"
