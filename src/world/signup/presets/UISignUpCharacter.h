#pragma once

#include "engine/Routine.h"
#include "engine/graphics/SceneObject.h"

class SignupCharacter;

// The carousel of ready-made avatars, each on a podium. Its layout's children are the slots, the front one first.
class UISignUpCharacter : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    // Makes the carousel with the presets of Data/AvatarPresets. Throws unless there is a slot for each.
    static UISignUpCharacter* Create(QObject* world);

    SignupCharacter* getDefaultCharacter() const { return signupChar.value(count); }
    int PresetCount() const { return static_cast<int>(signupChar.size()); }

    void SetViewCamera(bool isBillboard, SceneObject* camera);

    // These do nothing during a turn or a drag.
    void RotateRight() { Rotate(1); }
    void RotateLeft() { Rotate(-1); }
    void RotateCenter() { Rotate(0); }

    void SetDragPosition(float deltaValue);
    void OnDragRotateEnd();
    void KillTwin() { move.Stop(); }
    void SetIsRotate(bool value) { isRotating = value; }
    void SetIsDrag(bool value) { isDragging = value; }

    std::function<void()> OnChangeConfirmButtonAction;  // runs when another preset comes to the front
    int count = 0;                                      // the preset in front

private:
    void LoadPresets();
    void Rotate(int steps);
    engine::Routine MoveToSlots();
    void RotateComplete() { isRotating = false; }
    void SetSelectNum() { count = DoGetZoneNum(count); }
    void Place(int preset, const QVector3D& position);
    int DoGetZoneNum(int n) const { return (n % PresetCount() + PresetCount()) % PresetCount(); }
    QVector3D SlotOf(int preset, int further = 0) const;

    QList<SceneObject*> zones;
    QList<SignupCharacter*> signupChar;
    float dragRotateValue = 0;
    bool isRotating = false;
    bool isDragging = false;
    engine::RoutineHandle move;
};
