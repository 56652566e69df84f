/*
 * Gathers the literal names by which code refers to scenes, tags, resource tables, stored
 * preferences and popup texts, so that each spelling is kept in one place. The constants are
 * grouped by what the text is looked up in, and a name from one group means nothing in another.
 * They are `inline constexpr` arrays, so any number of sources can include them without duplicate
 * definitions. The compiler checks only the constant's name, so a wrong letter inside the quotes
 * shows up at run time as a failed lookup.
 */
#pragma once

namespace SceneDefine {
// The number and dot belong to the scene's name and must be passed on whole: "02.Lobby_Quovara",
// not "Lobby_Quovara".
inline constexpr char Loader[] = "00.Loader";
inline constexpr char Intro[] = "01.Intro";
inline constexpr char Lobby[] = "02.Lobby_Quovara";
inline constexpr char Partyroom[] = "03.Partyroom_Quovara";
inline constexpr char ChatParty[] = "04.Chatparty_Quovara";
}  // namespace SceneDefine

namespace TagDefine {
// In this group each constant has the same spelling as its text, so a tag that is renamed needs
// both sides changed.
inline constexpr char Wall[] = "Wall";
inline constexpr char Thumbnail[] = "Thumbnail";
inline constexpr char DecoImage[] = "DecoImage";
inline constexpr char NestedScrollManager[] = "NestedScrollManager";
inline constexpr char Portal[] = "Portal";
inline constexpr char LobbyWorldCanvas[] = "LobbyWorldCanvas";
inline constexpr char PartyroomWorldCanvas[] = "PartyroomWorldCanvas";
inline constexpr char LeaderBoardStarTypeButton[] = "LeaderBoardStarTypeButton";
inline constexpr char ChatPartyEntrance[] = "ChatPartyEntrance";
inline constexpr char CameraPosition[] = "CameraPosition";
inline constexpr char LobbyNPC[] = "LobbyNPC";
inline constexpr char SmartInfoObject[] = "SmartInfoObject";
// Several tags begin with this text, such as "QuoviteCenterRing", so compare whole strings; a
// prefix test would match them too.
inline constexpr char QuoviteCenter[] = "QuoviteCenter";
inline constexpr char QuoviteCenterRing[] = "QuoviteCenterRing";
inline constexpr char BezierController[] = "BezierController";
inline constexpr char QuoviteCenterHologramInfoBoard[] = "QuoviteCenterHologramInfoBoard";
inline constexpr char NPCBubbleImage[] = "NPCBubbleImage";
inline constexpr char StreamingScreen[] = "StreamingScreen";
inline constexpr char StreamingScreenChat[] = "StreamingScreenChat";
inline constexpr char StreamingZoneCollider[] = "StreamingZoneCollider";
inline constexpr char YoutubeController[] = "YoutubeController";
inline constexpr char HeelHeight_Top[] = "HeelHeight_Top";
inline constexpr char HeelHeight_Bottom[] = "HeelHeight_Bottom";
inline constexpr char FX_Fireworks[] = "FX_Fireworks";
inline constexpr char FX_Paperpowder[] = "FX_Paperpowder";
inline constexpr char VitaMeter[] = "VitaMeter";
inline constexpr char CharacterPositionDefine[] = "CharacterPositionDefine";
inline constexpr char Advertisement[] = "Advertisement";
inline constexpr char Player[] = "Player";
}  // namespace TagDefine

// Resource paths and preference keys.
namespace StringsKeyDefine {
// The table paths carry no file extension, unlike the popup paths further down, which end in
// ".txt".
inline constexpr char kCostumeTable[] = "Data/CostumeInfo";
inline constexpr char kEmoteTable[] = "Data/EmoteInfo";
inline constexpr char kEtcTable[] = "Data/EtcInfo";
inline constexpr char kTrackingEventTable[] = "Data/TrackingEventInfo";
inline constexpr char kEyeTable[] = "Data/EyeInfo";
inline constexpr char kChatEmoticonTable[] = "Data/ChatEmoticon";
inline constexpr char kRewardTable[] = "Data/RewardInfo";
inline constexpr char kStringTable[] = "Data/StringInfo";
inline constexpr char kChatTable[] = "Data/ChatTableInfo";
inline constexpr char kErrorMsgInfo[] = "Data/ErrorMsgInfo";
inline constexpr char kStarInfo[] = "Data/Starinfo";
inline constexpr char kStarDatas[] = "Data/StarDatas";
inline constexpr char kEventStarDatas[] = "Data/EventStarDatas";
// From here on come preference keys. Values already stored on a device are found only by the exact
// old text, so changing one loses what was saved under it.
inline constexpr char KAccessToken[] = "AccessToken";
inline constexpr char KAccessKey[] = "AccessKey";
inline constexpr char KAccountUID[] = "AccountUID";
inline constexpr char kMIDX[] = "MIDX";
// The text differs from the constant's name here, so search for both when tracing where the value
// is used.
inline constexpr char kPushKey[] = "PUSH_REGISTERED";
inline constexpr char kPushDateKey[] = "UI_PUSH_DATE";
inline constexpr char LobbyName[] = "Lobby";
}  // namespace StringsKeyDefine

// Paths under the content CDN's root.
namespace PopupDataLinkDefine {
inline constexpr char CheckInPopupData[] = "Popup_Text_Data/CheckInPopupData.txt";
inline constexpr char EventPopupData[] = "Popup_Text_Data/EventPopupData.txt";
}  // namespace PopupDataLinkDefine
