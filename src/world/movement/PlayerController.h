#pragma once

#include "engine/Routine.h"
#include "world/movement/CharacterPositionDefine.h"

class BaseCharacter;
class CameraMove;
class Joystick;

namespace engine {
class Body;
}

// Walks the own avatar, which is its parent, with the joystick.
class PlayerController : public engine::Actor {
public:
    explicit PlayerController(BaseCharacter& avatar);

    // Whether that object, such as a trigger's visitor, is the own avatar.
    static bool IsOn(const engine::SceneObject* object);

    void SetPosition(CharacterPositionType type);
    void DoReleaseIdle() { idleRoutine.Stop(); }

    QPointer<Joystick> moveJoystick;
    float speed = 7;             // units a second at full stick
    bool MovementDirty = false;  // the stick is moving it
    bool bCanMove = true;

private:
    void OnFrame() override;
    void Walk(QVector2D stick);
    void Stand();
    engine::Routine IdleAnimCo();

    BaseCharacter& baseCharacter;
    engine::Body* myRigid;
    QPointer<CameraMove> cameraMove;
    engine::RoutineHandle idleRoutine;
};

// Puts the own avatar at a world position; nothing without one.
void TranslateMyPlayer(float x, float y, float z);
