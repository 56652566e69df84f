#pragma once

#include "ui/QVCamera.h"
#include "ui/UIBase.h"

// The mosaic that covers the screen during a room change.
class Transition : public UIBase {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlockTransition)  // Qt Quick has a Transition of its own
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(int Columns MEMBER Columns CONSTANT)
    Q_PROPERTY(int Rows MEMBER Rows CONSTANT)

public:
    static constexpr int Columns = 16;
    static constexpr int Rows = 9;

    void RotateTransition(eScreenType type) { angle = type == eScreenType::Portrait ? -90 : 0; }
    void TransitionStart();
    void TransitionEnd();

    // When the tile with this index appears, from 0, and whether it carries a sparkle.
    Q_INVOKABLE int PlaceInOrder(int tile) const;
    Q_INVOKABLE bool HasSparkle(int tile) const;

    std::function<void()> FinishAction;  // runs once the screen is covered

    VIEW_PROPERTY(int, tileCount);
    VIEW_PROPERTY(int, revealedCount);
    VIEW_PROPERTY(double, angle);
    VIEW_PROPERTY(double, starOffset);  // in widths of the star picture

private:
    void OnFixedStep() override;
    engine::Routine Cover();
    engine::Routine Uncover();
    void DestroyObjects();

    static constexpr double offsetSpeed = 0.4;
    engine::RoutineHandle running;
};
