/*
 * Gives each code a compile-time name that can be compared with a received text without allocating
 * a QString.
 */
#pragma once

#include "protocol/Name.h"

/// The codes under FLAG_ERROR_CODE, in PACKET_ERROR and in refused replies. The app shows none of them to the user.
namespace ErrorClass {

using protocol::Name;

// IsRefusal counts any text that is not empty as a refusal, this one included, so a reply with a
// text code passes as accepted only when that text is empty.
inline constexpr Name ALLOK = u"E000";
inline constexpr Name LOGIN_FAIL = u"E101";
inline constexpr Name CHAT_FAIL = u"E102";
inline constexpr Name MUTE_10 = u"E103";
inline constexpr Name MUTE_30 = u"E104";
inline constexpr Name MUTE_1H = u"E105";
inline constexpr Name KICK_1H = u"E106";
inline constexpr Name KICK_24H = u"E107";
inline constexpr Name KICK_PERMANENT = u"E108";
inline constexpr Name TOKEN_INVALID = u"E110";
inline constexpr Name ALREADY_FOLLOW_CAFE = u"E113";
inline constexpr Name MEMBER_DATA_EMPTY = u"E114";
inline constexpr Name CAFE_PERMISSION = u"E115";
inline constexpr Name ENTER_CAFE = u"E116";
inline constexpr Name EVENT_OVER = u"E117";
inline constexpr Name EXIST_TABLE_CHAT = u"E300";
inline constexpr Name EXIST_CHAT_COUNT_OVER = u"E301";
// Shares its text with OVERFLOW_VIEWER_COUNT: the two compare equal, so the code alone cannot tell
// which was meant.
inline constexpr Name NOT_EXIST_FANDOM_CHAT = u"E311";
inline constexpr Name OVERFLOW_VIEWER_COUNT = u"E311";
inline constexpr Name GAME_SERVER_FULL = u"E700";
inline constexpr Name ROOM_NOT_AVAILABLE = u"E701";
inline constexpr Name ROOM_ALREADY_FULL = u"E702";
inline constexpr Name ROOM_ALREADY_EXIST = u"E703";
inline constexpr Name DATA_EMPTY = u"E797";
inline constexpr Name DATA_MISMATCH = u"E798";
inline constexpr Name SERVER_UNKNOWN_ERROR = u"E799";
}  // namespace ErrorClass
