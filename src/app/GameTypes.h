/*
 * Defines the numbered kinds of user, place, party, room, character, server and event phase.
 */
#pragma once

// The numbers of these go over the wire.

enum class UserType { Ambassador = 0, CoCreator = 1, Moderator = 2, Normal = 3 };
enum class UserLocation { Lobby = 1, PartyRoom = 2, Chat = 3 };
enum class PartyType { None = -1, Chat = 0, Streaming = 1 };
enum class RoomType { None = -1, Lobby = 0, PartyRoom = 1, StarChat = 2 };
enum class eCharacterType { CreateCharacter = 0, ChangeCharacter = 1, None = 2 };
// Values after `Dev` count up from 1, so `Live` is 2 and `None` is 8; an entry inserted midway
// would shift the later ones.
enum class eServerType { Dev = 1, Live, Test, Alpha, Sandbox1, Sandbox2, Demo, None };
// Counts from 0 to `Default` at 6, so new phases belong at the end.
enum class eEventStatus {
    NoEvent = 0,
    InProgress,
    ProcessingPoints,
    ShowingResults,
    AfterEvent,
    NotCheckedYet,
    Default
};
