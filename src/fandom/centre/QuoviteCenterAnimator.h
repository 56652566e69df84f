#pragma once

#include "engine/Routine.h"
#include "engine/ViewProperty.h"
#include "engine/graphics/SceneObject.h"

// The building's animations. Its triggers set the states to which the props' animations in the layout are bound.
class QuoviteCenterAnimator : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::SceneObject* prizeObject MEMBER PrizeObject)
    Q_PROPERTY(engine::SceneObject* particleSystem MEMBER ParticleSystem)
    Q_PROPERTY(float delayTime MEMBER delayTime)

public:
    using SceneObject::SceneObject;

    void StartAllAnimation();
    void StartFandomShopOpenAnim();
    void CloseAnimation();
    void DoResetTrigger();

    // The building is lit and open, its sign shown and turning, its hologram dome on.
    VIEW_PROPERTY(bool, isOpen);
    VIEW_PROPERTY(bool, isSignShown);
    VIEW_PROPERTY(bool, isSignTurning);
    VIEW_PROPERTY(bool, isHoloShown);
    // The triggers set since the last reset, in order.
    QStringList triggers;

    QPointer<engine::SceneObject> PrizeObject;
    QPointer<engine::SceneObject> ParticleSystem;
    float delayTime = 1;

private:
    void SetTrigger(const QString& trigger);
    // Shows the prize, and its sparkles, after `delayTime` seconds of game time.
    void PrizeObjectOn();

    engine::RoutineHandle prizeRoutine;
};

// On the centre's NPC and its speech bubbles: a tap opens the points shop.
class QuoviteCenterNPCInteraction : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneObject::SceneObject;

    Q_INVOKABLE void TouchNPCEvent();
};
