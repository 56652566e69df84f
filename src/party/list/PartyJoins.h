#pragma once

#include <QString>

// The ways from the party list into a party.
namespace partylist {

// Into the star's party room, placed inside the streaming zone; with `openVideoList` the video list opens there.
// Nothing is armed for the next room when the move is refused.
void JoinStreamingParty(const QString& starName, bool openVideoList = false);
// A reminded party that has opened: into the star's party room with the party list's mark, which puts the avatar
// inside the streaming zone; already there, the user stays where they are.
void EnterRemindedStreamingParty(const QString& starName);
// Into the party room with no mark: the avatar starts at the usual point.
void JoinPartyRoom(const QString& starName);
void JoinChatParty(const QString& chatID);
// The user's own star's streaming party, from the create menu: the room's video list opens.
void StartOwnStreamingParty();

}  // namespace partylist
