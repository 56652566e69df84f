#pragma once

#include <QColor>
#include <QDate>

#include "ui/UIBase.h"

// The first screen of sign-up. It lets nobody through who is too young.
class UIEnterBirthday : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(int limitAge MEMBER limitAge CONSTANT)

public:
    void Init() override;
    Q_INVOKABLE void OnDatePicker();
    Q_INVOKABLE void OnClick_Continue();
    int CheckAgeLimit() const;  // in whole years

    VIEW_PROPERTY(QString, txtLog);  // the picked date; empty until there is one
    VIEW_PROPERTY(QColor, descColor){QColor(Qt::black)};

private:
    void TakeDate(QDate date);
    engine::Routine BlinkDescText();

    static constexpr int limitAge = 13;
    static constexpr double blinkTime = 0.8;
    QDate pickedDate;
    QDate today;
};
