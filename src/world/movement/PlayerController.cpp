/*
 * Moves the own avatar each frame from the joystick and picks its animation. A push goes to Walk,
 * which turns the avatar, moves its body and stops the idle routine; no push goes to Stand, which
 * starts that routine unless a pose is held. MovementDirty, set by the one and cleared by the
 * other, tells other code whether the avatar is walking.
 */
#include "world/movement/PlayerController.h"

#include <QtMath>

#include "app/GameInstance.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/physics/Body.h"
#include "ui/UIInstance.h"
#include "world/avatar/BaseCharacter.h"
#include "world/lobby/DecoReport.h"
#include "world/movement/CameraMove.h"
#include "world/movement/Joystick.h"

namespace {

constexpr float RunThreshold = 0.6F;

}  // namespace

PlayerController::PlayerController(BaseCharacter& avatar)
    : Actor(&avatar),
      baseCharacter(avatar),
      myRigid(avatar.findChild<engine::Body*>()),
      cameraMove(GameInstance::Instance()->CameraMove) {
    // The body must already be below the avatar here, and the rig must exist for its joystick to
    // be taken.
    myRigid->kinematic = false;
    if (cameraMove) moveJoystick = cameraMove->joystick;
    connect(&UIInstance::Instance()->events, &UIEvents::MoveAllowed, this,
            [this](bool allowed) { bCanMove = allowed; });
}

bool PlayerController::IsOn(const engine::SceneObject* object) {
    const PlayerController* own = GameInstance::Instance()->MyPlayerController;
    // The constructor made the avatar the controller's parent, which is what this comparison rests
    // on.
    return own && own->parent() == object;
}

void PlayerController::SetPosition(CharacterPositionType type) {
    baseCharacter.SetPosition(CharacterPositionDefine::GetCharacterPosition(type));
}

void PlayerController::OnFrame() {
    // A barred or missing joystick reads as no push, so the avatar stands. A push during a social
    // animation that is not a pose does nothing.
    const QVector2D stick = bCanMove && moveJoystick ? moveJoystick->Direction() : QVector2D();
    if (stick.isNull())
        Stand();
    else if (!baseCharacter.IsPlaySocialAnimation() || baseCharacter.IsPlayPoseAnimation())
        Walk(stick);
}

void PlayerController::Walk(QVector2D stick) {
    MovementDirty = true;
    DecoReportSprite::HideCurrent();
    baseCharacter.SetBasicAnimation(stick.length() > RunThreshold ? AnimationDefine::Run : AnimationDefine::Walk);

    // It turns before it steps, or a long frame would carry it far the old way.
    baseCharacter.SetYaw(qRadiansToDegrees(std::atan2(stick.x(), stick.y())) + (cameraMove ? cameraMove->Yaw() : 0));
    // A stick at (0.4, 0.4) has length 0.57 and so walks, but its push is 0.8, which gives 5.6
    // units a second.
    const float push = std::min(std::abs(stick.x()) + std::abs(stick.y()), 1.F);
    myRigid->Move(baseCharacter.Facing() * push * speed * engine::Clock::Get().DeltaTime());
    DoReleaseIdle();
}

void PlayerController::Stand() {
    // Also in a pose: one that was struck while walking must not bar taps for as long as it is held.
    MovementDirty = false;
    if (baseCharacter.IsPlayPoseAnimation())
        DoReleaseIdle();
    else if (!idleRoutine.IsRunning())
        idleRoutine = engine::StartRoutine(this, IdleAnimCo());
    if (!baseCharacter.IsPlaySocialAnimation()) baseCharacter.SetAnimation(AnimationDefine::Idle);
}

engine::Routine PlayerController::IdleAnimCo() {
    // Runs until DoReleaseIdle stops it, so the wait starts afresh after a walk.
    for (;;) {
        co_await engine::Seconds(engine::RandomReal(15, 25));
        // Checked after the wait, since a social animation may have begun meanwhile.
        if (!MovementDirty && !baseCharacter.IsPlaySocialAnimation())
            baseCharacter.SetAnimation(engine::RandomInt(AnimationDefine::Idle01, AnimationDefine::IdleMax));
    }
}

void TranslateMyPlayer(float x, float y, float z) {
    if (BaseCharacter* player = GameInstance::Instance()->MyPlayer) player->SetPosition({x, y, z});
}
