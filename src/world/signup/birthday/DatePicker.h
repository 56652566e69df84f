#pragma once

#include <QDate>

#include "ui/UIBase.h"

// A year, a month and a day side by side, so that any date is three taps away.
class DatePicker : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    using Callback = std::function<void(QDate)>;

    // Opens over `owner`'s layout and ends with it. It offers the year of `start` and those before.
    static DatePicker* Open(UIBase& owner, QDate start, Callback onChange, Callback onClose);

    // A day that the new month lacks becomes its last.
    Q_INVOKABLE void Pick(int newYear, int newMonth, int newDay);
    Q_INVOKABLE void Close();

    VIEW_PROPERTY(int, latestYear);
    VIEW_PROPERTY(int, year);
    VIEW_PROPERTY(int, month);
    VIEW_PROPERTY(int, day);
    VIEW_PROPERTY(int, daysInMonth);
    VIEW_PROPERTY(QString, dateText);

private:
    Callback changed, closed;
};
