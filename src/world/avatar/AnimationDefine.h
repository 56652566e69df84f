#pragma once

#include <QString>

// Animation ids, as they are published. Any id that is not named here is an emote of the emote table.
namespace AnimationDefine {

inline constexpr int Empty = -1, Idle = 0, Walk = 1, Idle01 = 2, Idle02 = 3, IdleMax = 4, Run = 5;

inline constexpr int BigHeart_Female = 128, Bang_Female = 129, Heart4U_Female = 130, Flower_Female = 131,
                     LookAtMe_Female = 132, Peekaboo_Female = 134, Crouch_Female = 135, hipster_Female = 136,
                     Gyaru_peace_Female = 137;
inline constexpr int BigHeart_Male = 528, Bang_Male = 529, Heart4U_Male = 530, Flower_Male = 531, LookAtMe_Male = 532,
                     Peekaboo_Male = 534, Crouch_Male = 535, hipster_Male = 536, Gyaru_peace_Male = 537;

inline const QString IdleAnimName = "Stand01";
inline const QString WalkAnimName = "Walk01";
inline const QString RunAnimName = "Run01";

// Every id but those of standing, walking and running; Empty and the poses too.
bool IsSocialAnimation(int id);
bool IsPoseAnimation(int id);
// The animator's state for an id; that of standing when the table has none.
QString GetAnimationName(const QString& gender, int id);

}  // namespace AnimationDefine
