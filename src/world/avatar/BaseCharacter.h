#pragma once

#include "world/avatar/AvatarFigure.h"

// A user's avatar in the world, with its name plate and speech bubble.
class BaseCharacter : public AvatarFigure {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::SceneObject* namePosObj MEMBER namePosObj)
    Q_PROPERTY(engine::SceneObject* zoomCameraPivot MEMBER zoomCameraPivot)

public:
    using AvatarFigure::AvatarFigure;

    // From the template "BaseCharacter", in the active scene.
    static BaseCharacter* Create();

    // With an unknown part id these answer false, and the looks stay as they were. AreKnownParts() tells beforehand.
    bool Load(qint64 memberIndex, const QString& name, const QString& gender, int hair, int face, int body, int eye);
    bool UpdateCharacter(int hair, int face, int body, int eye, int animationId, const QString& gender);

    void SetGender(const QString& gender) { Gender = gender == "male" ? "Male" : gender; }
    void SetName(const QString& name) { CharacterName = name; }
    void SetInsterpolation(class SimpleRemoteInterpolation* smoothing) { polation = smoothing; }

    // Unless forced, the id that is current does nothing.
    void SetAnimation(int id, bool force = false);
    void UpdateAnimation(int id) { SetAnimation(id, true); }
    void SetBasicAnimation(int id, bool force = false);
    bool IsAnimationDirty() const { return AnimationDirty; }
    void ClearAnimationDirty() { AnimationDirty = false; }
    int GetCurrentAnimID() const { return currentAnimID; }
    const QString& GetCurrentAnimName() const { return currentAnimName; }
    bool IsPlaySocialAnimation() const { return AnimationDefine::IsSocialAnimation(currentAnimID); }
    bool IsPlayPoseAnimation() const { return AnimationDefine::IsPoseAnimation(currentAnimID); }
    // For the own avatar: from now on the end of an emote makes the id Idle again.
    void CheckSocialAnimation();

    // Makes the name plate, once, in a scene that has a world canvas.
    void SetNameText(const QString& name);
    void ShowSpeechBubble(const QString& message);

    // Adopts the parts of a figure that a layout has put together.
    void SetFakeParts();
    void ShowParts();
    void DisapprerParts();

    qint64 midx = 0;
    QString CharacterName;
    float speechBubbleTime = 3;
    int currentAnimID = AnimationDefine::Empty;
    bool AnimationDirty = true;
    class SimpleRemoteInterpolation* polation = nullptr;  // a child of a remote avatar
    engine::SceneObject* namePosObj = this;
    engine::SceneObject* zoomCameraPivot = this;
    QPointer<class UserName> userName;
    QPointer<class UISpeechBubble> currentSpeechBubble;

private:
    bool TakeAnimation(int id, bool force);
    void SetPartsActive(bool active);
    engine::Routine WatchForEmoteEnd();
};
