#pragma once

// The values of the part tables' Part and category columns.
namespace CostumeDefine {

inline constexpr int HairPart = 0, FacePart = 1, BodyPart = 2, EyePart = 3;
inline constexpr int EventCategory = 2;

}  // namespace CostumeDefine

// The mesh nodes that every face model has.
struct FaceInfo {
    static constexpr auto LeftEye = "LeftEye";
    static constexpr auto RightEye = "RightEye";
};
