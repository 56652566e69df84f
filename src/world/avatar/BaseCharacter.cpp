/*
 * Ties an avatar's looks, animation id, name plate and speech bubble together. An animation
 * request first passes TakeAnimation(), which records the id, its name and the dirty flag; then
 * the figure plays it, by name through PlayState() for an emote or by number through SetAction().
 * The name depends on the gender, so the gender has to be set before an animation is requested.
 */
#include "world/avatar/BaseCharacter.h"

#include "app/GameInstance.h"
#include "app/ResInstance.h"
#include "engine/Scenes.h"
#include "ui/UIInstance.h"
#include "world/avatar/UserName.h"
#include "world/chat/UISpeechBubble.h"
#include "world/lobby/LobbyWorldCanvas.h"

BaseCharacter* BaseCharacter::Create() {
    return qobject_cast<BaseCharacter*>(
        ResInstance::Instance()->GetObjectWithTemplate("BaseCharacter").Instantiate(engine::Scenes::Get().Active()));
}

bool BaseCharacter::Load(qint64 memberIndex, const QString& name, const QString& gender, int hair, int face, int body,
                         int eye) {
    // Even when the looks are refused, the name and gender are kept and Idle is requested; the
    // result tells only about the looks.
    midx = memberIndex;
    SetName(name);
    SetGender(gender);
    const bool isBuilt = SetLooks(hair, face, body, eye);
    SetAnimation(AnimationDefine::Idle);
    return isBuilt;
}

bool BaseCharacter::UpdateCharacter(int hair, int face, int body, int eye, int animationId, const QString& gender) {
    // Comes first, so that refused looks leave the gender and the animation untouched.
    if (!SetLooks(hair, face, body, eye)) return false;
    if (!gender.isEmpty()) SetGender(gender);
    Logger::Log(currentAnimName);
    // Forced, because the same id needs its name looked up anew when the gender has changed.
    UpdateAnimation(animationId);
    return true;
}

bool BaseCharacter::TakeAnimation(int id, bool force) {
    if (!force && id == currentAnimID) return false;
    AnimationDirty = true;
    currentAnimID = id;
    currentAnimName = AnimationDefine::GetAnimationName(Gender, id);
    return true;
}

void BaseCharacter::SetAnimation(int id, bool force) {
    constexpr float PoseFade = 0.1F;
    if (!TakeAnimation(id, force)) return;
    if (IsPlaySocialAnimation())
        PlayState(currentAnimName, IsPlayPoseAnimation() ? PoseFade : 0);
    else
        SetAction(id);
}

void BaseCharacter::SetBasicAnimation(int id, bool force) {
    if (TakeAnimation(id, force)) SetAction(id);
}

void BaseCharacter::CheckSocialAnimation() { engine::StartRoutine(this, WatchForEmoteEnd()); }

// The loop ends once it finds the avatar inactive; after that, CheckSocialAnimation() has to start
// it again.
engine::Routine BaseCharacter::WatchForEmoteEnd() {
    while (IsActive()) {
        co_await engine::EndOfFrame();
        // A pose is held until another id comes; the other emotes are watched for their end.
        if (!IsPlaySocialAnimation() || IsPlayPoseAnimation()) continue;
        // An id without a row plays standing, which never ends and would bar walking for good.
        if (animator.Current() == currentAnimName && currentAnimName != AnimationDefine::IdleAnimName) continue;
        Logger::Log(Format("Detect Animation End > {0} {1}", currentAnimName, currentAnimID));
        SetAnimation(AnimationDefine::Idle);
    }
}

void BaseCharacter::SetNameText(const QString& name) {
    const LobbyWorldCanvas* canvas = GameInstance::Instance()->lobbyWorldCanvas;
    if (userName || !canvas) return;
    QObject* made = ResInstance::Instance()->GetObjectWithTemplate("UserName").Instantiate(canvas->userNames);
    userName = qobject_cast<UserName*>(made);
    if (!userName) {
        Logger::Log("NameScript is null!", LogLevel::ERROR);
        engine::Destroy(made);
        return;
    }
    // UserName destroys itself on a late frame in which this pointer is null.
    userName->baseCharacter = this;
    userName->SetName(name);
}

void BaseCharacter::ShowSpeechBubble(const QString& message) {
    UIInstance& ui = *UIInstance::Instance();
    if (!ui.IsShowSpeechBuuble()) return;
    engine::Destroy(currentSpeechBubble);
    currentSpeechBubble = qobject_cast<UISpeechBubble*>(
        ResInstance::Instance()->GetObjectWithTemplate("UISpeechBubble").Instantiate(ui.GetWorldCanvas()));
    currentSpeechBubble->objectToFollow = this;
    currentSpeechBubble->SetText(message, speechBubbleTime);
}

// Sorts the first three children by the file name of their model: "a/b_H1" becomes HairObj. The
// marks are tested in the order _F, _B, _H, and the first match wins. A child that is no
// FigurePart matches none and is logged.
void BaseCharacter::SetFakeParts() {
    for (SceneObject* child : Children().mid(0, 3)) {
        auto* part = qobject_cast<engine::FigurePart*>(child);
        const QString name = part ? part->Source().section('/', -1) : QString();
        if (name.contains("_F"))
            FaceObj = part;
        else if (name.contains("_B"))
            CustomeObj = part;
        else if (name.contains("_H"))
            HairObj = part;
        else
            Logger::Log("자식중에 파츠 없음");
    }
}

void BaseCharacter::SetPartsActive(bool active) {
    for (const auto& part : {HairObj, FaceObj, CustomeObj})
        if (part) part->SetActive(active);
}

void BaseCharacter::DisapprerParts() { SetPartsActive(false); }

void BaseCharacter::ShowParts() {
    SetPartsActive(true);
    // Forced, so the current id plays anew although it has not changed.
    UpdateAnimation(currentAnimID);
}

#include "moc_BaseCharacter.cpp"
