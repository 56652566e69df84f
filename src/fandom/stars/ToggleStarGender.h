#pragma once

#include <QColor>

#include "fandom/stars/StarDatasManager.h"
#include "ui/UIBase.h"

// The switch between the male and the female chart. Its owner handles the tap and says where it stands.
class ToggleStarGender : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    using UIBase::Init;
    void Init(StarGender gender) { DoSwitch(gender, 0); }
    void Switch(StarGender gender) { DoSwitch(gender, SwitchDurationSecTime); }

    VIEW_PROPERTY(float, buttonX);  // of the knob, from the middle
    VIEW_PROPERTY(QColor, maleText);
    VIEW_PROPERTY(QColor, femaleText);

signals:
    void Tapped();

private:
    void DoSwitch(StarGender gender, double duration);

    static constexpr double SwitchDurationSecTime = 0.5;
    engine::RoutineHandle switching;
};
