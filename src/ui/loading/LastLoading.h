#pragma once

#include "ui/UIBase.h"

// The screen shown while content and scenes load. It ends with a tap prompt.
class LastLoading : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    void ShowLoading();
    void HideLoading();
    Q_INVOKABLE void OnClick_Background();

    VIEW_PROPERTY(QString, downloadText){QString("Loading")};
    VIEW_PROPERTY(bool, isFinished);

private:
    engine::Routine LoadingMotion(double changeTime);

    static constexpr double textChangeTime = 0.3;
    engine::RoutineHandle textRoutine;
};
