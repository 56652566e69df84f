#pragma once

#include "engine/Actor.h"
#include "engine/Routine.h"

// Placed in a layout inside a BaseCharacter, it makes that figure play an emote now and then.
class FakeCharacterAnimController : public engine::Actor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool bPlayAutoAnim MEMBER bPlayAutoAnim)
    Q_PROPERTY(int animNum MEMBER animNum)
    Q_PROPERTY(eFemaleAnim femaleAnim MEMBER femaleAnim)
    Q_PROPERTY(eMaleAnim maleAnim MEMBER maleAnim)

public:
    // clang-format off
    enum class eFemaleAnim { emote_hi = 100, emote_happy, emote_Inlove, emote_funny, emote_cute, emote_what,
        emote_fighting, emote_hot, emote_angry, emote_annoyed, emote_crying, emote_hungry, emote_hi2, emote_ok,
        emote_amazing, emote_thanks, emote_woah, emote_omg, emote_scared, emote_sleepy, emote_sad, emote_ok2,
        emote_no };
    enum class eMaleAnim { emote_hi = 500, emote_happy, emote_Inlove, emote_funny, emote_cute, emote_what,
        emote_fighting, emote_hot, emote_angry, emote_annoyed, emote_crying, emote_hungry, emote_hi2, emote_ok,
        emote_amazing, emote_thanks, emote_woah, emote_omg, emote_scared, emote_sleepy, emote_sad, emote_ok2,
        emote_no };
    // clang-format on
    Q_ENUM(eFemaleAnim)
    Q_ENUM(eMaleAnim)

    using Actor::Actor;

    bool bPlayAutoAnim = true;  // else it plays animNum
    int animNum = 0;
    // Changing one of these sets animNum.
    eFemaleAnim femaleAnim = eFemaleAnim::emote_hi;
    eMaleAnim maleAnim = eMaleAnim::emote_hi;

private:
    void OnStart() override;
    void OnFrame() override;
    engine::Routine PlayEmotes();

    class BaseCharacter* baseCharacter = nullptr;
    eFemaleAnim firstFemaleAnim = femaleAnim;
    eMaleAnim firstMaleAnim = maleAnim;
};
