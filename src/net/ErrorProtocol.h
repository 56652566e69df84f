#pragma once

#include "protocol/Object.h"

class ResponseListenerContainer;

// The codes of PACKET_ERROR. None is ever shown to the user.
namespace ErrorClass {
inline constexpr char ALLOK[] = "E000";
inline constexpr char LOGIN_FAIL[] = "E101";
inline constexpr char CHAT_FAIL[] = "E102";
inline constexpr char MUTE_10[] = "E103";
inline constexpr char MUTE_30[] = "E104";
inline constexpr char MUTE_1H[] = "E105";
inline constexpr char KICK_1H[] = "E106";
inline constexpr char KICK_24H[] = "E107";
inline constexpr char KICK_PERMANENT[] = "E108";
inline constexpr char TOKEN_INVALID[] = "E110";
inline constexpr char ALREADY_FOLLOW_CAFE[] = "E113";
inline constexpr char MEMBER_DATA_EMPTY[] = "E114";
inline constexpr char CAFE_PERMISSION[] = "E115";
inline constexpr char ENTER_CAFE[] = "E116";
inline constexpr char EVENT_OVER[] = "E117";
inline constexpr char EXIST_TABLE_CHAT[] = "E300";
inline constexpr char EXIST_CHAT_COUNT_OVER[] = "E301";
inline constexpr char NOT_EXIST_FANDOM_CHAT[] = "E311";
inline constexpr char OVERFLOW_VIEWER_COUNT[] = "E311";
inline constexpr char GAME_SERVER_FULL[] = "E700";
inline constexpr char ROOM_NOT_AVAILABLE[] = "E701";
inline constexpr char ROOM_ALREADY_FULL[] = "E702";
inline constexpr char ROOM_ALREADY_EXIST[] = "E703";
inline constexpr char DATA_EMPTY[] = "E797";
inline constexpr char DATA_MISMATCH[] = "E798";
inline constexpr char SERVER_UNKNOWN_ERROR[] = "E799";
}  // namespace ErrorClass

namespace net {

// Shows an error as a ban from a chat. No command is routed to it.
void Kick(const protocol::Object& packet);

void DoInitListener_Errors(ResponseListenerContainer& container);

}  // namespace net
