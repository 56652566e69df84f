#pragma once

#include "ui/UIBase.h"

// The server's announcement, scrolling across the top of the screen above every popup.
class UIQuovaraNotice : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    // Shows the text for that many seconds of real time; with 0 it stays.
    void SetInfo(const QString& text, float seconds);
    void SetLastSibling();
    void Release() override;

    VIEW_PROPERTY(QString, noticeText);
    VIEW_PROPERTY(double, textX);

private:
    engine::Routine Scroll();

    static constexpr double moveDuration = 13;
    static constexpr double emptySpace = 100;
};
