#pragma once

#include <QtGlobal>

/// The lengths in characters that the server allows, which the app's fields take as their limits.
namespace Limit {

inline constexpr qsizetype searchWord = 50;  // every search of friends, members, rooms and stars
inline constexpr qsizetype chatPartyTitle = 40;
inline constexpr qsizetype chatMessage = 4096;
inline constexpr qsizetype directMessage = 1000;
inline constexpr qsizetype reminderTitle = 40;
inline constexpr qsizetype reminderPreview = 500;
inline constexpr qsizetype boardPost = 2000;
inline constexpr qsizetype boardStarText = 2000;  // a party room's rules and introduction
inline constexpr qsizetype boardReply = 300;
inline constexpr qsizetype voteTitle = 60;  // and each of its choices
inline constexpr qsizetype reportComment = 200;
inline constexpr qsizetype blockedWordMin = 3;
inline constexpr qsizetype blockedWordMax = 15;

}  // namespace Limit
