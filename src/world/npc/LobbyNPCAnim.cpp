/*
 * Runs a loop of random gestures that a tap interrupts with a greeting. The loop and the speaking
 * time are both kept as handles, so that a tap can restart them.
 */
#include "world/npc/LobbyNPCAnim.h"

#include "engine/Random.h"

namespace {

constexpr float GestureFade = 0.2F;
constexpr double SpeechTime = 4;

}  // namespace

void LobbyNPCAnim::OnStart() {
    if (nPCType == eNPCType::Mirune)
        TakePose(mirunePosition, miruneAngle);
    else
        TakePose(pelioPosition, pelioAngle);
    gestures = engine::StartRoutine(this, AnimPlay());
}

void LobbyNPCAnim::TakePose(const QVector3D& position, const QVector3D& angles) {
    SetLocalPosition(position);
    SetLocalAngles(angles);
    SceneObject* stand = Parent();
    if (!stand) return;
    // Taking out the local rotation here makes the figure's final rotation equal the stand's old
    // one. The next line needs this new rotation, so the order matters, and a second call would
    // shift the stand again.
    stand->SetLocalRotation(stand->LocalRotation() * LocalRotation().conjugated());
    stand->SetLocalPosition(stand->LocalPosition() - stand->LocalRotation().rotatedVector(position));
}

engine::Routine LobbyNPCAnim::AnimPlay() {
    for (;;) {
        co_await engine::Seconds(engine::RandomReal(3, 6));
        const QString gesture = engine::RandomItem(animations);
        animator.Play(gesture, GestureFade);
        co_await engine::Seconds(animator.Length(gesture));
    }
}

void LobbyNPCAnim::TouchNPCEvent() {
    // The fresh loop waits at least 3 seconds before a gesture can replace the greeting.
    gestures.Stop();
    gestures = engine::StartRoutine(this, AnimPlay());
    animator.Play("Greeting01", GestureFade);
    isSpeaking = true;
    // Without this, taps at 0 and 3 seconds would end the speech at 4 instead of 7.
    speech.Stop();
    speech = engine::After(this, SpeechTime, [this] { isSpeaking = false; });
}

#include "moc_LobbyNPCAnim.cpp"
