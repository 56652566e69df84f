/*
 * Dresses, poses and turns a preview avatar. Load sets the gender and every part and then restarts
 * the current animation, while Wear touches only parts whose id changed; both end by setting the
 * height offset again. Looks returns the same data that they accept. The two ways of turning share
 * one routine handle, so that only one of them drives the rotation.
 */
#include "world/signup/preview/SignupCharacter.h"

#include "app/ResInstance.h"
#include "world/lobby/Billboards.h"

namespace {

constexpr float GestureFade = 0.2F;

}  // namespace

SignupCharacter* SignupCharacter::Create(QObject* parent) {
    return qobject_cast<SignupCharacter*>(ResInstance::Instance()->GetObject("SignUpCharacter").Instantiate(parent));
}

void SignupCharacter::Load(const QString& gender, int hairID, int faceID, int bodyID, int eyeID) {
    Gender = gender;
    // An id that the tables lack costs that part only.
    std::tie(HairID, FaceID, BodyID, EyeID) = std::tuple(hairID, faceID, bodyID, eyeID);
    SetFace();
    SetHair();
    SetCustome();
    DoSetHeightOffset();
    AnimationPlay(currentAnimName);
}

void SignupCharacter::Load(const SelectedCharacterData& looks) {
    Load(looks.in_gender, looks.HairID, looks.FaceID, looks.BodyID, looks.EyeID);
}

void SignupCharacter::Wear(const SelectedCharacterData& looks) {
    // The new id is stored before SetHair runs. The gender in looks is not applied here, so a
    // change of gender needs Load.
    if (std::exchange(HairID, looks.HairID) != looks.HairID) SetHair();
    if (std::exchange(EyeID, looks.EyeID) != looks.EyeID) SetEye();
    if (std::exchange(FaceID, looks.FaceID) != looks.FaceID) SetFace();
    if (std::exchange(BodyID, looks.BodyID) != looks.BodyID) SetCustome();
    DoSetHeightOffset();
}

SelectedCharacterData SignupCharacter::Looks() const {
    SelectedCharacterData looks;
    looks.in_gender = Gender;
    looks.HairID = HairID;
    looks.FaceID = FaceID;
    looks.EyeID = EyeID;
    looks.BodyID = BodyID;
    return looks;
}

void SignupCharacter::DoSetPoseAnimation(int animationID) {
    AnimationPlay(AnimationDefine::GetAnimationName(Gender, animationID));
}

void SignupCharacter::DoSetAnimationTransition(const QString& name, float seconds) {
    currentAnimName = name;
    PlayState(name, seconds);
}

// Goes past currentAnimName, so a later Load resumes the pose and not the gesture.
void SignupCharacter::Wave() { PlayState("Hi01", GestureFade); }

void SignupCharacter::Twirl() { PlayState("Change01", GestureFade); }

void SignupCharacter::SetBillbordMode(bool isEnabled, SceneObject* camera) {
    for (auto* billboard : findChildren<Utils::BillboardObject*>()) billboard->SetEnable(isEnabled, camera);
}

void SignupCharacter::Turn(float degrees) {
    // A turn to the front still running would overwrite this rotation at its next step.
    turning.Stop();
    // Multiplying from the left turns the figure about its parent's axes, whatever its own tilt.
    SetLocalRotation(engine::YawRotation(degrees) * LocalRotation());
}

void SignupCharacter::SetCharacterFront() {
    // One degree of pitch and half a turn about Y.
    const QQuaternion front = QQuaternion::fromEulerAngles(1, 180, 0);
    turning.Stop();
    turning = engine::StartRoutine(
        this, engine::Tween(0.5, QEasingCurve::OutQuad, [this, front, from = LocalRotation()](float t) {
            SetLocalRotation(QQuaternion::slerp(from, front, t));
        }));
}

#include "moc_SignupCharacter.cpp"
