#pragma once

#include "world/avatar/AvatarFigure.h"
#include "world/signup/flow/SelectedCharacterData.h"

// An avatar outside the world: in the carousel, the editor and the profile screens. It stands in a preview World, which
// shows nothing else, and faces a camera that looks along +Z.
class SignupCharacter : public AvatarFigure {
    Q_OBJECT
    QML_ELEMENT

public:
    using AvatarFigure::AvatarFigure;

    // From the template "SignUpCharacter".
    static SignupCharacter* Create(QObject* parent);

    void Load(const QString& gender, int hairID, int faceID, int bodyID, int eyeID);
    void Load(const SelectedCharacterData& looks);
    // Rebuilds only the parts that differ, and lets the animation run on.
    void Wear(const SelectedCharacterData& looks);
    SelectedCharacterData Looks() const;

    void AnimationPlay(const QString& name) { DoSetAnimationTransition(name, 0); }
    void DoSetPoseAnimation(int animationID);
    void DoSetAnimationTransition(const QString& name, float seconds);
    void SetAnimationSpees(float speed) { animator.speed = speed; }
    void SetAnimation(int action) { SetAction(action); }
    // One-off gestures, after which it stands again.
    void Wave();
    void Twirl();

    // Has its billboard children face the camera, or stop doing so.
    void SetBillbordMode(bool isEnabled, SceneObject* camera);
    void Turn(float degrees);
    void SetCharacterFront();

private:
    engine::RoutineHandle turning;
};
