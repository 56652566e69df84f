/*
 * Sorts animation ids into groups and finds their animator states, by constant for standing,
 * walking and running and by the emote table for the rest.
 */
#include "world/avatar/AnimationDefine.h"

#include "data/TableManager.h"

namespace AnimationDefine {

bool IsSocialAnimation(int id) { return id != Idle && id != Walk && id != Idle01 && id != Idle02 && id != Run; }

bool IsPoseAnimation(int id) {
    // The ids have gaps at 133 and 533, so a list is searched instead of testing a range.
    static constexpr std::array Poses{
        BigHeart_Female, Bang_Female,    Heart4U_Female,     Flower_Female, LookAtMe_Female, Peekaboo_Female,
        Crouch_Female,   hipster_Female, Gyaru_peace_Female, BigHeart_Male, Bang_Male,       Heart4U_Male,
        Flower_Male,     LookAtMe_Male,  Peekaboo_Male,      Crouch_Male,   hipster_Male,    Gyaru_peace_Male};
    return std::ranges::find(Poses, id) != Poses.end();
}

QString GetAnimationName(const QString& gender, int id) {
    if (id == Idle) return IdleAnimName;
    if (id == Walk) return WalkAnimName;
    if (id == Run) return RunAnimName;
    // Idle01 and Idle02 are not caught above, so they are looked up here too.
    const auto emote = TableManager::Instance()->GetEmoteInfoWithGenderAndID(gender, id);
    return emote ? emote->AnimationName : IdleAnimName;
}

}  // namespace AnimationDefine
