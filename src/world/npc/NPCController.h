/*
 * Declares a fan whose scene properties choose its looks, its animation and an optional target.
 * OnStart reads the looks and the animation, so these must be set before it runs, and it uses the
 * animation id of the chosen gender and ignores the other. A target may also come later, since
 * each fixed step looks for one.
 */
#pragma once

#include "engine/graphics/Text3D.h"
#include "engine/physics/Trigger.h"
#include "world/avatar/AvatarFigure.h"

// A fan who lives only in this app: it walks to its target, if it has one, and repeats one emote.
class NPCController : public AvatarFigure {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    Q_PROPERTY(eGenderType genderType MEMBER genderType)
    Q_PROPERTY(eFemaleAnim femaleEomteAnimID MEMBER femaleEomteAnimID)
    Q_PROPERTY(eMaleAnim maleEmoteAnimID MEMBER maleEmoteAnimID)
    Q_PROPERTY(engine::SceneObject* targetObj READ Target WRITE SetTarget)
    // Part ids of the costume and eye tables.
    Q_PROPERTY(int hair MEMBER HairID)
    Q_PROPERTY(int face MEMBER FaceID)
    Q_PROPERTY(int body MEMBER BodyID)
    Q_PROPERTY(int eye MEMBER EyeID)

public:
    // clang-format off
    enum class eGenderType { Male, Female };
    // The values are animation ids, cast straight to animID, so the order matters: names without a
    // number count up, from emote_hi at 100 to emote_no at 122. The two animation enums share
    // their names, so the class info above has QML register them scoped only.
    enum class eFemaleAnim {
        idle1, walk, idle2, idle3, run = 5,
        emote_hi = 100, emote_happy, emote_Inlove, emote_funny, emote_cute, emote_what, emote_fighting, emote_hot,
        emote_angry, emote_annoyed, emote_crying, emote_hungry, emote_hi2, emote_ok, emote_amazing, emote_thanks,
        emote_woah, emote_omg, emote_scared, emote_sleepy, emote_sad, emote_ok2, emote_no
    };
    // Same order as the female list but with emotes from 500, so emote_cute is 504 here and 104
    // there.
    enum class eMaleAnim {
        idle1, walk, idle2, idle3, run = 5,
        emote_hi = 500, emote_happy, emote_Inlove, emote_funny, emote_cute, emote_what, emote_fighting, emote_hot,
        emote_angry, emote_annoyed, emote_crying, emote_hungry, emote_hi2, emote_ok, emote_amazing, emote_thanks,
        emote_woah, emote_omg, emote_scared, emote_sleepy, emote_sad, emote_ok2, emote_no
    };
    // clang-format on
    Q_ENUM(eGenderType)
    Q_ENUM(eFemaleAnim)
    Q_ENUM(eMaleAnim)

    using AvatarFigure::AvatarFigure;

    SceneObject* Target() const { return targetObj; }
    // It is reached when its Body enters the fan's Trigger.
    void SetTarget(SceneObject* target) { targetObj = target; }

    // The id SetAnimation last played, while animID is the one it will play next.
    int currentAnimID = AnimationDefine::Idle;
    // Stays null when the fan has no Text3D child, and then no name is shown.
    engine::Text3D* userName = nullptr;
    eGenderType genderType = eGenderType::Male;
    eFemaleAnim femaleEomteAnimID = eFemaleAnim::idle1;
    eMaleAnim maleEmoteAnimID = eMaleAnim::idle1;
    // Multiplied by Clock::FixedStep to give the longest move of one step.
    float moveSpeed = 2;
    int animID = AnimationDefine::Idle;

private:
    void OnStart() override;
    void OnFixedStep() override;
    void OnTouched(SceneObject* other);
    void FindParts();
    engine::Routine RepeatAnim();
    void SetAnimation();

    // Becomes null by itself if the target is destroyed elsewhere, which ends the walk without a
    // call to OnTouched.
    QPointer<SceneObject> targetObj;
};
